#pragma once

// Byte offsets of the 560-byte device setting block.
namespace DeviceSettingLayout {

constexpr int Magic = 0x000; // "VER"
constexpr int MagicSize = 3;
constexpr int Version = 0x003;
constexpr int SystemPassword = 0x004;
constexpr int SystemPasswordSize = 6;
constexpr int AutoLockPassword = 0x00A;
constexpr int AutoLockPasswordSize = 4;
constexpr int AutoLockEnabled = 0x00E;
constexpr int AutoLockTime = 0x00F;
constexpr int Polarity = 0x010;
constexpr int InputSource = 0x014;
constexpr int Gains = 0x018; // VOD, coaxial, optical
constexpr int GainCount = 3;
constexpr int Remote = 0x024;
constexpr int Levels = 0x040; // max/initial mic, max/initial effect, max/initial music
constexpr int LevelCount = 6;
constexpr int MicMask = 0x058;
constexpr int SpeakerMask = 0x05C;
constexpr int PresetWord = 0x060;
constexpr int MicNames = 0x064;
constexpr int SpeakerNames = 0x0E6;
constexpr int PresetNames = 0x168;
constexpr int MicAIndex = 0x22B;
constexpr int MicBIndex = 0x22C;
constexpr int SpeakerIndex = 0x22D;
constexpr int InitialPreset = 0x22E;

constexpr int TypeCount = 10;
constexpr int PresetCount = 15;
constexpr int ReadableBit = 10;     // type mask: bit i writable, bit ReadableBit + i readable
constexpr int ContentFlagBit = 15;  // preset word: bit i locked, bit ContentFlagBit + k page off

} // namespace DeviceSettingLayout

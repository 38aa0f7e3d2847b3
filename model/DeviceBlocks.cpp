/*
 * Converts the device model to and from three fixed-size device images: the feedback-suppression
 * table, the device setting block and the 20-byte volume record. Every make and load entry first
 * checks the buffer with blockFits, so a short buffer leaves both the model and the buffer
 * untouched. The setting maker zeroes the whole block, then writes each field at its
 * DeviceSettingLayout offset. The loaders read through a BlockReader, which collects refusals
 * (such as a byte naming no input source) and logs them once in reportRefused after every field is
 * read. The setting loader writes into existing list entries, so the preset, microphone and
 * speaker lists must already be filled.
 */
#include "DeviceData.h"

#include "BlockBytes.h"
#include "DeviceSettingLayout.h"
#include "InputSource.h"
#include "Log.h"

#include <algorithm>

namespace L = DeviceSettingLayout;

namespace {

constexpr const char *kSettingImage = "Device setting block";
constexpr const char *kAfsImage = "Feedback-suppression block";
constexpr const char *kVolumeImage = "Volume record";
constexpr quint8 kSettingVersion = 2;
// Mask of the low TypeCount bits (0x3FF for ten types), used to split a type mask into its
// writable half (bits 0 to 9) and its readable half (bits 10 to 19).
constexpr quint32 kTypeBits = (1u << L::TypeCount) - 1;

// 36 rows of 5 floats at 4 bytes each give 720, so the AFS loops cover the block exactly.
static_assert(AFSTable::RowCount * AFSTable::ValuesPerRow * 4 == DeviceData::AFSBlockSize,
              "feedback-suppression block size");
// The initial preset byte at 0x22E is followed by one more byte, which makes 0x230, or 560 bytes.
static_assert(L::InitialPreset + 2 == DeviceData::SettingBlockSize, "device setting block size");
static_assert(L::Remote + ERSetting::ByteSize <= L::Levels, "remote codes fit their place");
// The six 4-byte levels from 0x040 end exactly where the microphone mask starts at 0x058.
static_assert(L::Levels + DeviceSetting::VolumeSettingSize == L::MicMask, "volume setting record fits its place");

// A list with fewer than TypeCount entries leaves the remaining name fields as the maker zeroed
// them.
void writeTypeNames(quint8 *names, const PresetList &list)
{
    for (int i = 0; i < L::TypeCount; ++i) {
        if (const PresetItem *item = list.item(i))
            writeNameField(names + i * NameFieldSize, item->name());
    }
}

// A clear bit i means type i is locked, and a set bit ReadableBit + i means it is readable. For
// example, mask 0x401 leaves type 0 unlocked and readable, and types 1 to 9 locked and unreadable.
void loadTypeList(const quint8 *names, quint32 mask, PresetList &list)
{
    for (int i = 0; i < L::TypeCount; ++i) {
        PresetItem *item = list.item(i);
        if (!item)
            continue;
        item->setName(readNameField(names + i * NameFieldSize));
        item->locked = !((mask >> i) & 1u);
        item->readable = (mask >> (L::ReadableBit + i)) & 1u;
    }
}

// Logs both halves in hex. For example, mask 0x403 logs readable = 1 and writable = 3.
void logTypeMask(const char *kind, quint32 mask)
{
    logLine() << kind << " readable = " << QString::number((mask >> L::ReadableBit) & kTypeBits, 16);
    logLine() << kind << " writable = " << QString::number(mask & kTypeBits, 16);
}

// An index byte outside its list keeps the old index; false then.
bool loadIndex(quint8 value, const PresetList &list, qint32 &field, const char *what)
{
    // The comparison is against the list's current count, so an empty list refuses every byte.
    if (value < list.count()) {
        field = value;
        return true;
    }
    logWarning() << kSettingImage << ": " << what << " " << value << " refused, the list has "
                 << list.count() << " entries";
    return false;
}

// A byte that names no input source keeps the old one.
void loadInputSource(BlockReader &reader, int offset, qint32 &field)
{
    // A refusal is only recorded here; the caller's reportRefused logs it with the others.
    const quint8 value = reader.byte(offset);
    if (isInputSource(value))
        field = value;
    else
        reader.refuse();
}

template<size_t N>
void putChars(quint8 *to, const std::array<char, N> &chars)
{
    // Copies exactly N bytes with no terminator, matching the fixed-width password fields.
    std::memcpy(to, chars.data(), N);
}

template<size_t N>
void getChars(std::array<char, N> &chars, const quint8 *from)
{
    std::memcpy(chars.data(), from, N);
}

// The six level limits and the three gains in block order.
template<class Setting>
auto levelFields(Setting &s)
{
    // One template serves the const maker and the mutable loader: the pointers are const exactly
    // when s is.
    return std::array{&s.maxMicLevel, &s.initialMicLevel, &s.maxEffectLevel,
                      &s.initialEffectLevel, &s.maxMusicLevel, &s.initialMusicLevel};
}

template<class Setting>
auto gainFields(Setting &s)
{
    return std::array{&s.vodGainDb, &s.coaxialGainDb, &s.opticalGainDb};
}

} // namespace

bool DeviceData::makeAFSBlock(quint8 *block, int size) const
{
    if (!blockFits(block, size, AFSBlockSize, kAfsImage))
        return false;
    // Rows are written one after another, 4 bytes per value, so row r, value c starts at (r * 5 +
    // c) * 4; row 1, value 2 starts at 28.
    quint8 *p = block;
    for (const auto &row : afs.rows) {
        for (float v : row) {
            putF32(p, v);
            p += 4;
        }
    }
    return true;
}

bool DeviceData::loadAFSBlock(const quint8 *block, int size)
{
    if (!blockFits(block, size, AFSBlockSize, kAfsImage))
        return false;
    // Every 4-byte pattern is taken as a float without any check.
    const quint8 *p = block;
    for (auto &row : afs.rows) {
        for (float &v : row) {
            v = getF32(p);
            p += 4;
        }
    }
    return true;
}

bool DeviceData::makeDeviceSettingBlock(quint8 *block, int size) const
{
    if (!blockFits(block, size, SettingBlockSize, kSettingImage))
        return false;
    // Zeroing first means padding, and name fields of missing list entries, go out as zero bytes.
    std::memset(block, 0, SettingBlockSize);
    std::memcpy(block + L::Magic, "VER", L::MagicSize);
    block[L::Version] = kSettingVersion;
    putChars(block + L::SystemPassword, setting.systemPassword);
    putChars(block + L::AutoLockPassword, setting.autoLockPassword);
    block[L::AutoLockEnabled] = setting.autoLockEnabled ? 1 : 0;
    // Only the low byte is kept: 300 seconds becomes 44.
    block[L::AutoLockTime] = quint8(setting.autoLockTimeS);
    const auto levels = setting.volumeSettingRecord();
    std::memcpy(block + L::Levels, levels.data(), levels.size());
    const auto gains = gainFields(setting);
    for (size_t i = 0; i < gains.size(); ++i)
        putF32(block + L::Gains + 4 * int(i), *gains[i]);
    block[L::InputSource] = quint8(setting.inputSource);
    quint32 polarity = 0;
    // Bit i comes from the low bit of entry i, so polarity {-1, 0, 0, 0, 0, -1} gives 0x21.
    for (size_t i = 0; i < setting.polarity.size(); ++i)
        polarity |= quint32(setting.polarity[i] & 1) << i;
    putU32(block + L::Polarity, polarity);
    // The remote codes occupy 26 bytes from 0x024; the static_assert above keeps them clear of the
    // levels.
    erSetting.copyToBytes(block + L::Remote, ERSetting::ByteSize);

    for (int i = 0; i < L::PresetCount; ++i) {
        if (const PresetItem *item = presetList.item(i))
            writeNameField(block + L::PresetNames + i * NameFieldSize, item->name());
    }
    writeTypeNames(block + L::MicNames, micList);
    putU32(block + L::MicMask, typeLockWord(micList));
    block[L::MicAIndex] = quint8(micList.micAIndex);
    block[L::MicBIndex] = quint8(micList.micBIndex);
    writeTypeNames(block + L::SpeakerNames, speakerList);
    putU32(block + L::SpeakerMask, typeLockWord(speakerList));
    block[L::SpeakerIndex] = quint8(speakerList.currentIndex());

    // The preset word and the initial preset byte are written last, after every list field.
    putU32(block + L::PresetWord, presetSettingWord());
    block[L::InitialPreset] = quint8(setting.initialPreset);
    return true;
}

std::array<quint8, DeviceSetting::VolumeSettingSize> DeviceSetting::volumeSettingRecord() const
{
    // The order follows levelFields: max mic, initial mic, max effect, initial effect, max music,
    // initial music. For example, initial mic level -6 goes to bytes 4 to 7.
    std::array<quint8, VolumeSettingSize> record;
    const auto levels = levelFields(*this);
    static_assert(levels.size() * 4 == VolumeSettingSize, "six levels");
    for (size_t i = 0; i < levels.size(); ++i)
        putI32(record.data() + 4 * i, *levels[i]);
    return record;
}

quint32 DeviceData::typeLockWord(const PresetList &list)
{
    // With the built-in microphone types (0 to 3 locked, 0 and 4 to 9 readable) the word is
    // 0xFC7F0. A missing entry contributes no bits, which reads back as locked and unreadable.
    quint32 word = 0;
    for (int i = 0; i < L::TypeCount; ++i) {
        const PresetItem *item = list.item(i);
        if (!item)
            continue;
        if (!item->locked)
            word |= 1u << i;
        if (item->readable)
            word |= 1u << (L::ReadableBit + i);
    }
    return word;
}

quint32 DeviceData::presetSettingWord() const
{
    // Starting from all ones keeps bits 23 to 31 set. An enabled content flag k clears bit 15 + k,
    // and a missing or unlocked preset clears bit i. With the defaults (presets 0 to 4 locked, all
    // flags on) the word is 0xFF80001F.
    quint32 word = 0xFFFFFFFFu;
    for (int k = 0; k < ContentFlags::PageCount; ++k) {
        if (contentFlags.flags[size_t(k)])
            word &= ~(1u << (L::ContentFlagBit + k));
    }
    for (int i = 0; i < L::PresetCount; ++i) {
        const PresetItem *item = presetList.item(i);
        if (!item || !item->locked)
            word &= ~(1u << i);
    }
    return word;
}

bool DeviceData::loadDeviceSettingBlock(const quint8 *block, int size)
{
    if (!blockFits(block, size, SettingBlockSize, kSettingImage))
        return false;
    // The magic and version bytes are not checked on load.
    BlockReader reader(block);
    getChars(setting.systemPassword, block + L::SystemPassword);
    getChars(setting.autoLockPassword, block + L::AutoLockPassword);
    setting.autoLockEnabled = block[L::AutoLockEnabled] != 0;
    setting.autoLockTimeS = block[L::AutoLockTime];
    loadInputSource(reader, L::InputSource, setting.inputSource);
    // An out-of-range byte leaves initialPreset as it was and marks it unlisted. A byte within the
    // list clears the mark.
    setting.initialPresetUnlisted = !loadIndex(block[L::InitialPreset], presetList, setting.initialPreset, "initial preset");
    const auto levels = levelFields(setting);
    for (size_t i = 0; i < levels.size(); ++i)
        *levels[i] = getI32(block + L::Levels + 4 * int(i));
    const auto gains = gainFields(setting);
    for (size_t i = 0; i < gains.size(); ++i)
        reader.real(L::Gains + 4 * int(i), *gains[i]);
    for (size_t i = 0; i < setting.polarity.size(); ++i)
        setting.polarity[i] = reader.bit(L::Polarity, int(i)) ? 1 : 0;
    erSetting.copyFromBytes(block + L::Remote, ERSetting::ByteSize);

    for (int i = 0; i < L::PresetCount; ++i) {
        if (PresetItem *item = presetList.item(i))
            item->setName(readNameField(block + L::PresetNames + i * NameFieldSize));
    }
    // Both masks are read up front so that each can be applied to its list and logged.
    const quint32 micMask = reader.word(L::MicMask);
    const quint32 speakerMask = reader.word(L::SpeakerMask);
    loadTypeList(block + L::MicNames, micMask, micList);
    logTypeMask("Mic", micMask);
    logTypeMask("Speaker", speakerMask);
    loadIndex(block[L::MicAIndex], micList, micList.micAIndex, "microphone A type");
    loadIndex(block[L::MicBIndex], micList, micList.micBIndex, "microphone B type");
    loadTypeList(block + L::SpeakerNames, speakerMask, speakerList);
    // The speaker index goes straight to setCurrentIndex, unlike the two microphone indexes, which
    // pass through loadIndex.
    speakerList.setCurrentIndex(block[L::SpeakerIndex]);

    for (int k = 0; k < ContentFlags::PageCount; ++k)
        contentFlags.flags[size_t(k)] = !reader.bit(L::PresetWord, L::ContentFlagBit + k);
    for (int i = 0; i < L::PresetCount; ++i) {
        if (PresetItem *item = presetList.item(i))
            item->locked = reader.bit(L::PresetWord, i);
    }
    // All refusals from the whole block are logged in a single place.
    reader.reportRefused(kSettingImage);
    return true;
}

bool CurrentVolume::loadVariableData(const quint8 *data, int size)
{
    // Layout: music level at 0, microphone level at 4, effect level at 8, mute word at 12 (bit i
    // is mute i), and source byte at 16. For example, a mute word of 0x5 sets MuteMusic and
    // MuteEffect.
    if (!blockFits(data, size, VariableDataSize, kVolumeImage))
        return false;
    BlockReader reader(data);
    reader.truncated(0, musicLevel);
    reader.truncated(4, micLevel);
    reader.truncated(8, effectLevel);
    for (int i = 0; i < MuteCount; ++i)
        mute[size_t(i)] = reader.bit(12, i);
    loadInputSource(reader, 16, inputSource);
    reader.reportRefused(kVolumeImage);
    return true;
}

#pragma once

#include <QtGlobal>

// The device's own view of the protocol: command codes, and the parameter and long-parameter
// identifiers its firmware acts on. Kept apart from the PC's link on purpose, so that a wrong
// constant on either side shows up as a failed exchange.
namespace SimProtocol {

enum Command : quint8 {
    CMD_DEBUG = 0x00,
    CMD_SHAKE_HAND = 0x02,
    CMD_SHAKE_HAND_ACK = 0x03,
    CMD_SET_PARAM = 0x04,
    CMD_SET_PARAM_ACK = 0x05,
    CMD_GET_PARAM = 0x06,
    CMD_GET_PARAM_ACK = 0x07,
    CMD_GET_LONG_PARAM_START = 0x10,
    CMD_GET_LONG_PARAM_START_ACK = 0x11,
    CMD_GET_LONG_PARAM_DATA = 0x12,
    CMD_GET_LONG_PARAM_DATA_ACK = 0x13,
    CMD_SET_LONG_PARAM_START = 0x14,
    CMD_SET_LONG_PARAM_START_ACK = 0x15,
    CMD_SET_LONG_PARAM_DATA = 0x16,
    CMD_SET_LONG_PARAM_DATA_ACK = 0x17,
};

// Long-parameter blocks.
constexpr quint16 CurrentPreset = 0x0000;
constexpr quint16 Preset1 = 0x0001;          // presets 1 to 15
constexpr quint16 MicACurrent = 0x0010;
constexpr quint16 MicBCurrent = 0x0011;
constexpr quint16 MicType1 = 0x0012;         // microphone types 1 to 10
constexpr quint16 SpeakerCurrent = 0x0020;
constexpr quint16 SpeakerType1 = 0x0021;     // speaker types 1 to 10
constexpr quint16 AfsTable = 0x002B;
constexpr quint16 DeviceSetting = 0x0100;
constexpr int PresetCount = 15;
constexpr int TypeCount = 10;

// System parameters.
constexpr quint32 Login = 0x10000000;
constexpr quint32 SystemPassword = 0x10000001;
constexpr quint32 VolumeSetting = 0x10000002;
constexpr quint32 AutoLockFlag = 0x10000003;
constexpr quint32 AutoLockPassword = 0x10000004;
constexpr quint32 AutoLockTimeout = 0x10000005;
constexpr quint32 ExternalRemote = 0x10000006;
constexpr quint32 MicLock = 0x10000007;
constexpr quint32 SpeakerLock = 0x10000008;
constexpr quint32 PresetSetting = 0x10000009;
constexpr quint32 VolumeRecord = 0x1000000A;
constexpr quint32 InitialPreset = 0x1000000B;
constexpr quint32 PresetVersion = 0x1000000C;
constexpr quint32 LoadPresetToCurrent = 0x10000100;
constexpr quint32 SaveMicAToType = 0x10000101;
constexpr quint32 SaveMicBToType = 0x10000102;
constexpr quint32 SaveSpeakerToType = 0x10000103;
constexpr quint32 SaveCurrentToPreset = 0x10000104;
constexpr quint32 LoadTypeToMicA = 0x10000105;
constexpr quint32 LoadTypeToMicB = 0x10000106;
constexpr quint32 LoadTypeToSpeaker = 0x10000107;
constexpr quint32 MicName1 = 0x10000201;      // microphone type names 1 to 10
constexpr quint32 SpeakerName1 = 0x10000301;  // speaker type names 1 to 10
constexpr quint32 PresetName1 = 0x10000401;   // preset names 1 to 15

} // namespace SimProtocol

// The control program's parameter table and its index.

#include "ParamRecvHandlers.h"
#include "ParamTableBuilder.h"

namespace {

using T = ParamUpdateTarget;

// Builds a row whose handler is dispatchParamReport instantiated for the given update slot, so
// every reporting row carries its own function. The four trailing fields are 0, 0, 0 and
// PARAM_KIND_NONE, the same for every row made by these three helpers.
template <auto slot>
constexpr ParamTableEntry reported(quint32 id, const char *name, const char *format)
{
    return {id, dispatchParamReport<slot>, name, format, 0, 0, 0, PARAM_KIND_NONE};
}

// Same row shape, but the handler is ignoreParamReport. The row has a handler yet names no update
// slot. It is used for the two SD time rows of the sub table.
constexpr ParamTableEntry ignored(quint32 id, const char *name, const char *format)
{
    return {id, ignoreParamReport, name, format, 0, 0, 0, PARAM_KIND_NONE};
}

// The handler position is nullptr. This helper builds the system, polarity, link, preset-type and
// version rows, among others.
constexpr ParamTableEntry plain(quint32 id, const char *name, const char *format)
{
    return {id, nullptr, name, format, 0, 0, 0, PARAM_KIND_NONE};
}

// Here each mute identifier is its volume identifier plus 0x100, e.g. music at 0x00010000 and
// 0x00010100. In the echo, reverb, main, center, sub and surround tables a mute is its level
// identifier plus one instead.
const ParamTableEntry generalRows[] = {
    reported<&T::onDispatchMusicLevel>(0x00010000, "PARAM_ID_GENERAL_MUSIC_VOLUME", "Music volume = %f dB"),
    reported<&T::onDispatchMusicMute>(0x00010100, "PARAM_ID_GENERAL_MUSIC_MUTE", "Music muted flag = %d"),
    reported<&T::onDispatchMicLevel>(0x00020000, "PARAM_ID_GENERAL_MIC_VOLUME", "Mic volume = %f dB"),
    reported<&T::onDispatchMicMute>(0x00020100, "PARAM_ID_GENERAL_MIC_MUTE", "Mic muted flag = %d"),
    reported<&T::onDispatchEffectLevel>(0x00030000, "PARAM_ID_GENERAL_EFFECT_VOLUME", "Effect volume = %f dB"),
    reported<&T::onDispatchEffectMute>(0x00030100, "PARAM_ID_GENERAL_EFFECT_MUTE", "Effect muted flag = %d"),
};

// The row order is not identifier order. 0x01020300 comes before the gains 0x01020201 to
// 0x01020204, and there is no 0x01020202 row.
const ParamTableEntry musicRows[] = {
    reported<&T::onDispatchMusicInitialInputSource>(0x01020100, "PARAM_ID_MUSIC_INITIAL_INPUT_SOURCE", "Music Input Source - Initial = %d"),
    reported<&T::onDispatchMusicCurrentInputSource>(0x01020300, "PARAM_ID_MUSIC_CURRENT_INPUT_SOURCE", "Music Input Source - Current = %d"),
    reported<&T::onDispatchMusicVODGain>(0x01020201, "PARAM_ID_MUSIC_VOD_GAIN", "VOD Gain = %f dB"),
    reported<&T::onDispatchMusicCoaxialGain>(0x01020203, "PARAM_ID_MUSIC_COAXIAL_GAIN", "Coaxial Gain = %f dB"),
    reported<&T::onDispatchMusicOpticalGain>(0x01020204, "PARAM_ID_MUSIC_OPTICAL_GAIN", "Optical Gain = %f dB"),
};

// Only the signal row and the AFS-active row report to the update target. The two preset types and
// the AFS reset are plain rows with no handler.
const ParamTableEntry micRows[] = {
    plain(0x02030402, "PARAM_ID_MIC_A_PRESET_TYPE", "index = %d"),
    plain(0x02030502, "PARAM_ID_MIC_B_PRESET_TYPE", "index = %d"),
    reported<&T::onDispatchMidControl>(0x02030500, "PARAM_ID_MIC_SIGNAL", "Mic Control = %d (0 = None, 1 = Signal, 2 = Mid, 3 = Clip)"),
    reported<&T::onDispatchMicAFSBypass>(0x02010100, "PARAM_ID_MIC_AFS_ACTIVE", "active = %d"),
    plain(0x02010400, "PARAM_ID_MIC_AFS_RESET", "reset = %d"),
};

// A separate one-row array, which buildParamTable adds after both microphone EQ groups rather than
// together with micRows.
const ParamTableEntry micLinkRows[] = {
    plain(0x020E0000, "PARAM_ID_MIC_PEQ_LINK", "link = %d (0: No link, 1: Link from CH A, 2: Link from CH B)"),
};

// In each pair the mute identifier is the level identifier plus one, e.g. 0x03010101 and
// 0x03010102. The repeat row 0x03010201 is listed after the pre-delay row 0x03010202.
const ParamTableEntry echoRows[] = {
    reported<&T::onDispatchEchoMicDryLevel>(0x03010101, "PARAM_ID_ECHO_MIC_DRY_LEVEL", "mic dry level = %f"),
    reported<&T::onDispatchEchoMicMute>(0x03010102, "PARAM_ID_ECHO_MIC_DRY_MUTE_FLAG", "mic dry mute = %d"),
    reported<&T::onDispatchEchoEchoLevel>(0x03010103, "PARAM_ID_ECHO_ECHO_LEVEL", "echo level = %f"),
    reported<&T::onDispatchEchoEchoMute>(0x03010104, "PARAM_ID_ECHO_ECHO_MUTE_FLAG", "echo mute = %d"),
    reported<&T::onDispatchEchoPreDelay>(0x03010202, "PARAM_ID_ECHO_PREDELAY_TIME", "preDelay = %f ms"),
    reported<&T::onDispatchEchoRepeat>(0x03010201, "PARAM_ID_ECHO_REPEAT", "repeat = %f"),
    reported<&T::onDispatchEchoDelay>(0x03010204, "PARAM_ID_ECHO_DELAY_TIME", "delay time = %f ms"),
    reported<&T::onDispatchEchoRCHPreDelay>(0x03010203, "PARAM_ID_ECHO_RCH_PREDELAY", "RCH predelay = %f"),
    reported<&T::onDispatchEchoRCHDelay>(0x03010205, "PARAM_ID_ECHO_RCH_DELAY", "RCH delay = %f"),
};

// The mic dry pair, 0x04010103 and 0x04010104, comes before the reverb pair, 0x04010101 and
// 0x04010102, though its identifiers are higher. In each pair the mute is still the level plus
// one.
const ParamTableEntry reverbRows[] = {
    reported<&T::onDispatchReverbMicDryLevel>(0x04010103, "PARAM_ID_REVERB_MIC_DRY_LEVEL", "mic dry level = %f"),
    reported<&T::onDispatchReverbMicDryMute>(0x04010104, "PARAM_ID_REVERB_MIC_DRY_MUTE_FLAG", "mic dry mute = %d"),
    reported<&T::onDispatchReverbReverbLevel>(0x04010101, "PARAM_ID_REVERB_LEVEL", "reverb level = %f"),
    reported<&T::onDispatchReverbReverbMute>(0x04010102, "PARAM_ID_REVERB_MUTE_FLAG", "reverb mute = %d"),
    reported<&T::onDispatchReverbPreDelay>(0x04010201, "PARAM_ID_REVERB_PREDELAY", "preDelay = %f"),
    reported<&T::onDispatchReverbTime>(0x04010301, "PARAM_ID_REVERB_TIME", "reverb Time = %f"),
};

// The mute rows, each its level identifier plus one (e.g. 0x05010100 and 0x05010101), are listed
// before the levels. The limiter enable, 0x050D0400, comes before its threshold, attack and
// release, 0x050D0100 to 0x050D0300.
const ParamTableEntry mainRows[] = {
    reported<&T::onDispatchMainMusicMute>(0x05010101, "PARAM_ID_MAIN_MUSIC_MUTE", "music mute = %d"),
    reported<&T::onDispatchMainMicDryMute>(0x05010201, "PARAM_ID_MAIN_MIC_DRY_MUTE", "mic dry mute = %d"),
    reported<&T::onDispatchMainEchoMute>(0x05010301, "PARAM_ID_MAIN_ECHO_MUTE", "echo mute = %d"),
    reported<&T::onDispatchMainReverbMute>(0x05010401, "PARAM_ID_MAIN_REVERB_MUTE", "reverb mute = %d"),
    reported<&T::onDispatchMainOutputLimiterEnable>(0x050D0400, "PARAM_ID_MAIN_OUTPUT_LIMIT_ENABLE", "disable flag = %d"),
    reported<&T::onDispatchMainMusicLevel>(0x05010100, "PARAM_ID_MAIN_MUSIC_LEVEL", "music level = %f"),
    reported<&T::onDispatchMainMicDryLevel>(0x05010200, "PARAM_ID_MAIN_MIC_DRY_LEVEL", "mic dry level = %f"),
    reported<&T::onDispatchMainEchoLevel>(0x05010300, "PARAM_ID_MAIN_ECHO_LEVEL", "echo level = %f"),
    reported<&T::onDispatchMainReverbLevel>(0x05010400, "PARAM_ID_MAIN_REVERB_LEVEL", "reverb level = %f"),
    reported<&T::onDispatchMainBalance>(0x05010500, "PARAM_ID_MAIN_BALANCE", "balance = %f "),
    reported<&T::onDispatchMainLDelay>(0x05010600, "PARAM_ID_MAIN_LDELAY", "left delay = %f"),
    reported<&T::onDispatchMainRDelay>(0x05010700, "PARAM_ID_MAIN_RDELAY", "right delay = %f"),
    reported<&T::onDispatchMainOutputLimiterThreshold>(0x050D0100, "PARAM_ID_MAIN_OUTPUT_LIMIT_THRESHOLD", "threshold = %f"),
    reported<&T::onDispatchMainOutputLimiterAttackTime>(0x050D0200, "PARAM_ID_MAIN_OUTPUT_LIMIT_ATTACK_TIME", "attack time = %f"),
    reported<&T::onDispatchMainOutputLimiterReleaseTime>(0x050D0300, "PARAM_ID_MAIN_OUTPUT_LIMIT_RELEASE_TIME", "release time = %f"),
};

// Added by buildParamTable after both main EQ groups, the left one and the right one.
const ParamTableEntry mainLinkRows[] = {
    plain(0x050E0000, "PARAM_ID_MAIN_LR_LINK", "link = %d (0: No link, 1: Link from Left, 2: Link from right)"),
};

// Laid out like mainRows with 0x06 as the top byte. The single delay row, 0x06010500, takes the
// place of the balance row and the left and right delay rows.
const ParamTableEntry centerRows[] = {
    reported<&T::onDispatchCenterMusicMute>(0x06010101, "PARAM_ID_CENTER_MUSIC_MUTE", "music mute = %d"),
    reported<&T::onDispatchCenterMicDryMute>(0x06010201, "PARAM_ID_CENTER_MIC_DRY_MUTE", "mic dry mute = %d"),
    reported<&T::onDispatchCenterEchoMute>(0x06010301, "PARAM_ID_CENTER_ECHO_MUTE", "echo mute = %d"),
    reported<&T::onDispatchCenterReverbMute>(0x06010401, "PARAM_ID_CENTER_REVERB_MUTE", "reverb mute = %d"),
    reported<&T::onDispatchCenterOutputLimiterEnable>(0x060D0400, "PARAM_ID_CENTER_OUTPUT_LIMIT_ENABLE", "disable flag = %d"),
    reported<&T::onDispatchCenterMusicLevel>(0x06010100, "PARAM_ID_CENTER_MUSIC_LEVEL", "music level = %f"),
    reported<&T::onDispatchCenterMicDryLevel>(0x06010200, "PARAM_ID_CENTER_MIC_DRY_LEVEL", "mic dry level = %f"),
    reported<&T::onDispatchCenterEchoLevel>(0x06010300, "PARAM_ID_CENTER_ECHO_LEVEL", "echo level = %f"),
    reported<&T::onDispatchCenterReverbLevel>(0x06010400, "PARAM_ID_CENTER_REVERB_LEVEL", "reverb level = %f"),
    reported<&T::onDispatchCenterDelayTime>(0x06010500, "PARAM_ID_CENTER_DELAY", "delay = %f"),
    reported<&T::onDispatchCenterOutputLimiterThreshold>(0x060D0100, "PARAM_ID_CENTER_OUTPUT_LIMIT_THRESHOLD", "threshold = %f"),
    reported<&T::onDispatchCenterOutputLimiterAttackTime>(0x060D0200, "PARAM_ID_CENTER_OUTPUT_LIMIT_ATTACK_TIME", "attack time = %f"),
    reported<&T::onDispatchCenterOutputLimiterReleaseTime>(0x060D0300, "PARAM_ID_CENTER_OUTPUT_LIMIT_RELEASE_TIME", "release time = %f"),
};

// 0x07010301 is the delay time's identifier plus one, like the mute rows. The two SD time rows use
// ignored(): unlike plain rows they carry a handler, but no update slot.
const ParamTableEntry subRows[] = {
    reported<&T::onDispatchSubMusicMute>(0x07010101, "PARAM_ID_SUB_MUSIC_MUTE", "music mute = %d"),
    reported<&T::onDispatchSubMicDryMute>(0x07010201, "PARAM_ID_SUB_MIC_DRY_MUTE", "mic dry mute = %d"),
    reported<&T::onDispatchSubDelayEnable>(0x07010301, "PARAM_ID_SUB_DELAY_DISABLE", "delay enable = %d"),
    reported<&T::onDispatchSubOutputLimiterEnable>(0x070D0400, "PARAM_ID_SUB_OUTPUT_LIMIT_ENABLE", "disable flag = %d"),
    reported<&T::onDispatchSubMusicLevel>(0x07010100, "PARAM_ID_SUB_MUSIC_LEVEL", "music level = %f"),
    reported<&T::onDispatchSubMicDryLevel>(0x07010200, "PARAM_ID_SUB_MIC_DRY_LEVEL", "mic dry level = %f"),
    reported<&T::onDispatchSubDelayTime>(0x07010300, "PARAM_ID_SUB_DELAY_TIME", "delay time = %f"),
    reported<&T::onDispatchSubOutputLimiterThreshold>(0x070D0100, "PARAM_ID_SUB_OUTPUT_LIMIT_THRESHOLD", "threshold = %f"),
    reported<&T::onDispatchSubOutputLimiterAttackTime>(0x070D0200, "PARAM_ID_SUB_OUTPUT_LIMIT_ATTACK_TIME", "attack time = %f"),
    reported<&T::onDispatchSubOutputLimiterReleaseTime>(0x070D0300, "PARAM_ID_SUB_OUTPUT_LIMIT_RELEASE_TIME", "release time = %f"),
    reported<&T::onDispatchSubSDMode>(0x07020500, "PARAM_ID_SUB_SD_MODE", "mode = %d (0 = Off, 1 = Dance, 2 = Sing)"),
    ignored(0x07020600, "PARAM_ID_SUB_SD_ATTACK_TIME", "dance active time(or Sing Attacke time) = %f, "),
    ignored(0x07020700, "PARAM_ID_SUB_SD_RELEASE_TIME", "sing release time = %f"),
    reported<&T::onDispatchSubGain>(0x07020800, "PARAM_ID_SUB_SD_GAIN", "gain = %f"),
};

// Same identifier layout as mainRows, with 0x08 as the top byte, including the balance row and the
// left and right delay rows.
const ParamTableEntry surRows[] = {
    reported<&T::onDispatchSurMusicMute>(0x08010101, "PARAM_ID_SUR_MUSIC_MUTE", "music mute = %d"),
    reported<&T::onDispatchSurMicDryMute>(0x08010201, "PARAM_ID_SUR_MIC_DRY_MUTE", "mic dry mute = %d"),
    reported<&T::onDispatchSurEchoMute>(0x08010301, "PARAM_ID_SUR_ECHO_MUTE", "echo mute = %d"),
    reported<&T::onDispatchSurReverbMute>(0x08010401, "PARAM_ID_SUR_REVERB_MUTE", "reverb mute = %d"),
    reported<&T::onDispatchSurOutputLimiterEnable>(0x080D0400, "PARAM_ID_SUR_OUTPUT_LIMIT_ENABLE", "disable flag = %d"),
    reported<&T::onDispatchSurMusicLevel>(0x08010100, "PARAM_ID_SUR_MUSIC_LEVEL", "music level = %f"),
    reported<&T::onDispatchSurMicDryLevel>(0x08010200, "PARAM_ID_SUR_MIC_DRY_LEVEL", "mic dry level = %f"),
    reported<&T::onDispatchSurEchoLevel>(0x08010300, "PARAM_ID_SUR_ECHO_LEVEL", "echo level = %f"),
    reported<&T::onDispatchSurReverbLevel>(0x08010400, "PARAM_ID_SUR_REVERB_LEVEL", "reverb level = %f"),
    reported<&T::onDispatchSurBalance>(0x08010500, "PARAM_ID_SUR_BALANCE", "balance = %f "),
    reported<&T::onDispatchSurLDelay>(0x08010600, "PARAM_ID_SUR_LEFT_DELAY", "left delay = %f"),
    reported<&T::onDispatchSurRDelay>(0x08010700, "PARAM_ID_SUR_RIGHT_DELAY", "right delay = %f"),
    reported<&T::onDispatchSurOutputLimiterThreshold>(0x080D0100, "PARAM_ID_SUR_OUTPUT_LIMIT_THRESHOLD", "threshold = %f"),
    reported<&T::onDispatchSurOutputLimiterAttackTime>(0x080D0200, "PARAM_ID_SUR_OUTPUT_LIMIT_ATTACK_TIME", "attack time = %f"),
    reported<&T::onDispatchSurOutputLimiterReleaseTime>(0x080D0300, "PARAM_ID_SUR_OUTPUT_LIMIT_RELEASE_TIME", "release time = %f"),
};

// Added by buildParamTable after both surround EQ groups.
const ParamTableEntry surLinkRows[] = {
    plain(0x080E0000, "PARAM_ID_SUR_LR_LINK", "link = %d (0: No link, 1: Link from Left, 2: Link from right)"),
};

// Six plain rows. Their identifiers differ only in the last byte, which runs from 1 to 6.
const ParamTableEntry polarityRows[] = {
    plain(0x0B010001, "PARAM_ID_L_POLARITY", "polarity = %d (0: Normal, 1: Negative"),
    plain(0x0B010002, "PARAM_ID_R_POLARITY", "polarity = %d (0: Normal, 1: Negative"),
    plain(0x0B010003, "PARAM_ID_CENTER_POLARITY", "polarity = %d (0: Normal, 1: Negative"),
    plain(0x0B010004, "PARAM_ID_SL_POLARITY", "polarity = %d (0: Normal, 1: Negative"),
    plain(0x0B010005, "PARAM_ID_SR_POLARITY", "polarity = %d (0: Normal, 1: Negative"),
    plain(0x0B010006, "PARAM_ID_SUB_POLARITY", "polarity = %d (0: Normal, 1: Negative"),
};

// All plain rows. The identifiers run from 0x10000000 to 0x1000000B and then from 0x10000100 to
// 0x10000107. The name groups and version rows below continue from 0x10000201.
const ParamTableEntry systemRows[] = {
    plain(0x10000000, "PARAM_ID_SYSTEM_LOGIN", "password = 0x%x ..."),
    plain(0x10000001, "PARAM_ID_SYSTEM_PASSWORD", "password = 0x%x ..."),
    plain(0x10000002, "PARAM_ID_VOLUME_SETTING", ""),
    plain(0x10000003, "PARAM_ID_AUTOLOCK_FLAG", "lock flag = %d"),
    plain(0x10000004, "PARAM_ID_AUTOLOCK_PASSWORD", "password = 0x%x"),
    plain(0x10000005, "PARAM_ID_AUTOLOCK_TIMEOUT", "timeout = %d seconds"),
    plain(0x10000006, "PARAM_ID_EXTERNAL_REMOTER", ""),
    plain(0x10000007, "PARAM_ID_MIC_LOCK", "Mic Lock flag = 0x%x"),
    plain(0x10000008, "PARAM_ID_SPEAKER_LOCK", "Speaker Lock flag = 0x%x"),
    plain(0x10000009, "PARAM_ID_PRESET_SETTING", "Preset Setting = 0x%x"),
    plain(0x1000000A, "PARAM_ID_VARIABLE_DATA", ""),
    plain(0x1000000B, "PARAM_ID_INITIAL_TL450_PRESET", "initial preset index = %d"),
    plain(0x10000100, "PARAM_ID_LOAD_PRESET_TO_CURRENT_TL450", "presetIndex = %d"),
    plain(0x10000101, "PARAM_ID_SAVE_CURRENT_MIC_A_TO_PRESET", "presetIndex = %d"),
    plain(0x10000102, "PARAM_ID_SAVE_CURRENT_MIC_B_TO_PRESET", "presetIndex = %d"),
    plain(0x10000103, "PARAM_ID_SAVE_CURRENT_SPEAKER_TO_PRESET", "presetIndex = %d"),
    plain(0x10000104, "PARAM_ID_SAVE_CURRENT_TL450_TO_PRESET", "presetIndex = %d"),
    plain(0x10000105, "PARAM_ID_LOAD_PRESET_TO_MIC_A", "presetIndex = %d"),
    plain(0x10000106, "PARAM_ID_LOAD_PRESET_TO_MIC_B", "presetIndex = %d"),
    plain(0x10000107, "PARAM_ID_LOAD_PRESET_TO_SPEAKER", "presetIndex = %d"),
};

// Each name group gives a starting identifier, a name prefix, a third value (10, 10 and 15) and
// the shared format "name = %s". addRows receives the whole group as one argument.
const NumberedParamRows micNames = {0x10000201, "PARAM_ID_MIC_NAME", 10, "name = %s"};
const NumberedParamRows speakerNames = {0x10000301, "PARAM_ID_SPEAKER_NAME", 10, "name = %s"};
const NumberedParamRows presetNames = {0x10000401, "PARAM_ID_PRESET_NAME", 15, "name = %s"};

// Two plain rows at 0x10000500 and 0x10000501, added after the three name groups.
const ParamTableEntry versionRows[] = {
    plain(0x10000500, "PARAM_ID_MCU_SOFTWARE_VERSION", "presetIndex = 0x%X"),
    plain(0x10000501, "PARAM_ID_DSP_SOFTWARE_VERSION", "presetIndex = 0x%X"),
};

// The last rows added to the table.
const ParamTableEntry micChannelRows[] = {
    plain(0x0A0E0000, "PARAM_ID_MIC_CHANNEL_SELECT", "mic = %d (1: MIC A, 2: MIC B)"),
};

// Short alias for ParamTableBuilder::notRouted, used in the tab and channel columns of the two
// preset groups below.
constexpr int none = ParamTableBuilder::notRouted;

// HPF is the high-pass filter's item. The speaker-type group has its pass filters at items 8
// and 9, under the identifiers of its last two PEQ frequencies; the later PEQ rows win in the
// index.
//                                  prefix                     module group n   HPF LPF    switches tab   channel
const EqParamGroup musicEq       = {"PARAM_ID_MUSIC",          0x01,  0x0E, 8,  8,  true,  true,    0,    0};
// The paired groups (mic A and B, main left and right, surround left and right) share module and
// tab. They differ only in group, 0x0E against 0x0F, and in channel, 0 against 1.
const EqParamGroup micAEq        = {"PARAM_ID_MIC_A",          0x02,  0x0E, 15, 15, true,  true,    1,    0};
const EqParamGroup micBEq        = {"PARAM_ID_MIC_B",          0x02,  0x0F, 15, 15, true,  true,    1,    1};
const EqParamGroup echoEq        = {"PARAM_ID_ECHO",           0x03,  0x0E, 5,  5,  true,  true,    2,    0};
const EqParamGroup reverbEq      = {"PARAM_ID_REVERB",         0x04,  0x0E, 5,  5,  true,  true,    3,    0};
// The main, center and surround groups pass false in the LPF column. All the other groups pass
// true.
const EqParamGroup mainLeftEq    = {"PARAM_ID_MAIN_LEFT",      0x05,  0x0E, 8,  8,  false, true,    4,    0};
const EqParamGroup mainRightEq   = {"PARAM_ID_MAIN_RIGHT",     0x05,  0x0F, 8,  8,  false, true,    4,    1};
const EqParamGroup centerEq      = {"PARAM_ID_CENTER",         0x06,  0x0E, 8,  8,  false, true,    5,    0};
const EqParamGroup subEq         = {"PARAM_ID_SUB",            0x07,  0x0E, 5,  5,  true,  true,    6,    0};
const EqParamGroup surLeftEq     = {"PARAM_ID_SUR_LEFT",       0x08,  0x0E, 8,  8,  false, true,    7,    0};
const EqParamGroup surRightEq    = {"PARAM_ID_SUR_RIGHT",      0x08,  0x0F, 8,  8,  false, true,    7,    1};
// The two preset groups take notRouted for tab and channel. Every other group has a tab from 0 to
// 7 and a channel of 0 or 1.
const EqParamGroup micTypeEq     = {"PARAM_ID_MIC_PRESET",     0x0A,  0x0E, 15, 15, true,  true,    none, none};
// The only group whose n (10) differs from its HPF item (8), and the only one with false in the
// switches column.
const EqParamGroup speakerTypeEq = {"PARAM_ID_SPEAKER_PRESET", 0x09,  0x0E, 10, 8,  true,  false,   none, none};

// Keys are full generated row names, looked up by their exact bytes. Each PEQ_ENABLE_FLAG key ends
// in its group's n: MIC_A and MIC_B have n 15 and end in _15, while ECHO and REVERB have n 5 and
// end in _5.
const QHash<QByteArray, const char *> eqFormatExceptions = {
    {"PARAM_ID_MIC_A_PEQ_ENABLE_FLAG_15", "Delete Flag = %d"},
    {"PARAM_ID_MIC_B_PEQ_ENABLE_FLAG_15", "Delete Flag = %d"},
    {"PARAM_ID_ECHO_PEQ_ENABLE_FLAG_5", "Delete Flag = %d"},
    {"PARAM_ID_REVERB_PEQ_ENABLE_FLAG_5", "Delete Flag = %d"},
    {"PARAM_ID_MIC_PRESET_ENABLE_ALL_FLAG", "enable = %d"},
};

// Owns the generated names; defined before the table, so it is destroyed after it.
QByteArrayList generatedNames;

// Adds the arrays and groups in one fixed order. The index lets later rows win for a repeated
// identifier, so the relative order of these calls decides which row such an identifier resolves
// to.
ParamTable buildParamTable()
{
    // The builder receives generatedNames and the format exceptions before any row is added. Both
    // are defined above this function, so both exist when the function runs during the
    // initialization of g_paramTable.
    ParamTableBuilder table(generatedNames, eqFormatExceptions);
    table.addRows(generalRows);
    table.addRows(musicRows);
    table.addEqGroup(musicEq);
    table.addRows(micRows);
    table.addEqGroup(micAEq);
    table.addEqGroup(micBEq);
    table.addRows(micLinkRows);
    table.addRows(echoRows);
    table.addEqGroup(echoEq);
    table.addRows(reverbRows);
    table.addEqGroup(reverbEq);
    table.addRows(mainRows);
    table.addEqGroup(mainLeftEq);
    table.addEqGroup(mainRightEq);
    table.addRows(mainLinkRows);
    table.addRows(centerRows);
    table.addEqGroup(centerEq);
    table.addRows(subRows);
    table.addEqGroup(subEq);
    table.addRows(surRows);
    table.addEqGroup(surLeftEq);
    table.addEqGroup(surRightEq);
    table.addRows(surLinkRows);
    table.addEqGroup(micTypeEq);
    table.addEqGroup(speakerTypeEq);
    table.addRows(polarityRows);
    table.addRows(systemRows);
    table.addRows(micNames);
    table.addRows(speakerNames);
    table.addRows(presetNames);
    table.addRows(versionRows);
    table.addRows(micChannelRows);
    // table() produces the finished table, which is returned by value. The builder is destroyed on
    // return, while generatedNames lives on.
    return table.table();
}

} // namespace

// Namespace-scope objects in one file are initialized in the order of their definitions, so
// eqFormatExceptions and generatedNames exist before this call.
const ParamTable g_paramTable = buildParamTable();
// Defined after g_paramTable in the same file, so makeParamIndex receives the table already built.
const ParamIndex g_paramIndex = makeParamIndex(g_paramTable);

/*
 * Supplies the global parameter table that a test build links against, and derives the lookup
 * index from it.
 */
#include "ParamTable.h"

// The rows the link's tests describe, log and look up; programs define their own table.
const ParamTable g_paramTable = {
    {0x00010000, nullptr, "PARAM_ID_GENERAL_MUSIC_VOLUME", "Music volume = %f dB", 0, 0, 0, 0},
    {0x07010101, nullptr, "PARAM_ID_SUB_MUSIC_MUTE", "music mute = %d", 0, 0, 0, 0},
    {0x010E0007, nullptr, "PARAM_ID_MUSIC_PEQ_GAINFREQ_1", "gain = %f, freq = %f", 0, 0, 0, 0},
    {0x090E0803, nullptr, "PARAM_ID_SPEAKER_PRESET_HPF_FREQ", "Freq = %f Hz", 0, 0, 0, 0},
    {0x090E0803, nullptr, "PARAM_ID_SPEAKER_PRESET_PEQ_FREQ_9", "freq = %f", 0, 0, 0, 0},
    {0x10000000, nullptr, "PARAM_ID_SYSTEM_LOGIN", "password = 0x%x ...", 0, 0, 0, 0},
    {0x10000001, nullptr, "PARAM_ID_SYSTEM_PASSWORD", "password = 0x%x ...", 0, 0, 0, 0},
    {0x10000002, nullptr, "PARAM_ID_VOLUME_SETTING", "", 0, 0, 0, 0},
    {0x10000004, nullptr, "PARAM_ID_AUTOLOCK_PASSWORD", "password = 0x%x", 0, 0, 0, 0},
    {0x10000009, nullptr, "PARAM_ID_PRESET_SETTING", "Preset Setting = 0x%x", 0, 0, 0, 0},
    {0x10000401, nullptr, "PARAM_ID_PRESET_NAME1", "name = %s", 0, 0, 0, 0},
    {0x10000500, nullptr, "PARAM_ID_MCU_SOFTWARE_VERSION", "presetIndex = 0x%X", 0, 0, 0, 0},
    {0x0A0E0000, nullptr, "PARAM_ID_MIC_CHANNEL_SELECT", "mic = %d (1: MIC A, 2: MIC B)", 0, 0, 0, 0},
};
// Built from g_paramTable during static initialisation. Both are defined in this one translation
// unit, so the table is initialised first, in order of definition. Rows are kept exactly as
// listed, so the index sees any repeated id that appears in the table.
const ParamIndex g_paramIndex = makeParamIndex(g_paramTable);

#pragma once

#include <QtGlobal>

// The device parameters the firmware upgrade reads and sets.
enum : quint32 {
    PARAM_ID_GENERAL_EFFECT_MUTE = 0x00030100,
    PARAM_ID_MAIN_SPEAKER_MUTE = 0x0B030001,
    PARAM_ID_CENTER_SPEAKER_MUTE = 0x0B030002,
    PARAM_ID_SUB_SPEAKER_MUTE = 0x0B030003,
    PARAM_ID_SUR_SPEAKER_MUTE = 0x0B030004,
    PARAM_ID_MCU_SOFTWARE_VERSION = 0x10000500,
    PARAM_ID_DSP_SOFTWARE_VERSION = 0x10000501,
    PARAM_ID_MCU_UPGRADE_FINISH = 0x10000502,      // value: the MCU image's word sum
    PARAM_ID_DSP_UPGRADE_FINISH = 0x10000503,      // value: the DSP image's word sum
    PARAM_ID_MCU_DSP_UPGRADE_FINISH = 0x10000504,  // value: the MCU sum, then the DSP sum
};

// Set to 1, in this order, before the images are sent.
constexpr quint32 UPGRADE_MUTES[] = {
    PARAM_ID_GENERAL_EFFECT_MUTE, PARAM_ID_MAIN_SPEAKER_MUTE, PARAM_ID_CENTER_SPEAKER_MUTE,
    PARAM_ID_SUB_SPEAKER_MUTE,    PARAM_ID_SUR_SPEAKER_MUTE,
};

// Buffer capacities: an accepted file is at least one byte smaller.
enum : int {
    MCU_IMAGE_CAPACITY = 0x20000,
    DSP_IMAGE_CAPACITY = 0xA0000,
};

#pragma once

#include "CurrentVolume.h"
#include "PresetSections.h"

// One preset: every section of the signal paths. Copy construction copies each EQ's first
// groupCount groups, assignment copies every EQ whole.
struct PresetData
{
    MusicSetting t1_music;
    MicSetting t2_mic;
    EchoSetting t3_echo;
    ReverbSetting t4_reverb;
    MainSetting t5_main;
    CenterSetting t6_center;
    SubSetting t7_sub;
    SurSetting t8_sur;
    CurrentVolume volume; // follows the preset only; the live state is DeviceData::volume
};

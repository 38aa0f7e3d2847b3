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

    // Streams and text (the volume is not filed)
    QDataStream &write(QDataStream &out) const;
    QDataStream &read(QDataStream &in);
    void writeText(QTextStream &out) const;

    // Device images: the 2036-byte preset block. Both refuse (false, log line, nothing
    // changed) a buffer shorter than the block; the loader keeps a field's old value for a
    // value that is not finite. The comparison logs each part of the device's block that
    // differs from this preset's own block.
    static constexpr int BlockSize = 2036;
    bool makePresetBlock(quint8 *block, int size) const;
    bool loadPresetBlock(const quint8 *block, int size);
    void comparePresetBlock(const quint8 *block, int size) const;
};

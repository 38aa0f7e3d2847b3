#pragma once

#include "InputSource.h"

#include <QtGlobal>

#include <array>

class QTextStream;

// Live volume state: the three general levels, the music source now playing and the mutes.
struct CurrentVolume
{
    // Indexes into mute.
    enum Mute { MuteMusic, MuteMic, MuteEffect, MuteMain, MuteCenter, MuteSub, MuteSur, MuteCount };

    qint32 inputSource = InputVOD;
    qint32 musicLevel = -6;
    qint32 micLevel = -6;
    qint32 effectLevel = -6;
    std::array<bool, MuteCount> mute = {};

    // Text export (the volume is not filed)
    void writeText(QTextStream &out) const;

    // Device images: the 20-byte volume record (levels, mutes, source; the preset index at
    // byte 17 is left to the caller). Refuses (false, log line, nothing changed) a shorter one;
    // keeps a level that is not finite and a source byte that names no input source.
    static constexpr int VariableDataSize = 20;
    bool loadVariableData(const quint8 *data, int size);
};

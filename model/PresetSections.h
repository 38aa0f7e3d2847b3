/*
 * Defines each preset section's settings and their defaults: music, microphone with its
 * compressor, echo, reverb, and the main, centre, subwoofer and surround outputs. Main, centre and
 * surround inherit the four OutputMix inputs, while the subwoofer keeps its own music and dry
 * microphone mix. Each EQ is built by EQSet::standard from a group count, the section's PeqCount
 * and a low-pass kind, and the range checks expect exactly that slot layout back from a stream.
 */
#pragma once

#include "EQSet.h"

struct CompressorSetting
{
    qint32 attackMs = 5;
    qint32 releaseMs = 200;
    qint32 thresholdDb = -5;
    // A float filed as a double; the preset checks refuse it when it is not finite.
    float ratio = 4.0f;
    bool enable = true;

    // Streams and text
    QDataStream &write(QDataStream &out) const;
    QDataStream &read(QDataStream &in);
    void writeText(QTextStream &out) const;
};

struct LimiterSetting
{
    void setEnable(bool on) { enable = on; }

    qint32 attackMs = 20;
    qint32 releaseMs = 2000;
    qint32 thresholdDb = -6;
    bool enable = true;

    // Streams and text (the sections write the limiter's fields themselves)
    QDataStream &read(QDataStream &in);
    void writeText(QTextStream &out) const;
};

// SubSetting::sdMode holds one of these values as a plain qint32.
enum SingDanceMode : qint32 {
    SingDanceOff = 0,
    SingDanceDance = 1,
    SingDanceSing = 2,
};

// The four mix inputs of the main, centre and surround outputs.
struct OutputMix
{
    bool musicMute = false;
    bool micDryMute = false;
    bool echoMute = false;
    bool revbMute = false;
    qint32 musicLevel = -6;
    qint32 micDryLevel = -6;
    qint32 echoLevel = -6;
    qint32 revbLevel = -6;
};

// Each section's PeqCount is the parametric filter count of its EQ groups.

struct MusicSetting
{
    static constexpr int PeqCount = 8;

    // One group of 8 parametric filters with a second-order low-pass: the checks expect high-pass
    // slot 8, low-pass slot 9 and 10 used slots.
    EQSet eq = EQSet::standard(1, PeqCount, EQLowPass::SecondOrder);
};

struct MicSetting
{
    static constexpr int PeqCount = 15;

    bool preEQ = true;
    CompressorSetting compressor;
    // Two groups of 15 parametric filters: high-pass slot 15, low-pass slot 16 and 17 used slots
    // in each.
    EQSet eq = EQSet::standard(2, PeqCount, EQLowPass::SecondOrder);
    qint32 afsLevel = 1; // 0 bypassed, 1 to 3 the active level
    // These three doubles are filed, and the preset checks require each to be finite.
    double value1 = -60.0;
    double value2 = 5.0;
    double value3 = 2000.0;

    // Streams and text
    QDataStream &write(QDataStream &out) const;
    QDataStream &read(QDataStream &in);
    void writeText(QTextStream &out) const;
};

struct EchoSetting
{
    static constexpr int PeqCount = 5;

    bool micDryMute = false;
    bool echoMute = false;
    qint32 micDryLevel = -6;
    qint32 echoLevel = -6;
    qint32 preDelayMs = 20;
    qint32 delayTimeMs = 200;
    qint32 repeatPct = 50;
    qint32 rChPreDelayPct = 0;
    qint32 rChDelayPct = 0;
    EQSet eq = EQSet::standard(1, PeqCount, EQLowPass::SecondOrder);

    // Streams and text
    QDataStream &write(QDataStream &out) const;
    QDataStream &read(QDataStream &in);
    void writeText(QTextStream &out) const;
};

struct ReverbSetting
{
    static constexpr int PeqCount = 5;

    bool micDryMute = false;
    bool revbMute = false;
    qint32 micDryLevel = -6;
    qint32 revbLevel = -6;
    qint32 preDelayMs = 50;
    qint32 reverbTimeMs = 1500;
    EQSet eq = EQSet::standard(1, PeqCount, EQLowPass::SecondOrder);

    // Streams and text
    QDataStream &write(QDataStream &out) const;
    QDataStream &read(QDataStream &in);
    void writeText(QTextStream &out) const;
};

struct MainSetting : OutputMix
{
    static constexpr int PeqCount = 8;

    qint32 balance = 50;
    qint32 lDelayMs = 0;
    qint32 rDelayMs = 0;
    qint32 spare = 0; // filed, never sent or shown
    // No low-pass here: the checks expect low-pass slot -1, the high-pass at slot 8 and 9 used
    // slots.
    EQSet eq = EQSet::standard(2, PeqCount, EQLowPass::None);
    LimiterSetting limiter;

    // Streams and text
    QDataStream &write(QDataStream &out) const;
    QDataStream &read(QDataStream &in);
    void writeText(QTextStream &out) const;
};

struct CenterSetting : OutputMix
{
    static constexpr int PeqCount = 8;

    qint32 delayMs = 0;
    EQSet eq = EQSet::standard(1, PeqCount, EQLowPass::None);
    LimiterSetting limiter;

    // Streams and text
    QDataStream &write(QDataStream &out) const;
    QDataStream &read(QDataStream &in);
    void writeText(QTextStream &out) const;
};

struct SubSetting
{
    static constexpr int PeqCount = 5;

    bool musicMute = false;
    bool micDryMute = false;
    bool delayEnabled = true;
    // Stored as qint32 rather than SingDanceMode, so any integer can arrive from a stream.
    qint32 sdMode = SingDanceOff;
    qint32 musicLevel = -6;
    qint32 micDryLevel = -6;
    qint32 delayMs = 0;
    qint32 activeTimeS = 120;
    qint32 attackMs = 5;
    float releaseS = 2.0f;
    // Five parametric filters with a fourth-order low-pass: high-pass slot 5, low-pass slot 6, 7
    // used slots; reading the section lays those pass slots out again.
    EQSet eq = EQSet::standard(1, PeqCount, EQLowPass::FourthOrder);
    LimiterSetting limiter;
    // Filed, and checked finite along with releaseS and reducedGainDb.
    double boostGainDb = 6.0;
    double reducedGainDb = -6.0;

    // Streams and text; read lays the pass-filter slots out again afterwards
    QDataStream &write(QDataStream &out) const;
    QDataStream &read(QDataStream &in);
    void writeText(QTextStream &out) const;
};

struct SurSetting : OutputMix
{
    static constexpr int PeqCount = 8;

    qint32 balance = 50;
    qint32 lDelayMs = 0; // surround left
    qint32 rDelayMs = 0; // surround right
    EQSet eq = EQSet::standard(2, PeqCount, EQLowPass::None);
    LimiterSetting limiter;

    // Streams and text
    QDataStream &write(QDataStream &out) const;
    QDataStream &read(QDataStream &in);
    void writeText(QTextStream &out) const;
};

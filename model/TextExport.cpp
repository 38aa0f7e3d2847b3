/*
 * Writes the device model as indented plain text. writeCurrentSettingText resets the shared indent
 * counter, then walks the volume, the setting and the current preset, and each section's writeText
 * calls the small writers here, which all end in writeTextLine. writeHeading prints a heading at
 * the current depth and runs its body one tab deeper, restoring the depth afterwards, so the
 * nesting of headings follows the nesting of sections. Values carry fixed units and printf widths,
 * and several sections write a word such as Muted, Bypassed or Disabled instead of their numbers
 * when switched off.
 */
#include "TextExport.h"

#include "DeviceData.h"
#include "Log.h"

#include <QTextStream>

#include <algorithm>
#include <array>

// Depth in tabs, kept global so that nested writers need no depth parameter; it is changed by
// Indent and reset by writeCurrentSettingText.
int textIndentLevel = 0;

namespace {

// Lines written while one lives are one level deeper.
class Indent
{
public:
    // Copying is deleted because a copy would decrement the level a second time when destroyed.
    Indent() { ++textIndentLevel; }
    ~Indent() { --textIndentLevel; }
    Indent(const Indent &) = delete;
    Indent &operator=(const Indent &) = delete;
};

template<typename Body>
void writeHeading(QTextStream &out, const QString &heading, Body body)
{
    // The heading goes out before the Indent exists, so it stays at the outer depth; the
    // destructor restores the depth when body returns, even by exception.
    writeTextLine(out, heading);
    Indent deeper;
    body();
}

QString text(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

// Every named value shares the "name = value" shape, so all writers line up on " = ".
void writeNamed(QTextStream &out, const char *name, const QString &value)
{
    writeTextLine(out, text(name) + QStringLiteral(" = ") + value);
}

void writeNumber(QTextStream &out, const char *name, qint64 value, const char *unit)
{
    writeNamed(out, name, QString::number(value) + text(unit));
}

// A muted level shows the word Muted and not its number; for example, level -12 unmuted gives "-12
// dB".
void writeLevel(QTextStream &out, const char *name, bool muted, qint32 level)
{
    if (muted)
        writeNamed(out, name, QStringLiteral("Muted"));
    else
        writeNumber(out, name, level, " dB");
}

// printf's %g: six significant digits, trailing zeros dropped.
QString shortNumber(double value)
{
    return QString::asprintf("%g", value);
}

// Above 1000 Hz the value goes in kilohertz: 1500 gives "  1.50 KHz", and exactly 1000 stays
// "1000.0 Hz ". The trailing space makes "Hz " as wide as "KHz".
QString frequencyText(double hz)
{
    if (hz > 1000.0)
        return QString::asprintf("%6.2f KHz", hz / 1000.0);
    return QString::asprintf("%6.1f Hz ", hz);
}

void writeMixLevels(QTextStream &out, const OutputMix &m)
{
    writeLevel(out, "Music Level", m.musicMute, m.musicLevel);
    writeLevel(out, "Mic Dry Level", m.micDryMute, m.micDryLevel);
    writeLevel(out, "Echo Level", m.echoMute, m.echoLevel);
    writeLevel(out, "Revb Level", m.revbMute, m.revbLevel);
}

void writeLimiter(QTextStream &out, const LimiterSetting &limiter)
{
    writeHeading(out, text("[Output Limiter]"), [&] { limiter.writeText(out); });
}

// The main and surround outputs: mix, balance, the two delays, the limiter and the EQ.
template<typename Section>
void writeStereoOutput(QTextStream &out, const Section &s, const char *leftDelay,
                       const char *rightDelay)
{
    writeMixLevels(out, s);
    // The balance is written with its complement: a balance of 30 gives "30:70". Widening to
    // qint64 keeps the subtraction from overflowing.
    writeNamed(out, "Balance", QStringLiteral("%1:%2").arg(s.balance).arg(100 - qint64(s.balance)));
    writeNumber(out, leftDelay, s.lDelayMs, " ms");
    writeNumber(out, rightDelay, s.rDelayMs, " ms");
    writeLimiter(out, s.limiter);
    s.eq.writeText(out);
}

// Null for any other source, so the caller writes the raw number instead.
const char *inputSourceName(qint32 source)
{
    switch (source) {
    case InputVOD:
        return "VOD";
    case InputCoaxial:
        return "Coaxial";
    case InputOptical:
        return "Optical";
    default:
        return nullptr;
    }
}

} // namespace

void writeTextLine(QTextStream &out, const QString &line)
{
    // The level is clamped at 0, so a level that has gone negative writes no tabs and does not
    // make an invalid string length.
    out << QString(std::max(textIndentLevel, 0), QLatin1Char('\t')) << line << '\n';
}

void writeCurrentSettingText(QTextStream &out, const DeviceData &model,
                             const QString &generalHeading, const QString &presetHeading)
{
    // Starts from depth 0 whatever a previous export left behind, so the top headings are never
    // indented.
    textIndentLevel = 0;
    writeHeading(out, generalHeading, [&] {
        model.volume.writeText(out);
        model.setting.writeText(out);
    });
    writeHeading(out, presetHeading, [&] { model.current.writeText(out); });
}

void CurrentVolume::writeText(QTextStream &out) const
{
    // kOutputs[i] names mute[MuteMain + i], so its order has to follow the mute slots from
    // MuteMain on; an output that is not muted writes no line.
    static constexpr std::array<const char *, 4> kOutputs = {
        "Main Speaker Output", "Center Speaker Output", "Subwoofer Speaker Output",
        "Surround Speaker Output"};
    writeHeading(out, text("[Current Volume]"), [&] {
        writeLevel(out, "Music Level", mute[MuteMusic], musicLevel);
        writeLevel(out, "Mic Level", mute[MuteMic], micLevel);
        writeLevel(out, "Effect Level", mute[MuteEffect], effectLevel);
        for (size_t i = 0; i < kOutputs.size(); ++i)
            if (mute[MuteMain + i])
                writeNamed(out, kOutputs[i], QStringLiteral("Muted"));
    });
}

void DeviceSetting::writeText(QTextStream &out) const
{
    // kPolarities[i] names polarity[i], so the six entries follow slots 0 to 5; the centre page
    // edits slot 2, "Center Speaker".
    static constexpr std::array<const char *, 6> kPolarities = {
        "Main Speaker Left Channel", "Main Speaker Right Channel", "Center Speaker",
        "Subwoofer Speaker", "Surround Speaker Left Channel", "Surround Speaker Right Channel"};
    writeHeading(out, text("[Initial Setting]"), [&] {
        const char *source = inputSourceName(inputSource);
        // An unknown source is not dropped: its number is written in place of the name.
        writeNamed(out, "Input Source", source ? text(source) : QString::number(inputSource));
        // %g drops trailing zeros: a gain of 6 gives "6 dB" and 3.5 gives "3.5 dB".
        writeNamed(out, "VOD Gain", shortNumber(double(vodGainDb)) + QStringLiteral(" dB"));
        writeNamed(out, "Coaxial Gain", shortNumber(double(coaxialGainDb)) + QStringLiteral(" dB"));
        writeNamed(out, "Optical Gain", shortNumber(double(opticalGainDb)) + QStringLiteral(" dB"));
        writeNumber(out, "Max Mic Level", maxMicLevel, " dB");
        writeNumber(out, "Initial Mic Level", initialMicLevel, " dB");
        writeNumber(out, "Max Effect Level", maxEffectLevel, " dB");
        writeNumber(out, "Initial Effect Level", initialEffectLevel, " dB");
        writeNumber(out, "Max Music Level", maxMusicLevel, " dB");
        writeNumber(out, "Initial Music Level", initialMusicLevel, " dB");
        // With a time of 30 the line reads "Enable / 30 second"; when disabled, the time is not
        // written.
        if (autoLockEnabled)
            writeNamed(out, "Auto Lock", QStringLiteral("Enable / %1 second").arg(autoLockTimeS));
        else
            writeNamed(out, "Auto Lock", QStringLiteral("Disable"));
    });
    writeHeading(out, text("[Output Channel Polarity]"), [&] {
        for (size_t i = 0; i < kPolarities.size(); ++i)
            writeNamed(out, kPolarities[i],
                       polarity[i] != 0 ? QStringLiteral("Negative") : QStringLiteral("Normal"));
    });
}

void PresetData::writeText(QTextStream &out) const
{
    // Music writes only its EQ under the heading, while the other seven sections write their whole
    // setting.
    writeHeading(out, text("[Music]"), [&] { t1_music.eq.writeText(out); });
    writeHeading(out, text("[Mic]"), [&] { t2_mic.writeText(out); });
    writeHeading(out, text("[Echo]"), [&] { t3_echo.writeText(out); });
    writeHeading(out, text("[Reverb]"), [&] { t4_reverb.writeText(out); });
    writeHeading(out, text("[Main Speaker]"), [&] { t5_main.writeText(out); });
    writeHeading(out, text("[Center Speaker]"), [&] { t6_center.writeText(out); });
    writeHeading(out, text("[Subwoofer Speaker]"), [&] { t7_sub.writeText(out); });
    writeHeading(out, text("[Surround Speaker]"), [&] { t8_sur.writeText(out); });
}

void MicSetting::writeText(QTextStream &out) const
{
    writeNamed(out, "PreEQ", preEQ ? QStringLiteral("ON") : QStringLiteral("OFF"));
    // A nonzero afsLevel both switches AFS on and is written with no unit; zero means bypassed,
    // and no level line follows.
    if (afsLevel != 0) {
        writeNamed(out, "AFS", QStringLiteral("Actived"));
        writeNumber(out, "AFS Level", afsLevel, "");
    } else {
        writeNamed(out, "AFS", QStringLiteral("Bypassed"));
    }
    // The compressor goes one level deeper under its own heading, and the EQ comes back at the
    // mic's own depth.
    writeHeading(out, text("[MIC Compressor]"), [&] { compressor.writeText(out); });
    eq.writeText(out);
}

void EchoSetting::writeText(QTextStream &out) const
{
    writeLevel(out, "Mic Dry Level", micDryMute, micDryLevel);
    writeLevel(out, "Echo Level", echoMute, echoLevel);
    writeNumber(out, "PreDelay", preDelayMs, " ms");
    writeNumber(out, "Delay Time", delayTimeMs, " ms");
    writeNumber(out, "Repeat", repeatPct, "%");
    writeNumber(out, "R CH PreDelay", rChPreDelayPct, "%");
    writeNumber(out, "R CH Delay", rChDelayPct, "%");
    eq.writeText(out);
}

void ReverbSetting::writeText(QTextStream &out) const
{
    writeLevel(out, "Mic Dry Level", micDryMute, micDryLevel);
    writeLevel(out, "Revb Level", revbMute, revbLevel);
    writeNumber(out, "Reverb PreDelay", preDelayMs, " ms");
    writeNumber(out, "Reverb Time", reverbTimeMs, " ms");
    eq.writeText(out);
}

void MainSetting::writeText(QTextStream &out) const
{
    // Main and surround share writeStereoOutput, which needs the mix levels, balance, lDelayMs,
    // rDelayMs, limiter and eq fields by these names; only the delay captions differ.
    writeStereoOutput(out, *this, "L Delay", "R Delay");
}

void CenterSetting::writeText(QTextStream &out) const
{
    // Centre has the same mix levels but one delay and no balance, so it calls the pieces itself.
    writeMixLevels(out, *this);
    writeNumber(out, "Delay Time", delayMs, " ms");
    writeLimiter(out, limiter);
    eq.writeText(out);
}

void SubSetting::writeText(QTextStream &out) const
{
    writeLevel(out, "Music Level", musicMute, musicLevel);
    writeLevel(out, "Mic Dry Level", micDryMute, micDryLevel);
    // A disabled delay writes "Disabled" instead of its time.
    if (delayEnabled)
        writeNumber(out, "Delay Time", delayMs, " ms");
    else
        writeNamed(out, "Delay Time", QStringLiteral("Disabled"));
    writeHeading(out, text("[Sing / Dancing]"), [&] {
        // Any sdMode other than Dance or Sing writes only "Mode = Off", with none of the timing
        // lines.
        switch (sdMode) {
        case SingDanceDance:
            writeNamed(out, "Mode", QStringLiteral("Dance"));
            writeNumber(out, "Active Time", activeTimeS, " s");
            // %4.1f pads to four characters: 6 gives " 6.0 dB".
            writeNamed(out, "Boost Gain", QString::asprintf("%4.1f dB", boostGainDb));
            break;
        case SingDanceSing:
            writeNamed(out, "Mode", QStringLiteral("Sing"));
            writeNumber(out, "Attack Time", attackMs, " ms");
            writeNamed(out, "Release Time", shortNumber(double(releaseS)) + QStringLiteral(" s"));
            writeNamed(out, "Reduced Gain", QString::asprintf("%4.1f dB", reducedGainDb));
            break;
        default:
            writeNamed(out, "Mode", QStringLiteral("Off"));
            break;
        }
    });
    writeLimiter(out, limiter);
    eq.writeText(out);
}

void SurSetting::writeText(QTextStream &out) const
{
    writeStereoOutput(out, *this, "SL Delay", "SR Delay");
}

void CompressorSetting::writeText(QTextStream &out) const
{
    // A disabled compressor writes only its Enable line, and its other values are not shown.
    if (!enable) {
        writeNamed(out, "Enable", QStringLiteral("FALSE"));
        return;
    }
    writeNamed(out, "Enable", QStringLiteral("TRUE"));
    writeNumber(out, "Threshold", thresholdDb, " dB");
    writeNumber(out, "Attack Time", attackMs, " ms");
    writeNumber(out, "Release Time", releaseMs, " ms");
    // A ratio of 4 gives " 4.0".
    writeNamed(out, "Ratio", QString::asprintf("%4.1f", double(ratio)));
}

void LimiterSetting::writeText(QTextStream &out) const
{
    if (!enable) {
        writeNamed(out, "Control", QStringLiteral("Disabled"));
        return;
    }
    // The text shows the stored threshold raised by 20 dB.
    writeNamed(out, "Control", QStringLiteral("Enabled"));
    // A stored threshold of -30 is written as "-10 dB"; the widening to qint64 keeps the addition
    // from overflowing.
    writeNumber(out, "Threshold", qint64(thresholdDb) + 20, " dB");
    writeNumber(out, "Attack Time", attackMs, " ms");
    writeNumber(out, "Release Time", releaseMs, " ms");
}

void EQSet::writeText(QTextStream &out) const
{
    // A count of exactly 1 writes a single unnumbered group; every other count writes two numbered
    // groups.
    if (groupCount == 1) {
        writeHeading(out, text("[EQ Group]"), [&] { groups[0].writeText(out); });
        return;
    }
    writeHeading(out, text("[EQ Group 1]"), [&] { groups[0].writeText(out); });
    // When editMode is 2, the second heading shows groups[0] again, not groups[1].
    writeHeading(out, text("[EQ Group 2]"), [&] { groups[editMode == 2 ? 0 : 1].writeText(out); });
}

void EQGroup::writeText(QTextStream &out) const
{
    if (bypass) {
        writeNamed(out, "Bypass flag", QStringLiteral("Bypassed"));
        return;
    }
    // HPF and LPF lines come first, and only when their filter is returned; a null pointer writes
    // nothing.
    if (const EQFilter *hpf = hpfFilter())
        hpf->writeText(out, QStringLiteral("HPF  "));
    if (const EQFilter *lpf = lpfFilter())
        lpf->writeText(out, QStringLiteral("LPF  "));
    // The count is clamped into 0 to SlotCount before it indexes filters: a negative count writes
    // no PEQ lines, and a count too large stops at the last slot.
    const int peqs = std::clamp<int>(peqCount, 0, SlotCount);
    for (int i = 0; i < peqs; ++i) {
        // Labels of one and two digits are as wide, so the " = " lines up.
        const QString label = i + 1 < 10 ? QStringLiteral("EQ_%1 ").arg(i + 1)
                                         : QStringLiteral("EQ_%1").arg(i + 1);
        filters[size_t(i)].writeText(out, label);
    }
}

void EQFilter::writeText(QTextStream &out, const QString &label) const
{
    QString value;
    // A disabled filter shows Bypassed whatever its type.
    if (!enabled) {
        value = QStringLiteral("Bypassed");
    } else {
        switch (type) {
        case EQFilterPeak:
            // Gain, frequency and Q each take a fixed width, so the PEQ lines of a group stay in
            // columns.
            value = QStringLiteral("PEQ") + QString::asprintf(" / %6.1f dB : ", gain)
                    + frequencyText(freq) + QString::asprintf(" : %5.3f ", q);
            break;
        case EQFilterLowShelf:
        case EQFilterHighShelf:
            value = QString::fromLatin1(type == EQFilterLowShelf ? "L_Shelf" : "H_Shelf")
                    + QString::asprintf(" / %6.1f dB : ", gain) + frequencyText(freq);
            break;
        case EQFilterLowPass2:
        case EQFilterHighPass2:
        case EQFilterHighPass4:
        case EQFilterLowPass4:
            // Pass filters have no gain, so only their frequency is shown.
            value = frequencyText(freq);
            break;
        // An unlisted type leaves value empty, and the line reads "label = " with nothing after
        // it.
        default:
            break;
        }
    }
    // The value alone, without its label, also goes to logLine.
    logLine() << value;
    writeTextLine(out, label + QStringLiteral(" = ") + value);
}

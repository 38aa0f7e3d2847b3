// Stream form of the model records: the bodies of the device, preset and type files.
// Every float member travels as a double; bools are one byte; the records do no range checks
// of their own (the file readers check a staging copy), but they never index outside a record.

#include "DeviceData.h"
#include "Log.h"

#include <QDataStream>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Every float is widened to double on the way out, so the files carry doubles only.
void writeFloat(QDataStream &out, float value)
{
    out << double(value);
}

// Narrows a stored double; a value outside float's range becomes a non-finite float, which
// the file checks refuse.
float readFloat(QDataStream &in)
{
    double value = 0.0;
    in >> value;
    // For example 1e39 exceeds float's largest value of about 3.4e38 and returns infinity; -1e39
    // also returns positive infinity, since only the magnitude is tested. NaN and infinities pass
    // through the float conversion as they are.
    if (std::isfinite(value) && std::fabs(value) > double(std::numeric_limits<float>::max()))
        return std::numeric_limits<float>::infinity();
    return float(value);
}

// Each element is written as one signed byte, whatever the element type.
template<typename Item, size_t N>
void writeInt8s(QDataStream &out, const std::array<Item, N> &values)
{
    for (Item v : values)
        out << qint8(v);
}

// Reads one signed byte per element and converts it back to the element type; the array's size
// fixes how many are read.
template<typename Item, size_t N>
void readInt8s(QDataStream &in, std::array<Item, N> &values)
{
    for (Item &v : values) {
        qint8 byte = 0;
        in >> byte;
        v = Item(byte);
    }
}

// The field order must match EQFilter::read; the colour goes through QColor's own stream operator.
void writeFilter(QDataStream &out, const EQFilter &f)
{
    out << f.type << f.freq << f.q << f.gain << f.enabled << f.colour;
}

void writeLimiter(QDataStream &out, const LimiterSetting &l)
{
    out << l.attackMs << l.releaseMs << l.thresholdDb << l.enable;
}

void writeMix(QDataStream &out, const OutputMix &m)
{
    out << m.musicMute << m.micDryMute << m.echoMute << m.revbMute << m.musicLevel << m.micDryLevel
        << m.echoLevel << m.revbLevel;
}

void readMix(QDataStream &in, OutputMix &m)
{
    in >> m.musicMute >> m.micDryMute >> m.echoMute >> m.revbMute >> m.musicLevel >> m.micDryLevel
        >> m.echoLevel >> m.revbLevel;
}

} // namespace

// EQ records

QDataStream &EQFilter::read(QDataStream &in)
{
    in >> type >> freq >> q >> gain >> enabled;
    // A colour is its spec byte and five 16-bit words; the byte is checked before Qt takes it
    // for a QColor::Spec.
    QByteArray raw(1 + 5 * 2, '\0');
    // A short read marks the stream past its end and leaves the colour as it was.
    if (in.readRawData(raw.data(), raw.size()) != raw.size()) {
        in.setStatus(QDataStream::ReadPastEnd);
        return in;
    }
    const qint8 spec = qint8(raw[0]);
    // The first of the 11 bytes is the spec; anything outside Invalid to ExtendedRgb clears the
    // colour to transparent black and marks the stream corrupt.
    if (spec < QColor::Invalid || spec > QColor::ExtendedRgb) {
        colour = QColor(0, 0, 0, 0);
        in.setStatus(QDataStream::ReadCorruptData);
        return in;
    }
    // Decodes the checked bytes from a separate stream with the outer stream's version and byte
    // order, so the colour is read as the main stream would read it.
    QDataStream colourIn(raw);
    colourIn.setVersion(in.version());
    colourIn.setByteOrder(in.byteOrder());
    colourIn >> colour;
    return in;
}

QDataStream &EQGroup::write(QDataStream &out) const
{
    // The header is followed by all SlotCount filters, not only the usedCount ones, so every group
    // files the same number of filters.
    out << currentPeq << peqCount << usedCount << selectedCurve << hpfIndex << lpfIndex << bypass;
    for (const EQFilter &f : filters)
        writeFilter(out, f);
    return out;
}

QDataStream &EQGroup::read(QDataStream &in)
{
    in >> currentPeq >> peqCount >> usedCount >> selectedCurve >> hpfIndex >> lpfIndex >> bypass;
    // Reads each slot in file order; the caller learns of a bad colour only from the stream
    // status.
    for (EQFilter &f : filters)
        f.read(in);
    return in;
}

QDataStream &EQSet::write(QDataStream &out) const
{
    out << groupCount << editMode;
    // Never indexes past the array; with a groupCount of -1, for example, the header says -1 and
    // no group follows.
    const int filed = std::clamp<int>(groupCount, 0, int(groups.size()));
    for (int i = 0; i < filed; ++i)
        groups[size_t(i)].write(out);
    return out;
}

QDataStream &EQSet::read(QDataStream &in)
{
    in >> groupCount >> editMode;
    // A count that would index past the array is refused before any group is read; groupCount
    // keeps the refused value and the stream status carries the refusal.
    if (groupCount < 0 || groupCount > int(groups.size())) {
        logWarning() << "EQ with " << groupCount << " groups in the stream";
        in.setStatus(QDataStream::ReadCorruptData);
        return in;
    }
    // Groups from groupCount on keep whatever they held before the read.
    for (int i = 0; i < groupCount; ++i)
        groups[size_t(i)].read(in);
    return in;
}

// Section parts

QDataStream &CompressorSetting::write(QDataStream &out) const
{
    // The ratio sits between thresholdDb and enable, as a double.
    out << attackMs << releaseMs << thresholdDb;
    writeFloat(out, ratio);
    return out << enable;
}

QDataStream &CompressorSetting::read(QDataStream &in)
{
    in >> attackMs >> releaseMs >> thresholdDb;
    ratio = readFloat(in);
    return in >> enable;
}

// Same order as writeLimiter in this file: attack, release, threshold, enable.
QDataStream &LimiterSetting::read(QDataStream &in)
{
    return in >> attackMs >> releaseMs >> thresholdDb >> enable;
}

// Preset sections

QDataStream &MicSetting::write(QDataStream &out) const
{
    // Order: compressor, preEQ, afsLevel, EQ, then the three doubles; read must follow the same
    // order.
    compressor.write(out);
    out << preEQ << afsLevel;
    eq.write(out);
    return out << value1 << value2 << value3;
}

QDataStream &MicSetting::read(QDataStream &in)
{
    compressor.read(in);
    in >> preEQ >> afsLevel;
    eq.read(in);
    return in >> value1 >> value2 >> value3;
}

QDataStream &EchoSetting::write(QDataStream &out) const
{
    out << micDryMute << echoMute << micDryLevel << echoLevel << preDelayMs << delayTimeMs
        << repeatPct << rChPreDelayPct << rChDelayPct;
    return eq.write(out);
}

QDataStream &EchoSetting::read(QDataStream &in)
{
    in >> micDryMute >> echoMute >> micDryLevel >> echoLevel >> preDelayMs >> delayTimeMs
        >> repeatPct >> rChPreDelayPct >> rChDelayPct;
    return eq.read(in);
}

QDataStream &ReverbSetting::write(QDataStream &out) const
{
    out << micDryMute << revbMute << micDryLevel << revbLevel << preDelayMs << reverbTimeMs;
    return eq.write(out);
}

QDataStream &ReverbSetting::read(QDataStream &in)
{
    in >> micDryMute >> revbMute >> micDryLevel >> revbLevel >> preDelayMs >> reverbTimeMs;
    return eq.read(in);
}

QDataStream &MainSetting::write(QDataStream &out) const
{
    // Main, centre and surround each open with the four mutes and four levels of OutputMix.
    writeMix(out, *this);
    out << balance << lDelayMs << rDelayMs << spare;
    eq.write(out);
    writeLimiter(out, limiter);
    return out;
}

QDataStream &MainSetting::read(QDataStream &in)
{
    readMix(in, *this);
    in >> balance >> lDelayMs >> rDelayMs >> spare;
    eq.read(in);
    return limiter.read(in);
}

QDataStream &CenterSetting::write(QDataStream &out) const
{
    writeMix(out, *this);
    out << delayMs;
    eq.write(out);
    writeLimiter(out, limiter);
    return out;
}

QDataStream &CenterSetting::read(QDataStream &in)
{
    readMix(in, *this);
    in >> delayMs;
    eq.read(in);
    return limiter.read(in);
}

QDataStream &SubSetting::write(QDataStream &out) const
{
    // The file order differs from the field order: boostGainDb comes before the EQ, and attackMs,
    // releaseS and reducedGainDb after the limiter.
    out << musicMute << micDryMute << delayEnabled << sdMode << musicLevel << micDryLevel << delayMs
        << activeTimeS << boostGainDb;
    eq.write(out);
    writeLimiter(out, limiter);
    out << attackMs;
    writeFloat(out, releaseS);
    return out << reducedGainDb;
}

QDataStream &SubSetting::read(QDataStream &in)
{
    in >> musicMute >> micDryMute >> delayEnabled >> sdMode >> musicLevel >> micDryLevel >> delayMs
        >> activeTimeS >> boostGainDb;
    eq.read(in);
    limiter.read(in);
    in >> attackMs;
    releaseS = readFloat(in);
    in >> reducedGainDb;
    // The subwoofer always has a fourth-order low-pass after its high-pass.
    eq.forEachEditedGroup([](EQGroup &g) { g.addPassFilters(true, true); });
    return in;
}

QDataStream &SurSetting::write(QDataStream &out) const
{
    writeMix(out, *this);
    out << balance << lDelayMs << rDelayMs;
    eq.write(out);
    writeLimiter(out, limiter);
    return out;
}

QDataStream &SurSetting::read(QDataStream &in)
{
    readMix(in, *this);
    in >> balance >> lDelayMs >> rDelayMs;
    eq.read(in);
    return limiter.read(in);
}

QDataStream &PresetData::write(QDataStream &out) const
{
    // The music section has no stream of its own; only its EQ is filed.
    t1_music.eq.write(out);
    t2_mic.write(out);
    t3_echo.write(out);
    t4_reverb.write(out);
    t5_main.write(out);
    t6_center.write(out);
    t7_sub.write(out);
    return t8_sur.write(out);
}

QDataStream &PresetData::read(QDataStream &in)
{
    // Sections are read in the order write files them.
    t1_music.eq.read(in);
    t2_mic.read(in);
    t3_echo.read(in);
    t4_reverb.read(in);
    t5_main.read(in);
    t6_center.read(in);
    t7_sub.read(in);
    return t8_sur.read(in);
}

// Device records

QDataStream &DeviceSetting::write(QDataStream &out) const
{
    // Levels, lock time and flag, three gains as doubles, source and initial preset, each polarity
    // word, then both passwords at one byte per element.
    out << maxMusicLevel << initialMusicLevel << maxMicLevel << initialMicLevel << maxEffectLevel
        << initialEffectLevel << autoLockTimeS << autoLockEnabled;
    writeFloat(out, vodGainDb);
    writeFloat(out, coaxialGainDb);
    writeFloat(out, opticalGainDb);
    out << inputSource << initialPreset;
    for (qint32 p : polarity)
        out << p;
    writeInt8s(out, systemPassword);
    writeInt8s(out, autoLockPassword);
    return out;
}

QDataStream &DeviceSetting::read(QDataStream &in)
{
    in >> maxMusicLevel >> initialMusicLevel >> maxMicLevel >> initialMicLevel >> maxEffectLevel
        >> initialEffectLevel >> autoLockTimeS >> autoLockEnabled;
    vodGainDb = readFloat(in);
    coaxialGainDb = readFloat(in);
    opticalGainDb = readFloat(in);
    in >> inputSource >> initialPreset;
    // Not filed, so a freshly read setting starts with it cleared.
    initialPresetUnlisted = false;
    for (qint32 &p : polarity)
        in >> p;
    readInt8s(in, systemPassword);
    readInt8s(in, autoLockPassword);
    return in;
}

QDataStream &ERSetting::write(QDataStream &out) const
{
    out << userCode;
    writeInt8s(out, presetKey);
    writeInt8s(out, volumeKey);
    return out;
}

QDataStream &ERSetting::read(QDataStream &in)
{
    in >> userCode;
    readInt8s(in, presetKey);
    readInt8s(in, volumeKey);
    return in;
}

QDataStream &ContentFlags::write(QDataStream &out) const
{
    // One byte per flag, in array order.
    for (bool f : flags)
        out << f;
    return out;
}

QDataStream &ContentFlags::read(QDataStream &in)
{
    for (bool &f : flags)
        in >> f;
    return in;
}

// List entries and lists

QDataStream &PresetItem::read(QDataStream &in)
{
    in >> m_name >> locked >> readable;
    return in;
}

QDataStream &PresetItem::write(QDataStream &out) const
{
    return out << m_name << locked << readable;
}

QDataStream &MSPresetItem::read(QDataStream &in)
{
    PresetItem::read(in);
    return eq.read(in);
}

QDataStream &MSPresetItem::write(QDataStream &out) const
{
    PresetItem::write(out);
    return eq.write(out);
}

QDataStream &TL450PresetItem::read(QDataStream &in)
{
    PresetItem::read(in);
    return data.read(in);
}

QDataStream &TL450PresetItem::write(QDataStream &out) const
{
    PresetItem::write(out);
    return data.write(out);
}

QDataStream &PresetList::write(QDataStream &out) const
{
    // Count before current index; read takes them in that order and discards the count.
    out << m_count << m_currentIndex;
    for (int i = 0; i < m_count; ++i) {
        const PresetItem *entry = item(i);
        // A null slot below count() stops the write with WriteFailed, leaving the entries before
        // it already in the stream.
        if (!entry) {
            logError() << "List entry " << i << " missing; the list cannot be filed";
            out.setStatus(QDataStream::WriteFailed);
            return out;
        }
        entry->write(out);
    }
    return out;
}

QDataStream &PresetList::read(QDataStream &in)
{
    // Because read fills existing entries, the caller must first set count() and place an entry of
    // the right class in each in-use slot; each entry's own read decides what it consumes. The
    // current index is taken as stored, and isDeviceDataInRange checks it against the count.
    qint32 storedCount = 0;
    in >> storedCount >> m_currentIndex;
    for (int i = 0; i < m_count; ++i) {
        PresetItem *entry = item(i);
        if (!entry) {
            logError() << "List entry " << i << " missing; the list cannot be read";
            in.setStatus(QDataStream::ReadCorruptData);
            return in;
        }
        entry->read(in);
    }
    return in;
}

QDataStream &MicPresetList::write(QDataStream &out) const
{
    PresetList::write(out);
    return out << micAIndex << micBIndex;
}

QDataStream &MicPresetList::read(QDataStream &in)
{
    // micAIndex and micBIndex follow the list entries.
    PresetList::read(in);
    return in >> micAIndex >> micBIndex;
}

QDataStream &DeviceData::write(QDataStream &out) const
{
    setting.write(out);
    erSetting.write(out);
    contentFlags.write(out);
    micList.write(out);
    speakerList.write(out);
    presetList.write(out);
    current.write(out);
    micAEQ.write(out);
    micBEQ.write(out);
    speakerEQ.write(out);
    // The feedback-suppression table goes last, each value as a double.
    for (const auto &row : afs.rows)
        for (float v : row)
            writeFloat(out, v);
    return out;
}

QDataStream &DeviceData::read(QDataStream &in)
{
    // Records are read in the order write files them; each part reads straight from the shared
    // stream, so a part that consumes the wrong amount shifts everything after it.
    setting.read(in);
    erSetting.read(in);
    contentFlags.read(in);
    micList.read(in);
    speakerList.read(in);
    presetList.read(in);
    current.read(in);
    micAEQ.read(in);
    micBEQ.read(in);
    speakerEQ.read(in);
    for (auto &row : afs.rows)
        for (float &v : row)
            v = readFloat(in);
    return in;
}

/*
 * Range checks for records read from streams: each walks a record in a fixed order, stops at the
 * first bad value and logs its place and value through refuse. Places are built as text from outer
 * to inner, such as "preset list entry 2 mic EQ group 1 filter 16", and built lazily for filters
 * so values that pass cost no string work. The EQ checks compare each filed group with an
 * EQLayout, and the list checks require every in-use slot to hold an entry of the list's class.
 */
#include "RecordChecks.h"

#include "InputSource.h"
#include "Log.h"

#include <cmath>
#include <initializer_list>

namespace {

// Always returns false, so a check can log and return in one statement.
bool refuse(const QString &where, const char *what, double value)
{
    logWarning() << "Refused " << where << ": " << what << " " << value;
    return false;
}

bool inside(qint64 value, qint64 lowest, qint64 highest)
{
    // Both bounds are inclusive.
    return value >= lowest && value <= highest;
}

struct NamedValue
{
    const char *name;
    double value;
};

// The place is named only when a value is refused.
template<typename Where>
bool allFinite(std::initializer_list<NamedValue> values, Where where)
{
    // Only the first non-finite value is logged.
    for (const NamedValue &v : values)
        if (!std::isfinite(v.value))
            return refuse(where(), v.name, v.value);
    return true;
}

bool allFinite(std::initializer_list<NamedValue> values, const QString &where)
{
    return allFinite(values, [&where] { return where; });
}

bool filterInRange(const EQFilter &f, const QString &group, int slot)
{
    const auto where = [&] { return group + QStringLiteral(" filter %1").arg(slot); };
    // Filter types from EQFilterPeak to EQFilterLowPass4 pass; frequency, Q and gain must then be
    // finite.
    if (!inside(f.type, EQFilterPeak, EQFilterLowPass4))
        return refuse(where(), "filter type", f.type);
    return allFinite({{"frequency", f.freq}, {"Q", f.q}, {"gain", f.gain}}, where);
}

bool groupInRange(const EQGroup &g, EQLayout layout, const QString &where)
{
    // For the microphone section's layout {15, SecondOrder} the checks below require peqCount 15,
    // hpfIndex 15, lpfIndex 16 and usedCount 17; the main section's {8, None} requires hpfIndex 8,
    // lpfIndex -1 and usedCount 9.
    const bool withLowPass = layout.lowPass != EQLowPass::None;
    if (g.peqCount != layout.peqCount)
        return refuse(where, "parametric filter count", g.peqCount);
    if (g.hpfIndex != layout.peqCount)
        return refuse(where, "high-pass slot", g.hpfIndex);
    if (g.lpfIndex != (withLowPass ? layout.peqCount + 1 : -1))
        return refuse(where, "low-pass slot", g.lpfIndex);
    if (g.usedCount != layout.peqCount + (withLowPass ? 2 : 1))
        return refuse(where, "used slot count", g.usedCount);
    // peqCount already equals the layout's count here, so this bound and the next follow from the
    // layout.
    if (!inside(g.currentPeq, 0, g.peqCount - 1))
        return refuse(where, "current filter", g.currentPeq);
    if (!inside(g.selectedCurve, 0, g.usedCount - 1))
        return refuse(where, "selected filter", g.selectedCurve);
    // Every slot is checked, used or not, because the streams file all SlotCount filters of a
    // group.
    for (int i = 0; i < EQGroup::SlotCount; ++i)
        if (!filterInRange(g.filters[size_t(i)], where, i))
            return false;
    return true;
}

bool eqInRange(const EQSet &eq, EQLayout layout, const QString &where)
{
    if (!inside(eq.groupCount, 1, 2))
        return refuse(where, "group count", eq.groupCount);
    if (!inside(eq.editMode, 0, 2))
        return refuse(where, "edit mode", eq.editMode);
    // Only the first groupCount groups are checked, matching what EQSet::write files.
    for (int i = 0; i < eq.groupCount; ++i)
        if (!groupInRange(eq.groups[size_t(i)], layout, where + QStringLiteral(" group %1").arg(i)))
            return false;
    return true;
}

bool presetInRange(const PresetData &p, const QString &where)
{
    // Pairs each section's EQ with the layout its default was built with and a name for the log.
    const struct
    {
        const EQSet &eq;
        EQLayout layout;
        const char *name;
    } sections[] = {
        {p.t1_music.eq, {MusicSetting::PeqCount, EQLowPass::SecondOrder}, " music"},
        {p.t2_mic.eq, {MicSetting::PeqCount, EQLowPass::SecondOrder}, " mic"},
        {p.t3_echo.eq, {EchoSetting::PeqCount, EQLowPass::SecondOrder}, " echo"},
        {p.t4_reverb.eq, {ReverbSetting::PeqCount, EQLowPass::SecondOrder}, " reverb"},
        {p.t5_main.eq, {MainSetting::PeqCount, EQLowPass::None}, " main"},
        {p.t6_center.eq, {CenterSetting::PeqCount, EQLowPass::None}, " centre"},
        {p.t7_sub.eq, {SubSetting::PeqCount, EQLowPass::FourthOrder}, " subwoofer"},
        {p.t8_sur.eq, {SurSetting::PeqCount, EQLowPass::None}, " surround"},
    };
    for (const auto &s : sections)
        if (!eqInRange(s.eq, s.layout, where + QLatin1String(s.name) + QStringLiteral(" EQ")))
            return false;
    const MicSetting &mic = p.t2_mic;
    const SubSetting &sub = p.t7_sub;
    // Widening float to double keeps infinity and NaN, so float fields are checked the same way as
    // doubles.
    return allFinite({{"compressor ratio", double(mic.compressor.ratio)},
                      {"mic value 1", mic.value1},
                      {"mic value 2", mic.value2},
                      {"mic value 3", mic.value3},
                      {"subwoofer release", double(sub.releaseS)},
                      {"subwoofer boost gain", sub.boostGainDb},
                      {"subwoofer reduced gain", sub.reducedGainDb}},
                     where);
}

// The current index, and each entry of the list's class with its content in range.
template<typename Item, typename Check>
bool listInRange(const PresetList &list, const QString &where, Check contentInRange)
{
    // With count() 0 the range is 0 to -1, so an empty list is always refused.
    if (!inside(list.currentIndex(), 0, list.count() - 1))
        return refuse(where, "current index", list.currentIndex());
    for (int i = 0; i < list.count(); ++i) {
        // An entry of another class fails the cast and is refused like an empty slot.
        const auto *entry = dynamic_cast<const Item *>(list.item(i));
        const QString entryName = where + QStringLiteral(" entry %1").arg(i);
        if (!entry)
            return refuse(entryName, "missing entry", i);
        if (!contentInRange(*entry, entryName))
            return false;
    }
    return true;
}

bool typeListInRange(const PresetList &list, EQLayout layout, const QString &where)
{
    // Captures the layout by value; every entry of a type list is checked against the same one.
    const auto typeInRange = [layout](const MSPresetItem &e, const QString &name) {
        return eqInRange(e.eq, layout, name);
    };
    return listInRange<MSPresetItem>(list, where, typeInRange);
}

bool presetListInRange(const PresetList &list, const QString &where)
{
    const auto storedPresetInRange = [](const TL450PresetItem &e, const QString &name) {
        return presetInRange(e.data, name);
    };
    return listInRange<TL450PresetItem>(list, where, storedPresetInRange);
}

bool settingInRange(const DeviceSetting &s)
{
    const QString where = QStringLiteral("device setting");
    if (!isInputSource(s.inputSource))
        return refuse(where, "input source", s.inputSource);
    // The initial preset must name a slot of the preset list, 0 to MaxItems - 1.
    if (!inside(s.initialPreset, 0, PresetList::MaxItems - 1))
        return refuse(where, "initial preset", s.initialPreset);
    return allFinite({{"VOD gain", double(s.vodGainDb)},
                      {"coaxial gain", double(s.coaxialGainDb)},
                      {"optical gain", double(s.opticalGainDb)}},
                     where);
}

} // namespace

// The public entry points name the top-level place for the log.
bool isEQInRange(const EQSet &eq, EQLayout layout)
{
    return eqInRange(eq, layout, QStringLiteral("EQ"));
}

bool isPresetInRange(const PresetData &preset)
{
    return presetInRange(preset, QStringLiteral("preset"));
}

bool isDeviceDataInRange(const DeviceData &model)
{
    // The setting comes first; its refusal stops the whole check.
    if (!settingInRange(model.setting))
        return false;
    const MicPresetList &mics = model.micList;
    if (!typeListInRange(mics, MicTypeLayout, QStringLiteral("mic type list")))
        return false;
    // The channel A and B types must index an in-use slot of the microphone list just checked.
    if (!inside(mics.micAIndex, 0, mics.count() - 1))
        return refuse(QStringLiteral("mic type list"), "channel A type", mics.micAIndex);
    if (!inside(mics.micBIndex, 0, mics.count() - 1))
        return refuse(QStringLiteral("mic type list"), "channel B type", mics.micBIndex);
    // The && chain stops at the first refusal, so each call writes at most one log line.
    return typeListInRange(model.speakerList, SpeakerTypeLayout, QStringLiteral("speaker type list"))
           && presetListInRange(model.presetList, QStringLiteral("preset list"))
           && presetInRange(model.current, QStringLiteral("current preset"))
           && eqInRange(model.micAEQ, MicTypeLayout, QStringLiteral("mic A EQ"))
           && eqInRange(model.micBEQ, MicTypeLayout, QStringLiteral("mic B EQ"))
           && eqInRange(model.speakerEQ, SpeakerTypeLayout, QStringLiteral("speaker EQ"));
}

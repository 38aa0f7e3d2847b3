/*
 * Takes the parameter values the device reports and writes them into the shared device model: the
 * current preset, the volume state, the settings, or a page's EQ set. It then brings the matching
 * page into view. Each onDispatch slot names a target field, a conversion policy and a Page.
 * store, or storeFilter for EQ filters, first asks the policy whether the value is acceptable;
 * when it is not, it logs the value and keeps the old one. Otherwise it converts the value,
 * assigns it, and then refreshes the page if it is shown or selects its tab if it is not. EQ
 * reports also redraw the curve through the application object and, when asked, the page's EQ
 * controls.
 */
#include "ParamUpdateSlots.h"

#include "DeviceData.h"
#include "Log.h"
#include "TL450Application.h"

#include <cmath>
#include <limits>

namespace {

using Refresh = ReportPageHost::Refresh;
using Page = ParamUpdateSlots::Page;

// Tab indices of the host's pages. kPageNames is indexed by these, so both lists must keep the
// same order.
enum Tab : int { MusicTab, MicTab, EchoTab, ReverbTab, MainTab, CenterTab, SubTab, SurTab };

const char *const kPageNames[] = {"Music", "Mic", "Echo", "Reverb", "Main", "Center", "Sub", "Surr"};

// Each Page holds the tab that owns the value, what to refresh on it, and whether it is general.
// kSDMode shares the Sub tab but refreshes only the sing/dance controls.
constexpr Page kSource = {MusicTab, Refresh::SourceControls, false};
constexpr Page kAFS = {MicTab, Refresh::AFSControls, false};
constexpr Page kEcho = {EchoTab, Refresh::Controls, false};
constexpr Page kReverb = {ReverbTab, Refresh::Controls, false};
constexpr Page kMain = {MainTab, Refresh::Controls, false};
constexpr Page kCenter = {CenterTab, Refresh::Controls, false};
constexpr Page kSub = {SubTab, Refresh::Controls, false};
constexpr Page kSDMode = {SubTab, Refresh::SDModeControls, false};
constexpr Page kSur = {SurTab, Refresh::Controls, false};

// General volume reports carry the Music tab, but show treats any tab from Music to Reverb as
// showing them. With Reverb current, a music level refreshes Reverb; with Main current, Music is
// selected.
constexpr Page general(Refresh refresh)
{
    return {MusicTab, refresh, true};
}

// The meter counts of the meter word, in the order they are written: bit position, page, meter.
const struct
{
    int shift;
    int tab;
    // Each entry reads 3 bits at its shift. A signal of 0x00500030 gives 3 for music meter 0, 5
    // for music meter 1, and 0 for both mic meters.
    int meter;
} kMeterFields[] = {{4, MusicTab, 0}, {20, MusicTab, 1}, {0, MicTab, 0}, {16, MicTab, 1}};

qint32 saturated(float value)
{
    // 2147483648.0f is exactly 2^31. Values at or beyond it in either direction clamp to the
    // qint32 limits before any cast.
    if (value >= 2147483648.0f)
        return std::numeric_limits<qint32>::max();
    if (value <= -2147483648.0f)
        return std::numeric_limits<qint32>::min();
    // The cast truncates toward zero, so 2.9 gives 2 and -2.9 gives -2.
    return qint32(value);
}

bool isFinite(float value)
{
    return std::isfinite(value);
}

// The conversions a report goes through: what they accept, and the stored value.
struct Rounded
{
    // Policies used as the Convert of store and storeFilter: accepts decides whether a reported
    // value is taken, and convert turns it into what is stored. Each float policy refuses NaN and
    // infinities.
    static bool accepts(float v) { return isFinite(v); }
    static qint32 convert(float v) { return ParamUpdateSlots::rounded(v); }
};

struct Truncated
{
    static bool accepts(float v) { return isFinite(v); }
    static qint32 convert(float v) { return ParamUpdateSlots::truncated(v); }
};

struct Percent
{
    static bool accepts(float v) { return isFinite(v); }
    static qint32 convert(float v) { return ParamUpdateSlots::percent(v); }
};

struct Real
{
    static bool accepts(float v) { return isFinite(v); }
    static float convert(float v) { return v; }
};

struct Flag
{
    // Any int is accepted, and only zero means false.
    static bool accepts(int) { return true; }
    static bool convert(int v) { return v != 0; }
};

template <typename T>
struct Unchanged
{
    static bool accepts(T) { return true; }
    static T convert(T v) { return v; }
};

struct Source
{
    // A source outside isInputSource is refused and logged, and the old source is kept.
    static bool accepts(int v) { return isInputSource(v); }
    static qint32 convert(int v) { return v; }
};

struct FilterType
{
    static bool accepts(int v) { return v >= EQFilterPeak && v <= EQFilterLowPass4; }
    static qint32 convert(int v) { return v; }
};

// Shortcuts into the shared model. Each call goes through getDeviceData again, so no reference is
// kept from one report to the next.
DeviceData &model()
{
    return getDeviceData();
}

PresetData &preset()
{
    return model().current;
}

CurrentVolume &volume()
{
    return model().volume;
}

DeviceSetting &setting()
{
    return model().setting;
}

} // namespace

ParamUpdateSlots::ParamUpdateSlots(ReportPageHost &host)
    : m_host(host)
{
}

ParamUpdateSlots::~ParamUpdateSlots()
{
    // The pointer is cleared only when it still points at this object, so destroying a replaced
    // instance leaves the newer one registered.
    if (g_pParamUpdateTarget == this)
        g_pParamUpdateTarget = nullptr;
}

qint32 ParamUpdateSlots::rounded(float value)
{
    // Both branches compute floor(value + 0.5), so halves round upward: 2.5 gives 3, and -2.5
    // gives -2.
    if (value >= 0.0f)
        return saturated(value + 0.5f);
    // Below the range (a percent that overflowed is minus infinity) the steps below give NaN.
    if (value <= -2147483648.0f)
        return saturated(value);
    // For negatives, k = trunc(value - 1) is a whole number with value - k in (0, 1], so the
    // truncation works on a positive number before k is added back. For -2.5: k = -3, trunc(0.5 +
    // 0.5) = 1, and the result is -2.
    const float k = std::trunc(value - 1.0f);
    return saturated(std::trunc(value - k + 0.5f) + k);
}

qint32 ParamUpdateSlots::truncated(float value)
{
    return saturated(value);
}

qint32 ParamUpdateSlots::percent(float value)
{
    // A fraction becomes a whole percent: 0.456 gives 45.6, rounded to 46, and -0.125 gives -12.5,
    // rounded to -12.
    return rounded(value * 100.0f);
}

template <typename Convert, typename Field, typename Value>
void ParamUpdateSlots::store(Field &field, Value value, const Page &page)
{
    // A refused value is logged with its page, or with "general volume", and nothing is assigned,
    // refreshed or selected.
    if (!Convert::accepts(value)) {
        logWarning() << "Refused the reported value " << value << " for the "
                     << (page.general ? "general volume" : kPageNames[page.tab]) << " page, kept " << field;
        return;
    }
    // Field(...) converts to the field's own type, as when Real's float goes into the double gain
    // fields of the Sub page.
    field = Field(Convert::convert(value));
    // Unlike storeFilter there is no check for an unchanged value, so every accepted report
    // refreshes or selects its page.
    show(page);
}

void ParamUpdateSlots::show(const Page &page)
{
    const int current = m_host.currentTab();
    const bool shown = page.general ? current >= MusicTab && current <= ReverbTab : current == page.tab;
    if (shown)
        m_host.refreshPage(current, page.refresh);
    else
        onSelectTab(page.tab);
}

void ParamUpdateSlots::onSelectTab(int tabIndex)
{
    if (tabIndex != m_host.currentTab())
        m_host.selectTab(tabIndex);
}

// EQ reports: the filter is written whether its page is shown or not.
template <typename Convert, typename Field, typename Value>
void ParamUpdateSlots::storeFilter(int tab, int group, int slot, Field EQFilter::*field, Value value,
                                   bool onChangeOnly, bool withControls)
{
    // field is a pointer to member, so one template serves freq, gain, q, enabled and type.
    Field &stored = m_host.pageEQSet(tab)->groups[size_t(group)].filters[size_t(slot)].*field;
    if (!Convert::accepts(value)) {
        logWarning() << "Refused the reported value " << value << " for filter " << slot << " of group " << group
                     << " of the " << kPageNames[tab] << " page, kept " << stored;
        return;
    }
    const Field converted = Field(Convert::convert(value));
    // With onChangeOnly, used for enable and type reports, an equal value returns without
    // selecting or refreshing anything.
    if (onChangeOnly && stored == converted)
        return;
    stored = converted;
    showEQ(tab, slot, withControls);
}

// A shown page selects the reported filter (a pass filter becomes the selected curve, not the
// current band) when slot is one, then the curve and, when asked, the page's EQ controls are
// refreshed; another page becomes current.
void ParamUpdateSlots::showEQ(int tab, int slot, bool withControls)
{
    if (tab != m_host.currentTab()) {
        onSelectTab(tab);
        return;
    }
    // A slot of -1, as from delete-all, selects nothing and goes straight on to the refresh.
    if (slot >= 0) {
        EQSet *set = m_host.pageEQSet(tab);
        set->setSelectedCurve(slot);
        if (slot < set->peqCount())
            set->setCurrentPeq(slot);
    }
    // Without an application object the curve refresh is skipped, while the EQ controls can still
    // be refreshed.
    if (g_pApp)
        g_pApp->refreshEQ();
    if (withControls)
        m_host.refreshPage(tab, Refresh::EQControls);
}

void ParamUpdateSlots::onDispatchPEQFreq(int tabIndex, int groupIndex, int PEQIndex, float freq)
{
    storeFilter<Real>(tabIndex, groupIndex, PEQIndex, &EQFilter::freq, freq, false, true);
}

void ParamUpdateSlots::onDispatchPEQGain(int tabIndex, int groupIndex, int PEQIndex, float gain)
{
    // Gain is the only filter report that leaves the EQ controls unrefreshed; freq, Q, enable and
    // type refresh them too.
    storeFilter<Real>(tabIndex, groupIndex, PEQIndex, &EQFilter::gain, gain, false, false);
}

void ParamUpdateSlots::onDispatchPEQQ(int tabIndex, int groupIndex, int PEQIndex, float Q)
{
    storeFilter<Real>(tabIndex, groupIndex, PEQIndex, &EQFilter::q, Q, false, true);
}

void ParamUpdateSlots::onDispatchPEQEnable(int tabIndex, int groupIndex, int PEQIndex, bool enableFlag)
{
    storeFilter<Unchanged<bool>>(tabIndex, groupIndex, PEQIndex, &EQFilter::enabled, enableFlag, true, true);
}

void ParamUpdateSlots::onDispatchPEQType(int tabIndex, int groupIndex, int PEQIndex, int EQtype)
{
    storeFilter<FilterType>(tabIndex, groupIndex, PEQIndex, &EQFilter::type, EQtype, true, true);
}

void ParamUpdateSlots::onDispatchPEQDeleteAll(int tabIndex, int groupIndex)
{
    // Every filter of the group is cleared. The page is then refreshed or selected as for a filter
    // report, but without touching the EQ controls.
    m_host.pageEQSet(tabIndex)->groups[size_t(groupIndex)].deleteAll();
    showEQ(tabIndex, -1, false);
}

// General volume levels are rounded to whole numbers and mutes are stored as given. Each refreshes
// only its own control on whichever of the first four tabs is shown.
void ParamUpdateSlots::onDispatchMusicLevel(float level) { store<Rounded>(volume().musicLevel, level, general(Refresh::MusicVolume)); }
void ParamUpdateSlots::onDispatchMusicMute(bool muted) { store<Unchanged<bool>>(volume().mute[CurrentVolume::MuteMusic], muted, general(Refresh::MusicMute)); }
void ParamUpdateSlots::onDispatchMicLevel(float level) { store<Rounded>(volume().micLevel, level, general(Refresh::MicVolume)); }
void ParamUpdateSlots::onDispatchMicMute(bool muted) { store<Unchanged<bool>>(volume().mute[CurrentVolume::MuteMic], muted, general(Refresh::MicMute)); }
void ParamUpdateSlots::onDispatchEffectLevel(float level) { store<Rounded>(volume().effectLevel, level, general(Refresh::EffectVolume)); }
void ParamUpdateSlots::onDispatchEffectMute(bool muted) { store<Unchanged<bool>>(volume().mute[CurrentVolume::MuteEffect], muted, general(Refresh::EffectMute)); }

// The initial source goes into the device settings and the current one into the volume state. Both
// refresh the source controls of the Music tab.
void ParamUpdateSlots::onDispatchMusicInitialInputSource(int source) { store<Source>(setting().inputSource, source, kSource); }
void ParamUpdateSlots::onDispatchMusicCurrentInputSource(int source) { store<Source>(volume().inputSource, source, kSource); }
// Source gains are kept as reported, fractions included.
void ParamUpdateSlots::onDispatchMusicVODGain(float gain) { store<Real>(setting().vodGainDb, gain, kSource); }
void ParamUpdateSlots::onDispatchMusicCoaxialGain(float gain) { store<Real>(setting().coaxialGainDb, gain, kSource); }
void ParamUpdateSlots::onDispatchMusicOpticalGain(float gain) { store<Real>(setting().opticalGainDb, gain, kSource); }

// Four 3-bit counts into the two meters of the music and the microphone page, each page's
// meter redrawn after each of its counts while that page is shown.
void ParamUpdateSlots::onDispatchMidControl(int signal)
{
    // Counts are set on all four meters even when their page is hidden; only the redraw depends on
    // the current tab.
    for (const auto &f : kMeterFields) {
        m_host.setMeterCount(f.tab, f.meter, (signal >> f.shift) & 7);
        if (m_host.currentTab() == f.tab)
            m_host.refreshPage(f.tab, Refresh::LevelMeter);
    }
}

// The AFS level is stored as the int it is, with no range check, and refreshes only the AFS
// controls of the Mic tab.
void ParamUpdateSlots::onDispatchMicAFSBypass(int level) { store<Unchanged<int>>(preset().t2_mic.afsLevel, level, kAFS); }

void ParamUpdateSlots::onDispatchEchoMicDryLevel(float level) { store<Rounded>(preset().t3_echo.micDryLevel, level, kEcho); }
// Mute reports arrive as ints, and any non-zero value mutes.
void ParamUpdateSlots::onDispatchEchoMicMute(int mute) { store<Flag>(preset().t3_echo.micDryMute, mute, kEcho); }
void ParamUpdateSlots::onDispatchEchoEchoLevel(float level) { store<Rounded>(preset().t3_echo.echoLevel, level, kEcho); }
void ParamUpdateSlots::onDispatchEchoEchoMute(int mute) { store<Flag>(preset().t3_echo.echoMute, mute, kEcho); }
// Echo delays are truncated, not rounded, so 12.9 ms gives 12. Repeat and the right-channel delays
// arrive as fractions and are stored as whole percents.
void ParamUpdateSlots::onDispatchEchoPreDelay(float delay) { store<Truncated>(preset().t3_echo.preDelayMs, delay, kEcho); }
void ParamUpdateSlots::onDispatchEchoRepeat(float repeat) { store<Percent>(preset().t3_echo.repeatPct, repeat, kEcho); }
void ParamUpdateSlots::onDispatchEchoDelay(float delay) { store<Truncated>(preset().t3_echo.delayTimeMs, delay, kEcho); }
void ParamUpdateSlots::onDispatchEchoRCHPreDelay(float delay) { store<Percent>(preset().t3_echo.rChPreDelayPct, delay, kEcho); }
void ParamUpdateSlots::onDispatchEchoRCHDelay(float delay) { store<Percent>(preset().t3_echo.rChDelayPct, delay, kEcho); }

void ParamUpdateSlots::onDispatchReverbMicDryLevel(float level) { store<Rounded>(preset().t4_reverb.micDryLevel, level, kReverb); }
void ParamUpdateSlots::onDispatchReverbMicDryMute(int mute) { store<Flag>(preset().t4_reverb.micDryMute, mute, kReverb); }
void ParamUpdateSlots::onDispatchReverbReverbLevel(float level) { store<Rounded>(preset().t4_reverb.revbLevel, level, kReverb); }
void ParamUpdateSlots::onDispatchReverbReverbMute(int mute) { store<Flag>(preset().t4_reverb.revbMute, mute, kReverb); }
// Reverb times, unlike the echo delays, are rounded: 12.5 ms gives 13.
void ParamUpdateSlots::onDispatchReverbPreDelay(float delay) { store<Rounded>(preset().t4_reverb.preDelayMs, delay, kReverb); }
void ParamUpdateSlots::onDispatchReverbTime(float time) { store<Rounded>(preset().t4_reverb.reverbTimeMs, time, kReverb); }

void ParamUpdateSlots::onDispatchMainMusicMute(int mute) { store<Flag>(preset().t5_main.musicMute, mute, kMain); }
void ParamUpdateSlots::onDispatchMainMicDryMute(int mute) { store<Flag>(preset().t5_main.micDryMute, mute, kMain); }
void ParamUpdateSlots::onDispatchMainEchoMute(int mute) { store<Flag>(preset().t5_main.echoMute, mute, kMain); }
void ParamUpdateSlots::onDispatchMainReverbMute(int mute) { store<Flag>(preset().t5_main.revbMute, mute, kMain); }
void ParamUpdateSlots::onDispatchMainOutputLimiterEnable(int enable) { store<Flag>(preset().t5_main.limiter.enable, enable, kMain); }
void ParamUpdateSlots::onDispatchMainMusicLevel(float level) { store<Rounded>(preset().t5_main.musicLevel, level, kMain); }
void ParamUpdateSlots::onDispatchMainMicDryLevel(float level) { store<Rounded>(preset().t5_main.micDryLevel, level, kMain); }
void ParamUpdateSlots::onDispatchMainEchoLevel(float level) { store<Rounded>(preset().t5_main.echoLevel, level, kMain); }
void ParamUpdateSlots::onDispatchMainReverbLevel(float level) { store<Rounded>(preset().t5_main.revbLevel, level, kMain); }
// Balance, delays and limiter values of the output pages are all rounded to whole numbers.
void ParamUpdateSlots::onDispatchMainBalance(float balance) { store<Rounded>(preset().t5_main.balance, balance, kMain); }
void ParamUpdateSlots::onDispatchMainLDelay(float delay) { store<Rounded>(preset().t5_main.lDelayMs, delay, kMain); }
void ParamUpdateSlots::onDispatchMainRDelay(float delay) { store<Rounded>(preset().t5_main.rDelayMs, delay, kMain); }
void ParamUpdateSlots::onDispatchMainOutputLimiterThreshold(float threshold) { store<Rounded>(preset().t5_main.limiter.thresholdDb, threshold, kMain); }
void ParamUpdateSlots::onDispatchMainOutputLimiterAttackTime(float time) { store<Rounded>(preset().t5_main.limiter.attackMs, time, kMain); }
void ParamUpdateSlots::onDispatchMainOutputLimiterReleaseTime(float time) { store<Rounded>(preset().t5_main.limiter.releaseMs, time, kMain); }

// Center takes the same kinds of reports as Main, but with one delay and no balance.
void ParamUpdateSlots::onDispatchCenterMusicMute(int mute) { store<Flag>(preset().t6_center.musicMute, mute, kCenter); }
void ParamUpdateSlots::onDispatchCenterMicDryMute(int mute) { store<Flag>(preset().t6_center.micDryMute, mute, kCenter); }
void ParamUpdateSlots::onDispatchCenterEchoMute(int mute) { store<Flag>(preset().t6_center.echoMute, mute, kCenter); }
void ParamUpdateSlots::onDispatchCenterReverbMute(int mute) { store<Flag>(preset().t6_center.revbMute, mute, kCenter); }
void ParamUpdateSlots::onDispatchCenterOutputLimiterEnable(int enable) { store<Flag>(preset().t6_center.limiter.enable, enable, kCenter); }
void ParamUpdateSlots::onDispatchCenterMusicLevel(float level) { store<Rounded>(preset().t6_center.musicLevel, level, kCenter); }
void ParamUpdateSlots::onDispatchCenterMicDryLevel(float level) { store<Rounded>(preset().t6_center.micDryLevel, level, kCenter); }
void ParamUpdateSlots::onDispatchCenterEchoLevel(float level) { store<Rounded>(preset().t6_center.echoLevel, level, kCenter); }
void ParamUpdateSlots::onDispatchCenterReverbLevel(float level) { store<Rounded>(preset().t6_center.revbLevel, level, kCenter); }
void ParamUpdateSlots::onDispatchCenterDelayTime(float delay) { store<Rounded>(preset().t6_center.delayMs, delay, kCenter); }
void ParamUpdateSlots::onDispatchCenterOutputLimiterThreshold(float threshold) { store<Rounded>(preset().t6_center.limiter.thresholdDb, threshold, kCenter); }
void ParamUpdateSlots::onDispatchCenterOutputLimiterAttackTime(float time) { store<Rounded>(preset().t6_center.limiter.attackMs, time, kCenter); }
void ParamUpdateSlots::onDispatchCenterOutputLimiterReleaseTime(float time) { store<Rounded>(preset().t6_center.limiter.releaseMs, time, kCenter); }

// Sub has no echo or reverb reports, and its delay has its own enable flag.
void ParamUpdateSlots::onDispatchSubMusicMute(int mute) { store<Flag>(preset().t7_sub.musicMute, mute, kSub); }
void ParamUpdateSlots::onDispatchSubMicDryMute(int mute) { store<Flag>(preset().t7_sub.micDryMute, mute, kSub); }
void ParamUpdateSlots::onDispatchSubDelayEnable(int enable) { store<Flag>(preset().t7_sub.delayEnabled, enable, kSub); }
void ParamUpdateSlots::onDispatchSubOutputLimiterEnable(int enable) { store<Flag>(preset().t7_sub.limiter.enable, enable, kSub); }
void ParamUpdateSlots::onDispatchSubMusicLevel(float level) { store<Rounded>(preset().t7_sub.musicLevel, level, kSub); }
void ParamUpdateSlots::onDispatchSubMicDryLevel(float level) { store<Rounded>(preset().t7_sub.micDryLevel, level, kSub); }
void ParamUpdateSlots::onDispatchSubDelayTime(float delay) { store<Rounded>(preset().t7_sub.delayMs, delay, kSub); }
void ParamUpdateSlots::onDispatchSubOutputLimiterThreshold(float threshold) { store<Rounded>(preset().t7_sub.limiter.thresholdDb, threshold, kSub); }
void ParamUpdateSlots::onDispatchSubOutputLimiterAttackTime(float time) { store<Rounded>(preset().t7_sub.limiter.attackMs, time, kSub); }
void ParamUpdateSlots::onDispatchSubOutputLimiterReleaseTime(float time) { store<Rounded>(preset().t7_sub.limiter.releaseMs, time, kSub); }
// The sing/dance mode is stored unchanged, without a range check, and refreshes only the mode
// controls.
void ParamUpdateSlots::onDispatchSubSDMode(int mode) { store<Unchanged<int>>(preset().t7_sub.sdMode, mode, kSDMode); }

void ParamUpdateSlots::onDispatchSubGain(float gain)
{
    SubSetting &sub = preset().t7_sub;
    // Only the Dance and the Sing mode keep a gain; the page is shown in every mode.
    double nowhere = 0.0;
    // The target is chosen from the mode stored when the report arrives. In Dance mode a gain of
    // -3.5 is kept as -3.5 in boostGainDb; in any other mode it goes into a local that is
    // discarded.
    double &field = sub.sdMode == SingDanceDance ? sub.boostGainDb
                    : sub.sdMode == SingDanceSing ? sub.reducedGainDb
                                                  : nowhere;
    store<Real>(field, gain, kSDMode);
}

// Surround takes the same reports as Main, converted the same way, and refreshes the Surr tab.
void ParamUpdateSlots::onDispatchSurMusicMute(int mute) { store<Flag>(preset().t8_sur.musicMute, mute, kSur); }
void ParamUpdateSlots::onDispatchSurMicDryMute(int mute) { store<Flag>(preset().t8_sur.micDryMute, mute, kSur); }
void ParamUpdateSlots::onDispatchSurEchoMute(int mute) { store<Flag>(preset().t8_sur.echoMute, mute, kSur); }
void ParamUpdateSlots::onDispatchSurReverbMute(int mute) { store<Flag>(preset().t8_sur.revbMute, mute, kSur); }
void ParamUpdateSlots::onDispatchSurOutputLimiterEnable(int enable) { store<Flag>(preset().t8_sur.limiter.enable, enable, kSur); }
void ParamUpdateSlots::onDispatchSurMusicLevel(float level) { store<Rounded>(preset().t8_sur.musicLevel, level, kSur); }
void ParamUpdateSlots::onDispatchSurMicDryLevel(float level) { store<Rounded>(preset().t8_sur.micDryLevel, level, kSur); }
void ParamUpdateSlots::onDispatchSurEchoLevel(float level) { store<Rounded>(preset().t8_sur.echoLevel, level, kSur); }
void ParamUpdateSlots::onDispatchSurReverbLevel(float level) { store<Rounded>(preset().t8_sur.revbLevel, level, kSur); }
void ParamUpdateSlots::onDispatchSurBalance(float balance) { store<Rounded>(preset().t8_sur.balance, balance, kSur); }
void ParamUpdateSlots::onDispatchSurLDelay(float delay) { store<Rounded>(preset().t8_sur.lDelayMs, delay, kSur); }
void ParamUpdateSlots::onDispatchSurRDelay(float delay) { store<Rounded>(preset().t8_sur.rDelayMs, delay, kSur); }
void ParamUpdateSlots::onDispatchSurOutputLimiterThreshold(float threshold) { store<Rounded>(preset().t8_sur.limiter.thresholdDb, threshold, kSur); }
void ParamUpdateSlots::onDispatchSurOutputLimiterAttackTime(float time) { store<Rounded>(preset().t8_sur.limiter.attackMs, time, kSur); }
void ParamUpdateSlots::onDispatchSurOutputLimiterReleaseTime(float time) { store<Rounded>(preset().t8_sur.limiter.releaseMs, time, kSur); }

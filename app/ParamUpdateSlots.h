#pragma once

#include "ParamUpdateTarget.h"
#include "ReportPageHost.h"

#include <QtGlobal>

struct EQFilter;

// The update slots of the parameters the device reports by itself. Each stores the value,
// converted to the model's type and unit, in the program's DeviceData, then shows it: the
// page that shows it refreshes when it is the current tab, otherwise the tab bar switches to
// it. The meter word only feeds the two meter pages and never switches tabs. A value the
// model's block loaders would refuse (not finite, a filter type outside 0 to 6, an input source
// outside 1 to 3) is not stored: the old value stays, one warning line says so, and nothing is
// shown. Nothing here sends to the device. GUI thread only.
class ParamUpdateSlots : public ParamUpdateTarget
{
public:
    explicit ParamUpdateSlots(ReportPageHost &host);
    // Clears g_pParamUpdateTarget when it still points here.
    ~ParamUpdateSlots() override;

    // Makes tab the current tab unless it already is.
    void onSelectTab(int tabIndex);

    // The page EQs, reached through the page of tabIndex (0 to 7) whether it is shown or not;
    // groupIndex is the channel (0 or 1), PEQIndex the filter slot (0 to 16).
    void onDispatchPEQFreq(int tabIndex, int groupIndex, int PEQIndex, float freq);
    void onDispatchPEQGain(int tabIndex, int groupIndex, int PEQIndex, float gain);
    void onDispatchPEQQ(int tabIndex, int groupIndex, int PEQIndex, float Q);
    // A type or enable flag equal to the stored one changes nothing and shows nothing.
    void onDispatchPEQEnable(int tabIndex, int groupIndex, int PEQIndex, bool enableFlag);
    void onDispatchPEQType(int tabIndex, int groupIndex, int PEQIndex, int EQtype);
    void onDispatchPEQDeleteAll(int tabIndex, int groupIndex);

    void onDispatchMusicLevel(float level) override;
    void onDispatchMusicMute(bool muted) override;
    void onDispatchMicLevel(float level) override;
    void onDispatchMicMute(bool muted) override;
    void onDispatchEffectLevel(float level) override;
    void onDispatchEffectMute(bool muted) override;

    void onDispatchMusicInitialInputSource(int source) override;
    void onDispatchMusicCurrentInputSource(int source) override;
    void onDispatchMusicVODGain(float gain) override;
    void onDispatchMusicCoaxialGain(float gain) override;
    void onDispatchMusicOpticalGain(float gain) override;

    void onDispatchMidControl(int signal) override;
    void onDispatchMicAFSBypass(int level) override;

    void onDispatchEchoMicDryLevel(float level) override;
    void onDispatchEchoMicMute(int mute) override;
    void onDispatchEchoEchoLevel(float level) override;
    void onDispatchEchoEchoMute(int mute) override;
    void onDispatchEchoPreDelay(float delay) override;
    void onDispatchEchoRepeat(float repeat) override;
    void onDispatchEchoDelay(float delay) override;
    void onDispatchEchoRCHPreDelay(float delay) override;
    void onDispatchEchoRCHDelay(float delay) override;

    void onDispatchReverbMicDryLevel(float level) override;
    void onDispatchReverbMicDryMute(int mute) override;
    void onDispatchReverbReverbLevel(float level) override;
    void onDispatchReverbReverbMute(int mute) override;
    void onDispatchReverbPreDelay(float delay) override;
    void onDispatchReverbTime(float time) override;

    void onDispatchMainMusicMute(int mute) override;
    void onDispatchMainMicDryMute(int mute) override;
    void onDispatchMainEchoMute(int mute) override;
    void onDispatchMainReverbMute(int mute) override;
    void onDispatchMainOutputLimiterEnable(int enable) override;
    void onDispatchMainMusicLevel(float level) override;
    void onDispatchMainMicDryLevel(float level) override;
    void onDispatchMainEchoLevel(float level) override;
    void onDispatchMainReverbLevel(float level) override;
    void onDispatchMainBalance(float balance) override;
    void onDispatchMainLDelay(float delay) override;
    void onDispatchMainRDelay(float delay) override;
    void onDispatchMainOutputLimiterThreshold(float threshold) override;
    void onDispatchMainOutputLimiterAttackTime(float time) override;
    void onDispatchMainOutputLimiterReleaseTime(float time) override;

    void onDispatchCenterMusicMute(int mute) override;
    void onDispatchCenterMicDryMute(int mute) override;
    void onDispatchCenterEchoMute(int mute) override;
    void onDispatchCenterReverbMute(int mute) override;
    void onDispatchCenterOutputLimiterEnable(int enable) override;
    void onDispatchCenterMusicLevel(float level) override;
    void onDispatchCenterMicDryLevel(float level) override;
    void onDispatchCenterEchoLevel(float level) override;
    void onDispatchCenterReverbLevel(float level) override;
    void onDispatchCenterDelayTime(float delay) override;
    void onDispatchCenterOutputLimiterThreshold(float threshold) override;
    void onDispatchCenterOutputLimiterAttackTime(float time) override;
    void onDispatchCenterOutputLimiterReleaseTime(float time) override;

    void onDispatchSubMusicMute(int mute) override;
    void onDispatchSubMicDryMute(int mute) override;
    void onDispatchSubDelayEnable(int enable) override;
    void onDispatchSubOutputLimiterEnable(int enable) override;
    void onDispatchSubMusicLevel(float level) override;
    void onDispatchSubMicDryLevel(float level) override;
    void onDispatchSubDelayTime(float delay) override;
    void onDispatchSubOutputLimiterThreshold(float threshold) override;
    void onDispatchSubOutputLimiterAttackTime(float time) override;
    void onDispatchSubOutputLimiterReleaseTime(float time) override;
    // Stored unchanged.
    void onDispatchSubSDMode(int mode) override;
    // Stored as the Dance boost gain in mode 1, the Sing reduced gain in mode 2, nowhere else;
    // shown in every mode.
    void onDispatchSubGain(float gain) override;

    void onDispatchSurMusicMute(int mute) override;
    void onDispatchSurMicDryMute(int mute) override;
    void onDispatchSurEchoMute(int mute) override;
    void onDispatchSurReverbMute(int mute) override;
    void onDispatchSurOutputLimiterEnable(int enable) override;
    void onDispatchSurMusicLevel(float level) override;
    void onDispatchSurMicDryLevel(float level) override;
    void onDispatchSurEchoLevel(float level) override;
    void onDispatchSurReverbLevel(float level) override;
    void onDispatchSurBalance(float balance) override;
    void onDispatchSurLDelay(float delay) override;
    void onDispatchSurRDelay(float delay) override;
    void onDispatchSurOutputLimiterThreshold(float threshold) override;
    void onDispatchSurOutputLimiterAttackTime(float time) override;
    void onDispatchSurOutputLimiterReleaseTime(float time) override;

    // Single-precision conversions of reported floats (finite ones), saturated at the limits
    // of qint32. Rounded: halves upward (2.5 to 3, -2.5 to -2); truncated: toward zero;
    // percent: times 100 in single precision, then rounded (0.285 to 29).
    static qint32 rounded(float value);
    static qint32 truncated(float value);
    static qint32 percent(float value);

    // Where a report is shown: the page of tab and the operation that refreshes it there. A
    // general report counts any of the pages 0 to 3 as its own and refreshes the one shown.
    struct Page
    {
        int tab;
        ReportPageHost::Refresh refresh;
        bool general;
    };

private:
    template <typename Convert, typename Field, typename Value>
    void store(Field &field, Value value, const Page &page);
    template <typename Convert, typename Field, typename Value>
    void storeFilter(int tab, int group, int slot, Field EQFilter::*field, Value value, bool onChangeOnly,
                     bool withControls);
    void show(const Page &page);
    void showEQ(int tab, int slot, bool withControls);

    ReportPageHost &m_host;
};

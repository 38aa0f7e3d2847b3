#pragma once

// The update slots for parameters the device reports by itself. The main window implements
// them and points g_pParamUpdateTarget at itself while it exists; the receive handlers of the
// parameter table call the slot of their row on that target, or do nothing when none is set.
// Levels, times, gains and balances arrive as float, the section pages' mutes and switches,
// the input sources, the sing/dance mode, the feedback-suppression level and the meter word as
// int, the three general mutes as bool.
class ParamUpdateTarget
{
public:
    virtual ~ParamUpdateTarget() = default;

    // General volumes, shown on pages 0 to 3
    virtual void onDispatchMusicLevel(float level) = 0;
    virtual void onDispatchMusicMute(bool muted) = 0;
    virtual void onDispatchMicLevel(float level) = 0;
    virtual void onDispatchMicMute(bool muted) = 0;
    virtual void onDispatchEffectLevel(float level) = 0;
    virtual void onDispatchEffectMute(bool muted) = 0;

    // Music
    virtual void onDispatchMusicInitialInputSource(int source) = 0;
    virtual void onDispatchMusicCurrentInputSource(int source) = 0;
    virtual void onDispatchMusicVODGain(float gain) = 0;
    virtual void onDispatchMusicCoaxialGain(float gain) = 0;
    virtual void onDispatchMusicOpticalGain(float gain) = 0;

    // Microphone
    virtual void onDispatchMidControl(int signal) = 0;
    virtual void onDispatchMicAFSBypass(int level) = 0;

    // Echo
    virtual void onDispatchEchoMicDryLevel(float level) = 0;
    virtual void onDispatchEchoMicMute(int mute) = 0;
    virtual void onDispatchEchoEchoLevel(float level) = 0;
    virtual void onDispatchEchoEchoMute(int mute) = 0;
    virtual void onDispatchEchoPreDelay(float delay) = 0;
    virtual void onDispatchEchoRepeat(float repeat) = 0;
    virtual void onDispatchEchoDelay(float delay) = 0;
    virtual void onDispatchEchoRCHPreDelay(float delay) = 0;
    virtual void onDispatchEchoRCHDelay(float delay) = 0;

    // Reverb
    virtual void onDispatchReverbMicDryLevel(float level) = 0;
    virtual void onDispatchReverbMicDryMute(int mute) = 0;
    virtual void onDispatchReverbReverbLevel(float level) = 0;
    virtual void onDispatchReverbReverbMute(int mute) = 0;
    virtual void onDispatchReverbPreDelay(float delay) = 0;
    virtual void onDispatchReverbTime(float time) = 0;

    // Main left/right
    virtual void onDispatchMainMusicMute(int mute) = 0;
    virtual void onDispatchMainMicDryMute(int mute) = 0;
    virtual void onDispatchMainEchoMute(int mute) = 0;
    virtual void onDispatchMainReverbMute(int mute) = 0;
    virtual void onDispatchMainOutputLimiterEnable(int enable) = 0;
    virtual void onDispatchMainMusicLevel(float level) = 0;
    virtual void onDispatchMainMicDryLevel(float level) = 0;
    virtual void onDispatchMainEchoLevel(float level) = 0;
    virtual void onDispatchMainReverbLevel(float level) = 0;
    virtual void onDispatchMainBalance(float balance) = 0;
    virtual void onDispatchMainLDelay(float delay) = 0;
    virtual void onDispatchMainRDelay(float delay) = 0;
    virtual void onDispatchMainOutputLimiterThreshold(float threshold) = 0;
    virtual void onDispatchMainOutputLimiterAttackTime(float time) = 0;
    virtual void onDispatchMainOutputLimiterReleaseTime(float time) = 0;

    // Centre
    virtual void onDispatchCenterMusicMute(int mute) = 0;
    virtual void onDispatchCenterMicDryMute(int mute) = 0;
    virtual void onDispatchCenterEchoMute(int mute) = 0;
    virtual void onDispatchCenterReverbMute(int mute) = 0;
    virtual void onDispatchCenterOutputLimiterEnable(int enable) = 0;
    virtual void onDispatchCenterMusicLevel(float level) = 0;
    virtual void onDispatchCenterMicDryLevel(float level) = 0;
    virtual void onDispatchCenterEchoLevel(float level) = 0;
    virtual void onDispatchCenterReverbLevel(float level) = 0;
    virtual void onDispatchCenterDelayTime(float delay) = 0;
    virtual void onDispatchCenterOutputLimiterThreshold(float threshold) = 0;
    virtual void onDispatchCenterOutputLimiterAttackTime(float time) = 0;
    virtual void onDispatchCenterOutputLimiterReleaseTime(float time) = 0;

    // Subwoofer
    virtual void onDispatchSubMusicMute(int mute) = 0;
    virtual void onDispatchSubMicDryMute(int mute) = 0;
    virtual void onDispatchSubDelayEnable(int enable) = 0;
    virtual void onDispatchSubOutputLimiterEnable(int enable) = 0;
    virtual void onDispatchSubMusicLevel(float level) = 0;
    virtual void onDispatchSubMicDryLevel(float level) = 0;
    virtual void onDispatchSubDelayTime(float delay) = 0;
    virtual void onDispatchSubOutputLimiterThreshold(float threshold) = 0;
    virtual void onDispatchSubOutputLimiterAttackTime(float time) = 0;
    virtual void onDispatchSubOutputLimiterReleaseTime(float time) = 0;
    virtual void onDispatchSubSDMode(int mode) = 0;
    virtual void onDispatchSubGain(float gain) = 0;

    // Surround
    virtual void onDispatchSurMusicMute(int mute) = 0;
    virtual void onDispatchSurMicDryMute(int mute) = 0;
    virtual void onDispatchSurEchoMute(int mute) = 0;
    virtual void onDispatchSurReverbMute(int mute) = 0;
    virtual void onDispatchSurOutputLimiterEnable(int enable) = 0;
    virtual void onDispatchSurMusicLevel(float level) = 0;
    virtual void onDispatchSurMicDryLevel(float level) = 0;
    virtual void onDispatchSurEchoLevel(float level) = 0;
    virtual void onDispatchSurReverbLevel(float level) = 0;
    virtual void onDispatchSurBalance(float balance) = 0;
    virtual void onDispatchSurLDelay(float delay) = 0;
    virtual void onDispatchSurRDelay(float delay) = 0;
    virtual void onDispatchSurOutputLimiterThreshold(float threshold) = 0;
    virtual void onDispatchSurOutputLimiterAttackTime(float time) = 0;
    virtual void onDispatchSurOutputLimiterReleaseTime(float time) = 0;
};

// The target of the receive handlers; null until the main window sets it. GUI thread only.
extern ParamUpdateTarget *g_pParamUpdateTarget;

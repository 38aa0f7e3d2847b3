/*
 * Builds the reverb page from two tables handed to EffectPage: four slider rows and two mute rows.
 * The mic dry row and mute are bound to both the reverb and the echo fields. The slots forward to
 * changeValue or toggleMute by index, so the Row and Mute enums follow the tables' order. Resizing
 * places the volume, effect and EQ sections from fixed layouts.
 */
#include "ReverbWidget.h"

#include "DeviceData.h"
#include "EffectScales.h"
#include "ParamIds.h"

namespace {

enum Row { MicDry, Reverb, PreDelay, Time };
enum Mute { MicDryMute, ReverbMute };

// The mic dry mute writes the reverb and echo flags and lists their identifiers in the same order,
// reverb first. Each entry starts with the Row it stands under.
std::vector<EffectMute> reverbMutes(PresetData &p)
{
    return {
        {MicDry, {&p.t4_reverb.micDryMute, &p.t3_echo.micDryMute},
         {PARAM_ID_REVERB_MIC_DRY_MUTE_FLAG, PARAM_ID_ECHO_MIC_DRY_MUTE_FLAG}},
        {Reverb, {&p.t4_reverb.revbMute}, {PARAM_ID_REVERB_MUTE_FLAG}},
    };
}

const GeneralVolumeLayout kVolumeLayout = {0.275, {0.09, 0.17, 0.25}, -25, 0.08, 7, 0.045, 8, 7};
const EQSectionLayout kEQLayout = {0.64833, 0.169, 0.8213, 0.1657, {0.70033, 0.78033, 0.952},
                                   0.08, 7, 7, 0.832, 0.832, 0.088, 0.055, 13};
const EffectLayout kLayout = {0.28867, 0.356, 0.03, 32, 7, 0.045, 8};

} // namespace

std::vector<EffectRow> ReverbWidget::rows(PresetData &p)
{
    ReverbSetting &r = p.t4_reverb;
    // Reverb time is built on its own so its slider width and major ticks can be set after
    // initialisation. It spans 200 to 4000 ms, with a slider step of 10 and a box step of 50.
    EffectRow time = {QT_TR_NOOP("Reverb Time"), 200, 4000, 10, 50, " ms",
                      {QStringLiteral("200"), QStringLiteral("2100"), QStringLiteral("4000")},
                      3, 19, 1.0f, {&r.reverbTimeMs}, {PARAM_ID_REVERB_TIME}, 0.60067, 0.08};
    time.sliderWidth = 54;
    time.majorTicks = {800, 1500, 2700, 3400};
    // caption, range, slider and box steps, suffix, scale, fields, identifiers, placement
    return {
        {QT_TR_NOOP("Mic Dry Level"), -40, 10, 1, 1, " dB", EffectScales::level(), 6, 10, 1.0f,
         {&r.micDryLevel, &p.t3_echo.micDryLevel},
         {PARAM_ID_REVERB_MIC_DRY_LEVEL, PARAM_ID_ECHO_MIC_DRY_LEVEL}, 0.36867, 0.09},
        {QT_TR_NOOP("Reverb Level"), -40, 0, 1, 1, " dB", EffectScales::level(), 5, 10, 1.0f,
         {&r.revbLevel}, {PARAM_ID_REVERB_LEVEL}, 0.46067, 0.08},
        {QT_TR_NOOP("Reverb PreDelay"), 0, 100, 1, 1, " ms", EffectScales::hundred(), 6, 4, 1.0f,
         {&r.preDelayMs}, {PARAM_ID_REVERB_PREDELAY}, 0.53067, 0.08},
        time,
    };
}

// Both tables and the EQ point into getDeviceData().current, so the controls edit the current
// preset in place.
ReverbWidget::ReverbWidget(QWidget *parent)
    : EffectPage(parent, {"ReverbWidget", QT_TR_NOOP("Reverb Control"), "m_pReverbControlFrame"},
                 rows(getDeviceData().current), reverbMutes(getDeviceData().current), true,
                 &getDeviceData().current.t4_reverb.eq)
{
    // The slots are listed in Row order, then in Mute order, the same order as the two tables.
    connectControls<ReverbWidget>(
        this,
        {&ReverbWidget::onMicDryChanged, &ReverbWidget::onReverbChanged,
         &ReverbWidget::onReverbPreDelayChanged, &ReverbWidget::onReverbTimeChanged},
        {&ReverbWidget::onClickMuteMicDryButton, &ReverbWidget::onClickMuteReverbLevelButton});
}

void ReverbWidget::onClickMuteMicDryButton() { toggleMute(MicDryMute); }
void ReverbWidget::onClickMuteReverbLevelButton() { toggleMute(ReverbMute); }
void ReverbWidget::onMicDryChanged(int value) { changeValue(MicDry, value); }
void ReverbWidget::onReverbChanged(int value) { changeValue(Reverb, value); }
void ReverbWidget::onReverbPreDelayChanged(int value) { changeValue(PreDelay, value); }
void ReverbWidget::onReverbTimeChanged(int value) { changeValue(Time, value); }

// The base resize runs first, then the volume, effect and EQ sections are placed from their fixed
// layouts.
void ReverbWidget::resizeEvent(QResizeEvent *event)
{
    EQFilterWidget::resizeEvent(event);
    placeGeneralVolume(kVolumeLayout);
    placeControls(kLayout);
    placeEQSection(kEQLayout);
}

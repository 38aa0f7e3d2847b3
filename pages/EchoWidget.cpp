#include "EchoWidget.h"

#include "DeviceData.h"
#include "EffectScales.h"
#include "ParamIds.h"

namespace {

enum Row { MicDry, Echo, PreDelay, Delay, Repeat, RChPreDelay, RChDelay };
enum Mute { MicDryMute, EchoMute };

std::vector<EffectMute> echoMutes(PresetData &p)
{
    return {
        {MicDry, {&p.t3_echo.micDryMute, &p.t4_reverb.micDryMute},
         {PARAM_ID_ECHO_MIC_DRY_MUTE_FLAG, PARAM_ID_REVERB_MIC_DRY_MUTE_FLAG}},
        {Echo, {&p.t3_echo.echoMute}, {PARAM_ID_ECHO_ECHO_MUTE_FLAG}},
    };
}

const GeneralVolumeLayout kVolumeLayout = {0.235, {0.073, 0.143, 0.213}, -25, 0.06, 7, 0.04, 8, 10};
// The general volume frame is 0.012 W narrower with its rows 0.012 W further left; the echo
// frame stands 0.012 W, its rows 0.017 W left of where they would and it ends 0.017 W before;
// the band-pass frame begins 0.01833 W before and ends 0.00667 W after, the filter frame begins
// 0.0045 W after, so that the band-pass frame holds two boxes of "20000.0 Hz", "(Hz)" stands
// clear of the LPF handle and the type and frequency boxes stand left of the gain handle.
const EQSectionLayout kEQLayout = {0.672, 0.168, 0.8415, 0.1455, {0.72633, 0.80433, 0.958},
                                   0.051, 10, 10, 0.848, 0.847, 0.088, 0.05, 22};
const EffectLayout kLayout = {0.24867, 0.421, 0.03, 22, 10, 0.04, 8};

} // namespace

std::vector<EffectRow> EchoWidget::rows(PresetData &p)
{
    EchoSetting &e = p.t3_echo;
    const QStringList offsets = {QStringLiteral("-50"), QStringLiteral("-25"),
                                 QStringLiteral("  0"), QStringLiteral("+25"),
                                 QStringLiteral("+50")};
    QStringList delays = {QStringLiteral(" 50")};
    for (int ms = 100; ms <= 500; ms += 50)
        delays << QString::number(ms);
    // caption, range, slider and box steps, suffix, scale, fields, identifiers, placement
    return {
        {QT_TR_NOOP("Mic Dry Level"), -40, 10, 1, 1, " dB", EffectScales::level(), 6, 10, 1.0f,
         {&e.micDryLevel, &p.t4_reverb.micDryLevel},
         {PARAM_ID_ECHO_MIC_DRY_LEVEL, PARAM_ID_REVERB_MIC_DRY_LEVEL}, 0.31867, 0.09, 15},
        {QT_TR_NOOP("Echo Level"), -40, 0, 1, 1, " dB", EffectScales::level(), 5, 10, 1.0f,
         {&e.echoLevel}, {PARAM_ID_ECHO_ECHO_LEVEL}, 0.38867, 0.051},
        {QT_TR_NOOP("PreDelay"), 0, 100, 1, 1, " ms", EffectScales::hundred(), 6, 4, 1.0f,
         {&e.preDelayMs}, {PARAM_ID_ECHO_PREDELAY_TIME}, 0.43867, 0.051},
        {QT_TR_NOOP("Delay Time"), 50, 500, 1, 5, " ms", delays, 10, 5, 1.0f, {&e.delayTimeMs},
         {PARAM_ID_ECHO_DELAY_TIME}, 0.48867, 0.051},
        {QT_TR_NOOP("Repeat"), 0, 100, 1, 1, "%", EffectScales::hundred(), 6, 4, 100.0f,
         {&e.repeatPct}, {PARAM_ID_ECHO_REPEAT}, 0.53867, 0.051},
        {QT_TR_NOOP("R CH PreDelay"), -50, 50, 1, 1, "%", offsets, 5, 5, 100.0f,
         {&e.rChPreDelayPct}, {PARAM_ID_ECHO_RCH_PREDELAY}, 0.58867, 0.07, 7, 1400, 47},
        {QT_TR_NOOP("R CH Delay"), -50, 50, 1, 1, "%", offsets, 5, 5, 100.0f, {&e.rChDelayPct},
         {PARAM_ID_ECHO_RCH_DELAY}, 0.63867, 0.051, 2, 1200, 40},
    };
}

EchoWidget::EchoWidget(QWidget *parent)
    : EffectPage(parent, {"EchoWidget", QT_TR_NOOP("Echo Control"), "m_MicInputControlFrame"},
                 rows(getDeviceData().current), echoMutes(getDeviceData().current), false,
                 &getDeviceData().current.t3_echo.eq)
{
    connectControls<EchoWidget>(
        this,
        {&EchoWidget::onMicDryChanged, &EchoWidget::onEchoChanged, &EchoWidget::onPreDelayChanged,
         &EchoWidget::onDelayTimeChanged, &EchoWidget::onRepeatChanged,
         &EchoWidget::onRCHPreDelayChanged, &EchoWidget::onRCHDelayChanged},
        {&EchoWidget::onClickMuteMicDryButton, &EchoWidget::onClickMuteEchoButton});
}

void EchoWidget::onClickMuteMicDryButton() { toggleMute(MicDryMute); }
void EchoWidget::onClickMuteEchoButton() { toggleMute(EchoMute); }
void EchoWidget::onMicDryChanged(int value) { changeValue(MicDry, value); }
void EchoWidget::onEchoChanged(int value) { changeValue(Echo, value); }
void EchoWidget::onPreDelayChanged(int value) { changeValue(PreDelay, value); }
void EchoWidget::onDelayTimeChanged(int value) { changeValue(Delay, value); }
void EchoWidget::onRepeatChanged(int value) { changeValue(Repeat, value); }
void EchoWidget::onRCHPreDelayChanged(int value) { changeValue(RChPreDelay, value); }
void EchoWidget::onRCHDelayChanged(int value) { changeValue(RChDelay, value); }

void EchoWidget::resizeEvent(QResizeEvent *event)
{
    EQFilterWidget::resizeEvent(event);
    placeGeneralVolume(kVolumeLayout);
    placeControls(kLayout);
    placeEQSection(kEQLayout);
}

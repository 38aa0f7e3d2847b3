/*
 * Builds the surround output page on the shared stereo-output layout. It binds the current device
 * data's surround settings, together with the surround parameter identifiers for levels, mutes,
 * balance, left and right delays, limiter and polarities, then attaches the surround EQ. Its
 * controls are re-placed on every resize.
 */
#include "SurWidget.h"

#include "ParamIds.h"

SurWidget::SurWidget(QWidget *parent)
    : StereoOutputPage(parent)
{
    SurSetting &s = getDeviceData().current.t8_sur;
    build(s, {QT_TRANSLATE_NOOP("PageElement", "Surr L/R Audio Control"),
              QT_TRANSLATE_NOOP("PageElement", "SL Delay"), QT_TRANSLATE_NOOP("PageElement", "SR Delay"), 200, 1,
              {PARAM_ID_SUR_MUSIC_LEVEL, PARAM_ID_SUR_MIC_DRY_LEVEL, PARAM_ID_SUR_ECHO_LEVEL, PARAM_ID_SUR_REVERB_LEVEL},
              {PARAM_ID_SUR_MUSIC_MUTE, PARAM_ID_SUR_MIC_DRY_MUTE, PARAM_ID_SUR_ECHO_MUTE, PARAM_ID_SUR_REVERB_MUTE},
              PARAM_ID_SUR_BALANCE, PARAM_ID_SUR_LEFT_DELAY, PARAM_ID_SUR_RIGHT_DELAY,
              CurrentVolume::MuteSur, PARAM_ID_SUR_SPEAKER_MUTE,
              {PARAM_ID_SUR_OUTPUT_LIMIT_THRESHOLD, PARAM_ID_SUR_OUTPUT_LIMIT_ATTACK_TIME,
               PARAM_ID_SUR_OUTPUT_LIMIT_RELEASE_TIME, PARAM_ID_SUR_OUTPUT_LIMIT_ENABLE},
              4, 5, PARAM_ID_SL_POLARITY, PARAM_ID_SR_POLARITY});
    // The EQ data is attached only after build has created the page's elements.
    setEQData(&getDeviceData().surEQ());
    // Run once here so every caption built above gets its translated text.
    retranslate();
}

void SurWidget::resizeEvent(QResizeEvent *event)
{
    EQFilterWidget::resizeEvent(event);
    // Placement is recomputed from the new size on each resize, after the base class has handled
    // the event.
    place({0.01, 0.565, 0.578667, 0.106, {0.09, 0.17, 0.25, 0.33, 0.40, 0.47, 0.54}, 0.07, 0.09, 0.045, 8,
           0.593667, 0.078, 0.077, 118, 15});
}

/*
 * Builds the centre output page over the current preset's centre section. One OutputControls block
 * binds four mix levels with their mutes, a delay of at most 40 ms, the centre speaker mute kept
 * in the volume data, the limiter with its four parameter identifiers, and polarity slot 2. On
 * resize the base class handles the event first, then the controls and the EQ section are placed
 * from fixed fractions of the page.
 */
#include "CenterWidget.h"

#include "DeviceData.h"
#include "OutputControls.h"
#include "ParamIds.h"

CenterWidget::CenterWidget(QWidget *parent)
    : OutputPage(parent)
{
    DeviceData &d = getDeviceData();
    CenterSetting &s = d.current.t6_center;
    m_pOutput = new OutputControls(this, {
        QT_TRANSLATE_NOOP("PageElement", "Center Audio Control"), "m_pCenterControlFrame", "m_pLRControlFrame",
        {
            {QT_TRANSLATE_NOOP("PageElement", "Music Level"), &s.musicLevel, PARAM_ID_CENTER_MUSIC_LEVEL, &s.musicMute, PARAM_ID_CENTER_MUSIC_MUTE},
            {QT_TRANSLATE_NOOP("PageElement", "Mic Dry Level"), &s.micDryLevel, PARAM_ID_CENTER_MIC_DRY_LEVEL, &s.micDryMute, PARAM_ID_CENTER_MIC_DRY_MUTE},
            {QT_TRANSLATE_NOOP("PageElement", "Echo Level"), &s.echoLevel, PARAM_ID_CENTER_ECHO_LEVEL, &s.echoMute, PARAM_ID_CENTER_ECHO_MUTE},
            {QT_TRANSLATE_NOOP("PageElement", "Reverb Level"), &s.revbLevel, PARAM_ID_CENTER_REVERB_LEVEL, &s.revbMute, PARAM_ID_CENTER_REVERB_MUTE},
        },
        nullptr, 0,
        {{QT_TRANSLATE_NOOP("PageElement", "Delay Time"), &s.delayMs, PARAM_ID_CENTER_DELAY, 40}},
        &d.volume.mute[CurrentVolume::MuteCenter], PARAM_ID_CENTER_SPEAKER_MUTE,
        &s.limiter,
        {PARAM_ID_CENTER_OUTPUT_LIMIT_THRESHOLD, PARAM_ID_CENTER_OUTPUT_LIMIT_ATTACK_TIME,
         PARAM_ID_CENTER_OUTPUT_LIMIT_RELEASE_TIME, PARAM_ID_CENTER_OUTPUT_LIMIT_ENABLE},
        50,
        {{QT_TRANSLATE_NOOP("PageElement", "Polarity"), &d.setting.polarity[2], PARAM_ID_CENTER_POLARITY}},
    });
    // Points the page's EQ section at the centre EQ, the same EQSet the text export writes under
    // [Center Speaker].
    setEQData(&s.eq);
}

void CenterWidget::resizeEvent(QResizeEvent *event)
{
    EQFilterWidget::resizeEvent(event);
    m_pOutput->place({0.01, 0.561, 0.5747, 0.115, {0.11, 0.22, 0.33, 0.44, 0.52}, 0.07, 0.09, 0.055, 3,
                      0.5897, 0.088, 0.086, 138, 20});
    placeEQSection({0.6933, 0.11, 0.807, 0.18, 0.7493, 0.7493, 0.947, 0.07, 0.822, 0.048, 0});
}

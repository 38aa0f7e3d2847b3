#pragma once

#include "DeviceData.h"
#include "OutputControls.h"
#include "OutputPage.h"

// What the main L/R and the surround pages share: the stereo table (four mix levels, balance,
// L and R delays, speaker mute, limiter, L and R polarity), its placement and the EQ captions
// that follow the edit mode (L CH, R CH, L/R).
class StereoOutputPage : public OutputPage
{
    Q_OBJECT

public:
    explicit StereoOutputPage(QWidget *parent);

    QString eqFilterTitle(int n) const override;
    QString bandPassTitle() const override;

protected:
    // The page's identifiers and texts; fields come from its section.
    struct Stereo
    {
        const char *audioTitle;
        const char *lDelayCaption;
        const char *rDelayCaption;
        int maxDelayMs;
        int releaseStep;
        quint32 levelIds[4]; // music, mic dry, echo, reverb
        quint32 muteIds[4];
        quint32 balanceId;
        quint32 lDelayId;
        quint32 rDelayId;
        int speakerMute;     // CurrentVolume::mute entry
        quint32 speakerMuteId;
        LimiterGroup::Ids limiterIds;
        int lPolarity;       // DeviceSetting::polarity entries
        int rPolarity;
        quint32 lPolarityId;
        quint32 rPolarityId;
    };

    // Builds the controls for a MainSetting or a SurSetting and binds its EQ.
    template<typename Section>
    void build(Section &section, const Stereo &stereo);

    // The page's own frames and columns; the EQ section goes where the main page puts it.
    void place(const OutputControls::Placement &placement);

private:
    int editMode() const;
};

template<typename Section>
void StereoOutputPage::build(Section &s, const Stereo &t)
{
    DeviceData &d = getDeviceData();
    m_pOutput = new OutputControls(this, {
        t.audioTitle, "m_pLRControlFrame", "m_pLRControlFrame",
        {
            {QT_TRANSLATE_NOOP("PageElement", "Music Level"), &s.musicLevel, t.levelIds[0], &s.musicMute, t.muteIds[0]},
            {QT_TRANSLATE_NOOP("PageElement", "Mic Dry Level"), &s.micDryLevel, t.levelIds[1], &s.micDryMute, t.muteIds[1]},
            {QT_TRANSLATE_NOOP("PageElement", "Echo Level"), &s.echoLevel, t.levelIds[2], &s.echoMute, t.muteIds[2]},
            {QT_TRANSLATE_NOOP("PageElement", "Reverb Level"), &s.revbLevel, t.levelIds[3], &s.revbMute, t.muteIds[3]},
        },
        &s.balance, t.balanceId,
        {{t.lDelayCaption, &s.lDelayMs, t.lDelayId, t.maxDelayMs},
         {t.rDelayCaption, &s.rDelayMs, t.rDelayId, t.maxDelayMs}},
        &d.volume.mute[size_t(t.speakerMute)], t.speakerMuteId,
        &s.limiter, t.limiterIds, t.releaseStep,
        {{QT_TRANSLATE_NOOP("PageElement", "L CH Polarity"), &d.setting.polarity[size_t(t.lPolarity)], t.lPolarityId},
         {QT_TRANSLATE_NOOP("PageElement", "R CH Polarity"), &d.setting.polarity[size_t(t.rPolarity)], t.rPolarityId}},
    });
}

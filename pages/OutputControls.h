#pragma once

#include "LimiterGroup.h"
#include "PageElement.h"

#include <vector>

class BalanceRow;
class ButtonLabel;
class DelayRow;
class GroupFrame;
class LevelRow;
class PolarityRow;
class SwitchRow;

// The controls of an output page besides its EQ, built from one table: the audio frame with
// the mix levels (each with its mute), the balance and the delays, and the output frame with
// the speaker mute, the limiter and the polarities.
class OutputControls : public PageElement
{
    Q_OBJECT

public:
    struct Level
    {
        const char *caption;
        qint32 *level;
        quint32 levelId;
        bool *mute;
        quint32 muteId;
    };
    struct Delay
    {
        const char *caption;
        qint32 *delayMs;
        quint32 id;
        int maxMs;
    };
    struct Polarity
    {
        const char *caption;
        qint32 *entry; // of DeviceSetting::polarity
        quint32 id;
    };
    struct Table
    {
        const char *audioTitle;
        const char *audioFrameName;
        const char *outputFrameName;
        std::vector<Level> levels;
        qint32 *balance; // null on pages without one
        quint32 balanceId;
        std::vector<Delay> delays;
        bool *speakerMute; // of CurrentVolume::mute
        quint32 speakerMuteId;
        LimiterSetting *limiter;
        LimiterGroup::Ids limiterIds;
        int releaseStep;
        std::vector<Polarity> polarities;
    };

    OutputControls(EQFilterWidget *page, const Table &table);

    void show() override;
    void retranslate() override;
    // The polarity rows alone (the pages' updatePolarityButtons).
    void showPolarities();

    // Where the centre, main and surround pages put the controls; fractions of the page's width.
    struct Placement
    {
        double audioX;
        double audioWidth;
        double outputX;
        double outputWidth;
        std::vector<double> sliderCentres; // levels, balance, delays
        double captionWidth;
        double micDryCaptionWidth;
        double muteWidth;                  // the level mutes end muteInset px inside the slider
        int muteInset;
        double columnX; // the output frame's column
        double columnBoxWidth;
        double columnButtonWidth;
        int limiterTop;     // first limiter label; boxes 17 px lower, rows 40 px apart
        int polarityLabelGap; // caption height above each polarity switch
    };
    void place(const Placement &p);

    GroupFrame *audioFrame() const { return m_pAudioFrame; }
    GroupFrame *outputFrame() const { return m_pOutputFrame; }
    ButtonLabel *audioTitle() const { return m_pAudioTitle; }
    ButtonLabel *outputTitle() const { return m_pOutputTitle; }
    const std::vector<LevelRow *> &levels() const { return m_levels; }
    BalanceRow *balance() const { return m_pBalance; }
    const std::vector<DelayRow *> &delays() const { return m_delays; }
    SwitchRow *speakerMute() const { return m_pSpeakerMute; }
    LimiterGroup *limiter() const { return m_pLimiter; }
    const std::vector<PolarityRow *> &polarities() const { return m_polarities; }

private:
    const char *m_audioTitleText;
    GroupFrame *m_pAudioFrame;
    GroupFrame *m_pOutputFrame;
    ButtonLabel *m_pAudioTitle;
    ButtonLabel *m_pOutputTitle;
    std::vector<LevelRow *> m_levels;
    BalanceRow *m_pBalance = nullptr;
    std::vector<DelayRow *> m_delays;
    SwitchRow *m_pSpeakerMute;
    LimiterGroup *m_pLimiter;
    std::vector<PolarityRow *> m_polarities;
};

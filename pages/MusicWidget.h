#pragma once

#include "GACWidget.h"
#include "MeterRows.h"

#include <array>

class EnableButton;
class QDoubleSpinBox;

// The music page (tab 0): the general volume frame, the "Music Input Source" frame (source
// buttons, the trim gain of the source now playing, the two-channel signal meter) and the music
// EQ. Choosing a source also makes it the source the device starts with.
class MusicWidget : public GACWidget
{
    Q_OBJECT

public:
    explicit MusicWidget(QWidget *parent);

    int getTabType() const override { return 0; }
    // The general volume frame, the source controls, the meter.
    void refresh() override;
    // Source buttons, trim label, slider and box from the model; sends nothing.
    void updateSourceControls();
    void updateLevelMeter();
    void retranslate() override;

    // Meter counts (lit steps), written by the main window.
    int m_leftLevel = 0;
    int m_rightLevel = 0;

public slots:
    void onVODClicked();
    void onCoaxialClicked();
    void onOpticalClicked();
    void onTrimSliderChanged(int value);
    void onTrimBoxChanged(double value);

protected:
    void resizeEvent(QResizeEvent *event) override;

    GroupFrame *m_pMusicInputFrame;
    ButtonLabel *m_pMusicInputTitle;
    ButtonSlider *m_pTrimSlider;
    QDoubleSpinBox *m_pTrimBox;
    QLabel *m_pTrimLabel;
    QLabel *m_pSignalLabel;
    QLabel *m_pTypeLabel;
    // VOD, coaxial, optical.
    std::array<EnableButton *, 3> m_pSourceButtons;
    MeterRows m_meter;

private:
    void setTexts();
    void chooseSource(qint32 source);
    void setTrim(float db);
};

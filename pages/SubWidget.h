#pragma once

#include "OutputPage.h"

class ButtonLabel;
class GroupFrame;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class SwitchRow;

// The subwoofer output page (tab 6): two mix levels with mutes, the delay with its switch, the
// sing/dance mode with three mode-dependent rows, the speaker mute, the limiter, the polarity
// and the subwoofer EQ.
class SubWidget : public OutputPage
{
    Q_OBJECT

public:
    explicit SubWidget(QWidget *parent);

    int getTabType() const override { return 6; }
    void updateControls() override;
    // The mode box and the three mode rows (labels, enabled, ranges, values) from the model;
    // a mode other than dance and sing shows the rows disabled and keeps the stored mode.
    void updateSDModeControls();
    void retranslate() override;

public slots:
    void onModeTime1Changed(int value);
    void onModeTime2Changed(double value);
    void onGainChanged(double value);
    void onSDModeChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

    SwitchRow *m_pDelaySwitch;
    GroupFrame *m_pSDModeFrame;
    ButtonLabel *m_pSDModeTitle;
    QLabel *m_pModeLabel;
    QComboBox *m_pModeBox;
    QLabel *m_pValue1Label;
    QLabel *m_pValue2Label;
    QLabel *m_pModeGainLabel;
    QSpinBox *m_pValue1Box;
    QDoubleSpinBox *m_pValue2Box;
    QDoubleSpinBox *m_pModeGainBox;

private:
    void showModeLabels(int mode);
};

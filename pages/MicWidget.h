#pragma once

#include "GACWidget.h"
#include "MeterRows.h"

#include <array>

class QComboBox;
class QDoubleSpinBox;
class TypeBoxGate;
struct MicSetting;

// The microphone page (tab 1): the general volume frame, the signal meters of channel A
// (microphones 1 to 3) and B (microphone 4) with the Pre-EQ switch, the "Mic Control" frame
// with the compressor and the feedback suppression (AFE) switch and level, the type of the
// microphone on the channel being edited, and the two-channel microphone EQ. The EQ's edit
// mode says which channel is edited: 0 CH A, 1 CH B, 2 both linked.
class MicWidget : public GACWidget
{
    Q_OBJECT

public:
    explicit MicWidget(QWidget *parent);

    // The shown group's band-button row plus the type box.
    int eqAreaWidth() const override;
    // The general volume frame, the AFE and Pre-EQ controls, the meters, the type box, the
    // compressor.
    void refresh() override;
    int getTabType() const override { return 1; }
    QString eqFilterTitle(int n) const override;
    QString bandPassTitle() const override;
    // After a link change: the type box and every caption that follows the channel.
    void updateEQTitles() override;

    // Pre-EQ, the AFE switch and level (a level outside 1 to 3 shown bounded, the model
    // kept), then the meters and the type box; sends nothing.
    void updateAFSControls();
    void updateCompressorControls();
    void updateLevelMeter();
    void retranslate() override;

    QComboBox *micTypeBox() const { return m_pMicTypeComboBox; }
    // The main window tells when the type editor opens; the box takes no choice meanwhile.
    void setTypeEditorOpen(bool open);

    // Meter counts (lit steps), written by the main window.
    int m_micALevelCount = 0;
    int m_micBLevelCount = 0;

public slots:
    void onClickPreEQButton();
    void onClickBypassButton();
    // A type chosen for the edited channel: while online it is read from the device first,
    // then the device is asked to load it; the type's EQ becomes the channel's EQ.
    void onMicChanged(int index);
    void onAFSLevelChanged(int index);
    // The type editor closed: the box again, enabled by the same rule as after a link change.
    void onMicEQEditClosed();
    // The type box lists the types again and shows the edited channel's one; the channel
    // captions follow the edit mode. Sends nothing.
    void onMicTypeChanged();
    void onClickMicCompressor();
    void onThresholdChanged(int value);
    void onAttackTimeChanged(int value);
    void onReleaseTimeChanged(int value);
    void onRatioChanged(qreal value);

protected:
    void resizeEvent(QResizeEvent *event) override;

    enum CompressorValue { Threshold, Attack, Release, CompressorValueCount };

    // One int value of the compressor: its caption and box.
    struct CompressorControls
    {
        QLabel *caption;
        QSpinBox *box;
    };

    MeterRows m_meter;
    GroupFrame *m_pSignalDetectFrame;
    GroupFrame *m_pMicControlFrame;
    ButtonLabel *m_pSignalDetectTitle;
    ButtonLabel *m_pMicControlTitle;
    QComboBox *m_pMicTypeComboBox;
    TypeBoxGate *m_pTypeBoxGate;
    QComboBox *m_pAFELevelComboBox;
    FlagButton *m_pAFEBypassButton;
    FlagButton *m_pPreEQButton;
    QLabel *m_pMicChannelLabel;
    QLabel *m_pAFELevelLabel;
    QLabel *m_pMicALabel;
    QLabel *m_pMicBLabel;
    FlagButton *m_pCompressorButton;
    std::array<CompressorControls, CompressorValueCount> m_compressor;
    QLabel *m_pRatioLabel;
    QDoubleSpinBox *m_pRatioBox;

private:
    static MicSetting &mic();
    void setTexts();
    // The AFE switch and whether the level can be chosen, for level.
    void showAFSSwitch(qint32 level);
    void setCompressorValue(CompressorValue v, int value);
};

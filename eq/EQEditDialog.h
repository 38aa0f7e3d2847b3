#pragma once

#include "EQControlPanel.h"
#include "ScreenPicture.h"

#include <QDialog>

class ButtonLabel;
class ButtonSlider;
class EQButton;
class GroupFrame;
class MarkButton;
class MicEQWidget;
class PaneFrame;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QPushButton;
struct EQFilter;
struct EQGroup;
struct EQSet;
struct PeqIdRow;

// The editor window of one type EQ (a microphone or speaker type): its own curve across the
// top, and below it the band buttons, the band's type, frequency, Q, gain, enable and delete,
// and the HPF and LPF controls. Every control writes the bound set, sends the change while the
// device is online and rewrites the controls from the model. The subclass binds the set
// (then calls updateBandButtons, retranslate and refreshEQControls), returns the tab type,
// fills the picture pane and connects Recall, Store, Open and Save. While no set is bound
// every operation does nothing.
class EQEditDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int BandButtonCount = EQControlPanel::BandButtonCount;

    EQEditDialog();
    ~EQEditDialog() override;

    // 8 microphone type, 9 speaker type.
    virtual int getTabType() const = 0;

    // Places w at x, y with the size given; each of x and width below 1.0 is a fraction of the
    // reference's width, each of y and height below 1.0 of its height. Truncated to pixels.
    static void setRelativeGeometry(QWidget *w, QWidget *reference, double x, double y,
                                    double width, double height);

    // Hides the curve's link buttons; shows one band button per band of the edited group.
    void updateBandButtons();
    // Every control from the bound set; sends nothing.
    void refreshEQControls();
    // refreshEQControls and a full curve redraw.
    void refreshEQ();
    // Makes a band or pass filter the selected one (a band also the edited one); local only.
    void selectFilter(int index);
    // One group of controls from the model, for the dialog's slots and the curve's drags.
    void updateHPFControls();
    void updateLPFControls();
    void updateFreqControls();
    void updateQControls();
    // Also makes the edited band the selected curve.
    void updateGainControls();
    // Every text again in the installed language; the subclasses then set their own.
    virtual void retranslate();

    EQSet *m_pEQSet = nullptr;
    MicEQWidget *m_pEQWidget = nullptr;
    PaneFrame *m_pPicturePane = nullptr;
    ButtonLabel *m_pTypeSettingTitle = nullptr;
    QLabel *m_pPresetNameLabel = nullptr;
    QPushButton *m_pRecallButton = nullptr;
    QPushButton *m_pStoreButton = nullptr;
    QPushButton *m_pOpenButton = nullptr;
    QPushButton *m_pSaveButton = nullptr;

public slots:
    // Band button n (0 to 14) clicked and double-clicked.
    void onSelectEQButton(int n);
    void onDblClickEQButton(int n);
    void onHPFSliderChanged(int n);
    void onLPFSliderChanged(int n);
    void onHPFBoxChanged(double hz);
    void onLPFBoxChanged(double hz);
    void onTypeChanged(int index);
    void onFreqSpinBoxChanged(double hz);
    void onQBoxChanged(double q);
    void onClickEnableButton();
    void onDeleteClicked();
    void onGainSpinBoxChanged(double db);
    void onGainSliderChanged(int n);

protected:
    // The background picture for the dialog's device pixel ratio, chosen at each paint,
    // stretched over the dialog.
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // The group the edit mode chooses and its edited band (currentPeq kept within the bands).
    EQGroup &group() const;
    EQFilter &band() const;
    int bandIndex() const;

    bool m_signalsLive = false;
    PaneFrame *m_pControlPane = nullptr;
    QLabel *m_pFilterSelectLabel = nullptr;
    QLabel *m_pFilterTypeLabel = nullptr;
    QLabel *m_pFrequencyLabel = nullptr;
    QLabel *m_pQLabel = nullptr;
    QLabel *m_pGainLabel = nullptr;
    QLabel *m_pHPFLabel = nullptr;
    QLabel *m_pLPFLabel = nullptr;
    QLabel *m_pCurrentPresetLabel = nullptr;
    QLabel *m_pHzLabel = nullptr;
    EQButton *m_pEQButtons[BandButtonCount] = {};
    MarkButton *m_pEnableButton = nullptr;
    QPushButton *m_pDeleteButton = nullptr;
    QDoubleSpinBox *m_pGainBox = nullptr;
    QDoubleSpinBox *m_pQBox = nullptr;
    QDoubleSpinBox *m_pFreqBox = nullptr;
    ButtonSlider *m_pGainSlider = nullptr;
    ButtonSlider *m_pHPFSlider = nullptr;
    ButtonSlider *m_pLPFSlider = nullptr;
    QComboBox *m_pTypeCombo = nullptr;
    QDoubleSpinBox *m_pHPFBox = nullptr;
    QDoubleSpinBox *m_pLPFBox = nullptr;
    GroupFrame *m_EQFilterFrame = nullptr;
    GroupFrame *m_pBandPassFilterFrame = nullptr;
    GroupFrame *m_pPresetFrame = nullptr;
    GroupFrame *m_pFileFrame = nullptr;
    ButtonLabel *m_pBandPassTitle = nullptr;
    ButtonLabel *m_pEQFilterTitle = nullptr;
    QFrame *m_pLineFrame = nullptr;
    int m_buttonWidth = 20;
    int m_buttonHeight = 20;

private:
    EQControlPanel m_panel;
    ScreenPicture m_background;  // stretched over the dialog

    // One identifier of the edited band; 0 when the lookups know none.
    quint32 bandId(quint32 PeqIdRow::*field) const;
    quint32 hpfId() const;
    quint32 lpfId() const;
    void redrawCurve(int level);
    // Every fixed text; retranslate adds the band-pass title's short form.
    void setTexts();
    void layOutControlPane();
};

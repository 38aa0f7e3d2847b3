#pragma once

#include "EQControlPanel.h"
#include "SignalsLiveGuard.h"

#include <QWidget>

class ButtonLabel;
class ButtonSlider;
class EQButton;
class GroupFrame;
class MarkButton;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
struct EQFilter;
struct EQGroup;
struct EQSet;
struct PeqIdRow;

// The EQ section every processing page carries (band buttons, the band's type, frequency, Q,
// gain, enable and delete, the HPF and LPF controls) and the base class of the pages.
//
// How a page derives from it:
// - The constructor builds the page's own controls as rows (control, model field, identifier,
//   conversion, step): the PageElement kinds of pages/ (ValueRow for an int field on a box and
//   slider, SwitchRow for a flag on a StateButton, LevelRow, DelayRow, BalanceRow,
//   LimiterGroup, PolarityRow; OutputControls builds an output page's set from one table).
//   Rows connect their own controls; page-specific controls get one-line slots. The section's
//   EQSet is bound with setEQData as the constructor's last step.
// - Every operation that writes controls from the model holds a SignalsLiveGuard over
//   m_signalsLive; value slots return at once while signalsLive() is false.
// - Override getTabType, refresh (the page's own controls; the main window calls it) and
//   resizeEvent (call this class's first, then place everything with setRelativeGeometry and
//   setGeometryRelativeTo, placeFrame, placeSliderColumn, placeEQSection); retranslate calls
//   this class's first. eqAreaWidth, eqFilterTitle, bandPassTitle and updateEQTitles only
//   where the page's captions or top row differ.
class EQFilterWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int BandButtonCount = EQControlPanel::BandButtonCount;

    explicit EQFilterWidget(QWidget *parent);
    ~EQFilterWidget() override;

    // Pixels the page reserves for the band-button row: the shown group's PEQ count times the
    // band-button width, plus 140.
    virtual int eqAreaWidth() const;
    // Rewrites the page's own controls from the model; nothing here.
    virtual void refresh();
    virtual int getTabType() const = 0;
    virtual QString eqFilterTitle(int n) const;
    virtual QString bandPassTitle() const;
    // After a link change: the band-pass and EQ filter captions again from the two title
    // operations.
    virtual void updateEQTitles();

    // Binds the page's EQ once: band buttons shown for the group's bands, the HPF and LPF
    // controls hidden for good when the group has no such filter.
    void setEQData(EQSet *set);
    EQSet *eqData() const { return m_pEQSet; }
    bool signalsLive() const { return m_signalsLive; }

    // Every EQ control from the model; sends nothing and never calls back into the curve.
    void refreshEQControls();
    // One group of controls from the model, for the curve while it is dragged or typed on.
    void updateHPFControls();
    void updateLPFControls();
    void updateFreqControls();
    void updateQControls();
    // Also makes the band the selected curve.
    void updateGainControls();

    // Every text of the section again; a page's own retranslate calls this first.
    virtual void retranslate();

    // A value below 1.0 is a fraction of the page's width (x, width) or height (y, height);
    // the results are truncated to whole pixels.
    void setRelativeGeometry(QWidget *w, double x, double y, double width, double height);
    // Mode 0 centres w under reference and moves it dx further; mode 1 puts it dx left of the
    // reference's left edge. Width and a dx strictly between -1 and 1 are fractions of the width.
    void setGeometryRelativeTo(QWidget *w, QWidget *reference, int mode, double dx, double y,
                               double width, double height);

    // The pages' common placements. A frame spans y 80 to H - 10 with its title above it; a
    // slider column puts the slider at centre c (x = c W - 25, y 110, 50 x H - 155), its
    // caption centred over it (y 85, 30 high) and its box centred under it (y H - 40).
    void placeFrame(QWidget *frame, QWidget *title, double x, double width);
    void placeSliderColumn(QWidget *slider, double c, QWidget *caption, double captionWidth,
                           QWidget *box);
    // Where a page puts the EQ section; fractions of the page's width.
    struct EQPlacement
    {
        double bandPassX;
        double bandPassWidth;
        double filterX;
        double filterWidth;
        double hpfCentre;
        double lpfCentre;
        double gainCentre;
        double captionWidth;
        double controlsX;
        double hzOffset;  // "(Hz)" right of the HPF caption: hzOffset W + hzPixels
        int hzPixels;
    };
    void placeEQSection(const EQPlacement &p);

public slots:
    void onDeleteClicked();
    void onGainSliderChanged(int n);
    void onGainSpinBoxChanged(double gain);
    void onFreqSpinBoxChanged(double hz);
    void onQBoxChanged(double q);
    void onTypeChanged(int index);
    // Band button n (0 to 14) clicked and double-clicked.
    void onSelectEQButton(int n);
    void onDblClickEQButton(int n);
    void onClickEnableButton();
    void onHPFSliderChanged(int n);
    void onLPFSliderChanged(int n);
    void onHPFBoxChanged(double hz);
    void onLPFBoxChanged(double hz);

protected:
    // After a resize, once the page's own resizeEvent has placed everything, widens the spin
    // boxes the style draws too narrow for their texts.
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // The group the edit mode shows and its band being edited.
    EQGroup &group() const;
    EQFilter &band() const;

    QLabel *m_pEQSelectLabel;
    QLabel *m_pFilterTypeLabel;
    QLabel *m_pFrequencyLabel;
    QLabel *m_pQLabel;
    QLabel *m_pGainLabel;
    QLabel *m_pHPFLabel;
    QLabel *m_pLPFLabel;
    QLabel *m_pHzLabel;
    EQButton *m_pEQButton[BandButtonCount];
    MarkButton *m_pEnableButton;
    QPushButton *m_pDeleteButton;
    QDoubleSpinBox *m_pGainSpinBox;
    QDoubleSpinBox *m_pQBox;
    QDoubleSpinBox *m_pFreqSpinBox;
    ButtonSlider *m_pGainSlider;
    ButtonSlider *m_pHPFSlider;
    ButtonSlider *m_pLPFSlider;
    QComboBox *m_pTypeComboBox;
    QDoubleSpinBox *m_pHPFBox;
    QDoubleSpinBox *m_pLPFBox;
    GroupFrame *m_EQFilterFrame;
    GroupFrame *m_pBandPassFilterFrame;
    ButtonLabel *m_pBandPassLabel;
    ButtonLabel *m_pEQFilterLabel;
    int m_bandButtonWidth = 20;
    int m_bandButtonHeight = 20;
    EQSet *m_pEQSet = nullptr;
    bool m_signalsLive = true;

private:
    EQControlPanel m_panel;

    void setTexts();
    bool isShownPage() const;
    // The page's controls again and, when it is the page shown, the curve in full.
    void refreshSection();
    void redrawCurve(int level);
    // Makes the band the selected curve unless it already is.
    void selectBand();
    int bandIndex() const;
    // One identifier of the band's row; 0 when the lookups know none.
    quint32 bandId(quint32 PeqIdRow::*field) const;
    bool hasHpf() const;
    bool hasLpf() const;
    enum Pass { HighPass, LowPass };
    bool hasPass(Pass pass) const;
    double corner(Pass pass) const;
    // Selects the pass filter; unless hz, the value asked for, rounds to no change of the
    // corner (false), stores stored (hz or what a typed hz stands for), refreshes and sends.
    bool setCorner(Pass pass, double hz, double stored);
    void passBoxChanged(Pass pass, double hz);
    void passSliderChanged(Pass pass, int n);
};

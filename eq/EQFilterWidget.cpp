/*
 * Builds the EQ section that the processing pages share, hands its controls to an EQControlPanel,
 * and turns each control's change into a model write and a device send. A value slot returns at
 * once while m_signalsLive is false. Otherwise it writes the edited band or a pass corner into the
 * bound EQSet and sends it through EQControlPanel::sendInt or sendFloat, using an identifier
 * looked up for the page's tab type. It then refreshes the section, or the whole application when
 * this page is the one shown with the preset curve. group() dereferences m_pEQSet, so the non-slot
 * operations check it first. The layout helpers turn fractional positions into pixels of the
 * page's current size.
 */
#include "EQFilterWidget.h"

#include "BoxButtons.h"
#include "ButtonLabel.h"
#include "ButtonSlider.h"
#include "EQApplication.h"
#include "EQButton.h"
#include "EQControlRules.h"
#include "EQControlWidgets.h"
#include "EQParamId.h"
#include "EQSet.h"
#include "EQWidget.h"
#include "GroupFrame.h"
#include "MarkButton.h"
#include "PagePlacement.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>

using namespace EQControls;
using PagePlacement::pixels;

// m_signalsLive is declared before m_panel, so it is already initialised (true) when the panel is
// given it.
EQFilterWidget::EQFilterWidget(QWidget *parent)
    : QWidget(parent)
    , m_panel(m_signalsLive)
{
    m_EQFilterFrame = new GroupFrame(this, true);
    m_EQFilterFrame->setObjectName(QStringLiteral("m_EQFilterFrame"));
    m_pBandPassFilterFrame = new GroupFrame(this, true);
    m_pBandPassFilterFrame->setObjectName(QStringLiteral("m_pBandPassFilterFrame"));
    m_pBandPassLabel = new ButtonLabel(QString(), this);
    m_pEQFilterLabel = new ButtonLabel(QString(), this);

    m_pEQSelectLabel = makeLabel(this, Qt::AlignCenter, "WidgetLabel_14");
    m_pFilterTypeLabel = new QLabel(this);
    m_pFrequencyLabel = new QLabel(this);
    m_pQLabel = new QLabel(this);
    m_pGainLabel = makeLabel(this, Qt::AlignCenter, "WidgetLabel");
    m_pHPFLabel = makeLabel(this, Qt::AlignCenter, "WidgetLabel");
    m_pLPFLabel = makeLabel(this, Qt::AlignCenter, "WidgetLabel");
    m_pHzLabel = makeLabel(this, Qt::AlignCenter, nullptr);

    m_pFreqSpinBox = makeFrequencyBox(this);
    m_pQBox = makeQBox(this);
    m_pGainSpinBox = makeGainBox(this);
    m_pHPFBox = makeFrequencyBox(this);
    m_pLPFBox = makeFrequencyBox(this);

    m_pTypeComboBox = new QComboBox(this);
    // The three items start empty and setTexts fills them by index, so retranslate can rename them
    // in place. The combo index is stored directly as band().type, so the order of the items
    // matters.
    for (int i = 0; i < 3; ++i)
        m_pTypeComboBox->addItem(QString());

    m_pHPFSlider = makePassSlider(this, 1);
    m_pLPFSlider = makePassSlider(this, 1);
    m_pGainSlider = makeGainSlider(this, 1);

    m_pEnableButton = new MarkButton(tr("Enable"), this);
    m_pEnableButton->setObjectName(QStringLiteral("bypassButton"));
    m_pDeleteButton = new QPushButton(this);
    m_pDeleteButton->setObjectName(QStringLiteral("TL450PushButton"));
    // The items are added before onTypeChanged is connected, so the index change caused by the
    // first addItem reaches no slot.
    setTexts();

    // Picks the double overload of valueChanged so that one pointer serves all five spin boxes.
    const auto boxChanged = qOverload<double>(&QDoubleSpinBox::valueChanged);
    connect(m_pGainSlider, &QSlider::valueChanged, this, &EQFilterWidget::onGainSliderChanged);
    connect(m_pGainSpinBox, boxChanged, this, &EQFilterWidget::onGainSpinBoxChanged);
    connect(m_pFreqSpinBox, boxChanged, this, &EQFilterWidget::onFreqSpinBoxChanged);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &EQFilterWidget::onDeleteClicked);
    connect(m_pTypeComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &EQFilterWidget::onTypeChanged);
    connect(m_pQBox, boxChanged, this, &EQFilterWidget::onQBoxChanged);
    connect(m_pHPFBox, boxChanged, this, &EQFilterWidget::onHPFBoxChanged);
    connect(m_pLPFBox, boxChanged, this, &EQFilterWidget::onLPFBoxChanged);
    connect(m_pHPFSlider, &QSlider::valueChanged, this, &EQFilterWidget::onHPFSliderChanged);
    connect(m_pLPFSlider, &QSlider::valueChanged, this, &EQFilterWidget::onLPFSliderChanged);
    connect(m_pEnableButton, &QPushButton::clicked, this, &EQFilterWidget::onClickEnableButton);

    // Button i shows the number i + 1 and reports index i to both slots. Only button 0 starts
    // selected.
    for (int i = 0; i < BandButtonCount; ++i) {
        auto *button = new EQButton(QString::number(i + 1), this);
        button->setObjectName(QStringLiteral("m_pEQButton"));
        button->setSelectFlag(i == 0);
        connect(button, &QPushButton::clicked, this, [this, i] { onSelectEQButton(i); });
        connect(button, &EQButton::doubleClick, this, [this, i] { onDblClickEQButton(i); });
        m_pEQButton[i] = button;
    }
    m_panel.setWidgets({m_pGainSpinBox, m_pQBox, m_pFreqSpinBox, m_pGainSlider, m_pHPFSlider,
                        m_pLPFSlider, m_pTypeComboBox, m_pHPFBox, m_pLPFBox, m_pEQButton,
                        m_pEnableButton, m_pEQFilterLabel});
}

EQFilterWidget::~EQFilterWidget() = default;

// Example: a group with 10 PEQ slots and 20-pixel buttons gives 10 × 20 + 140 = 340. With no set
// bound, the result is 140.
int EQFilterWidget::eqAreaWidth() const
{
    const int bands = m_pEQSet ? EQCurve::peqSlots(group()) : 0;
    return bands * m_bandButtonWidth + 140;
}

void EQFilterWidget::refresh()
{
}

QString EQFilterWidget::eqFilterTitle(int n) const
{
    return tr("EQ Filter - %1").arg(n);
}

QString EQFilterWidget::bandPassTitle() const
{
    return tr("Band Pass");
}

// The numbered caption uses the band index plus one, matching the button labels.
void EQFilterWidget::updateEQTitles()
{
    if (!m_pEQSet)
        return;
    m_pBandPassLabel->setText(bandPassTitle());
    m_pEQFilterLabel->setText(eqFilterTitle(bandIndex() + 1));
}

EQGroup &EQFilterWidget::group() const
{
    return m_pEQSet->currentGroup();
}

EQFilter &EQFilterWidget::band() const
{
    return group().filters[size_t(bandIndex())];
}

int EQFilterWidget::bandIndex() const
{
    return EQControlPanel::bandIndex(group());
}

quint32 EQFilterWidget::bandId(quint32 PeqIdRow::*field) const
{
    return EQControlPanel::bandId(getTabType(), *m_pEQSet, field);
}

bool EQFilterWidget::hasHpf() const
{
    return group().hpfFilter() != nullptr;
}

bool EQFilterWidget::hasLpf() const
{
    return group().lpfFilter() != nullptr;
}

// True only when the application exists, this page is its current EQ widget and a preset curve
// widget exists.
bool EQFilterWidget::isShownPage() const
{
    return g_pEQApp && g_pEQApp->currentEQWidget == this && g_pEQApp->presetEQWidget;
}

// Only the shown page triggers the application-wide refresh. Any other page rewrites just its own
// controls.
void EQFilterWidget::refreshSection()
{
    if (isShownPage())
        g_pEQApp->refreshEQ();
    else
        refreshEQControls();
}

// Skipped entirely for a page that is not shown. The gain slider asks for level 1.
void EQFilterWidget::redrawCurve(int level)
{
    if (isShownPage())
        g_pEQApp->presetEQWidget->requestRedraw(level);
}

// Checks first, so the set is not told to select a curve that is already selected.
void EQFilterWidget::selectBand()
{
    const int peq = bandIndex();
    if (group().selectedCurve != peq)
        m_pEQSet->setSelectedCurve(peq);
}

// Binding neither refreshes nor sends anything. The HPF and LPF widgets are hidden here and
// nothing in this class shows them again.
void EQFilterWidget::setEQData(EQSet *set)
{
    m_pEQSet = set;
    m_panel.showBandButtons(group());
    if (!hasHpf()) {
        for (QWidget *w : {static_cast<QWidget *>(m_pHPFBox), static_cast<QWidget *>(m_pHPFSlider),
                           static_cast<QWidget *>(m_pHPFLabel)})
            w->hide();
    }
    if (!hasLpf()) {
        for (QWidget *w : {static_cast<QWidget *>(m_pLPFBox), static_cast<QWidget *>(m_pLPFSlider),
                           static_cast<QWidget *>(m_pLPFLabel)})
            w->hide();
    }
}

// The panel receives the numbered title and the enable state's word, "Enabled" or "Bypassed".
void EQFilterWidget::refreshEQControls()
{
    if (!m_pEQSet)
        return;
    m_panel.refresh(*m_pEQSet, eqFilterTitle(bandIndex() + 1),
                    band().enabled ? tr("Enabled") : tr("Bypassed"));
    m_pBandPassLabel->setText(bandPassTitle());
}

void EQFilterWidget::updateHPFControls()
{
    if (m_pEQSet)
        m_panel.updateHPF(*m_pEQSet);
}

void EQFilterWidget::updateLPFControls()
{
    if (m_pEQSet)
        m_panel.updateLPF(*m_pEQSet);
}

void EQFilterWidget::updateFreqControls()
{
    if (m_pEQSet)
        m_panel.updateFreq(*m_pEQSet);
}

void EQFilterWidget::updateQControls()
{
    if (m_pEQSet)
        m_panel.updateQ(*m_pEQSet);
}

void EQFilterWidget::updateGainControls()
{
    if (m_pEQSet)
        m_panel.updateGain(*m_pEQSet);
}

// The EQ filter caption gets the plain "EQ Filter" here. It only gains its number through
// refreshEQControls or updateEQTitles.
void EQFilterWidget::setTexts()
{
    m_pBandPassLabel->setText(bandPassTitle());
    m_pEQFilterLabel->setText(tr("EQ Filter"));
    m_pEQSelectLabel->setText(tr("EQ Filter Select"));
    m_pFilterTypeLabel->setText(tr("Filter Type"));
    m_pFrequencyLabel->setText(tr("Frequency"));
    m_pQLabel->setText(tr("Q"));
    m_pGainLabel->setText(tr("Gain"));
    m_pHPFLabel->setText(tr("HPF"));
    m_pLPFLabel->setText(tr("LPF"));
    m_pHzLabel->setText(tr("(Hz)"));
    const QString types[] = {tr("Parametic EQ"), tr("Low Shelf EQ"), tr("High Shelf EQ")};
    for (int i = 0; i < 3; ++i)
        m_pTypeComboBox->setItemText(i, types[i]);
    m_pDeleteButton->setText(tr("Delete"));
}

// setTexts resets the caption to its unnumbered form, and refreshEQControls puts the number back
// once a set is bound.
void EQFilterWidget::retranslate()
{
    setTexts();
    refreshEQControls();
}

// The band is selected first so that the curve follows the edit. Then come the model write, the
// send and the refresh, in that order.
void EQFilterWidget::onTypeChanged(int index)
{
    if (!m_signalsLive)
        return;
    selectBand();
    band().type = index;
    EQControlPanel::sendInt(bandId(&PeqIdRow::typeId), index);
    refreshSection();
}

void EQFilterWidget::onQBoxChanged(double q)
{
    if (!m_signalsLive)
        return;
    selectBand();
    band().q = q;
    EQControlPanel::sendFloat(bandId(&PeqIdRow::qId), q);
    refreshSection();
}

// Unlike the other value slots, this one does not select the band, and it sends before it stores.
void EQFilterWidget::onGainSpinBoxChanged(double gain)
{
    if (!m_signalsLive)
        return;
    EQControlPanel::sendFloat(bandId(&PeqIdRow::gainId), gain);
    band().gain = gain;
    refreshSection();
}

// A slider drag avoids the full refresh. It redraws the curve at level 1 and rewrites only the
// gain controls, which also select the band's curve.
void EQFilterWidget::onGainSliderChanged(int n)
{
    if (!m_signalsLive)
        return;
    const float db = sliderToGain(n);
    band().gain = db;
    EQControlPanel::sendFloat(bandId(&PeqIdRow::gainId), db);
    redrawCurve(1);
    updateGainControls();
}

// The band is selected even when hz is out of range and nothing else happens. The value sent is
// the stored substitutedFreq result, not the hz that was typed, while the step size follows hz.
void EQFilterWidget::onFreqSpinBoxChanged(double hz)
{
    if (!m_signalsLive)
        return;
    selectBand();
    if (hz < EQCurve::MinFreq || hz > EQCurve::MaxFreq)
        return;
    EQFilter &f = band();
    f.freq = substitutedFreq(hz);
    m_pFreqSpinBox->setSingleStep(freqStep(hz));
    EQControlPanel::sendFloat(bandId(&PeqIdRow::freqId), f.freq);
    refreshSection();
}

// The flag is toggled, so every call flips it, and it is sent as 1 or 0.
void EQFilterWidget::onClickEnableButton()
{
    if (!m_signalsLive)
        return;
    selectBand();
    EQFilter &f = band();
    f.enabled = !f.enabled;
    EQControlPanel::sendInt(bandId(&PeqIdRow::enableId), f.enabled ? 1 : 0);
    refreshSection();
}

// The identifiers and index are read before deleteBand changes the set, so the two zeros sent
// afterwards go to the band as it was when clicked.
void EQFilterWidget::onDeleteClicked()
{
    if (!m_signalsLive)
        return;
    const quint32 enableId = bandId(&PeqIdRow::enableId);
    const quint32 gainId = bandId(&PeqIdRow::gainId);
    const int peq = bandIndex();
    // Only an enabled band asks for confirmation; a bypassed band is deleted at once.
    if (band().enabled
        && !BoxButtons::confirm(this, tr("Warning"), tr("Do you want to delete the EQ Filter-%1?").arg(peq + 1)))
        return;
    EQControlPanel::deleteBand(*m_pEQSet, peq);
    refreshSection();
    EQControlPanel::sendInt(enableId, 0);
    EQControlPanel::sendInt(gainId, 0);
}

// Does nothing unless the signals are live and this is the shown page. The application then
// selects the curve.
void EQFilterWidget::onSelectEQButton(int n)
{
    if (m_signalsLive && isShownPage())
        g_pEQApp->onEQCurveSelected(n);
}

// The selection step checks only the page and the current curve, not m_signalsLive. The enable
// toggle that follows still returns when the signals are not live.
void EQFilterWidget::onDblClickEQButton(int n)
{
    if (isShownPage() && group().selectedCurve != n)
        g_pEQApp->onEQCurveSelected(n);
    onClickEnableButton();
}

void EQFilterWidget::onHPFBoxChanged(double hz)
{
    passBoxChanged(HighPass, hz);
}

void EQFilterWidget::onLPFBoxChanged(double hz)
{
    passBoxChanged(LowPass, hz);
}

void EQFilterWidget::onHPFSliderChanged(int n)
{
    passSliderChanged(HighPass, n);
}

void EQFilterWidget::onLPFSliderChanged(int n)
{
    passSliderChanged(LowPass, n);
}

bool EQFilterWidget::hasPass(Pass pass) const
{
    return pass == HighPass ? hasHpf() : hasLpf();
}

double EQFilterWidget::corner(Pass pass) const
{
    return pass == HighPass ? m_pEQSet->hpfFrequency() : m_pEQSet->lpfFrequency();
}

// The pass filter's curve is selected even when the corner does not change. The value sent is what
// the set reports after storing, not hz itself.
bool EQFilterWidget::setCorner(Pass pass, double hz, double stored)
{
    m_pEQSet->setSelectedCurve(pass == HighPass ? m_pEQSet->hpfIndex() : m_pEQSet->lpfIndex());
    if (sameCorner(hz, corner(pass)))
        return false;
    if (pass == HighPass)
        m_pEQSet->setHpfFrequency(stored);
    else
        m_pEQSet->setLpfFrequency(stored);
    refreshSection();
    const int tab = getTabType();
    EQControlPanel::sendFloat(pass == HighPass ? getHPFID(tab, m_pEQSet->editMode) : getLPFID(tab, m_pEQSet->editMode),
              corner(pass));
    return true;
}

// A high pass stops at the low pass's value and the low pass at the high pass's: the moved
// control is set to the other's value and the edit goes on with it.
void EQFilterWidget::passBoxChanged(Pass pass, double hz)
{
    // Example: typing 5000 into the HPF box while the LPF box shows 2000 sets the HPF box to 2000
    // and continues with hz = 2000. Without an LPF, the limit is MaxFreq and the range check has
    // already covered it.
    if (!m_signalsLive || !hasPass(pass) || hz < EQCurve::MinFreq || hz > EQCurve::MaxFreq)
        return;
    QDoubleSpinBox *box = pass == HighPass ? m_pHPFBox : m_pLPFBox;
    const Pass other = pass == HighPass ? LowPass : HighPass;
    const double open = pass == HighPass ? EQCurve::MaxFreq : EQCurve::MinFreq;
    const double limit = hasPass(other) ? (pass == HighPass ? m_pLPFBox : m_pHPFBox)->value() : open;
    if (pass == HighPass ? hz > limit : hz < limit) {
        box->setValue(limit);
        hz = limit;
    }
    // The step size is changed only when the corner actually moved.
    if (setCorner(pass, hz, substitutedFreq(hz)))
        box->setSingleStep(freqStep(hz));
}

// The guard makes signalsLive() false, so the valueChanged signal from slider->setValue returns at
// once instead of re-entering. Example: dragging the HPF slider to 80 while the LPF slider sits at
// 60 snaps it back to 60. The slider's frequency is both the value asked for and the value stored,
// with no substitution.
void EQFilterWidget::passSliderChanged(Pass pass, int n)
{
    if (!m_signalsLive || !hasPass(pass))
        return;
    const SignalsLiveGuard hold(m_signalsLive);
    ButtonSlider *slider = pass == HighPass ? m_pHPFSlider : m_pLPFSlider;
    const Pass other = pass == HighPass ? LowPass : HighPass;
    const int open = pass == HighPass ? PassSliderMax : 0;
    const int limit = hasPass(other) ? (pass == HighPass ? m_pLPFSlider : m_pHPFSlider)->value() : open;
    if (pass == HighPass ? n > limit : n < limit) {
        slider->setValue(limit);
        n = limit;
    }
    const double hz = passSliderToFreq(n);
    setCorner(pass, hz, hz);
}

// QWidget::event runs resizeEvent first, so fitSpinBoxes sees the boxes after the page has placed
// them.
bool EQFilterWidget::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Resize)
        PagePlacement::fitSpinBoxes(*this);
    return handled;
}

// Example: width 800, 20-pixel buttons and 10 bands. Buttons step 19 pixels so that neighbouring
// borders overlap. Button 0 sits at x 590 and button 9 at x 761, ending 20 pixels from the right
// edge. The select label starts at 799 − 190 − 124 = 485 and ends 5 pixels before button 0.
void EQFilterWidget::resizeEvent(QResizeEvent *)
{
    if (!m_pEQSet)
        return;
    const int bands = std::min(EQCurve::peqSlots(group()), int(BandButtonCount));
    const int w = m_bandButtonWidth;
    const int h = m_bandButtonHeight;
    for (int i = 0; i < bands; ++i)
        m_pEQButton[i]->setGeometry(width() - 20 - (w - 1) * (bands - i), 10, w, h);
    m_pEQSelectLabel->setGeometry((width() - 1) - (w - 1) * bands - 124, 10, 100, 20);
}

// Each value goes through pixels against the page's width (x, width) or height (y, height), then
// is truncated by int.
void EQFilterWidget::setRelativeGeometry(QWidget *w, double x, double y, double width,
                                         double height)
{
    const int W = this->width();
    const int H = this->height();
    w->setGeometry(int(pixels(x, W)), int(pixels(y, H)), int(pixels(width, W)),
                   int(pixels(height, H)));
}

// The width is converted to pixels before any use, so the centring works on pixels. Any mode other
// than 0 or 1 places nothing.
void EQFilterWidget::setGeometryRelativeTo(QWidget *w, QWidget *reference, int mode, double dx,
                                           double y, double width, double height)
{
    const int W = this->width();
    width = pixels(width, W);
    if (dx > -1.0 && dx < 1.0)
        dx *= W;
    const QRect r = reference->geometry();
    double x;
    // Example, mode 0: a reference at x 100 with width 50, a width of 40 and dx −7 give int(100 +
    // 25 − 20) − 7 = 98. r.width() / 2 is integer division.
    if (mode == 0)
        x = int(r.x() + r.width() / 2 - width / 2) + dx;
    else if (mode == 1)
        x = int(r.x() - width) - dx;
    else
        return;
    setRelativeGeometry(w, x, y, width, height);
}

// The frame must be placed first, because the title's width (frame plus 7) is read from the placed
// frame.
void EQFilterWidget::placeFrame(QWidget *frame, QWidget *title, double x, double width)
{
    setRelativeGeometry(frame, x, 80, width, height() - 90);
    setRelativeGeometry(title, x, 45, frame->width() + 7, 35);
}

void EQFilterWidget::placeSliderColumn(QWidget *slider, double c, QWidget *caption,
                                       double captionWidth, QWidget *box)
{
    // The slider is 50 wide and starts 25 pixels left of c × W, so c is its centre. The caption is
    // optional and the box is not.
    setRelativeGeometry(slider, c * width() - 25, 110, 50, height() - 155);
    if (caption)
        setGeometryRelativeTo(caption, slider, 0, -7, 85, captionWidth, 30);
    setGeometryRelativeTo(box, slider, 0, -7, height() - 40, 0.03 * width() + 32, 20);
}

void EQFilterWidget::placeEQSection(const EQPlacement &p)
{
    const int W = width();
    const int H = height();
    // Each frame sits with its title above it (title y 45, frame y 80).
    placeFrame(m_pBandPassFilterFrame, m_pBandPassLabel, p.bandPassX, p.bandPassWidth);
    placeFrame(m_EQFilterFrame, m_pEQFilterLabel, p.filterX, p.filterWidth);
    placeSliderColumn(m_pHPFSlider, p.hpfCentre, m_pHPFLabel, p.captionWidth, m_pHPFBox);
    placeSliderColumn(m_pLPFSlider, p.lpfCentre, m_pLPFLabel, p.captionWidth, m_pLPFBox);
    placeSliderColumn(m_pGainSlider, p.gainCentre, m_pGainLabel, p.captionWidth, m_pGainSpinBox);
    QWidget *const labels[] = {m_pFilterTypeLabel, m_pFrequencyLabel, m_pQLabel};
    // The captions sit at y 103, 143 and 183, each 17 pixels above its control at 120, 160 and
    // 200.
    for (int i = 0; i < 3; ++i)
        setRelativeGeometry(labels[i], p.controlsX, 103 + 40 * i, 90, 15);
    setRelativeGeometry(m_pTypeComboBox, p.controlsX, 120, 0.088, 20);
    setRelativeGeometry(m_pFreqSpinBox, p.controlsX, 160, 0.088, 20);
    // The Q box's width is in pixels (at least 32), while the type and frequency widths of 0.088
    // are fractions of the page width.
    setRelativeGeometry(m_pQBox, p.controlsX, 200, 0.03 * W + 32, 20);
    setRelativeGeometry(m_pEnableButton, p.controlsX, H - 120, int(0.055 * W), 20);
    setRelativeGeometry(m_pDeleteButton, p.controlsX, H - 90, int(0.055 * W), 20);
    // The "(Hz)" label is positioned from the HPF caption's placed position, so it must come after
    // the HPF column has been placed.
    m_pHzLabel->setGeometry(int(m_pHPFLabel->x() + p.hzOffset * W + p.hzPixels),
                            m_pHPFLabel->y() + 30, 60, 16);
}

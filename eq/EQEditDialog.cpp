/*
 * A standalone EQ editor window: the curve (a MicEQWidget) fills the top, and a picture pane and a
 * control pane share the bottom. An EQControlPanel writes the band and pass-filter controls from
 * the model. The edit handlers change the current group of m_pEQSet, send the value to the device,
 * redraw the curve and re-read the affected controls. Each returns at once while m_pEQSet is null
 * or m_signalsLive is off. All placement is done by hand in resizeEvent and layOutControlPane.
 */
#include "EQEditDialog.h"

#include "BoxButtons.h"
#include "ButtonLabel.h"
#include "ButtonSlider.h"
#include "EQButton.h"
#include "EQControlRules.h"
#include "EQControlWidgets.h"
#include "EnterButton.h"
#include "EQParamId.h"
#include "EQSet.h"
#include "GroupFrame.h"
#include "MarkButton.h"
#include "MicEQWidget.h"
#include "PagePlacement.h"
#include "PaneFrame.h"
#include "SeparatorLine.h"
#include "SignalsLiveGuard.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

using namespace EQControls;
using PagePlacement::pixels;

namespace {

constexpr Qt::Alignment kPlain = Qt::AlignLeft | Qt::AlignVCenter;
// Pixels the band-pass frame needs beyond its share of the pane for its two frequency boxes.
constexpr int kBandPassExtra = 12;

QPushButton *pushButton(QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("TL450PushButton"));
    return button;
}

} // namespace

EQEditDialog::EQEditDialog()
    : QDialog(nullptr)
    , m_panel(m_signalsLive)
    , m_background(QStringLiteral(":Background.png"))
{
    m_pPicturePane = new PaneFrame(this);
    m_pControlPane = new PaneFrame(this);
    m_pEQWidget = new MicEQWidget(this);

    m_EQFilterFrame = new GroupFrame(m_pControlPane, true);
    m_EQFilterFrame->setObjectName(QStringLiteral("m_EQFilterFrame"));
    m_pBandPassFilterFrame = new GroupFrame(m_pControlPane, true);
    m_pBandPassFilterFrame->setObjectName(QStringLiteral("m_pBandPassFilterFrame"));
    m_pPresetFrame = new GroupFrame(m_pControlPane, true);
    m_pFileFrame = new GroupFrame(m_pControlPane, true);
    m_pLineFrame = new SeparatorLine(Qt::Horizontal, m_pControlPane);
    m_pLineFrame->setObjectName(QStringLiteral("m_pLineFrame"));
    m_pTypeSettingTitle = new ButtonLabel(QString(), m_pControlPane);
    m_pBandPassTitle = new ButtonLabel(QString(), m_pControlPane);
    m_pEQFilterTitle = new ButtonLabel(QString(), m_pControlPane);
    m_pFilterSelectLabel = makeLabel(m_pControlPane, Qt::AlignRight | Qt::AlignVCenter, "WidgetLabel_14");

    m_pFilterTypeLabel = makeLabel(m_EQFilterFrame, kPlain, nullptr);
    m_pFrequencyLabel = makeLabel(m_EQFilterFrame, kPlain, nullptr);
    m_pQLabel = makeLabel(m_EQFilterFrame, kPlain, nullptr);
    m_pGainLabel = makeLabel(m_EQFilterFrame, Qt::AlignCenter, "WidgetLabel");
    m_pHPFLabel = makeLabel(m_pBandPassFilterFrame, Qt::AlignCenter, "WidgetLabel");
    m_pLPFLabel = makeLabel(m_pBandPassFilterFrame, Qt::AlignCenter, "WidgetLabel");
    m_pHzLabel = makeLabel(m_pBandPassFilterFrame, Qt::AlignCenter, nullptr);
    m_pCurrentPresetLabel = makeLabel(m_pPresetFrame, kPlain, nullptr);
    m_pPresetNameLabel = makeLabel(m_pPresetFrame, kPlain, "m_pPresetNameLabel");
    m_pPresetNameLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Type names come from files and the device: never rich text.
    m_pPresetNameLabel->setTextFormat(Qt::PlainText);

    m_pFreqBox = makeFrequencyBox(m_EQFilterFrame);
    m_pQBox = makeQBox(m_EQFilterFrame);
    m_pGainBox = makeGainBox(m_EQFilterFrame);
    m_pHPFBox = makeFrequencyBox(m_pBandPassFilterFrame);
    m_pLPFBox = makeFrequencyBox(m_pBandPassFilterFrame);
    m_pTypeCombo = new QComboBox(m_EQFilterFrame);
    // Three empty items whose texts setTexts fills in. Item i stands for filter type i, since
    // onTypeChanged stores the index as the type and refresh selects the item by the type.
    for (int i = 0; i < 3; ++i)
        m_pTypeCombo->addItem(QString());

    // A page step is 10 positions: 0.375 decades on a pass slider, 1 dB on the gain slider.
    m_pHPFSlider = makePassSlider(m_pBandPassFilterFrame, 10);
    m_pLPFSlider = makePassSlider(m_pBandPassFilterFrame, 10);
    m_pGainSlider = makeGainSlider(m_EQFilterFrame, 10);

    m_pEnableButton = new MarkButton(QString(), m_EQFilterFrame);
    m_pEnableButton->setObjectName(QStringLiteral("bypassButton"));
    m_pDeleteButton = pushButton(m_EQFilterFrame);
    m_pRecallButton = pushButton(m_pPresetFrame);
    m_pStoreButton = pushButton(m_pPresetFrame);
    m_pOpenButton = pushButton(m_pFileFrame);
    m_pSaveButton = pushButton(m_pFileFrame);
    setTexts();
    // Until the first retranslate.
    m_pBandPassTitle->setText(tr("Band Pass Filter"));
    connect(m_pEnableButton, &QPushButton::clicked, this, &EQEditDialog::onClickEnableButton);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &EQEditDialog::onDeleteClicked);

    m_signalsLive = true;
    for (int i = 0; i < BandButtonCount; ++i) {
        auto *button = new EQButton(QString::number(i + 1), m_pControlPane);
        button->setObjectName(QStringLiteral("m_pEQButton"));
        // Button 1 starts selected before any group is known; showBandButtons and refresh later
        // set the flags from the model.
        button->setSelectFlag(i == 0);
        // The lambdas capture the index, so button i + 1 selects and toggles band i.
        connect(button, &QPushButton::clicked, this, [this, i] { onSelectEQButton(i); });
        connect(button, &EQButton::doubleClick, this, [this, i] { onDblClickEQButton(i); });
        m_pEQButtons[i] = button;
    }

    setObjectName(QStringLiteral("EQEditDialog"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(800, 700);

    // The double overload of valueChanged. The value boxes have keyboard tracking off, so it fires
    // for a committed value or a step, not for each typed character.
    const auto boxChanged = qOverload<double>(&QDoubleSpinBox::valueChanged);
    connect(m_pGainSlider, &QSlider::valueChanged, this, &EQEditDialog::onGainSliderChanged);
    connect(m_pTypeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &EQEditDialog::onTypeChanged);
    connect(m_pFreqBox, boxChanged, this, &EQEditDialog::onFreqSpinBoxChanged);
    connect(m_pQBox, boxChanged, this, &EQEditDialog::onQBoxChanged);
    connect(m_pGainBox, boxChanged, this, &EQEditDialog::onGainSpinBoxChanged);
    connect(m_pHPFSlider, &QSlider::valueChanged, this, &EQEditDialog::onHPFSliderChanged);
    connect(m_pHPFBox, boxChanged, this, &EQEditDialog::onHPFBoxChanged);
    connect(m_pLPFSlider, &QSlider::valueChanged, this, &EQEditDialog::onLPFSliderChanged);
    connect(m_pLPFBox, boxChanged, this, &EQEditDialog::onLPFBoxChanged);

    // The initializer order follows the fields of EQControlPanel::Widgets; two pointers of the
    // same type placed in the wrong order would swap their roles and still compile.
    m_panel.setWidgets({m_pGainBox, m_pQBox, m_pFreqBox, m_pGainSlider, m_pHPFSlider, m_pLPFSlider,
                        m_pTypeCombo, m_pHPFBox, m_pLPFBox, m_pEQButtons, m_pEnableButton,
                        m_pEQFilterTitle});
    // Enter commits the focused box and presses nothing: every button here opens a window or
    // changes the EQ.
    setEnterButton(*this, nullptr);
}

EQEditDialog::~EQEditDialog() = default;

void EQEditDialog::setRelativeGeometry(QWidget *w, QWidget *reference, double x, double y,
                                       double width, double height)
{
    // x and width are scaled against the reference's width, and y and height against its height,
    // each through pixels().
    const int W = reference->width();
    const int H = reference->height();
    w->setGeometry(int(pixels(x, W)), int(pixels(y, H)), int(pixels(width, W)),
                   int(pixels(height, H)));
}

EQGroup &EQEditDialog::group() const
{
    // m_pEQSet must be non-null here; the handlers check it before calling.
    return m_pEQSet->currentGroup();
}

int EQEditDialog::bandIndex() const
{
    return EQControlPanel::bandIndex(group());
}

EQFilter &EQEditDialog::band() const
{
    return group().filters[size_t(bandIndex())];
}

quint32 EQEditDialog::bandId(quint32 PeqIdRow::*field) const
{
    return EQControlPanel::bandId(getTabType(), *m_pEQSet, field);
}

quint32 EQEditDialog::hpfId() const
{
    // The pass filters' identifiers depend only on the tab and the edit mode, not on the edited
    // band.
    return getHPFID(getTabType(), m_pEQSet->editMode);
}

quint32 EQEditDialog::lpfId() const
{
    return getLPFID(getTabType(), m_pEQSet->editMode);
}

void EQEditDialog::redrawCurve(int level)
{
    m_pEQWidget->requestRedraw(level);
}

void EQEditDialog::updateBandButtons()
{
    if (!m_pEQSet)
        return;
    m_pEQWidget->showLinkButtons(false);
    m_panel.showBandButtons(group());
    // The band count moves the button row, its label and the separator line, so the pane is laid
    // out again.
    layOutControlPane();
}

void EQEditDialog::refreshEQControls()
{
    if (m_pEQSet)
        m_panel.refresh(*m_pEQSet, tr("EQ Filter - %1").arg(bandIndex() + 1),
                        band().enabled ? tr("Enabled") : tr("Bypassed"));
}

void EQEditDialog::refreshEQ()
{
    if (!m_pEQSet)
        return;
    refreshEQControls();
    redrawCurve(1);
}

void EQEditDialog::selectFilter(int index)
{
    // Choosing the curve that is already selected does nothing, not even a refresh.
    if (!m_pEQSet || index == group().selectedCurve)
        return;
    m_pEQSet->setSelectedCurve(index);
    // A slot past the parametric bands, such as a pass filter's, changes only the selected curve;
    // the edited band stays the same.
    if (EQCurve::isBandSlot(group(), index))
        m_pEQSet->setCurrentPeq(index);
    refreshEQ();
}

void EQEditDialog::updateHPFControls()
{
    if (m_pEQSet)
        m_panel.updateHPF(*m_pEQSet);
}

void EQEditDialog::updateLPFControls()
{
    if (m_pEQSet)
        m_panel.updateLPF(*m_pEQSet);
}

void EQEditDialog::updateFreqControls()
{
    if (m_pEQSet)
        m_panel.updateFreq(*m_pEQSet);
}

void EQEditDialog::updateQControls()
{
    if (m_pEQSet)
        m_panel.updateQ(*m_pEQSet);
}

void EQEditDialog::updateGainControls()
{
    if (m_pEQSet)
        m_panel.updateGain(*m_pEQSet);
}

void EQEditDialog::retranslate()
{
    setTexts();
    m_pBandPassTitle->setText(tr("Band Pass"));
    // When a set is shown, replaces the "EQ Filter" and "Enable" texts that setTexts just wrote
    // with the band number and its enabled or bypassed state.
    refreshEQControls();
    m_pEQWidget->retranslate();
}

void EQEditDialog::setTexts()
{
    m_pEQFilterTitle->setText(tr("EQ Filter"));
    m_pFilterSelectLabel->setText(tr("EQ Filter Select"));
    m_pFilterTypeLabel->setText(tr("Filter Type"));
    m_pFrequencyLabel->setText(tr("Frequency"));
    m_pQLabel->setText(tr("Q"));
    m_pGainLabel->setText(tr("Gain"));
    m_pHPFLabel->setText(tr("HPF"));
    m_pLPFLabel->setText(tr("LPF"));
    m_pHzLabel->setText(tr("(Hz)"));
    m_pCurrentPresetLabel->setText(tr("Current Preset:"));
    m_pPresetNameLabel->setText(tr("Default Flat"));
    const QString types[] = {tr("Parametic EQ"), tr("Low Shelf EQ"), tr("High Shelf EQ")};
    for (int i = 0; i < 3; ++i)
        m_pTypeCombo->setItemText(i, types[i]);
    m_pDeleteButton->setText(tr("Delete"));
    m_pRecallButton->setText(tr("Recall"));
    m_pStoreButton->setText(tr("Store"));
    m_pOpenButton->setText(tr("Open From..."));
    m_pSaveButton->setText(tr("Save As..."));
    m_pEnableButton->setText(tr("Enable"));
}

void EQEditDialog::onSelectEQButton(int n)
{
    selectFilter(n);
}

void EQEditDialog::onDblClickEQButton(int n)
{
    if (!m_pEQSet)
        return;
    // A double click on another band selects it first, so the toggle below acts on the band that
    // was clicked.
    if (n != group().selectedCurve)
        selectFilter(n);
    onClickEnableButton();
}

void EQEditDialog::onTypeChanged(int index)
{
    if (!m_signalsLive || !m_pEQSet)
        return;
    band().type = index;
    EQControlPanel::sendInt(bandId(&PeqIdRow::typeId), index);
    // A full refresh follows because the type decides whether the Q box is enabled.
    refreshEQ();
}

void EQEditDialog::onFreqSpinBoxChanged(double hz)
{
    // Values outside 20 to 20000 Hz are dropped, not clamped.
    if (!m_signalsLive || !m_pEQSet || hz < EQCurve::MinFreq || hz > EQCurve::MaxFreq)
        return;
    EQFilter &f = band();
    // A committed 200.1 is stored and sent as 201 Hz.
    f.freq = substitutedFreq(hz);
    // The step follows the value as committed, before substitution: 150 Hz gives 0.1, 200.1 Hz
    // gives 1 and 5000 Hz gives 10.
    m_pFreqBox->setSingleStep(freqStep(hz));
    EQControlPanel::sendFloat(bandId(&PeqIdRow::freqId), f.freq);
    redrawCurve(2);
    // Writes the stored value back under the panel's guard, so the box shows 201.0 without this
    // handler running again.
    updateFreqControls();
}

void EQEditDialog::onQBoxChanged(double q)
{
    if (!m_signalsLive || !m_pEQSet)
        return;
    band().q = q;
    EQControlPanel::sendFloat(bandId(&PeqIdRow::qId), q);
    // No controls are refreshed, so the Q box keeps the single step set at the last refresh.
    redrawCurve(2);
}

void EQEditDialog::onGainSpinBoxChanged(double db)
{
    if (!m_signalsLive || !m_pEQSet)
        return;
    band().gain = db;
    EQControlPanel::sendFloat(bandId(&PeqIdRow::gainId), db);
    // refreshEQ also moves the gain slider and repaints the band buttons for the new gain.
    refreshEQ();
}

void EQEditDialog::onGainSliderChanged(int n)
{
    if (!m_signalsLive || !m_pEQSet)
        return;
    // The slider counts tenths of a dB: position 35 is 3.5 dB and -180 is -18 dB.
    const float db = sliderToGain(n);
    band().gain = db;
    EQControlPanel::sendFloat(bandId(&PeqIdRow::gainId), db);
    redrawCurve(2);
    // Only the gain box and slider are rewritten; updateGain also makes the edited band the
    // selected curve.
    updateGainControls();
}

void EQEditDialog::onClickEnableButton()
{
    if (!m_signalsLive || !m_pEQSet)
        return;
    // The toggled band becomes the selected curve before its flag flips.
    m_pEQSet->setSelectedCurve(bandIndex());
    EQFilter &f = band();
    f.enabled = !f.enabled;
    EQControlPanel::sendInt(bandId(&PeqIdRow::enableId), f.enabled ? 1 : 0);
    refreshEQ();
}

void EQEditDialog::onDeleteClicked()
{
    if (!m_signalsLive || !m_pEQSet)
        return;
    const int peq = bandIndex();
    // A bypassed band is deleted without asking; an enabled one is deleted only after the user
    // confirms.
    if (band().enabled
        && !BoxButtons::confirm(this, tr("Warning"), tr("Do you want to delete the EQ Filter-%1?").arg(peq + 1)))
        return;
    // Both identifiers are read before deleteBand because it moves currentPeq to another band;
    // read afterwards, they would name that band's row.
    const quint32 enableId = bandId(&PeqIdRow::enableId);
    const quint32 gainId = bandId(&PeqIdRow::gainId);
    EQControlPanel::deleteBand(*m_pEQSet, peq);
    // The device gets bypass and zero gain, the same state deleteBand wrote to the model.
    EQControlPanel::sendInt(enableId, 0);
    EQControlPanel::sendFloat(gainId, 0.0);
    refreshEQ();
}

void EQEditDialog::onHPFSliderChanged(int n)
{
    if (!m_signalsLive || !m_pEQSet || !group().hpfFilter())
        return;
    // The HPF slider may not pass the LPF slider's position; with no low-pass filter its limit is
    // the top of the scale, 80.
    const int bound = group().lpfFilter() ? m_pLPFSlider->value() : PassSliderMax;
    if (n > bound) {
        // The corrective setValue runs under the guard, so this handler does not run again for it.
        SignalsLiveGuard hold(m_signalsLive);
        m_pHPFSlider->setValue(bound);
        n = bound;
    }
    // The high-pass filter becomes the selected curve even when the move then turns out to be no
    // change.
    m_pEQSet->setSelectedCurve(m_pEQSet->hpfIndex());
    const double hz = passSliderToFreq(n);
    // A move that lands on the stored corner, such as the same position again, sends and redraws
    // nothing.
    if (sameCorner(hz, m_pEQSet->hpfFrequency()))
        return;
    m_pEQSet->setHpfFrequency(hz);
    redrawCurve(2);
    updateHPFControls();
    EQControlPanel::sendFloat(hpfId(), m_pEQSet->hpfFrequency());
}

void EQEditDialog::onLPFSliderChanged(int n)
{
    if (!m_signalsLive || !m_pEQSet || !group().lpfFilter())
        return;
    // The same rule as for the HPF slider: the LPF slider may not go below the HPF slider, or
    // below 0 when there is no high-pass filter.
    const int bound = group().hpfFilter() ? m_pHPFSlider->value() : 0;
    if (n < bound) {
        SignalsLiveGuard hold(m_signalsLive);
        m_pLPFSlider->setValue(bound);
        n = bound;
    }
    m_pEQSet->setSelectedCurve(m_pEQSet->lpfIndex());
    const double hz = passSliderToFreq(n);
    if (sameCorner(hz, m_pEQSet->lpfFrequency()))
        return;
    m_pEQSet->setLpfFrequency(hz);
    redrawCurve(2);
    updateLPFControls();
    EQControlPanel::sendFloat(lpfId(), m_pEQSet->lpfFrequency());
}

void EQEditDialog::onHPFBoxChanged(double hz)
{
    if (!m_signalsLive || !m_pEQSet || !group().hpfFilter() || hz < EQCurve::MinFreq
        || hz > EQCurve::MaxFreq)
        return;
    // The typed corner is capped at the LPF frequency: with the LPF at 1000 Hz, a typed 1500 Hz
    // becomes 1000 Hz.
    hz = std::min(hz, m_pEQSet->lpfFrequency());
    m_pEQSet->setHpfFrequency(substitutedFreq(hz));
    m_pHPFBox->setSingleStep(freqStep(hz));
    redrawCurve(2);
    updateHPFControls();
    EQControlPanel::sendFloat(hpfId(), m_pEQSet->hpfFrequency());
}

void EQEditDialog::onLPFBoxChanged(double hz)
{
    if (!m_signalsLive || !m_pEQSet || !group().lpfFilter() || hz < EQCurve::MinFreq
        || hz > EQCurve::MaxFreq)
        return;
    // Raised to the HPF frequency, so the low-pass corner set here is not below the high-pass one.
    hz = std::max(hz, m_pEQSet->hpfFrequency());
    m_pEQSet->setLpfFrequency(substitutedFreq(hz));
    m_pLPFBox->setSingleStep(freqStep(hz));
    redrawCurve(2);
    updateLPFControls();
    EQControlPanel::sendFloat(lpfId(), m_pEQSet->lpfFrequency());
}

void EQEditDialog::paintEvent(QPaintEvent *)
{
    const QPixmap &background = m_background.stretched(devicePixelRatioF(), size());
    if (background.isNull())
        return;
    QPainter painter(this);
    drawDevicePixels(painter, QPointF(), background);
}

void EQEditDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    const int W = width();
    const int H = height();
    // At the initial 800 x 700 the curve is 790 x 315 at (5, 5), the picture pane 255 x 370 at (5,
    // 325) and the control pane 530 x 370 at (265, 325).
    m_pEQWidget->setGeometry(5, 5, W - 10, H - 385);
    m_pPicturePane->setGeometry(5, H - 375, W - 545, 370);
    m_pControlPane->setGeometry(W - 535, H - 375, 530, 370);
    // The control pane's children depend on its new width, so they are placed after it.
    layOutControlPane();
}

void EQEditDialog::layOutControlPane()
{
    QWidget *pane = m_pControlPane;
    const int P = pane->width();
    // The band-pass frame is wider by the room its two boxes keep around them; the EQ filter
    // column moves right by as much.
    setRelativeGeometry(m_pBandPassFilterFrame, pane, 0.325, 85, 0.3 * P + kBandPassExtra, 275);
    setRelativeGeometry(m_EQFilterFrame, pane, 0.65 * P + kBandPassExtra, 85, 0.3, 275);
    setRelativeGeometry(m_pPresetFrame, pane, 0.05, 85, 0.25, 160);
    setRelativeGeometry(m_pFileFrame, pane, 0.05, 255, 0.25, 105);
    setRelativeGeometry(m_pTypeSettingTitle, pane, 0.05, 45, 0.25 * P + 8, 35);
    setRelativeGeometry(m_pBandPassTitle, pane, 0.325, 45, 0.3 * P + kBandPassExtra + 8, 35);
    setRelativeGeometry(m_pEQFilterTitle, pane, 0.65 * P + kBandPassExtra, 45, 0.3 * P + 8, 35);

    // With no set, n is 0: no button is placed and the line runs to 31 px from the pane's right
    // edge.
    const int n = m_pEQSet ? std::min(EQCurve::peqSlots(group()), int(BandButtonCount)) : 0;
    const int bw = m_buttonWidth;
    const int bh = m_buttonHeight;
    for (int i = 0; i < n; ++i)
        m_pEQButtons[i]->setGeometry(P - 1 - (n - i) * (bw - 1) - 19, 15, bw, bh);
    // The 150 px label ends 10 px before button 0.
    m_pFilterSelectLabel->setGeometry(P - 1 - n * (bw - 1) - 179, 13, 150, bh);
    const int lineLeft = int(0.05 * P);
    // The line ends 11 px before button 0; the + 1 counts both end pixels.
    const int lineRight = P - 1 - n * (bw - 1) - 30;
    m_pLineFrame->setGeometry(lineLeft, bh + 14, lineRight - lineLeft + 1, 1);

    m_pFilterTypeLabel->setGeometry(10, 20, 60, 20);
    m_pTypeCombo->setGeometry(10, 40, 90, 20);
    m_pFrequencyLabel->setGeometry(10, 60, 60, 20);
    m_pFreqBox->setGeometry(10, 80, 90, 20);
    m_pQLabel->setGeometry(10, 100, 60, 20);
    m_pQBox->setGeometry(10, 120, 60, 20);
    m_pEnableButton->setGeometry(10, 170, 60, 20);
    m_pDeleteButton->setGeometry(10, 200, 60, 20);
    m_pGainLabel->setGeometry(87, 11, 60, 20);
    m_pGainSlider->setGeometry(100, 29, 50, 216);
    m_pGainBox->setGeometry(85, 248, 60, 20);

    // The LPF column stands 8 px right of the HPF one's 70 px pitch so that "(Hz)" clears its
    // handle; the columns stand in the middle of the widened frame.
    const int c = kBandPassExtra / 2;
    m_pHPFLabel->setGeometry(c + 13, 11, 60, 20);
    m_pLPFLabel->setGeometry(c + 91, 11, 60, 20);
    m_pHzLabel->setGeometry(c + 61, 32, 60, 20);
    m_pHPFSlider->setGeometry(c + 25, 29, 50, 216);
    m_pLPFSlider->setGeometry(c + 103, 29, 50, 216);
    m_pHPFBox->setGeometry(c + 13, 248, 60, 20);
    m_pLPFBox->setGeometry(c + 93, 248, 60, 20);
    PagePlacement::fitSpinBoxes(*m_pBandPassFilterFrame);
    PagePlacement::fitSpinBoxes(*m_EQFilterFrame);

    // The preset and file frames have the same width, so one centred 90 px column serves both.
    const int x = (m_pPresetFrame->width() - 90) / 2;
    m_pCurrentPresetLabel->setGeometry(x, 20, 90, 20);
    m_pPresetNameLabel->setGeometry(x, 40, 90, 20);
    m_pRecallButton->setGeometry(x, 75, 90, 25);
    m_pStoreButton->setGeometry(x, 115, 90, 25);
    // These two sit in the file frame, so their y values count from its top.
    m_pOpenButton->setGeometry(x, 20, 90, 25);
    m_pSaveButton->setGeometry(x, 60, 90, 25);
}

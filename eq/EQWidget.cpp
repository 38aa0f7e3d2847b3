/*
 * Draws and edits an EQ curve through cached layers. paintEvent rebuilds the curve points, the
 * grid layer and the curve layer according to the level requestRedraw recorded, or rebuilds all of
 * them when the widget no longer fits the grid layer. It then copies the curve layer and draws the
 * pulsing marker. A 200 ms timer applies pending control updates and pulses the marker. The button
 * strip's captions, positions and flags follow the tab type and the set's edit mode.
 */
#include "EQWidget.h"

#include "EQCurveLimits.h"
#include "EQSet.h"
#include "EnableButton.h"
#include "MarkButton.h"
#include "ScreenPicture.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <cmath>

using namespace EQCurve;

namespace {

constexpr int kAnimationMs = 200;
constexpr int kMinMarkerRadius = 2;
constexpr int kMaxMarkerRadius = 8;
constexpr int kStripTop = 3;
constexpr int kStripHeight = 25;
constexpr int kMicTab = 1;

// Far outside any plot, yet safe for the painter and int arithmetic.
constexpr double kMinMappedFreq = 1e-3;
constexpr double kMaxMappedFreq = 1e9;
constexpr double kMappedGain = 1e4;

const double kLogMin = std::log(MinFreq);
const double kLogSpan = std::log(MaxFreq) - std::log(MinFreq);

// Row of a gain on a plot of ph rows whose top row is top.
int rowOf(double db, int top, int ph)
{
    // +MaxGain maps to row top and -MaxGain to top + ph; for example, ph = 200 and 0 dB give row
    // top + 100. The clamp keeps far-off gains within int range.
    const double g = bounded(db, -kMappedGain, kMappedGain);
    return roundHalfUp(top + ph * 0.5 - ph * g / (2 * MaxGain));
}

} // namespace

EQWidget::EQWidget(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);

    m_pBypassButton = new MarkButton(tr("EQ Enabled"), this);
    m_pBypassButton->setObjectName(QStringLiteral("bypassButton"));
    m_pBypassButton->setFont(QFont(QStringLiteral("Tahoma"), 12));
    m_pBypassButton->setMarkFlag(true);
    m_pDeleteAllButton = new QPushButton(tr("Delete All"), this);
    m_pDeleteAllButton->setObjectName(QStringLiteral("TL450PushButton"));
    m_pLinkButton = new EnableButton(tr("L/R EQ Link"), this);
    m_pLinkButton->setEnableFlag(true);
    m_pLButton = new EnableButton(tr("L CH"), this);
    m_pLButton->setEnableFlag(false);
    m_pRButton = new EnableButton(tr("R CH"), this);
    m_pRButton->setEnableFlag(false);
    connect(m_pBypassButton, &QPushButton::clicked, this, &EQWidget::onBypassClicked);
    connect(m_pDeleteAllButton, &QPushButton::clicked, this, &EQWidget::onDeleteAllClicked);
    connect(m_pLinkButton, &QPushButton::clicked, this, &EQWidget::onClickLinkButton);
    connect(m_pLButton, &QPushButton::clicked, this, &EQWidget::onClickLButton);
    connect(m_pRButton, &QPushButton::clicked, this, &EQWidget::onClickRButton);

    m_pAnimationTimer = new QTimer(this);
    m_pAnimationTimer->setInterval(kAnimationMs);
    connect(m_pAnimationTimer, &QTimer::timeout, this, &EQWidget::onAnimationTimer);
    m_pAnimationTimer->start();

    setObjectName(QStringLiteral("EQWidget"));
    createContextMenuActions();
}

EQWidget::~EQWidget() = default;

void EQWidget::setBackgroundColor(const QColor &colour)
{
    m_backgroundColor = colour;
    requestRedraw(1);
}

void EQWidget::requestRedraw(int level)
{
    // Lower non-zero levels redraw more and 0 means nothing is pending, so the fuller redraw wins.
    // A pending 2 with a request for 3 stays 2, while a request for 1 makes it 1.
    if (m_redrawLevel == 0 || m_redrawLevel > level)
        m_redrawLevel = level;
    update();
}

int EQWidget::plotWidth() const
{
    return width() - m_leftMargin - m_rightMargin;
}

int EQWidget::plotHeight() const
{
    return height() - m_topMargin - m_bottomMargin;
}

bool EQWidget::plotUsable() const
{
    return width() >= m_leftMargin + m_rightMargin + 50
        && height() >= m_topMargin + m_bottomMargin + 20;
}

int EQWidget::freqToX(double hz) const
{
    // The clamp keeps the logarithm finite for zero or negative input.
    const double f = bounded(hz, kMinMappedFreq, kMaxMappedFreq);
    return roundHalfUp(m_leftMargin + (std::log(f) - kLogMin) * plotWidth() / kLogSpan);
}

double EQWidget::xToFreq(int x) const
{
    const int pw = plotWidth();
    if (pw <= 0)
        return MinFreq;
    return std::exp(kLogMin + double(x - m_leftMargin) * kLogSpan / pw);
}

int EQWidget::gainToY(double db) const
{
    return rowOf(db, m_topMargin, plotHeight());
}

void EQWidget::pointRows(const double *db, int *rows) const
{
    const int top = m_topMargin;
    const int ph = plotHeight();
    for (int k = 0; k < m_pointCount; ++k)
        rows[k] = rowOf(db[k], top, ph);
}

double EQWidget::yToGain(int y) const
{
    const int ph = plotHeight();
    if (ph <= 0)
        return 0.0;
    return 2 * MaxGain * (m_topMargin + ph / 2 - y) / ph;
}

int EQWidget::pointX(int k) const
{
    if (m_pointCount < 2 || m_columnCount == m_pointCount)
        return m_x20 + k;
    // More columns than points: the points spread evenly over the plot.
    const qint64 spans = m_pointCount - 1;
    // k (columns - 1) / (points - 1) is rounded half up in 64-bit arithmetic, which puts point 0
    // on m_x20 and the last point on the last column. Example: with 5000 columns and 4000 points,
    // point 1 falls at 1.25, which becomes column m_x20 + 1.
    return m_x20 + int((qint64(k) * (m_columnCount - 1) * 2 + spans) / (2 * spans));
}

void EQWidget::buildFrequencyPoints()
{
    m_x20 = freqToX(MinFreq);
    // An unusable plot gets no columns and so no points. When there are more than MaxPoints
    // columns, pointX spreads the points across them.
    m_columnCount = plotUsable() ? freqToX(MaxFreq) - m_x20 + 1 : 0;
    m_pointCount = std::min(m_columnCount, int(MaxPoints));
    // Frequencies are read back from the points' columns, so each curve point sits exactly on a
    // pixel column.
    for (int k = 0; k < m_pointCount; ++k)
        m_freqs[size_t(k)] = xToFreq(pointX(k));
    m_columnResponses.setFrequencies(m_freqs.data(), m_pointCount);
}

void EQWidget::paintEvent(QPaintEvent *)
{
    // A grid layer that no longer fits the widget forces the points, grid and curves to be
    // rebuilt, whatever level was requested.
    const bool stale = !fitsWidget(m_gridPixmap);
    if (stale)
        buildFrequencyPoints();
    if (stale || m_redrawLevel <= 1)
        drawGrid();
    if (stale || m_redrawLevel <= 2)
        drawCurves();
    QPainter painter(this);
    // At level 3 the curve layer is reused unchanged, and only the marker is drawn fresh.
    drawDevicePixels(painter, QPointF(), m_curvePixmap);
    drawMarker(painter);
    m_redrawLevel = 0;
}

void EQWidget::resizeEvent(QResizeEvent *)
{
    buildFrequencyPoints();
    layOutButtonStrip();
}

void EQWidget::layOutButtonStrip()
{
    const int l = m_leftMargin;
    const int right = width() - 1 - m_rightMargin;
    // On the microphone tab, m = 1 shifts the link and channel buttons left and widens each by 60
    // pixels for the longer captions. In both layouts the R button ends on column right.
    const int m = getTabType() == kMicTab ? 1 : 0;
    m_pBypassButton->setGeometry(l, kStripTop, 75, kStripHeight);
    m_pDeleteAllButton->setGeometry(l + 90, kStripTop, 75, kStripHeight);
    m_pLinkButton->setGeometry(right - 324 - 180 * m, kStripTop, 145 + 60 * m, kStripHeight);
    m_pLButton->setGeometry(right - 164 - 120 * m, kStripTop, 75 + 60 * m, kStripHeight);
    m_pRButton->setGeometry(right - 74 - 60 * m, kStripTop, 75 + 60 * m, kStripHeight);
}

void EQWidget::onAnimationTimer()
{
    EQSet *set = eqSet();
    const bool hasHpf = set && set->currentGroup().hpfFilter();
    const bool hasLpf = set && set->currentGroup().lpfFilter();
    // Flags set elsewhere are applied here, so many changes within one tick cost one control
    // update each. The HPF and LPF flags are cleared even when the slot is missing.
    if (m_hpfChanged) {
        m_hpfChanged = false;
        if (hasHpf)
            updateHPFControls();
    }
    if (m_lpfChanged) {
        m_lpfChanged = false;
        if (hasLpf)
            updateLPFControls();
    }
    if (m_qChanged) {
        m_qChanged = false;
        updateQControls();
    }
    if (m_freqChanged) {
        m_freqChanged = false;
        updateFreqControls();
    }
    if (m_gainChanged) {
        m_gainChanged = false;
        updateGainControls();
    }

    // The radius steps from 2 to 8 and then wraps to 2, one step per tick.
    m_markerRadius = m_markerRadius >= kMaxMarkerRadius ? kMinMarkerRadius : m_markerRadius + 1;

    QPoint at;
    if (!isVisible() || !markerPoint(&at))
        return;
    // A marker-only repaint is scheduled only when no redraw is pending and it is not the case
    // that m_dragging is 1 with m_dragMode 0. The 18 x 18 area reaches 9 pixels on each side of
    // the marker, past its largest radius of 8.
    if (m_redrawLevel == 0 && !(m_dragging == 1 && m_dragMode == 0)) {
        m_redrawLevel = 3;
        update(at.x() - 9, at.y() - 9, 18, 18);
    }
}

void EQWidget::setLinkCaptions()
{
    if (getTabType() == kMicTab) {
        m_pLinkButton->setText(tr("CH A/B Link (MIC 1, 2, 3, 4)"));
        m_pLButton->setText(tr("CH A (MIC 1, 2, 3)"));
        m_pRButton->setText(tr("CH B (MIC 4)"));
    } else {
        m_pLinkButton->setText(tr("L/R EQ Link"));
        m_pLButton->setText(tr("L CH"));
        m_pRButton->setText(tr("R CH"));
    }
}

void EQWidget::setLinkFlags(int editMode)
{
    m_pLinkButton->setEnableFlag(editMode == 2);
    m_pLButton->setEnableFlag(editMode == 0);
    m_pRButton->setEnableFlag(editMode == 1);
}

void EQWidget::showLinkButtons(bool show)
{
    if (!show) {
        m_pLinkButton->hide();
        m_pLButton->hide();
        m_pRButton->hide();
        return;
    }
    // Captions and layout come first because the microphone tab widens the buttons. Without a set,
    // the flags keep their previous state.
    setLinkCaptions();
    layOutButtonStrip();
    if (const EQSet *set = eqSet())
        setLinkFlags(set->editMode);
    m_pLinkButton->show();
    m_pLButton->show();
    m_pRButton->show();
}

void EQWidget::retranslate()
{
    const EQSet *set = eqSet();
    m_pBypassButton->setText(set && set->isBypassed() ? tr("EQ Bypassed") : tr("EQ Enabled"));
    m_pDeleteAllButton->setText(tr("Delete All"));
    setLinkCaptions();
    m_pDeleteFilterAction->setText(tr("Delete Current EQ Filter"));
    m_pCopyR2LAction->setText(tr("Copy R CH to L CH"));
    m_pCopyL2RAction->setText(tr("Copy L CH to R CH"));
    m_pDeleteAllAction->setText(tr("Delete All"));
    // When a set exists, the numbered text replaces the generic one, counting filters from 1.
    if (set)
        m_pDeleteFilterAction->setText(tr("Delete EQ Filter-%1").arg(set->currentPeq() + 1));
}

void EQWidget::notifyPage()
{
}

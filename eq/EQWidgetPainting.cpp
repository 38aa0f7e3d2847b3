/*
 * Draws the response plot in three cached pixmap layers. The axes layer, with grid lines and
 * labels, is rebuilt only when the size, font or background changes. The grid layer copies the
 * axes and adds every unselected band curve and the pass curve, summing their responses into
 * m_sum. The curve layer, drawn by drawCurves, copies the grid layer and adds the selected curve,
 * the summed response line, the handles, the labels and the info boxes. drawCurves therefore
 * relies on drawGrid having run for the current group. The same geometry helpers (handlePoint,
 * qHandlePoints, inInfoBox, shownGroup and the m_infoBoxX centres) also serve the editing code's
 * hit tests.
 */
#include "EQWidget.h"

#include "DevicePixels.h"
#include "EQCurveLimits.h"
#include "EQResponse.h"
#include "EQSet.h"
#include "MarkButton.h"
#include "ScreenPicture.h"

#include <QPainter>
#include <QRadialGradient>
#include <QStaticText>

#include <algorithm>
#include <numeric>

using namespace EQCurve;

// Axis-parallel one-pixel lines and outlines as solid fills, which the raster engine draws far
// faster than stroked lines.
using DevicePixels::hLine;
using DevicePixels::vLine;

namespace {

const QColor kWhite(255, 255, 255, 255);
// The fill for disabled or bypassed curves.
const QColor kFaintWhite(255, 255, 255, 27);
// The fill for a selected band that is disabled.
const QColor kDisabledSelected(80, 80, 80, 200);
const QColor kHalfWhite(255, 255, 255, 128);
const QColor kDimWhite(255, 255, 255, 200);
const QColor kDarkGrey(40, 40, 40);
const QColor kHalfYellow(255, 255, 0, 128);

// Decibels between grid rows and gain labels, counted up from −MaxGain.
constexpr int kGainStep = 3;
// Used both for drawing the pass captions and for measuring them in passCaptions, so the placed
// rectangles match the drawn text.
constexpr int kCaptionPoints = 13;
// When this many texts are cached, the whole cache is dropped rather than one entry.
constexpr int kMaxCachedTexts = 256;
// Room around a handle circle for its pen.
constexpr int kHandleSpriteMargin = 2;
// Free columns or rows a pass caption keeps from the other caption and the axis labels.
constexpr int kCaptionGap = 2;
// Frequencies with a label and a tick below the axis.
constexpr double kLabelledFreqs[] = {20, 40, 70, 100, 200, 400, 700, 1000, 2000, 4000, 7000,
                                     10000, 20000};

bool onPlot(double db)
{
    // NaN fails both comparisons, so it counts as off the plot.
    return db >= -MaxGain && db <= MaxGain;
}

QString freqLabel(double hz)
{
    // Truncates: 20 gives "20", 2000 gives "2K" and 20000 gives "20K".
    return hz < 1000 ? QString::number(int(hz)) : QString::number(int(hz / 1000)) + 'K';
}

QString freqText(double hz)
{
    // Rounding can print values just below 1000 as hertz, for example 999.96 as "1000.0 Hz".
    return hz >= 1000 ? QString::asprintf("%0.2f KHz", hz / 1000) : QString::asprintf("%0.1f Hz", hz);
}

QColor opaque(QColor c)
{
    c.setAlpha(255);
    return c;
}

// Antialiasing would send the fills down the slow path and blur them.
void outline(QPainter &painter, const QRect &r, const QColor &colour)
{
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, false);
    hLine(painter, r.left(), r.right(), r.top(), colour);
    hLine(painter, r.left(), r.right(), r.bottom(), colour);
    vLine(painter, r.left(), r.top(), r.bottom(), colour);
    vLine(painter, r.right(), r.top(), r.bottom(), colour);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
}

QFont sized(QFont font, int points)
{
    font.setPointSize(points);
    return font;
}

void addTo(double *sum, const double *response, int n)
{
    for (int k = 0; k < n; ++k)
        sum[k] += response[k];
}

double responseAt(const EQFilter &f, double hz)
{
    double out = 0.0;
    // Evaluates the response at a single frequency.
    computeFilterResponse(f.type, 1, float(f.gain), float(f.freq), float(f.q), &hz, &out);
    return out;
}

} // namespace

void EQWidget::drawGrid()
{
    EQSet *set = eqSet();
    if (set) {
        const bool bypass = set->isBypassed();
        // markFlag is false while bypassed, so the text is set only when the state changes.
        if (bypass && m_pBypassButton->markFlag()) {
            m_pBypassButton->setText(tr("EQ Bypassed"));
            m_pBypassButton->setMarkFlag(false);
        } else if (!bypass && !m_pBypassButton->markFlag()) {
            m_pBypassButton->setText(tr("EQ Enabled"));
            m_pBypassButton->setMarkFlag(true);
        }
    }
    // An empty widget leaves a null grid layer, and drawCurves then clears its own layer.
    if (size().isEmpty()) {
        m_gridPixmap = QPixmap();
        return;
    }
    // The layers keep their storage while the size stays: a fresh one costs more than a redraw.
    if (!fitsWidget(m_gridPixmap))
        m_gridPixmap = layerPixmap();
    const QColor background = m_backgroundColor.isValid() ? m_backgroundColor : QColor(Qt::black);
    // When the plot is unusable, only the background is drawn and m_sum is left untouched.
    if (!plotUsable()) {
        m_gridPixmap.fill(background);
        return;
    }
    // Lines and labels change only with the size, the font and the colours.
    if (!fitsWidget(m_axesPixmap) || m_axesFont != font() || m_axesBackground != background) {
        m_axesPixmap = layerPixmap();
        m_axesPixmap.fill(background);
        m_axesFont = font();
        m_axesBackground = background;
        m_axisLabels = axisLabels();
        QPainter axes(&m_axesPixmap);
        axes.setFont(font());
        drawGridLines(axes);
    }

    QPainter painter(&m_gridPixmap);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    drawDevicePixels(painter, QPointF(), m_axesPixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    // m_sum collects the unselected curves; drawCurves adds the selected one to a copy.
    std::fill_n(m_sum.begin(), m_pointCount, 0.0);
    if (!set)
        return;
    const EQGroup g = shownGroup(set->currentGroup());
    for (int j = 0; j < peqSlots(g); ++j) {
        const EQFilter &f = g.filters[size_t(j)];
        // The selected curve is drawn by drawCurves on top of the others. Bands with gain exactly
        // 0 are neither drawn nor summed.
        if (j == g.selectedCurve || f.gain == 0.0)
            continue;
        computeBandResponse(f, m_response.data());
        // Disabled bands are drawn faint and left out of the sum. Bypassed ones are still summed,
        // but drawSumCurve draws a flat line while bypassed.
        fillBandCurve(painter, !f.enabled || g.bypass ? kFaintWhite : f.colour, f, m_response.data());
        if (f.enabled)
            addTo(m_sum.data(), m_response.data(), m_pointCount);
    }
    // usedSlots above peqSlots means the group has pass slots. A selected pass curve is drawn and
    // summed by drawCurves instead.
    if (usedSlots(g) != peqSlots(g) && !isPassSlot(g, g.selectedCurve)) {
        computePassCurve(g, m_response.data());
        fillPassCurve(painter, g.bypass ? kFaintWhite : set->passFilterColor(), m_response.data(), false);
        addTo(m_sum.data(), m_response.data(), m_pointCount);
    }
}

void EQWidget::drawGridLines(QPainter &painter)
{
    const int top = gainToY(MaxGain);
    const int bottom = gainToY(-MaxGain);
    const int x20 = freqToX(MinFreq);
    const int x20k = freqToX(MaxFreq);

    // Vertical lines at 1 to 9 times each decade from 10 Hz, keeping only those inside [MinFreq,
    // MaxFreq].
    for (double decade = 10; decade <= 10000; decade *= 10) {
        for (int m = 1; m <= 9; ++m) {
            const double hz = m * decade;
            if (hz >= MinFreq && hz <= MaxFreq)
                vLine(painter, freqToX(hz), bottom, top, m_gridColor);
        }
    }
    // int() truncates MaxGain, so a fractional limit has no row of its own.
    for (int db = -int(MaxGain); db <= int(MaxGain); db += kGainStep)
        hLine(painter, x20, x20k, gainToY(db), m_gridColor);

    painter.setPen(QPen(m_textColor, 1));
    for (const PlacedText &label : m_axisLabels)
        painter.drawText(label.rect, Qt::AlignCenter, label.text);
    for (double hz : kLabelledFreqs)
        vLine(painter, freqToX(hz), bottom, bottom + 5, m_textColor);
    for (int db = -int(MaxGain); db <= int(MaxGain); db += kGainStep)
        hLine(painter, x20 - 5, x20, gainToY(db), m_textColor);
}

// Frequency labels are centred in a 40-pixel-wide box 5 pixels below the plot. Gain labels are
// right-aligned in a 25-pixel box ending 15 pixels left of the axis. The tight bounding rectangles
// are kept so that passCaptions can keep clear of them.
QVector<EQWidget::PlacedText> EQWidget::axisLabels() const
{
    QVector<PlacedText> labels;
    if (!plotUsable())
        return labels;
    const QFontMetrics metrics(font());
    const int bottom = gainToY(-MaxGain);
    const int x20 = freqToX(MinFreq);
    for (double hz : kLabelledFreqs) {
        const QString text = freqLabel(hz);
        const QRect box(freqToX(hz) - 20, bottom + 5, 40, 20);
        labels.append({text, metrics.boundingRect(box, Qt::AlignCenter, text)});
    }
    for (int db = -int(MaxGain); db <= int(MaxGain); db += kGainStep) {
        const QString text = QString::number(db);
        const QRect box(x20 - 40, gainToY(db) - 10, 25, 20);
        labels.append({text, metrics.boundingRect(box, Qt::AlignRight | Qt::AlignVCenter, text)});
    }
    return labels;
}

void EQWidget::drawCurves()
{
    if (m_gridPixmap.isNull()) {
        m_curvePixmap = QPixmap();
        return;
    }
    if (!fitsWidget(m_curvePixmap))
        m_curvePixmap = layerPixmap();
    QPainter painter(&m_curvePixmap);
    // Source mode copies the grid layer pixel for pixel over the uninitialised layer, then normal
    // blending resumes for the drawing.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    drawDevicePixels(painter, QPointF(), m_gridPixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    EQSet *set = eqSet();
    if (!set || !plotUsable())
        return;
    const EQGroup g = shownGroup(set->currentGroup());
    const int sel = g.selectedCurve;

    // Working on a copy keeps m_sum valid, so the selection can be redrawn without rebuilding the
    // grid layer.
    std::copy_n(m_sum.begin(), m_pointCount, m_sumWork.begin());
    if (isPassSlot(g, sel)) {
        computePassCurve(g, m_response.data());
        fillPassCurve(painter, g.bypass ? kFaintWhite : set->passFilterColor(), m_response.data(),
                      !g.bypass);
        addTo(m_sumWork.data(), m_response.data(), m_pointCount);
    } else if (isBandSlot(g, sel) && g.filters[size_t(sel)].gain != 0.0) {
        const EQFilter &f = g.filters[size_t(sel)];
        QColor colour = f.colour;
        // Enabled selected bands get alpha 200. Disabled overrides that, and bypass overrides
        // both.
        colour.setAlpha(200);
        if (!f.enabled)
            colour = kDisabledSelected;
        if (g.bypass)
            colour = kFaintWhite;
        computeBandResponse(f, m_response.data());
        fillBandCurve(painter, colour, f, m_response.data());
        if (f.enabled)
            addTo(m_sumWork.data(), m_response.data(), m_pointCount);
    }

    // Antialiasing is turned on only after the fills, for the line, handles and boxes.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kWhite, 2));
    drawSumCurve(painter, g, m_sumWork.data());
    drawHandles(painter, g);
    drawInfoBoxes(painter, g);
}

void EQWidget::computeBandResponse(const EQFilter &f, double *response) const
{
    m_columnResponses.compute(f.type, float(f.gain), float(f.freq), float(f.q), response);
}

// Fills the area between the 0 dB row and the curve where it lies beyond zero in the band's
// direction (above for a boost, below for a cut), from the first to the last such point after
// point 0. Every second point is used. Fewer than two points beyond zero draws nothing.
void EQWidget::fillBandCurve(QPainter &painter, const QColor &colour, const EQFilter &filter,
                             const double *response)
{
    const int n = m_pointCount;
    const int y0 = gainToY(0);
    const int *rows = m_rows.data();
    pointRows(response, m_rows.data());
    const bool boost = filter.gain > 0;
    auto beyondZero = [&](int k) { return boost ? rows[k] < y0 : rows[k] > y0; };
    int first = 1;
    while (first < n && !beyondZero(first))
        ++first;
    int last = n - 1;
    while (last > first && !beyondZero(last))
        --last;
    if (first >= last)
        return;

    // A point off the plot starts a new outline; the outlines lie side by side.
    m_outline.clear();
    m_outline.append(QPointF(pointX(first), y0));
    for (int k = first; k <= last; k += 2) {
        if (!onPlot(response[k])) {
            fillOutline(painter, colour);
            m_outline.clear();
        }
        m_outline.append(QPointF(pointX(k), rows[k]));
    }
    m_outline.append(QPointF(pointX(last), y0));
    fillOutline(painter, colour);
}

// Leaves the pen off; drawCurves sets its own pen after the fills.
void EQWidget::fillOutline(QPainter &painter, const QColor &colour)
{
    // A polygon fill skips building a path; the raster engine fills both alike.
    if (m_outline.size() < 3)
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(m_outline);
    painter.setBrush(Qt::NoBrush);
}

// Adds the HPF and LPF responses in decibels. A missing filter is computed with the HighPass2 or
// LowPass2 type at the frequency the group reports, with gain 0 and Q 1.
void EQWidget::computePassCurve(const EQGroup &group, double *response)
{
    const EQFilter *hpf = group.hpfFilter();
    const EQFilter *lpf = group.lpfFilter();
    const int hpfType = hpf && hpf->type == EQFilterHighPass4 ? EQFilterHighPass4 : EQFilterHighPass2;
    const int lpfType = lpf && lpf->type == EQFilterLowPass4 ? EQFilterLowPass4 : EQFilterLowPass2;
    m_columnResponses.compute(hpfType, 0.0f, float(group.hpfFrequency()), 1.0f, response);
    m_columnResponses.compute(lpfType, 0.0f, float(group.lpfFrequency()), 1.0f, m_passResponse.data());
    addTo(response, m_passResponse.data(), m_pointCount);
}

// Fills only the first run of points, from point 1 onward, at or above −MaxGain, down to one row
// above the plot floor. Highlighted fills get alpha 200.
void EQWidget::fillPassCurve(QPainter &painter, QColor colour, const double *response,
                             bool highlighted)
{
    const int n = m_pointCount;
    int start = 1;
    // The negated test also skips NaN responses.
    while (start < n && !(response[start] >= -MaxGain))
        ++start;
    if (start >= n)
        return;
    int end = start + 1;
    while (end < n && response[end] >= -MaxGain)
        ++end;

    const int yb = gainToY(-MaxGain) - 1;
    pointRows(response, m_rows.data());
    m_outline.clear();
    m_outline.append(QPointF(pointX(start), yb));
    for (int k = start; k < end; ++k)
        m_outline.append(QPointF(pointX(k), m_rows[size_t(k)]));
    m_outline.append(QPointF(pointX(end - 1), yb));
    if (highlighted)
        colour.setAlpha(200);
    fillOutline(painter, colour);
}

// While bypassed, draws a flat 0 dB line across the plot. Otherwise it uses every fourth point
// from point 1, keeping a segment only when both that point and the one before it are on the plot
// and the position moved. Runs of equal y are merged and filled as rectangles.
void EQWidget::drawSumCurve(QPainter &painter, const EQGroup &group, const double *sum)
{
    m_sumLines.clear();
    m_sumLevels.clear();
    if (group.bypass) {
        const int y0 = gainToY(0);
        m_sumLevels.append(QLineF(freqToX(MinFreq), y0, freqToX(MaxFreq), y0));
    } else if (m_pointCount >= 2) {
        // Separate segments: the raster engine draws a wide line far faster than it strokes a
        // path, and the square caps of neighbouring segments fill each other's joins.
        QPointF from(pointX(1), gainToY(sum[0]));
        for (int i = 1; i < m_pointCount; i += 4) {
            const QPointF to(pointX(i), gainToY(sum[i]));
            if (onPlot(sum[i]) && onPlot(sum[i - 1]) && to != from) {
                if (to.y() != from.y())
                    m_sumLines.append(QLineF(from, to));
                else if (!m_sumLevels.isEmpty() && m_sumLevels.last().p2() == from)
                    m_sumLevels.last().setP2(to);
                else
                    m_sumLevels.append(QLineF(from, to));
            }
            from = to;
        }
    }
    painter.drawLines(m_sumLines);

    // Level stretches as fills of the pen's width and square caps on whole device rows.
    const QPen pen = painter.pen();
    const qreal half = pen.widthF() / 2;
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const QLineF &level : qAsConst(m_sumLevels)) {
        const DevicePixels::Span across = DevicePixels::rows(painter, level.y1(), pen.widthF());
        // The rectangle reaches half the pen width past each end, in place of square caps.
        painter.fillRect(QRectF(std::min(level.x1(), level.x2()) - half, across.start,
                                std::abs(level.dx()) + 2 * half, across.length),
                         pen.color());
    }
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
}

// Handle points are computed once per present slot. Unselected handles get a circle sprite. Peak
// bands get two Q squares, white when selected. Then come the band numbers at 14 pt, the
// "(Disabled)" marks at 8 pt and the pass captions.
void EQWidget::drawHandles(QPainter &painter, const EQGroup &group)
{
    std::array<QPoint, EQGroup::SlotCount> at;
    const int used = usedSlots(group);
    for (int slot = 0; slot < used; ++slot)
        if (isPresent(group, slot))
            at[size_t(slot)] = handlePoint(group, slot);

    // Shapes first, then the texts font by font: a font change costs more than a text.
    const int r = m_handleRadius;
    const int s = m_qHandleSize;
    painter.setBrush(Qt::NoBrush);
    for (int slot = 0; slot < used; ++slot) {
        if (!isPresent(group, slot))
            continue;
        const EQFilter &f = group.filters[size_t(slot)];
        const bool selected = slot == group.selectedCurve;
        const QColor colour = selected ? kWhite : opaque(f.colour);
        const QPoint p = at[size_t(slot)];
        // The sprite carries a margin for the pen, so its corner is radius plus margin away from
        // the centre.
        if (!selected)
            painter.drawPixmap(p.x() - r - kHandleSpriteMargin, p.y() - r - kHandleSpriteMargin,
                               handleSprite(colour));
        QPoint lower, upper;
        if (isBandSlot(group, slot) && f.type == EQFilterPeak && qHandlePoints(f, &lower, &upper)) {
            for (const QPoint &q : {lower, upper})
                outline(painter, QRect(q.x() - s / 2, q.y() - s / 2, s, s), colour);
        }
    }

    const QFont base = painter.font();
    painter.setFont(sized(base, 14));
    for (int slot = 0; slot < peqSlots(group); ++slot)
        if (isPresent(group, slot))
            drawBandLabel(painter, group.filters[size_t(slot)], slot, at[size_t(slot)], false);
    painter.setFont(sized(base, 8));
    for (int slot = 0; slot < peqSlots(group); ++slot)
        if (isPresent(group, slot) && !group.filters[size_t(slot)].enabled)
            drawBandLabel(painter, group.filters[size_t(slot)], slot, at[size_t(slot)], true);
    painter.setFont(sized(base, kCaptionPoints));
    painter.setPen(kWhite);
    for (const PlacedText &caption : passCaptions(group, m_axisLabels))
        drawCachedText(painter, caption.rect, Qt::AlignCenter, caption.text);
    painter.setFont(base);
}

// Computes fresh axis labels instead of using the cached m_axisLabels.
QVector<EQWidget::PlacedText> EQWidget::passCaptions()
{
    const EQSet *set = eqSet();
    if (!set || !plotUsable())
        return {};
    return passCaptions(shownGroup(set->currentGroup()), axisLabels());
}

QVector<EQWidget::PlacedText> EQWidget::passCaptions(const EQGroup &group,
                                                     const QVector<PlacedText> &labels) const
{
    const QFontMetrics metrics(sized(QFont(), kCaptionPoints));
    QVector<PlacedText> captions;
    // Each caption starts in a 30 × 20 box whose top is 30 pixels above the handle.
    for (int slot = peqSlots(group); slot < usedSlots(group); ++slot) {
        if (!isPresent(group, slot))
            continue;
        const QPoint p = handlePoint(group, slot);
        const QString text = passFilterName(group.filters[size_t(slot)].type);
        captions.append({text, metrics.boundingRect(QRect(p.x() - 13, p.y() - 30, 30, 20),
                                                    Qt::AlignCenter, text)});
    }

    // Clear of the frequency labels below, the gain labels at the left and the right edge.
    int lowest = height() - 1;
    int leftmost = 0;
    for (const PlacedText &label : labels) {
        // Labels below the −MaxGain row are frequency labels and limit the bottom; the others are
        // gain labels and limit the left side.
        if (label.rect.top() > gainToY(-MaxGain))
            lowest = std::min(lowest, label.rect.top() - kCaptionGap - 1);
        else
            leftmost = std::max(leftmost, label.rect.right() + kCaptionGap + 1);
    }
    const int rightmost = width() - 1;
    for (PlacedText &c : captions) {
        if (c.rect.bottom() > lowest)
            c.rect.moveBottom(lowest);
        if (c.rect.right() > rightmost)
            c.rect.moveRight(rightmost);
        // The left bound is applied last, so it wins over the right edge in a narrow widget.
        if (c.rect.left() < leftmost)
            c.rect.moveLeft(leftmost);
    }

    // Two captions that meet share the way apart, as far as the bounds leave room.
    if (captions.size() == 2) {
        if (captions[1].rect.center().x() < captions[0].rect.center().x())
            std::swap(captions[0], captions[1]);
        QRect &left = captions[0].rect;
        QRect &right = captions[1].rect;
        const int g = kCaptionGap;
        const int overlap = left.right() + g + 1 - right.left();
        if (overlap > 0 && left.adjusted(-g, -g, g, g).intersects(right)) {
            const int roomLeft = std::max(left.left() - leftmost, 0);
            const int roomRight = std::max(rightmost - right.right(), 0);
            const int toRight = std::min(overlap - std::min(overlap / 2, roomLeft), roomRight);
            left.translate(toRight - overlap, 0);
            right.translate(toRight, 0);
        }
    }
    return captions;
}

QString EQWidget::passFilterName(int type)
{
    // Any type that is not high-pass is named LPF.
    return isHighPassType(type) ? tr("HPF") : tr("LPF");
}

void EQWidget::drawBandLabel(QPainter &painter, const EQFilter &f, int slot, QPoint at,
                             bool disabledMark)
{
    const int x = at.x();
    const int y = at.y();
    // A boost label goes above the handle unless that would reach within 25 pixels of the top row,
    // and then below; cuts mirror this. For example, y = 100 with the top row at 80 gives 75 ≤ 80,
    // so top = 105.
    int top;
    if (f.gain > 0)
        top = y - 25 <= gainToY(MaxGain) ? y + 5 : y - 30;
    else
        top = y + 25 >= gainToY(-MaxGain) ? y - 30 : y + 10;

    painter.setPen(f.enabled ? kWhite : kHalfWhite);
    if (!disabledMark) {
        drawCachedText(painter, QRect(x - 15, top, 30, 20), Qt::AlignCenter, QString::number(slot + 1));
        return;
    }
    // Two-digit band numbers push the mark 6 pixels further right for boosts and 7 for cuts.
    const int wide = slot + 1 >= 10 ? 1 : 0;
    const int left = x + 7 + (f.gain > 0 ? 6 : 7) * wide;
    drawCachedText(painter, QRect(left, top, 80, 20), Qt::AlignLeft | Qt::AlignVCenter, tr("(Disabled)"));
}

void EQWidget::drawInfoBoxes(QPainter &painter, const EQGroup &group)
{
    const int used = usedSlots(group);
    const int sel = group.selectedCurve;
    if (!validSlot(group, sel))
        return;
    std::array<int, EQGroup::SlotCount> order;
    std::iota(order.begin(), order.begin() + used, 0);
    // A stable sort by frequency, clamped to [0, 10·MaxFreq], so slots with equal frequencies keep
    // their slot order.
    std::stable_sort(order.begin(), order.begin() + used, [&group](int a, int b) {
        return bounded(group.filters[size_t(a)].freq, 0, MaxFreq * 10)
            < bounded(group.filters[size_t(b)].freq, 0, MaxFreq * 10);
    });
    const int pos = int(std::find(order.begin(), order.begin() + used, sel) - order.begin());
    const int half = m_infoBoxWidth / 2;
    const int x0 = freqToX(group.filters[size_t(sel)].freq);

    int previous = x0;
    // Boxes below the selected one are laid out leftward, each centre at least one box width left
    // of the previous. With width 80, the selected at x 400 and a neighbour at 390 gives a limit
    // of 360, so the neighbour is centred at 320.
    for (int i = pos - 1; i >= 0; --i) {
        const int slot = order[size_t(i)];
        if (!isPresent(group, slot))
            continue;
        previous = drawInfoBox(painter, group.filters[size_t(slot)], std::nullopt, previous - half, false);
        // Saved for the press test in pressOnArea.
        m_infoBoxX[size_t(slot)] = previous;
    }
    previous = x0;
    for (int i = pos + 1; i < used; ++i) {
        const int slot = order[size_t(i)];
        if (!isPresent(group, slot))
            continue;
        previous = drawInfoBox(painter, group.filters[size_t(slot)], previous + half, std::nullopt, false);
        m_infoBoxX[size_t(slot)] = previous;
    }
    // The selected box is drawn last, on top, at its own frequency.
    if (isPresent(group, sel))
        m_infoBoxX[size_t(sel)] =
            drawInfoBox(painter, group.filters[size_t(sel)], std::nullopt, std::nullopt, true);
}

// Returns the centre used, pulled to at least half a box from a limit. A selected disabled box
// gets no outline. Selected boxes are filled white, or half white for a disabled peak or shelf,
// with black text. The rectangle matches inInfoBox.
int EQWidget::drawInfoBox(QPainter &painter, const EQFilter &f, std::optional<int> leftLimit,
                          std::optional<int> rightLimit, bool selected)
{
    const int h = height();
    const int half = m_infoBoxWidth / 2;
    int cx = freqToX(f.freq);
    if (leftLimit && cx - *leftLimit < half)
        cx = *leftLimit + half;
    if (rightLimit && *rightLimit - cx < half)
        cx = *rightLimit - half;

    const bool band = f.type == EQFilterPeak || f.type == EQFilterLowShelf || f.type == EQFilterHighShelf;
    const int top = h - m_infoBoxHeight - 3;
    if (f.enabled || !selected)
        outline(painter, QRect(QPoint(cx - half, top), QPoint(cx + half - 2, h - 4)),
                f.enabled ? opaque(f.colour) : kDarkGrey);
    if (selected) {
        painter.fillRect(QRect(QPoint(cx - half + 1, top + 1), QPoint(cx + half - 2, h - 4)),
                         band && !f.enabled ? kHalfWhite : kWhite);
        painter.setPen(Qt::black);
    } else {
        painter.setPen(f.enabled ? kWhite : kDimWhite);
    }

    QStringList rows;
    const QString gain = QString::asprintf("%0.1f dB", f.gain);
    switch (f.type) {
    case EQFilterPeak:
        rows = QStringList{freqText(f.freq), gain, QString::asprintf("%0.3f", f.q)};
        break;
    case EQFilterLowShelf:
        rows = QStringList{tr("L-SH"), freqText(f.freq), gain};
        break;
    case EQFilterHighShelf:
        rows = QStringList{tr("H-SH"), freqText(f.freq), gain};
        break;
    default:
        rows = QStringList{passFilterName(f.type), freqText(f.freq)};
        break;
    }
    // Three rows of 15 pixels each for bands, two for pass filters.
    for (int i = 0; i < rows.size(); ++i)
        drawCachedText(painter, QRect(cx - half, top + 1 + 15 * i, m_infoBoxWidth, 15), Qt::AlignCenter,
                         rows[i]);
    return cx;
}

const QPixmap &EQWidget::handleSprite(const QColor &colour)
{
    // Stroking a circle costs far more than copying one; a sprite of another pixel ratio is
    // drawn again.
    const qreal ratio = devicePixelRatioF();
    // One sprite per colour, keyed by RGBA, redrawn when the pixel ratio differs.
    auto it = m_handleSprites.find(colour.rgba());
    if (it != m_handleSprites.end() && it->devicePixelRatioF() == ratio)
        return *it;
    const int r = m_handleRadius;
    const int side = 2 * (r + kHandleSpriteMargin);
    QPixmap sprite(QSize(side, side) * ratio);
    sprite.setDevicePixelRatio(ratio);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 2));
    painter.drawEllipse(QRect(kHandleSpriteMargin, kHandleSpriteMargin, 2 * r, 2 * r));
    return *m_handleSprites.insert(colour.rgba(), sprite);
}

void EQWidget::drawCachedText(QPainter &painter, const QRect &rect, Qt::Alignment align,
                              const QString &text)
{
    // Laying a text out costs far more than drawing it; the curve's texts mostly recur. Its
    // fonts are sizes of one font, which clears the cache when it changes.
    QFont family = painter.font();
    // The family with the size set to 1, so size changes alone do not clear the cache.
    family.setPointSize(1);
    if (family != m_textsFont) {
        m_texts.clear();
        m_textsFont = family;
    }
    // The key is the point size as one character followed by the text: at 14 pt, "3" becomes
    // QChar(14) + "3".
    const QString key = QChar(painter.font().pointSize()) + text;
    auto it = m_texts.find(key);
    if (it == m_texts.end()) {
        if (m_texts.size() >= kMaxCachedTexts)
            m_texts.clear();
        QStaticText prepared(text);
        prepared.setTextFormat(Qt::PlainText);
        prepared.prepare(painter.deviceTransform(), painter.font());
        it = m_texts.insert(key, prepared);
    }
    const QSizeF size = it->size();
    // Only AlignLeft is honoured; any other alignment centres horizontally, and vertical placement
    // is always centred.
    const qreal x = align & Qt::AlignLeft ? rect.left() : rect.left() + (rect.width() - size.width()) / 2;
    painter.drawStaticText(QPointF(x, rect.top() + (rect.height() - size.height()) / 2), *it);
}

void EQWidget::drawMarker(QPainter &painter)
{
    // Hidden during a band drag; mode 0 is the band drag.
    if (m_dragging == 1 && m_dragMode == 0)
        return;
    QPoint at;
    if (!markerPoint(&at))
        return;
    const EQGroup &g = eqSet()->currentGroup();
    // markerPoint has already required isPresent for this slot.
    QColor clear = g.filters[size_t(g.selectedCurve)].colour;
    clear.setAlpha(0);
    const int r = m_markerRadius;
    // White at the centre, fading to the band colour made transparent at 40%, then
    // half-transparent yellow at the rim.
    QRadialGradient gradient(at, r);
    gradient.setColorAt(0, kWhite);
    gradient.setColorAt(0.4, clear);
    gradient.setColorAt(1, kHalfYellow);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kHalfWhite, 2));
    painter.setBrush(gradient);
    painter.drawEllipse(QRect(at.x() - r, at.y() - r, 2 * r, 2 * r));
}

QPixmap EQWidget::layerPixmap() const
{
    const qreal ratio = devicePixelRatioF();
    // Sized in device pixels, with contents left uninitialised, so callers fill it or copy over it
    // in Source mode.
    QPixmap layer(size() * ratio);
    layer.setDevicePixelRatio(ratio);
    return layer;
}

bool EQWidget::fitsWidget(const QPixmap &layer) const
{
    const qreal ratio = devicePixelRatioF();
    // Also rejects a layer made for a different pixel ratio.
    return layer.size() == size() * ratio && layer.devicePixelRatioF() == ratio;
}

EQGroup EQWidget::shownGroup(const EQGroup &group)
{
    // A copy whose pass frequencies are clamped to the plot range, so pass handles and curves stay
    // on screen while the stored values are kept.
    EQGroup shown = group;
    for (EQFilter *pass : {shown.hpfFilter(), shown.lpfFilter()}) {
        if (pass)
            pass->freq = bounded(pass->freq, MinFreq, MaxFreq);
    }
    return shown;
}

QPoint EQWidget::handlePoint(const EQGroup &group, int slot) const
{
    const EQFilter &f = group.filters[size_t(slot)];
    if (isBandSlot(group, slot))
        return QPoint(freqToX(f.freq), gainToY(f.gain));
    // A pass handle sits on the combined pass response at its frequency.
    return QPoint(freqToX(f.freq), gainToY(passFilterResponseAt(group, f.freq)));
}

QPoint EQWidget::passHandlePoint(const EQGroup &group, int slot) const
{
    // Truncated to whole hertz, like the drag limits in the editing code.
    const double hz = std::trunc(bounded(group.filters[size_t(slot)].freq, 0, MaxFreq * 10));
    return QPoint(freqToX(hz), gainToY(passFilterResponseAt(group, hz)));
}

bool EQWidget::qHandlePoints(const EQFilter &f, QPoint *lower, QPoint *upper) const
{
    const double q = f.q;
    if (!(q > 0) || !(f.freq > 0) || !std::isfinite(q) || !std::isfinite(f.freq))
        return false;
    // f1 = fc·(√(1+4Q²) − 1)/(2Q) and f2 = fc²/f1 are geometric about fc with f2 − f1 = fc/Q. For
    // example, Q = 1 at 1000 Hz gives about 618 Hz and 1618 Hz.
    const double f1 = f.freq * (std::sqrt(1 + 4 * q * q) - 1) / (2 * q);
    const double f2 = f.freq * f.freq / f1;
    *lower = QPoint(freqToX(f1), gainToY(responseAt(f, f1)));
    *upper = QPoint(freqToX(f2), gainToY(responseAt(f, f2)));
    return true;
}

bool EQWidget::markerPoint(QPoint *at)
{
    const EQSet *set = eqSet();
    if (!set || !plotUsable())
        return false;
    const EQGroup g = shownGroup(set->currentGroup());
    if (!isPresent(g, g.selectedCurve))
        return false;
    *at = handlePoint(g, g.selectedCurve);
    return true;
}

bool EQWidget::inInfoBox(QPoint p, int centre) const
{
    const int half = m_infoBoxWidth / 2;
    const int h = height();
    // The same rectangle that drawInfoBox outlines.
    return p.x() >= centre - half && p.x() <= centre + half - 2 && p.y() >= h - m_infoBoxHeight - 3
        && p.y() <= h - 4;
}

/*
 * Slider that paints a base line, an evenly divided labelled scale and two bounded tick tables
 * beneath the stock groove and handle. Owners fill the tick tables through addMajorTick and
 * addMinorTick and may set the public scale members. paintDecoration works everything out from the
 * current size and range on each paint and keeps nothing between paints. prepareLevelSlider sets
 * up a -40 to +6 slider through these same members.
 */
#include "ButtonSlider.h"

#include "DevicePixels.h"

#include <QPainter>

ButtonSlider::ButtonSlider(QWidget *parent, Qt::Orientation orientation)
    : QSlider(orientation, parent)
    , m_scaleLabels({QStringLiteral("0 CM"), QStringLiteral("25 CM"), QStringLiteral("50 CM"),
                     QStringLiteral("75 CM"), QStringLiteral("100 CM")})
{
    // Distinct object names let style sheet ID selectors tell the two orientations apart.
    setObjectName(orientation == Qt::Vertical ? QStringLiteral("ButtonVerticalSlider")
                                              : QStringLiteral("ButtonHorizontalSlider"));
}

namespace {

void addTick(SliderTick *table, int &count, int value, const QString &label, bool bold)
{
    // A full table drops the tick silently, so count never passes kMaxTicks and the write stays
    // inside the array.
    if (count >= ButtonSlider::kMaxTicks)
        return;
    table[count++] = {value, label, bold};
}

} // namespace

void ButtonSlider::addMajorTick(int value, const QString &label, bool bold)
{
    addTick(m_majorTicks, m_majorTickCount, value, label, bold);
}

void ButtonSlider::addMinorTick(int value, const QString &label, bool bold)
{
    addTick(m_minorTicks, m_minorTickCount, value, label, bold);
}

void ButtonSlider::paintEvent(QPaintEvent *event)
{
    {
        // The painter ends with its scope, before QSlider::paintEvent opens its own on the same
        // widget; drawing first leaves the groove and handle on top.
        QPainter painter(this);
        paintDecoration(painter);
    }
    QSlider::paintEvent(event);
}

void ButtonSlider::paintDecoration(QPainter &painter) const
{
    const bool vertical = orientation() == Qt::Vertical;
    const int w = width();
    const int h = height();
    const int y0 = h - 9; // horizontal base line

    // Lines as fills on whole device pixels, each as thick as every other at any scale; the base
    // line is two pixels wide and reaches one pixel past its ends, as a square-capped pen.
    const QColor ink(10, 10, 10);
    if (vertical) {
        // The vertical line is two device-aligned columns around x 14, running from y 13 to h -
        // 17.
        const DevicePixels::Span across = DevicePixels::columns(painter, 14, 2);
        painter.fillRect(QRectF(across.start, 13, across.length, h - 30), ink);
    } else {
        const DevicePixels::Span across = DevicePixels::rows(painter, y0, 2);
        // The horizontal line runs from x 13 to w - 19.
        painter.fillRect(QRectF(13, across.start, w - 32, across.length), ink);
    }
    painter.setPen(ink);

    // Position along the slider of the fraction num / den of its length; integer arithmetic,
    // multiplying first.
    auto position = [&](qint64 num, qint64 den) {
        // Example, vertical with h 200: num 0 gives 182 at the bottom and num equal to den gives
        // 14 at the top; horizontally the range is 14 to w - 20.
        return vertical ? int(h - 18 - (h - 32) * num / den) : int(14 + (w - 34) * num / den);
    };
    auto drawMark = [&](int pos, bool major) {
        // Major marks are longer than minor ones: x 22 to 27 against 23 to 26 beside a vertical
        // line, y0 - 16 against y0 - 14 down to y0 - 10 above a horizontal one.
        if (vertical)
            DevicePixels::hLine(painter, major ? 22 : 23, major ? 27 : 26, pos, ink);
        else
            DevicePixels::vLine(painter, pos, y0 - (major ? 16 : 14), y0 - 10, ink);
    };
    auto drawLabel = [&](int pos, const QString &text) {
        if (text.isEmpty())
            return;
        // Vertical labels sit left-aligned to the right of the marks in a 20-pixel band around
        // pos; horizontal ones are centred in a 60-pixel box that ends at the top of the major
        // marks.
        if (vertical)
            painter.drawText(QRect(31, pos - 11, 150, 20), Qt::AlignLeft | Qt::AlignVCenter, text);
        else
            painter.drawText(QRect(pos - 30, 0, 60, y0 - 16), Qt::AlignCenter, text);
    };

    if (m_scaleLabelCount >= 2 && m_scaleDivisions >= 1) {
        // Example: five labels with four divisions give n = 16; marks 0, 4, 8, 12 and 16 are major
        // and carry labels 0 to 4.
        const int n = (m_scaleLabelCount - 1) * m_scaleDivisions;
        for (int i = 0; i <= n; ++i) {
            const int pos = position(i, n);
            const bool major = i % m_scaleDivisions == 0;
            drawMark(pos, major);
            const int label = i / m_scaleDivisions;
            // A major mark whose label index the list does not hold is drawn without a label.
            if (major && label < m_scaleLabels.size())
                drawLabel(pos, m_scaleLabels.at(label));
        }
    }

    QFont boldFont = painter.font();
    boldFont.setBold(true);
    boldFont.setPointSize(12);

    const int min = minimum();
    const int max = maximum();
    auto drawTable = [&](const SliderTick *table, int count, bool major) {
        for (int i = 0; i < count; ++i) {
            const SliderTick &tick = table[i];
            // A vertical slider leaves out ticks at either end of its range; a horizontal one
            // keeps them.
            const bool inside = vertical ? (min < tick.value && tick.value < max)
                                         : (min <= tick.value && tick.value <= max);
            if (!inside)
                continue;
            // A slider without a range keeps its only tick at the minimum end.
            const int pos = max == min ? position(0, 1) : position(qint64(tick.value) - min,
                                                                   qint64(max) - min);
            drawMark(pos, major);
            if (tick.bold) {
                // Restoring the font keeps later unbold labels in the painter's normal font.
                const QFont previous = painter.font();
                painter.setFont(boldFont);
                drawLabel(pos, tick.label);
                painter.setFont(previous);
            } else {
                drawLabel(pos, tick.label);
            }
        }
    };
    // Minor ticks are painted after major ones, so where both share a value the minor mark lies on
    // top.
    drawTable(m_majorTicks, m_majorTickCount, true);
    drawTable(m_minorTicks, m_minorTickCount, false);
}

void prepareLevelSlider(ButtonSlider *slider, const QString &zeroLabel)
{
    // Two labels with one division put major marks labelled "-40" and " +6" at the minimum and
    // maximum.
    slider->m_scaleLabels = QStringList{QStringLiteral("-40"), QStringLiteral(" +6")};
    slider->m_scaleLabelCount = 2;
    slider->m_scaleDivisions = 1;
    slider->setSingleStep(1);
    slider->setPageStep(1);
    slider->setRange(-40, 6);
    // The scale already marks -40 and +6, so the tables cover -39 to 5: 36 minor and 9 major
    // ticks. A C++ remainder keeps its sign, yet a multiple of five such as -35 still gives 0.
    for (int v = -39; v <= 5; ++v) {
        if (v % 5 != 0)
            slider->addMinorTick(v, QString(), false);
        else if (v == 0)
            slider->addMajorTick(v, zeroLabel, true);
        else if (v % 10 == 0)
            slider->addMajorTick(v, QString::number(v), false);
        else
            slider->addMajorTick(v, QString(), false);
    }
}

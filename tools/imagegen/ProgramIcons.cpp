/*
 * Paints the two program icons with QPainter. iconKey makes a transparent 64-unit ARGB canvas,
 * scales the painter, draws the rounded blue gradient key with an inner highlight ring, then hands
 * the painter to a drawing callback. Each callback works in the same 64-unit coordinates, so one
 * set of numbers serves both scales.
 */
#include "ProgramIcons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <iterator>

namespace {

constexpr int kSize = 64;

// The rounded blue key both icons stand on, then the icon's own drawing in white.
QImage iconKey(int scale, const std::function<void(QPainter &)> &draw)
{
    QImage image(kSize * scale, kSize * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    // The 2.5 inset keeps the 1.5-wide outline inside the 64-unit canvas.
    const QRectF key(2.5, 2.5, kSize - 5, kSize - 5);
    QLinearGradient face(0, key.top(), 0, key.bottom());
    face.setColorAt(0, QColor(122, 186, 240));
    face.setColorAt(0.25, QColor(0, 122, 204));
    face.setColorAt(0.85, QColor(0, 84, 156));
    face.setColorAt(1, QColor(20, 52, 96));
    p.setPen(QPen(QColor(16, 32, 56), 1.5));
    p.setBrush(face);
    p.drawRoundedRect(key, 10, 10);
    // A translucent white ring 2 units inside the outline gives the key a bevelled edge.
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(key.adjusted(2, 2, -2, -2), 8, 8);
    // The callback runs last, so its shapes lie on the key; the painter still carries the scale
    // and antialiasing.
    draw(p);
    return image;
}

} // namespace

QImage controlProgramIcon(int scale)
{
    return iconKey(scale, [](QPainter &p) {
        // Three faders: slots and knobs at different heights.
        const qreal xs[] = {18, 32, 46};
        // Knob centres; each knob is 6 high and sits within its slot, which runs from 30 to 54.
        const qreal knobs[] = {44, 36, 48};
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(QColor(10, 30, 60), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(xs[i], 30), QPointF(xs[i], 54));
            p.setPen(QPen(QColor(16, 40, 72), 1));
            p.setBrush(QColor(236, 240, 246));
            p.drawRoundedRect(QRectF(xs[i] - 6, knobs[i] - 3, 12, 6), 2, 2);
        }
        // An EQ curve over them: a boost and a cut.
        QPainterPath curve;
        // Smaller y is higher: the curve starts at 22, peaks at 9 near x 27, dips to 28 near x 43
        // and ends at 18.
        curve.moveTo(9, 22);
        curve.cubicTo(18, 22, 20, 9, 27, 9);
        curve.cubicTo(34, 9, 35, 28, 43, 28);
        curve.cubicTo(49, 28, 50, 18, 55, 18);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(curve);
    });
}

QImage utilityIcon(int scale)
{
    return iconKey(scale, [](QPainter &p) {
        // A chip with its pins.
        const QRectF chip(17, 34, 30, 20);
        p.setPen(QPen(QColor(230, 236, 244), 2, Qt::SolidLine, Qt::FlatCap));
        // Pins at x 21, 26.5, 32, 37.5 and 43: five above and five below, since 4 × 5.5 = 22
        // reaches 43 exactly.
        for (qreal x = 21; x <= 43; x += 5.5) {
            p.drawLine(QPointF(x, chip.top() - 4), QPointF(x, chip.top()));
            p.drawLine(QPointF(x, chip.bottom()), QPointF(x, chip.bottom() + 4));
        }
        p.setPen(QPen(QColor(16, 40, 72), 1));
        p.setBrush(QColor(36, 40, 48));
        // The body is drawn after the pins, so its outline covers the points where they meet it.
        p.drawRoundedRect(chip, 2, 2);
        p.setBrush(QColor(120, 128, 140));
        p.drawEllipse(QPointF(chip.left() + 5, chip.top() + 5), 2, 2);
        // The arrow loading into it.
        const QPointF arrow[] = {{27, 8}, {37, 8}, {37, 19}, {44, 19}, {32, 31}, {20, 19}, {27, 19}};
        p.setPen(QPen(QColor(10, 30, 60), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
        p.setBrush(QColor(255, 255, 255));
        p.drawPolygon(arrow, int(std::size(arrow)));
    });
}

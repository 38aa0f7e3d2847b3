/*
 * Draws the 16-unit table icons on transparent ARGB canvases through a scaled painter, so one set
 * of coordinates serves both scales. lockIcon layers the shackle, then the body, then the keyhole,
 * so the body covers the shackle's feet; nullIcon is the bare canvas at the same size.
 */
#include "TableIcons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kSize = 16;

QImage transparentIcon(int scale)
{
    QImage image(kSize * scale, kSize * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QImage lockIcon(int scale)
{
    QImage image = transparentIcon(scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    // Shackle: an arch standing on the body.
    QPainterPath shackle;
    shackle.moveTo(4.5, 8);
    shackle.lineTo(4.5, 5.5);
    // Starting at 180 degrees and sweeping -180 traces the top half of the 7 x 8 rectangle, from
    // (4.5, 5.5) over y 1.5 to (11.5, 5.5).
    shackle.arcTo(QRectF(4.5, 1.5, 7, 8), 180, -180);
    shackle.lineTo(11.5, 8);
    p.setPen(QPen(QColor(96, 98, 106), 2, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shackle);
    // Body with a brass gradient.
    QLinearGradient brass(0, 7, 0, 15);
    brass.setColorAt(0, QColor(250, 214, 96));
    brass.setColorAt(1, QColor(196, 140, 24));
    p.setPen(QPen(QColor(120, 84, 10), 1));
    p.setBrush(brass);
    p.drawRoundedRect(QRectF(2.5, 7.5, 11, 7.5), 1.5, 1.5);
    // Keyhole.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 48, 6));
    p.drawEllipse(QRectF(7, 9.5, 2, 2));
    p.drawRect(QRectF(7.5, 11, 1, 2.5));
    return image;
}

QImage nullIcon(int scale)
{
    // It has the same size as lockIcon, so both kinds of row keep the same indent.
    return transparentIcon(scale);
}

#include "ShellImages.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QVector>

#include <algorithm>

namespace {

QImage transparentCanvas(int w, int h, int scale)
{
    QImage image(w * scale, h * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QFont pixelFont(int pixels, bool bold, const QString &family = QString())
{
    QFont font;
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A rounded key with a text: lit (blue glass, white text) when checked, dim grey otherwise.
// The picture keeps a transparent column on each side, so a tiled repeat stays invisible.
QImage languageKey(int w, int h, bool checked, const QString &text, const QString &family, int scale)
{
    QImage image = transparentCanvas(w, h, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
    const QRectF key(2.5, 1.5, w - 5, h - 3);
    QLinearGradient face(0, key.top(), 0, key.bottom());
    if (checked) {
        face.setColorAt(0, QColor(166, 206, 246));
        face.setColorAt(0.45, QColor(30, 118, 214));
        face.setColorAt(1, QColor(12, 64, 140));
        p.setPen(QPen(QColor(190, 220, 255), 1));
    } else {
        face.setColorAt(0, QColor(92, 92, 96));
        face.setColorAt(0.5, QColor(58, 58, 62));
        face.setColorAt(1, QColor(40, 40, 44));
        p.setPen(QPen(QColor(110, 110, 116), 1));
    }
    p.setBrush(face);
    p.drawRoundedRect(key, 3, 3);
    p.setFont(pixelFont(h - 7, checked, family));
    p.setPen(checked ? QColor(255, 255, 255) : QColor(168, 168, 172));
    p.drawText(key, Qt::AlignCenter, text);
    return image;
}

} // namespace

// Dark brushed metal, a little lighter at the top, with faint horizontal streaks. Every row is
// one colour, so the picture is kept with a palette: its file decodes a third of the bytes of
// true colour and needs no unfiltering. At a larger scale the streaks keep their size and the
// shading follows the finer rows.
QImage windowBackground(int scale)
{
    const int w = 991;
    const int h = 725;
    QImage image(w * scale, h * scale, QImage::Format_Indexed8);
    QVector<QRgb> palette;
    QRandomGenerator random(0x991);
    int streak = 0;
    for (int y = 0; y < image.height(); ++y) {
        if (y % scale == 0)
            streak = random.bounded(-3, 4);
        // The row's centre in the picture's rows.
        const double t = ((y + 0.5) / scale - 0.5) / (h - 1);
        const int g = qBound(0, int(72 - 40 * t) + streak, 255);
        const QRgb colour = qRgb(g, g + 1, qMin(255, g + 6));
        int index = palette.indexOf(colour);
        if (index < 0) {
            index = palette.size();
            palette.append(colour);
        }
        uchar *line = image.scanLine(y);
        std::fill(line, line + image.width(), uchar(index));
    }
    image.setColorTable(palette);
    return image;
}

QImage markLogo(int scale)
{
    const QColor key(106, 106, 116);
    QImage image(147 * scale, 26 * scale, QImage::Format_RGB32);
    image.fill(key);
    QPainter p(&image);
    p.scale(scale, scale);
    // No antialiasing: every pixel is either the key or a colour of the logo.
    QLinearGradient swoosh(0, 0, 0, 26);
    swoosh.setColorAt(0, QColor(255, 196, 64));
    swoosh.setColorAt(1, QColor(214, 96, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(swoosh);
    QPainterPath mark;
    mark.moveTo(2, 20);
    mark.cubicTo(8, 2, 22, 0, 30, 6);
    mark.cubicTo(20, 4, 12, 10, 8, 22);
    mark.closeSubpath();
    p.drawPath(mark);
    p.setFont(pixelFont(17, true));
    p.setPen(QColor(236, 236, 240));
    p.drawText(QRect(30, 0, 117, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("QUILONIX"));
    return image;
}

QImage chineseButton(bool checked, int scale)
{
    return languageKey(88, checked ? 18 : 19, checked, QStringLiteral("中文"),
                       QStringLiteral("WenQuanYi Micro Hei"), scale);
}

QImage englishButton(bool checked, int scale)
{
    return languageKey(checked ? 88 : 81, 20, checked, QStringLiteral("English"), QString(), scale);
}

// A fader cap: brushed grey with a centre groove, lit orange when it has the focus.
QImage sliderHandle(bool vertical, bool selected, int scale)
{
    const int w = vertical ? 24 : 14;
    const int h = vertical ? 14 : 24;
    QImage image = transparentCanvas(w, h, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    QLinearGradient face = vertical ? QLinearGradient(0, 0, 0, h) : QLinearGradient(0, 0, w, 0);
    face.setColorAt(0, QColor(236, 236, 238));
    face.setColorAt(0.45, QColor(150, 152, 158));
    face.setColorAt(0.55, QColor(118, 120, 126));
    face.setColorAt(1, QColor(60, 62, 68));
    p.setPen(QPen(QColor(20, 20, 24), 1));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 2.5, 2.5);
    p.setPen(QPen(selected ? QColor(255, 140, 0) : QColor(24, 24, 28), 2));
    if (vertical)
        p.drawLine(QPointF(3, h / 2.0), QPointF(w - 3, h / 2.0));
    else
        p.drawLine(QPointF(w / 2.0, 3), QPointF(w / 2.0, h - 3));
    return image;
}

#include "ShellImages.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

QImage transparentCanvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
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
QImage languageKey(int w, int h, bool checked, const QString &text, const QString &family)
{
    QImage image = transparentCanvas(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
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

// One box of the diagram with its caption; returns the box.
QRectF drawBlock(QPainter &p, qreal x, qreal cy, qreal w, const QString &text,
                 QColor fill = QColor(214, 228, 246))
{
    const QRectF box(x, cy - 11, w, 22);
    p.setPen(QPen(QColor(40, 60, 96), 1.2));
    p.setBrush(fill);
    p.drawRoundedRect(box, 3, 3);
    p.setPen(QColor(16, 24, 40));
    p.drawText(box, Qt::AlignCenter, text);
    return box;
}

// A line with an arrow head at its end.
void drawArrow(QPainter &p, QPointF from, QPointF to)
{
    p.setPen(QPen(QColor(40, 60, 96), 1.4));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    if (len < 1)
        return;
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    QPolygonF head;
    head << to << to - u * 7 + n * 3.5 << to - u * 7 - n * 3.5;
    p.setBrush(QColor(40, 60, 96));
    p.drawPolygon(head);
}

// A line through several corner points, the last segment ending in an arrow.
void drawPath(QPainter &p, const QVector<QPointF> &points)
{
    p.setPen(QPen(QColor(40, 60, 96), 1.4));
    for (int i = 0; i + 2 < points.size(); ++i)
        p.drawLine(points[i], points[i + 1]);
    drawArrow(p, points[points.size() - 2], points.last());
}

QRectF drawSum(QPainter &p, QPointF centre)
{
    const QRectF circle(centre.x() - 11, centre.y() - 11, 22, 22);
    p.setPen(QPen(QColor(40, 60, 96), 1.4));
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(circle);
    p.setPen(QPen(QColor(16, 24, 40), 1.6));
    p.drawLine(QPointF(centre.x() - 5, centre.y()), QPointF(centre.x() + 5, centre.y()));
    p.drawLine(QPointF(centre.x(), centre.y() - 5), QPointF(centre.x(), centre.y() + 5));
    return circle;
}

void drawSpeakerGlyph(QPainter &p, QPointF at)
{
    QPainterPath cone;
    cone.moveTo(at.x(), at.y() - 4);
    cone.lineTo(at.x() + 5, at.y() - 4);
    cone.lineTo(at.x() + 11, at.y() - 9);
    cone.lineTo(at.x() + 11, at.y() + 9);
    cone.lineTo(at.x() + 5, at.y() + 4);
    cone.lineTo(at.x(), at.y() + 4);
    cone.closeSubpath();
    p.setPen(QPen(QColor(16, 24, 40), 1));
    p.setBrush(QColor(60, 64, 72));
    p.drawPath(cone);
}

} // namespace

// Dark brushed metal, a little lighter at the top, with faint horizontal streaks. Every row is
// one colour, so the picture is kept with a palette: its file decodes a third of the bytes of
// true colour and needs no unfiltering.
QImage windowBackground()
{
    const int w = 991;
    const int h = 725;
    QImage image(w, h, QImage::Format_Indexed8);
    QVector<QRgb> palette;
    QRandomGenerator random(0x991);
    for (int y = 0; y < h; ++y) {
        const double t = double(y) / (h - 1);
        const int g = qBound(0, int(72 - 40 * t) + random.bounded(-3, 4), 255);
        const QRgb colour = qRgb(g, g + 1, qMin(255, g + 6));
        int index = palette.indexOf(colour);
        if (index < 0) {
            index = palette.size();
            palette.append(colour);
        }
        uchar *line = image.scanLine(y);
        std::fill(line, line + w, uchar(index));
    }
    image.setColorTable(palette);
    return image;
}

QImage markLogo()
{
    const QColor key(106, 106, 116);
    QImage image(147, 26, QImage::Format_RGB32);
    image.fill(key);
    QPainter p(&image);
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

QImage chineseButton(bool checked)
{
    return languageKey(88, checked ? 18 : 19, checked, QStringLiteral("中文"),
                       QStringLiteral("WenQuanYi Micro Hei"));
}

QImage englishButton(bool checked)
{
    return languageKey(checked ? 88 : 81, 20, checked, QStringLiteral("English"), QString());
}

// The signal chain, left to right: the microphone channels through their processing into
// the feedback suppression and the effects, the music input, their sum, and the four
// output chains to the speakers.
QImage systemDiagram()
{
    QImage image(1036, 292, QImage::Format_RGB32);
    image.fill(QColor(246, 246, 244));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(pixelFont(11, false));

    const QColor input(232, 232, 220);
    const QColor effect(220, 240, 220);
    const QColor limiter(246, 224, 214);

    // Microphone channel A: three microphones summed.
    const qreal rowA = 58;
    const qreal rowB = 130;
    const qreal rowMusic = 232;
    QRectF sumA = drawSum(p, QPointF(102, rowA));
    for (int i = 0; i < 3; ++i) {
        const qreal cy = rowA + (i - 1) * 30;
        const QRectF mic = drawBlock(p, 10, cy, 60, QStringLiteral("MIC A/%1").arg(i + 1), input);
        drawPath(p, {mic.topRight() + QPointF(0, 11), QPointF(84, cy),
                     QPointF(sumA.left() + (i == 1 ? 0 : 3), rowA + (i - 1) * 7)});
    }
    const QRectF mic4 = drawBlock(p, 10, rowB, 60, QStringLiteral("MIC B"), input);

    auto chain = [&](qreal startX, qreal cy, const QStringList &names, const QVector<qreal> &widths) {
        QRectF last;
        qreal x = startX;
        for (int i = 0; i < names.size(); ++i) {
            const QRectF box = drawBlock(p, x, cy, widths[i], names[i]);
            if (i > 0)
                drawArrow(p, QPointF(last.right(), cy), QPointF(box.left(), cy));
            last = box;
            x = box.right() + 14;
        }
        return last;
    };
    const QStringList micChain{QStringLiteral("Gate"), QStringLiteral("HPF/LPF"),
                               QStringLiteral("15 Band PEQ")};
    const QVector<qreal> micWidths{46, 58, 80};
    const QRectF peqA = chain(130, rowA, micChain, micWidths);
    drawArrow(p, QPointF(sumA.right(), rowA), QPointF(130, rowA));
    const QRectF peqB = chain(130, rowB, micChain, micWidths);
    drawArrow(p, QPointF(mic4.right(), rowB), QPointF(130, rowB));

    // Feedback suppression feeds the microphone volume and both effects.
    const QRectF afe(370, 34, 46, 140);
    p.setPen(QPen(QColor(40, 60, 96), 1.2));
    p.setBrush(QColor(214, 228, 246));
    p.drawRoundedRect(afe, 3, 3);
    p.setPen(QColor(16, 24, 40));
    p.drawText(afe, Qt::AlignCenter, QStringLiteral("AFE"));
    drawArrow(p, QPointF(peqA.right(), rowA), QPointF(afe.left(), rowA));
    drawArrow(p, QPointF(peqB.right(), rowB), QPointF(afe.left(), rowB));
    const qreal effectX = 440;
    const QRectF micVolume = drawBlock(p, effectX, 56, 84, QStringLiteral("MIC Volume"));
    const QRectF echo = drawBlock(p, effectX, 104, 84, QStringLiteral("ECHO"), effect);
    const QRectF reverb = drawBlock(p, effectX, 152, 84, QStringLiteral("REVERB"), effect);
    for (const QRectF &box : {micVolume, echo, reverb})
        drawArrow(p, QPointF(afe.right(), box.center().y()), QPointF(box.left(), box.center().y()));

    // Music input.
    const QRectF music = drawBlock(p, 10, rowMusic, 60, QStringLiteral("Music"), input);
    const QRectF musicPeq = chain(188, rowMusic, {QStringLiteral("HPF/LPF"), QStringLiteral("8 Band PEQ")},
                                  {58, 80});
    drawArrow(p, QPointF(music.right(), rowMusic), QPointF(188, rowMusic));
    const QRectF musicVolume = drawBlock(p, effectX, rowMusic, 84, QStringLiteral("Music Volume"));
    drawArrow(p, QPointF(musicPeq.right(), rowMusic), QPointF(musicVolume.left(), rowMusic));

    // Everything summed, then split into the four outputs.
    const QPointF sumCentre(568, 146);
    const QRectF sum = drawSum(p, sumCentre);
    for (const QRectF &box : {micVolume, echo, reverb, musicVolume}) {
        const QPointF from(box.right(), box.center().y());
        const qreal bend = 540;
        const QPointF target = sumCentre + QPointF(-11, 0) * 1.0
            + QPointF(0, qBound(-8.0, (box.center().y() - sumCentre.y()) / 10, 8.0));
        drawPath(p, {from, QPointF(bend, from.y()), target});
    }
    const qreal bus = 580;
    p.setPen(QPen(QColor(40, 60, 96), 1.4));
    p.drawLine(QPointF(sum.right(), sumCentre.y()), QPointF(bus, sumCentre.y()));
    struct Output
    {
        QString delay;
        QString pass;
        QString peq;
        QString speaker;
    };
    const Output outputs[] = {
        {QStringLiteral("Left/Right Delay"), QStringLiteral("HPF"), QStringLiteral("8 Band PEQ"),
         QStringLiteral("L and R speakers")},
        {QStringLiteral("Center Delay"), QStringLiteral("HPF"), QStringLiteral("8 Band PEQ"),
         QStringLiteral("Center speaker")},
        {QStringLiteral("SUB Delay"), QStringLiteral("HPF/LPF"), QStringLiteral("5 Band PEQ"),
         QStringLiteral("Powered subwoofer")},
        {QStringLiteral("SL/SR Delay"), QStringLiteral("HPF"), QStringLiteral("8 Band PEQ"),
         QStringLiteral("SL and SR speakers")},
    };
    const qreal rows[] = {38, 110, 182, 254};
    p.drawLine(QPointF(bus, rows[0]), QPointF(bus, rows[3]));
    for (int i = 0; i < 4; ++i) {
        const qreal cy = rows[i];
        const Output &o = outputs[i];
        const QRectF delay = drawBlock(p, 592, cy, 92, o.delay);
        drawArrow(p, QPointF(bus, cy), QPointF(delay.left(), cy));
        const QRectF pass = drawBlock(p, delay.right() + 11, cy, 54, o.pass);
        drawArrow(p, QPointF(delay.right(), cy), QPointF(pass.left(), cy));
        const QRectF peq = drawBlock(p, pass.right() + 11, cy, 76, o.peq);
        drawArrow(p, QPointF(pass.right(), cy), QPointF(peq.left(), cy));
        const QRectF limit = drawBlock(p, peq.right() + 11, cy, 54, QStringLiteral("Limiter"), limiter);
        drawArrow(p, QPointF(peq.right(), cy), QPointF(limit.left(), cy));
        drawArrow(p, QPointF(limit.right(), cy), QPointF(limit.right() + 9, cy));
        drawSpeakerGlyph(p, QPointF(limit.right() + 10, cy));
        p.setPen(QColor(16, 24, 40));
        p.setFont(pixelFont(10, false));
        p.drawText(QRectF(limit.right() + 26, cy - 8, 1036 - limit.right() - 28, 16),
                   Qt::AlignLeft | Qt::AlignVCenter, o.speaker);
        p.setFont(pixelFont(11, false));
    }
    return image;
}

// A fader cap: brushed grey with a centre groove, lit orange when it has the focus.
QImage sliderHandle(bool vertical, bool selected)
{
    const int w = vertical ? 24 : 14;
    const int h = vertical ? 14 : 24;
    QImage image = transparentCanvas(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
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

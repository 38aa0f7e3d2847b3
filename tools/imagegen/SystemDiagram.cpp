/*
 * Paints the signal-chain block diagram with QPainter in fixed 1036 x 292 unit coordinates, scaled
 * by scale. Small helpers draw boxes, arrows, bent paths, sum circles and speaker glyphs; each box
 * widens to fit its text, and the rectangle it returns anchors the arrows that follow, so a box is
 * always drawn before the arrows into and out of it. Canvas pairs the painter with the optional
 * texts vector, and each caption drawn through Canvas::text is recorded with its measured bounds
 * and its room. Pen, brush and font are shared painter state; each helper sets its own pen before
 * drawing.
 */
#include "SystemDiagram.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// kLine strokes outlines, arrows and arrow heads; kInk is used for text, the plus signs and the
// speaker glyph outline.
const QColor kLine(40, 60, 96);
const QColor kInk(16, 24, 40);
// Between a box's text and its border on each side.
constexpr qreal kTextPadding = 5;

QFont pixelFont(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

// The painter, and the texts drawn so far when they are asked for.
struct Canvas
{
    // Holds a reference, so the painter must outlive the Canvas; a null texts means nothing is
    // recorded.
    QPainter &p;
    QVector<DiagramText> *texts;

    // The measurement uses the painter's current font, so a caller drawing in another size must
    // set the font before calling. The rectangle comes from the logical rectangle at, so it is in
    // scale-1 units whatever the painter's transform.
    void text(const QRectF &at, int flags, const QString &text, const QRectF &room)
    {
        p.setPen(kInk);
        p.drawText(at, flags, text);
        if (texts)
            texts->append({text, QFontMetricsF(p.font()).boundingRect(at, flags, text), room});
    }
};

// The width of a box of at least w holding text in the painter's font.
qreal blockWidth(const QPainter &p, qreal w, const QString &text)
{
    // The text's advance plus 5 units of padding on each side, rounded up: for example, a
    // 40.3-wide text gives ceil(50.3) = 51, and max(46, 51) = 51.
    return std::max(w, std::ceil(QFontMetricsF(p.font()).horizontalAdvance(text) + 2 * kTextPadding));
}

// One box of the diagram with its caption, at least as wide as its text needs; returns the box.
QRectF drawBlock(Canvas &c, qreal x, qreal cy, qreal w, const QString &text,
                 QColor fill = QColor(214, 228, 246))
{
    // x is the box's left edge and cy its vertical centre; the box is 22 high and may come out
    // wider than w.
    const QRectF box(x, cy - 11, blockWidth(c.p, w, text), 22);
    c.p.setPen(QPen(kLine, 1.2));
    c.p.setBrush(fill);
    c.p.drawRoundedRect(box, 3, 3);
    // The box is both where the caption is drawn and the room it has.
    c.text(box, Qt::AlignCenter, text, box);
    return box;
}

// A line with an arrow head at its end.
void drawArrow(QPainter &p, QPointF from, QPointF to)
{
    p.setPen(QPen(kLine, 1.4));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    // A line shorter than one unit keeps no head, which also avoids dividing by a near-zero
    // length.
    if (len < 1)
        return;
    const QPointF u = d / len;
    // n is the unit normal; the head's base lies 7 units back from the tip and is 7 units wide.
    const QPointF n(-u.y(), u.x());
    QPolygonF head;
    head << to << to - u * 7 + n * 3.5 << to - u * 7 - n * 3.5;
    p.setBrush(kLine);
    p.drawPolygon(head);
}

// A line through several corner points, the last segment ending in an arrow.
void drawPath(QPainter &p, const QVector<QPointF> &points)
{
    p.setPen(QPen(kLine, 1.4));
    // The loop draws every segment but the last, which drawArrow draws with its head. At least two
    // points are needed; with exactly two, only the arrow is drawn.
    for (int i = 0; i + 2 < points.size(); ++i)
        p.drawLine(points[i], points[i + 1]);
    drawArrow(p, points[points.size() - 2], points.last());
}

QRectF drawSum(QPainter &p, QPointF centre)
{
    // The circle is 22 wide, like a box is high, so a horizontal arrow at the centre height meets
    // its left edge at centre.x() - 11.
    const QRectF circle(centre.x() - 11, centre.y() - 11, 22, 22);
    p.setPen(QPen(kLine, 1.4));
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(circle);
    p.setPen(QPen(kInk, 1.6));
    p.drawLine(QPointF(centre.x() - 5, centre.y()), QPointF(centre.x() + 5, centre.y()));
    p.drawLine(QPointF(centre.x(), centre.y() - 5), QPointF(centre.x(), centre.y() + 5));
    return circle;
}

// The cone spans 11 units to the right of at and 18 units high; the output captions start 26 units
// past the limiter, 5 units clear of the glyph.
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
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(60, 64, 72));
    p.drawPath(cone);
}

} // namespace

// The signal chain, left to right: the microphone channels through their processing into
// the feedback suppression and the effects, the music input, their sum, and the four
// output chains to the speakers.
QImage systemDiagram(int scale, QVector<DiagramText> *texts)
{
    const QRectF picture(0, 0, 1036, 292);
    QImage image((picture.size() * scale).toSize(), QImage::Format_RGB32);
    image.fill(QColor(246, 246, 244));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
    p.setFont(pixelFont(11));
    Canvas c{p, texts};

    const QColor input(232, 232, 220);
    const QColor effect(220, 240, 220);
    const QColor limiter(246, 224, 214);

    // Microphone channel A: three microphones summed.
    const qreal rowA = 58;
    const qreal rowB = 130;
    const qreal rowMusic = 232;
    QRectF sumA = drawSum(p, QPointF(102, rowA));
    for (int i = 0; i < 3; ++i) {
        // The three microphones sit at y 28, 58 and 88. The outer paths end 3 units right of the
        // circle's left edge, at y 51 and 65, because at ±7 from the centre the circle's edge lies
        // 11 - √(121 - 49) ≈ 2.5 units in.
        const qreal cy = rowA + (i - 1) * 30;
        const QRectF mic = drawBlock(c, 10, cy, 60, QStringLiteral("MIC A/%1").arg(i + 1), input);
        // Adding 11 to the top-right corner gives the box's right edge at its centre height, since
        // boxes are 22 high.
        drawPath(p, {mic.topRight() + QPointF(0, 11), QPointF(84, cy),
                     QPointF(sumA.left() + (i == 1 ? 0 : 3), rowA + (i - 1) * 7)});
    }
    const QRectF mic4 = drawBlock(c, 10, rowB, 60, QStringLiteral("MIC B"), input);

    // Lays boxes 14 units apart from startX and joins each pair with an arrow; widths needs an
    // entry for every name. It returns the last box, so the caller can draw the arrow out of the
    // chain.
    auto chain = [&](qreal startX, qreal cy, const QStringList &names, const QVector<qreal> &widths) {
        QRectF last;
        qreal x = startX;
        for (int i = 0; i < names.size(); ++i) {
            const QRectF box = drawBlock(c, x, cy, widths[i], names[i]);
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
    // The arrow into each chain ends at x 130, the left edge of the chain's first box.
    drawArrow(p, QPointF(sumA.right(), rowA), QPointF(130, rowA));
    const QRectF peqB = chain(130, rowB, micChain, micWidths);
    drawArrow(p, QPointF(mic4.right(), rowB), QPointF(130, rowB));

    // Feedback suppression feeds the microphone volume and both effects.
    const QRectF afe(370, 34, 46, 140);
    // The AFE box is drawn by hand instead of with drawBlock because it is 140 units tall, from y
    // 34 to 174, spanning both microphone rows so both PEQ arrows can reach it.
    p.setPen(QPen(kLine, 1.2));
    p.setBrush(QColor(214, 228, 246));
    p.drawRoundedRect(afe, 3, 3);
    c.text(afe, Qt::AlignCenter, QStringLiteral("AFE"), afe);
    drawArrow(p, QPointF(peqA.right(), rowA), QPointF(afe.left(), rowA));
    drawArrow(p, QPointF(peqB.right(), rowB), QPointF(afe.left(), rowB));
    const qreal effectX = 440;
    const QRectF micVolume = drawBlock(c, effectX, 56, 84, QStringLiteral("MIC Volume"));
    const QRectF echo = drawBlock(c, effectX, 104, 84, QStringLiteral("ECHO"), effect);
    const QRectF reverb = drawBlock(c, effectX, 152, 84, QStringLiteral("REVERB"), effect);
    // Each arrow leaves the AFE's right edge at the height of its target box's centre, which
    // equals the cy passed to drawBlock.
    for (const QRectF &box : {micVolume, echo, reverb})
        drawArrow(p, QPointF(afe.right(), box.center().y()), QPointF(box.left(), box.center().y()));

    // Music input.
    const QRectF music = drawBlock(c, 10, rowMusic, 60, QStringLiteral("Music"), input);
    const QRectF musicPeq = chain(188, rowMusic, {QStringLiteral("HPF/LPF"), QStringLiteral("8 Band PEQ")},
                                  {58, 80});
    drawArrow(p, QPointF(music.right(), rowMusic), QPointF(188, rowMusic));
    const QRectF musicVolume = drawBlock(c, effectX, rowMusic, 84, QStringLiteral("Music Volume"));
    drawArrow(p, QPointF(musicPeq.right(), rowMusic), QPointF(musicVolume.left(), rowMusic));

    // Everything summed, then split into the four outputs.
    const QPointF sumCentre(556, 146);
    const QRectF sum = drawSum(p, sumCentre);
    // Each path runs level to x 532, then bends to the sum's left edge, offset by a tenth of its
    // distance from y 146 and clamped to ±8. MIC Volume at 56 gives -9, clamped to -8; ECHO at 104
    // gives -4.2; REVERB at 152 gives 0.6; Music Volume at 232 gives 8.6, clamped to 8.
    for (const QRectF &box : {micVolume, echo, reverb, musicVolume}) {
        const QPointF from(box.right(), box.center().y());
        const qreal bend = 532;
        const QPointF target = sumCentre + QPointF(-11, 0) * 1.0
            + QPointF(0, qBound(-8.0, (box.center().y() - sumCentre.y()) / 10, 8.0));
        drawPath(p, {from, QPointF(bend, from.y()), target});
    }
    const qreal bus = 566;
    p.setPen(QPen(kLine, 1.4));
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
    // The columns line up: each as wide as its widest box.
    qreal delayWidth = 92;
    qreal passWidth = 54;
    qreal peqWidth = 76;
    // Each column takes the width of its widest text across all four outputs, with the starting
    // values as minimums, so the boxes of all four rows line up.
    for (const Output &o : outputs) {
        delayWidth = blockWidth(p, delayWidth, o.delay);
        passWidth = blockWidth(p, passWidth, o.pass);
        peqWidth = blockWidth(p, peqWidth, o.peq);
    }
    const qreal rows[] = {38, 110, 182, 254};
    p.drawLine(QPointF(bus, rows[0]), QPointF(bus, rows[3]));
    for (int i = 0; i < 4; ++i) {
        const qreal cy = rows[i];
        const Output &o = outputs[i];
        // Each box starts 10 units after the one before it, and the arrows bridge those gaps.
        const QRectF delay = drawBlock(c, bus + 10, cy, delayWidth, o.delay);
        drawArrow(p, QPointF(bus, cy), QPointF(delay.left(), cy));
        const QRectF pass = drawBlock(c, delay.right() + 10, cy, passWidth, o.pass);
        drawArrow(p, QPointF(delay.right(), cy), QPointF(pass.left(), cy));
        const QRectF peq = drawBlock(c, pass.right() + 10, cy, peqWidth, o.peq);
        drawArrow(p, QPointF(pass.right(), cy), QPointF(peq.left(), cy));
        const QRectF limit = drawBlock(c, peq.right() + 10, cy, 54, QStringLiteral("Limiter"), limiter);
        drawArrow(p, QPointF(peq.right(), cy), QPointF(limit.left(), cy));
        // A 9-unit stub that ends one unit before the speaker glyph, which starts 10 units past
        // the limiter.
        drawArrow(p, QPointF(limit.right(), cy), QPointF(limit.right() + 9, cy));
        drawSpeakerGlyph(p, QPointF(limit.right() + 10, cy));
        // The caption size must be set before c.text so that its recorded bounds use it. Restoring
        // 11 matters because the next row's drawBlock calls measure their widths with the current
        // font.
        p.setFont(pixelFont(10));
        // The caption fills the rest of the picture's width, but the room recorded for it is the
        // whole picture.
        const QRectF caption(limit.right() + 26, cy - 8, picture.right() - limit.right() - 26, 16);
        c.text(caption, Qt::AlignLeft | Qt::AlignVCenter, o.speaker, picture);
        p.setFont(pixelFont(11));
    }
    return image;
}


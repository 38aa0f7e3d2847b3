/*
 * Paints a label's text as QTextLayout lines, each centred horizontally. The text is laid out the
 * way the painter would lay it out, and the block is centred down the box. Where that would put
 * the ink outside the allowed height, the lines are closed up from the top instead. paintEvent
 * runs layOut, then lineTops, which tries closedUpTops and falls back to centring, then draws.
 */
#include "SliderCaption.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// A line's letters: from its top down to their top and down to their bottom.
struct Letters
{
    // Offsets from the line's top. Both are ascent plus the tight box's edges, and the box's top
    // is negative above the baseline.
    qreal top;
    qreal bottom;
};

Letters lettersOf(const QTextLine &line, const QFontMetricsF &metrics, const QString &text)
{
    const QRectF ink =
        metrics.tightBoundingRect(text.mid(line.textStart(), line.textLength()).trimmed());
    return {line.ascent() + ink.top(), line.ascent() + ink.bottom()};
}

} // namespace

SliderCaption::SliderCaption(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setObjectName(QStringLiteral("WidgetLabel"));
}

void SliderCaption::setTextHeight(int height)
{
    m_textHeight = height;
    update();
}

void SliderCaption::layOut(QTextLayout &layout) const
{
    QString text = this->text();
    // The replacement keeps the text's length, so the layout's line offsets still index text() in
    // lettersOf.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(text);
    layout.setFont(font());
    QTextOption option;
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    // As the painter does: a line every line height plus the leading, on whole pixels.
    const qreal leading = QFontMetricsF(font()).leading();
    // Starting at minus the leading puts the first line exactly at 0.
    qreal y = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(contentsRect().width());
        y = std::ceil(y + leading);
        line.setPosition(QPointF(0, y));
        y += line.ascent() + line.descent();
    }
    layout.endLayout();
}

qreal SliderCaption::centredTop(const QTextLayout &layout) const
{
    const QTextLine last = layout.lineAt(layout.lineCount() - 1);
    const QRect room = contentsRect();
    // The block's height is the last line's top plus its height. Example: a room of height 40 at
    // top 0 and a block of 30 give a top of 5.
    return room.top() + (room.height() - last.y() - last.ascent() - last.descent()) / 2;
}

QVector<qreal> SliderCaption::lineTops(const QTextLayout &layout) const
{
    QVector<qreal> tops = closedUpTops(layout);
    // An empty result means centring keeps the letters in, and also covers a layout with no lines.
    if (tops.isEmpty()) {
        for (int i = 0; i < layout.lineCount(); ++i)
            tops << centredTop(layout) + layout.lineAt(i).y();
    }
    return tops;
}

QVector<qreal> SliderCaption::closedUpTops(const QTextLayout &layout) const
{
    const int count = layout.lineCount();
    if (count == 0)
        return {};
    const QRect room = contentsRect();
    const QFontMetricsF metrics(font());
    QVector<Letters> letters;
    for (int i = 0; i < count; ++i)
        letters << lettersOf(layout.lineAt(i), metrics, text());
    const qreal centred = centredTop(layout);
    const qreal bottom =
        m_textHeight < 0 ? room.bottom() + 1 : std::min(room.bottom() + 1, m_textHeight);
    if (centred + letters.first().top >= room.top()
        && centred + layout.lineAt(count - 1).y() + letters.last().bottom <= bottom)
        return {};
    // The first line's letters on the box's top; the lines as far apart as the room leaves,
    // at most the font's spacing, at least a blank row between their letters.
    const qreal top = std::ceil(room.top() - letters.first().top);
    qreal spacing = 0;
    if (count > 1) {
        // The whole-pixel spacing that keeps the last line's letters above the limit, measured
        // from the closed-up top.
        const qreal fits = std::floor((bottom - top - letters.last().bottom) / (count - 1));
        spacing = std::min(layout.lineAt(1).y(), fits);
        for (int i = 1; i < count; ++i)
            spacing = std::max(spacing, std::ceil(letters[i - 1].bottom + 1 - letters[i].top));
    }
    QVector<qreal> tops;
    for (int i = 0; i < count; ++i)
        tops << top + i * spacing;
    return tops;
}

void SliderCaption::paintEvent(QPaintEvent *)
{
    QTextLayout layout;
    layOut(layout);
    const QVector<qreal> tops = lineTops(layout);
    QPainter painter(this);
    // The frame goes down first so the text is painted over it.
    drawFrame(&painter);
    painter.setPen(palette().color(foregroundRole()));
    const QRect room = contentsRect();
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        // Lines are centred using their advance and the room's width, whatever alignment the label
        // has, and then shifted by the room's left edge.
        line.setPosition(QPointF((room.width() - line.horizontalAdvance()) / 2, tops[i]));
        line.draw(&painter, QPointF(room.left(), 0));
    }
}

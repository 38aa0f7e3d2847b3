#pragma once

#include <QLabel>
#include <QVector>

class QTextLayout;

// The caption over a slider: a label that draws each of its lines centred across its box,
// whatever its alignment. Its lines are centred as a block down the box and spaced as the font
// spaces them where that keeps the first line's letters (their tight box as the font measures
// it) from rising above the box's top and the last line's from reaching below the text height
// or the box's bottom. Else the first line's letters start at the box's top and the lines
// follow one whole-pixel spacing apart: the font's, or less where the last line's letters would
// reach below that limit, but never so little that no pixel row is left between one line's
// letters and the next. Letters may still reach below the text height and out of the box: a
// single line's where it is taller than the room, the last line's where the blank rows between
// the lines leave too little of it.
class SliderCaption : public QLabel
{
    Q_OBJECT

public:
    explicit SliderCaption(QWidget *parent);

    // How far down from the label's top its letters may reach; the box's height while unset.
    void setTextHeight(int height);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Lays the text out as the painter does, in lines as wide as the label's room.
    void layOut(QTextLayout &layout) const;
    // The first line's top where a label draws its text: centred as a block.
    qreal centredTop(const QTextLayout &layout) const;
    // The lines' tops where centring would take the first line's letters above the box's top
    // or the last line's below the text height or the box's bottom; none where it keeps them in.
    QVector<qreal> closedUpTops(const QTextLayout &layout) const;
    // The tops the lines are drawn at: closed up where centring does not keep them in.
    QVector<qreal> lineTops(const QTextLayout &layout) const;

    int m_textHeight = -1;
};

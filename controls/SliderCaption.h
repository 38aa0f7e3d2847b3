#pragma once

#include <QLabel>
#include <QVector>

class QTextLayout;

// The caption over a slider: a centred label whose letters stay inside its box. Where its
// lines, spaced as the font spaces them, would take letters out of the box, they are drawn from
// the box's top and closer together, one blank pixel row still between one line's letters and
// the next.
class SliderCaption : public QLabel
{
public:
    explicit SliderCaption(QWidget *parent);

    // The top of each line as it is drawn, in the label's coordinates.
    QVector<qreal> lineTops() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Lays the text out as the painter does, in lines as wide as the label's room.
    void layOut(QTextLayout &layout) const;
    // The first line's top where the label itself draws the text: centred as a block.
    qreal centredTop(const QTextLayout &layout) const;
    // The lines' tops where the label's own drawing would take letters out of the box; none
    // where it keeps them in.
    QVector<qreal> closedUpTops(const QTextLayout &layout) const;
};

#pragma once

#include <QLabel>
#include <QVector>

class QTextLayout;

// The caption over a slider: a centred label whose letters stay inside its box and above its
// text height. Where its lines, centred as a block and spaced as the font spaces them, would
// take letters out of there, they are drawn from the box's top and closer together, one blank
// pixel row still between one line's letters and the next.
class SliderCaption : public QLabel
{
    Q_OBJECT

public:
    explicit SliderCaption(QWidget *parent);

    // How far down from the label's top its letters may reach; the box's height while unset.
    void setTextHeight(int height);
    // The top of each line as it is drawn, in the label's coordinates.
    QVector<qreal> lineTops() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Lays the text out as the painter does, in lines as wide as the label's room.
    void layOut(QTextLayout &layout) const;
    // The first line's top where a label draws its text: centred as a block.
    qreal centredTop(const QTextLayout &layout) const;
    // The lines' tops where centring would take letters out of the box or below the text
    // height; none where it keeps them in.
    QVector<qreal> closedUpTops(const QTextLayout &layout) const;
    // The tops the lines are drawn at: closed up where centring does not keep them in.
    QVector<qreal> lineTops(const QTextLayout &layout) const;

    int m_textHeight = -1;
};

#pragma once

#include <QFrame>

// A plain one-pixel line (a frame shaped HLine or VLine) across the middle of its widget, in
// its foreground colour, one whole device pixel thick at every scale. The widget may be one
// pixel across: at scales such as 1.5 it then owns a single device pixel at some places, which
// a pen centred on its edge, as the style draws a line, misses.
class SeparatorLine : public QFrame
{
public:
    SeparatorLine(Qt::Orientation orientation, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

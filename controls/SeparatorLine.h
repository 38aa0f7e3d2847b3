#pragma once

#include <QFrame>

// A plain one-pixel line (a frame shaped HLine or VLine) across the middle of its widget, in
// its foreground colour, on whole device pixels: as many as the scale rounds to, or one where
// the widget is one pixel across. Such a widget owns a single device pixel at some places of
// scales such as 1.5, which a pen centred on its edge, as the style draws a line, misses.
class SeparatorLine : public QFrame
{
public:
    SeparatorLine(Qt::Orientation orientation, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

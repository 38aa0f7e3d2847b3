#pragma once

#include <QFrame>

// A plain one-pixel line (a frame shaped HLine or VLine) across the middle of its widget, in
// its foreground colour, on whole device pixels: as many as the scale rounds to, or one where
// the widget is one pixel across.
class SeparatorLine : public QFrame
{
public:
    SeparatorLine(Qt::Orientation orientation, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

#pragma once

#include <QWidget>

// The logo of the main window's top bar, drawn unscaled with its backing colour keyed out: the
// picture for the screen's device pixel ratio, at its logical size.
class MarkLabel : public QWidget
{
public:
    explicit MarkLabel(QWidget *parent);
    ~MarkLabel() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

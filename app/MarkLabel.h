#pragma once

#include "ScreenPicture.h"

#include <QWidget>

// The logo of the main window's top bar, drawn unscaled with its backing colour keyed out: the
// picture for its device pixel ratio, chosen at each paint and held for that ratio, at its
// logical size.
class MarkLabel : public QWidget
{
public:
    explicit MarkLabel(QWidget *parent);
    ~MarkLabel() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenPicture m_logo;
};

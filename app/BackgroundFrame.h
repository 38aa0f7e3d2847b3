#pragma once

#include "ScreenPicture.h"

#include <QFrame>

// The picture behind the main window below its top bar, stretched to the frame's size: the
// picture for the frame's device pixel ratio, chosen at each paint, stretched once to its
// device pixels and held for that ratio and size.
class BackgroundFrame : public QFrame
{
    Q_OBJECT

public:
    explicit BackgroundFrame(QWidget *parent);
    ~BackgroundFrame() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenPicture m_picture;
};

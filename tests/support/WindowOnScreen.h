#pragma once

#include <QRect>

class QWidget;
class QWindow;

// A shown window's frame as its window manager draws it, and the work area of its screen
// (panels left out), both in the screen's device pixels.
QRect deviceFrame(const QWidget *window);
QRect deviceWorkArea(const QWidget *window);

// While it lives, the shown window is as on a screen of another device pixel ratio: its
// screen's factor is set through Qt's scaling, then the window hears that its screen changed,
// as when it moves to another screen. The factor before comes back the same way at the end.
class OtherScreenRatio
{
public:
    OtherScreenRatio(QWidget *window, qreal ratio);
    ~OtherScreenRatio();
    OtherScreenRatio(const OtherScreenRatio &) = delete;
    OtherScreenRatio &operator=(const OtherScreenRatio &) = delete;

private:
    QWindow *m_window;
    qreal m_before;
};

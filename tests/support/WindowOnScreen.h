#pragma once

#include <QRect>

class QWidget;

// A shown window's frame as its window manager draws it, and the work area of its screen
// (panels left out), both in the screen's device pixels.
QRect deviceFrame(const QWidget *window);
QRect deviceWorkArea(const QWidget *window);

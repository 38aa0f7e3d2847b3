#include "WindowOnScreen.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

QRect deviceFrame(const QWidget *window)
{
    const QPlatformWindow *native = window->windowHandle()->handle();
    return native->geometry().marginsAdded(native->frameMargins());
}

QRect deviceWorkArea(const QWidget *window)
{
    return window->windowHandle()->screen()->handle()->availableGeometry();
}

/*
 * Reads window geometry in device pixels from the platform window and its screen. For the life of
 * an OtherScreenRatio, it swaps a screen's scale factor through Qt's private high-DPI API.
 */
#include "WindowOnScreen.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

namespace {

// Qt multiplies a screen's factor by the global one, and takes a screen factor of 1 only once
// some other has been set.
void setScreenRatio(QWindow *window, qreal ratio)
{
    QScreen *screen = window->screen();
    const qreal global = QHighDpiScaling::factor(static_cast<const QScreen *>(nullptr));
    // Dividing by the global factor makes the product equal to ratio: a global factor of 1.5 and a
    // ratio of 3 store 2.
    QHighDpiScaling::setScreenFactor(screen, ratio / global);
    if (!qFuzzyCompare(QHighDpiScaling::factor(screen), ratio)) {
        // If the factor did not take, another factor is set first and then the wanted one again.
        QHighDpiScaling::setScreenFactor(screen, 2);
        QHighDpiScaling::setScreenFactor(screen, ratio / global);
    }
    emit window->screenChanged(screen);
}

} // namespace

QRect deviceFrame(const QWidget *window)
{
    const QPlatformWindow *native = window->windowHandle()->handle();
    // Needs a shown window, since both handles are read without checks.
    return native->geometry().marginsAdded(native->frameMargins());
}

QRect deviceWorkArea(const QWidget *window)
{
    return window->windowHandle()->screen()->handle()->availableGeometry();
}

OtherScreenRatio::OtherScreenRatio(QWidget *window, qreal ratio)
    : m_window(window->windowHandle())
    , m_before(QHighDpiScaling::factor(m_window->screen()))
{
    setScreenRatio(m_window, ratio);
}

OtherScreenRatio::~OtherScreenRatio()
{
    setScreenRatio(m_window, m_before);
}

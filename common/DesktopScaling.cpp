#include "DesktopScaling.h"

#include "WindowFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>

#include <algorithm>

namespace DesktopScaling {

namespace {

// Sets the screen's whole factor. Qt's screen factor multiplies the global one (QT_SCALE_FACTOR),
// and counts only once some screen's factor other than 1 is set: the desktop's own is set
// first, which reveals the global factor.
void setScreenFactor(QScreen *screen, qreal desktop, qreal factor)
{
    QHighDpiScaling::setScreenFactor(screen, desktop);
    const qreal global = QHighDpiScaling::factor(screen) / desktop;
    QHighDpiScaling::setScreenFactor(screen, factor / global);
}

void fitScreen(QScreen *screen, const QSize &window, const QMargins &frame)
{
    const qreal desktop = QHighDpiScaling::factor(screen);
    const qreal factor = fittingFactor(desktop, window, frame, screen->handle()->availableGeometry().size());
    if (factor < desktop)
        setScreenFactor(screen, desktop, factor);
}

} // namespace

int &beforeApplication(int &argc)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    return argc;
}

qreal fittingFactor(qreal desktop, const QSize &window, const QMargins &frame, const QSize &workArea)
{
    const qreal across = qreal(workArea.width() - frame.left() - frame.right()) / window.width();
    const qreal down = qreal(workArea.height() - frame.top() - frame.bottom()) / window.height();
    return std::max(1.0, std::min({desktop, across, down}));
}

void fitScreens(const QSize &window)
{
    auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    const QMargins frame = WindowFrame::measure();
    for (QScreen *screen : QGuiApplication::screens())
        fitScreen(screen, window, frame);
    QObject::connect(application, &QGuiApplication::screenAdded, application,
                     [window, frame](QScreen *screen) { fitScreen(screen, window, frame); });
}

} // namespace DesktopScaling

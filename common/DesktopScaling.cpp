#include "DesktopScaling.h"

#include "WindowFrame.h"

#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>

#include <algorithm>

namespace DesktopScaling {

namespace {

// The factor each screen had from the desktop, by name, as first seen: Qt keeps a factor set
// for a name, so a screen plugged in again on the same connector keeps the one set before.
using DesktopFactors = QHash<QString, qreal>;

// Qt multiplies a screen's factor by the global one (QT_SCALE_FACTOR), and takes a screen
// factor of 1 only once some other has been set.
void setScreenFactor(QScreen *screen, qreal factor)
{
    const qreal global = QHighDpiScaling::factor(static_cast<const QScreen *>(nullptr));
    QHighDpiScaling::setScreenFactor(screen, factor / global);
    if (!qFuzzyCompare(QHighDpiScaling::factor(screen), factor)) {
        QHighDpiScaling::setScreenFactor(screen, 2);
        QHighDpiScaling::setScreenFactor(screen, factor / global);
    }
}

// The variables by which an environment turns Qt's scaling by the screen's dpi off, as Plasma
// does beside its QT_SCREEN_SCALE_FACTORS. Qt then sizes point texts at the screen's dpi
// divided by its factor, so a factor lowered to fit would grow them inside the layout.
const char *const kDpiScalingSwitches[] = {"QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING"};

// Turns Qt's dpi scaling back on where the environment turned it off, every screen keeping its
// factor: point texts then grow with the factor alone, as the layout does. Qt reads the
// variables only here and on a change of a screen's dpi, which puts the desktop's factors back
// anyway; so they are set again afterwards, and the programs this one starts get the
// environment the desktop gave.
void scaleTextsByFactor()
{
    QHash<const char *, QByteArray> off;
    for (const char *name : kDpiScalingSwitches) {
        bool set = false;
        if (qEnvironmentVariableIntValue(name, &set) < 1 && set) {
            off.insert(name, qgetenv(name));
            qunsetenv(name);
        }
    }
    if (off.isEmpty())
        return;
    QHash<QScreen *, qreal> factors;
    for (QScreen *screen : QGuiApplication::screens())
        factors.insert(screen, QHighDpiScaling::factor(screen));
    QHighDpiScaling::updateHighDpiScaling();
    for (auto factor = factors.cbegin(); factor != factors.cend(); ++factor) {
        if (!qFuzzyCompare(factor.value(), QHighDpiScaling::factor(factor.key())))
            setScreenFactor(factor.key(), factor.value());
    }
    for (auto variable = off.cbegin(); variable != off.cend(); ++variable)
        qputenv(variable.key(), variable.value());
}

void fitScreen(QScreen *screen, const QSize &window, const QMargins &frame, DesktopFactors &desktops)
{
    const auto known = desktops.constFind(screen->name());
    const qreal desktop = known != desktops.cend() ? *known : QHighDpiScaling::factor(screen);
    desktops.insert(screen->name(), desktop);
    const qreal factor = fittingFactor(desktop, window, frame, screen->handle()->availableGeometry().size());
    if (factor < desktop)
        scaleTextsByFactor();
    if (!qFuzzyCompare(factor, QHighDpiScaling::factor(screen)))
        setScreenFactor(screen, factor);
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
    return std::min(desktop, std::max(1.0, std::min(across, down)));
}

void fitScreens(const QSize &window)
{
    const QMargins frame = WindowFrame::measure();
    DesktopFactors desktops;
    for (QScreen *screen : QGuiApplication::screens())
        fitScreen(screen, window, frame, desktops);
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, qGuiApp,
                     [window, frame, desktops](QScreen *screen) mutable {
                         fitScreen(screen, window, frame, desktops);
                     });
}

} // namespace DesktopScaling

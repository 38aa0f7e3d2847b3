#include "DesktopScaling.h"
#include "PixmapImage.h"
#include "WindowFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>
#include <qpa/qplatformscreen.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>

Q_DECLARE_METATYPE(QMargins)

namespace {

const QSize kWindow(1024, 768);

// A screen plugged in while the program runs, on a connector of the given name.
class PluggedScreen : public QPlatformScreen
{
public:
    PluggedScreen(const QString &name, const QSize &workArea)
        : m_name(name), m_workArea(QPoint(), workArea)
    {
    }
    QRect geometry() const override { return m_workArea; }
    QRect availableGeometry() const override { return m_workArea; }
    int depth() const override { return 32; }
    QImage::Format format() const override { return QImage::Format_RGB32; }
    QString name() const override { return m_name; }

private:
    QString m_name;
    QRect m_workArea;
};

QScreen *plugIn(const QString &name, const QSize &workArea)
{
    QWindowSystemInterface::handleScreenAdded(new PluggedScreen(name, workArea));
    const QList<QScreen *> screens = QGuiApplication::screens();
    const auto added = std::find_if(screens.cbegin(), screens.cend(),
                                    [&name](const QScreen *screen) { return screen->name() == name; });
    return added != screens.cend() ? *added : nullptr;
}

qreal fittedFactor(const QScreen *screen)
{
    return DesktopScaling::fittingFactor(desktopScale(), kWindow, WindowFrame::measure(),
                                         screen->handle()->availableGeometry().size());
}

} // namespace

// The factor a screen gets for a window: the desktop's where the window and its frame fit the
// work area, else the largest that fits, never below 1; the screens of the test process get
// it, those present at the start and those plugged in later, and their point texts keep their
// size in the layout.
class TestDesktopScaling : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fittingFactor_data();
    void fittingFactor();
    void startScreenFitted();
    void pluggedScreenFitted_data();
    void pluggedScreenFitted();
    void screenPluggedInAgainFitted();

private:
    QByteArray m_dpiScalingSwitch;
};

void TestDesktopScaling::initTestCase()
{
    m_dpiScalingSwitch = qgetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
    DesktopScaling::fitScreens(kWindow);
}

void TestDesktopScaling::fittingFactor_data()
{
    QTest::addColumn<qreal>("desktop");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("workArea");
    QTest::addColumn<qreal>("factor");

    const QSize main(1024, 768);
    const QMargins titled(1, 20, 1, 1);
    QTest::newRow("100 %") << 1.0 << main << titled << QSize(1920, 1032) << 1.0;
    QTest::newRow("125 % on 1920x1080 fits") << 1.25 << main << titled << QSize(1920, 1032) << 1.25;
    QTest::newRow("200 % on 3840x2160 fits") << 2.0 << main << titled << QSize(3840, 2112) << 2.0;
    QTest::newRow("150 % on 1920x1080, 48 px panel") << 1.5 << main << titled << QSize(1920, 1032)
                                                     << 1011.0 / 768;
    QTest::newRow("200 % on 2560x1600, 48 px panel") << 2.0 << main << titled << QSize(2560, 1552)
                                                     << 1531.0 / 768;
    QTest::newRow("200 % on 2256x1504, 48 px panel") << 2.0 << main << titled << QSize(2256, 1456)
                                                     << 1435.0 / 768;
    QTest::newRow("no frame fills the height") << 2.0 << main << QMargins() << QSize(1920, 1080)
                                               << 1080.0 / 768;
    QTest::newRow("a wide frame limits the width") << 2.0 << main << QMargins(100, 20, 100, 1)
                                                   << QSize(1800, 2000) << 1600.0 / 1024;
    QTest::newRow("1366x768 with a panel: never below 1") << 1.0 << main << titled << QSize(1366, 720)
                                                          << 1.0;
    QTest::newRow("1366x768 at 125 %: never below 1") << 1.25 << main << titled << QSize(1366, 720)
                                                      << 1.0;
    QTest::newRow("a desktop below 1 stays") << 0.8 << main << titled << QSize(1366, 720) << 0.8;
    QTest::newRow("the updater at 200 % on 1024x768") << 2.0 << QSize(720, 119) << titled
                                                      << QSize(1024, 720) << 1022.0 / 720;
}

void TestDesktopScaling::fittingFactor()
{
    QFETCH(qreal, desktop);
    QFETCH(QSize, window);
    QFETCH(QMargins, frame);
    QFETCH(QSize, workArea);
    QFETCH(qreal, factor);
    const qreal fit = DesktopScaling::fittingFactor(desktop, window, frame, workArea);
    QCOMPARE(fit, factor);
    // The window at that factor, its device size rounded as Qt rounds it, lies inside.
    const QSize device = (QSizeF(window) * fit).toSize().grownBy(frame);
    QVERIFY(device.width() <= workArea.width() || fit <= 1);
    QVERIFY(device.height() <= workArea.height() || fit <= 1);
}

// The screen of the test platform: offscreen (800 × 600) at 125 % it fits the window only at
// 1, the global factor, which Qt takes for a screen only once some other was set.
void TestDesktopScaling::startScreenFitted()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    QCOMPARE(screen->devicePixelRatio(), fittedFactor(screen));
    QCOMPARE(screen->logicalDotsPerInch(), 96.0);
    // What the programs it starts inherit is the desktop's.
    QCOMPARE(qgetenv("QT_AUTO_SCREEN_SCALE_FACTOR"), m_dpiScalingSwitch);
}

void TestDesktopScaling::pluggedScreenFitted_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("workArea");
    QTest::newRow("too small for the window") << QStringLiteral("DP-1") << QSize(1280, 800);
    QTest::newRow("holds the window") << QStringLiteral("DP-2") << QSize(3840, 2160);
}

void TestDesktopScaling::pluggedScreenFitted()
{
    QFETCH(QString, name);
    QFETCH(QSize, workArea);
    QScreen *screen = plugIn(name, workArea);
    QVERIFY(screen);
    QCOMPARE(screen->devicePixelRatio(), fittedFactor(screen));
    QCOMPARE(screen->logicalDotsPerInch(), 96.0);
    QWindowSystemInterface::handleScreenRemoved(screen->handle());
}

// Qt keeps the factor it was given for a connector's name: a larger screen on it later gets
// the desktop's factor again, not the one lowered for the smaller.
void TestDesktopScaling::screenPluggedInAgainFitted()
{
    const QString name = QStringLiteral("HDMI-1");
    QScreen *small = plugIn(name, QSize(1280, 800));
    QVERIFY(small);
    QWindowSystemInterface::handleScreenRemoved(small->handle());
    QScreen *large = plugIn(name, QSize(3840, 2160));
    QVERIFY(large);
    QCOMPARE(large->devicePixelRatio(), desktopScale());
    QCOMPARE(large->logicalDotsPerInch(), 96.0);
    QWindowSystemInterface::handleScreenRemoved(large->handle());
}

int main(int argc, char **argv)
{
    QGuiApplication app(DesktopScaling::beforeApplication(argc), argv);
    TestDesktopScaling test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_desktopscaling.moc"

#include "DesktopScaling.h"

#include <QtTest>

Q_DECLARE_METATYPE(QMargins)

// The factor a screen gets for a window: the desktop's where the window and its frame fit the
// work area, else the largest that fits, never below 1.
class TestDesktopScaling : public QObject
{
    Q_OBJECT

private slots:
    void fittingFactor_data();
    void fittingFactor();
};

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

QTEST_APPLESS_MAIN(TestDesktopScaling)
#include "tst_desktopscaling.moc"

#include "UpgradeHarness.h"

#include "SimDevice.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMovie>
#include <QProgressBar>

namespace {

QAction *menuAction(MainWindow &w)
{
    QMenu *menu = w.findChild<QMenu *>();
    return menu ? menu->menuAction() : nullptr;
}

void pressChord(MainWindow &w)
{
    QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
}

} // namespace

// The window without a device: its layout, status display, hidden menu and progress bar.
class TestUpdaterWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void disconnectedDisplay();
    void chordTogglesMenu();
    void progressStaysWithinRange();
    void closesWhenNotUpgrading();
    void styleSheetEndsAtNul();
    void embeddedPictures();
    void windowCarriesIcon();
    void gradientBackground();

private:
    std::unique_ptr<MainWindow> m_window;
};

void TestUpdaterWindow::initTestCase()
{
    sim().unplug();
    g_pApp->applyStyle();  // as main() does before it builds the window
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestUpdaterWindow::cleanupTestCase()
{
    m_window.reset();
}

void TestUpdaterWindow::disconnectedDisplay()
{
    MainWindow &w = *m_window;
    QCOMPARE(w.upgradeState(), MainWindow::STATE_DISCONNECTED);
    QCOMPARE(w.windowTitle(), QStringLiteral("TL450 Update Utility 1.1.3.3"));
    QCOMPARE(w.size(), QSize(720, 119));
    auto *status = w.findChild<QLabel *>(QStringLiteral("StatusLabel"));
    auto *warning = w.findChild<QLabel *>(QStringLiteral("WarningLabel"));
    QVERIFY(status && warning);
    QCOMPARE(status->text(), QStringLiteral("Disconnected"));
    QCOMPARE(warning->text(), QStringLiteral("Connect TL450 with USB to Enter Firmware Upgrade Mode"));
    QCOMPARE(status->parentWidget(), w.findChild<QMenuBar *>());
    QCOMPARE(w.findChild<QMenuBar *>()->geometry(), QRect(118, 0, 602, 23));
    QCOMPARE(w.findChild<QDockWidget *>()->size(), QSize(118, 120));
    QCOMPARE(w.findChild<QProgressBar *>()->value(), 0);
    QCOMPARE(w.findChild<QProgressBar *>()->geometry(), QRect(123, 80, 592, 20));
    QCOMPARE(status->geometry(), QRect(462, -5, 105, 30));
    QCOMPARE(menuAction(w)->text(), QStringLiteral("Choose Update"));
    QVERIFY(!menuAction(w)->isVisible());
}

void TestUpdaterWindow::chordTogglesMenu()
{
    MainWindow &w = *m_window;
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QAction *menu = menuAction(w);
    QVERIFY(!menu->isVisible());
    pressChord(w);
    QVERIFY(menu->isVisible());
    QVERIFY(!menu->isEnabled());
    QCOMPARE(menu->menu()->actions().size(), 3);
    QCOMPARE(menu->menu()->actions().at(2)->text(), QStringLiteral("Update MCU && DSP..."));
    QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(menu->isVisible());
    pressChord(w);
    QVERIFY(!menu->isVisible());
}

void TestUpdaterWindow::progressStaysWithinRange()
{
    auto *bar = m_window->findChild<QProgressBar *>();
    m_window->onSetPercent(42);
    QCOMPARE(bar->value(), 42);
    m_window->onSetPercent(157);
    QCOMPARE(bar->value(), 100);
    m_window->onSetPercent(-3);
    QCOMPARE(bar->value(), 0);
}

void TestUpdaterWindow::closesWhenNotUpgrading()
{
    BoxAnswerer answerer;
    QVERIFY(m_window->close());
    QVERIFY(answerer.boxes().isEmpty());
    m_window->show();
}

void TestUpdaterWindow::styleSheetEndsAtNul()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("style.qss"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("QLabel { color: red; }\0garbage", 30));
    file.close();
    QCOMPARE(PCUpdaterApplication::readStyleSheet(path), QStringLiteral("QLabel { color: red; }"));
    QCOMPARE(PCUpdaterApplication::readStyleSheet(dir.filePath(QStringLiteral("none.qss"))), QString());

    QVERIFY(g_pApp->styleSheet().contains(QStringLiteral("#WarningLabel")));
    QVERIFY(g_pApp->styleSheet().contains(QStringLiteral("QProgressBar::chunk")));
    QCOMPARE(QApplication::font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(QApplication::font().pointSize(), 8);
}

void TestUpdaterWindow::embeddedPictures()
{
    QCOMPARE(QPixmap(QStringLiteral(":/images/logo_big.png")).size(), QSize(118, 120));
    QCOMPARE(QPixmap(QStringLiteral(":/images/connected.png")).size(), QSize(32, 32));
    QCOMPARE(QPixmap(QStringLiteral(":/images/disconnected.png")).size(), QSize(32, 32));
    QMovie busy(QStringLiteral(":/images/deviceBusy.gif"));
    QVERIFY(busy.isValid());
    QVERIFY(busy.frameCount() > 1);
    QVERIFY(busy.jumpToFrame(0));
    QCOMPARE(busy.currentImage().size(), QSize(32, 32));
}

// The desktop entry's icon is the window's.
void TestUpdaterWindow::windowCarriesIcon()
{
    const QImage icon = QImage(QStringLiteral(":tl450-utility.png")).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon.size(), QSize(64, 64));
    const QImage shown = m_window->windowIcon().pixmap(icon.size()).toImage();
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), icon);
}

// The style sheet paints the window's background as a grey gradient, darker at the top.
void TestUpdaterWindow::gradientBackground()
{
    const QImage image = m_window->grab().toImage();
    const QColor top = image.pixelColor(400, 26);
    const QColor bottom = image.pixelColor(400, 115);
    QVERIFY(qAbs(top.red() - 0xAA) < 0x20);
    QVERIFY(qAbs(bottom.red() - 0xDD) < 0x10);
    QVERIFY(top.red() < bottom.red());
}

UPDATER_TEST_MAIN(TestUpdaterWindow)
#include "tst_updaterwindow.moc"

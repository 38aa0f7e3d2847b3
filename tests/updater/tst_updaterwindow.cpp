#include "UpgradeHarness.h"

#include "LinkOptions.h"
#include "PixmapImage.h"
#include "SimDevice.h"
#include "WindowOnScreen.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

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

constexpr int kStyleWarningPixels = 14;  // the style sheet's size of the warning

QLabel *warningLabel(const MainWindow &w)
{
    return w.findChild<QLabel *>(QStringLiteral("WarningLabel"));
}

// The width a label's text may take.
int textRoom(const QLabel *label)
{
    return label->contentsRect().width() - 2 * label->margin();
}

QLabel *statusIconLabel(const MainWindow &w)
{
    for (QLabel *label : w.findChild<QMenuBar *>()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->objectName() != QLatin1String("StatusLabel"))
            return label;
    }
    return nullptr;
}

// What does not fit: a shown label's text wider or taller than the label in its own font, or the
// status picture reaching out of the menu bar.
QStringList fitProblems(const MainWindow &w)
{
    QStringList problems;
    for (const QLabel *label : w.findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QFontMetrics metrics(label->font());
        if (metrics.horizontalAdvance(label->text()) > textRoom(label) || metrics.height() > label->contentsRect().height())
            problems << QStringLiteral("\"%1\" is larger than its label").arg(label->text());
    }
    const QLabel *icon = statusIconLabel(w);
    const QPixmap shown = icon->pixmap(Qt::ReturnByValue);
    const QSize picture = (QSizeF(shown.size()) / shown.devicePixelRatio()).toSize();
    const QRect drawn = QStyle::alignedRect(icon->layoutDirection(), icon->alignment(), picture, icon->contentsRect())
                            .translated(icon->pos());
    if (picture.isEmpty() || !icon->parentWidget()->rect().contains(drawn))
        problems << QStringLiteral("the status picture is not inside the menu bar");
    return problems;
}

// The mean difference, per channel and pixel, between two pictures of one size.
qreal meanDifference(const QImage &a, const QImage &b)
{
    const QImage one = a.convertToFormat(QImage::Format_ARGB32);
    const QImage two = b.convertToFormat(QImage::Format_ARGB32);
    qint64 sum = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            for (const int shift : {0, 8, 16, 24})
                sum += std::abs(int((one.pixel(x, y) >> shift) & 0xFF) - int((two.pixel(x, y) >> shift) & 0xFF));
        }
    }
    return qreal(sum) / (4.0 * one.width() * one.height());
}

// The mean colour of a widget's picture inside its frame.
QColor meanColour(QWidget &widget)
{
    return averageColour(widget.grab().toImage(), widget.rect().adjusted(3, 3, -3, -3));
}

} // namespace

// The window without a device: its layout, status display, hidden menu and progress bar.
class TestUpdaterWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void disconnectedDisplay();
    void disconnectedFits();
    void upgradingFits();
    void fitsTheScreen();
    void disabledButtonLooksDisabled();
    void chordTogglesMenu();
    void progressStaysWithinRange();
    void closesWhenNotUpgrading();
    void styleSheetEndsAtNul();
    void embeddedPictures();
    void windowCarriesIcon();
    void gradientBackground();

private:
    void openIdleWindow();

    std::unique_ptr<MainWindow> m_window;
};

// The window with no device, once the device thread has seen it go.
void TestUpdaterWindow::openIdleWindow()
{
    sim().unplug();
    QVERIFY(QTest::qWaitFor([] { return !g_deviceDetected; }, LONG_WAIT_MS));
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestUpdaterWindow::initTestCase()
{
    g_pApp->applyStyle();  // as main() does before it builds the window
    openIdleWindow();
}

// A test that ran an upgrade leaves the idle window rebuilt, even when it failed.
void TestUpdaterWindow::init()
{
    if (!m_window)
        openIdleWindow();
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

// The window, its texts and pictures at the desktop's scale: nothing cut. The logo is the
// picture for the screen, on a scaled one drawn at twice its size; the status picture is the
// status size in the label's device pixels at its ratio, on a scaled screen made from the
// twice-size picture.
void TestUpdaterWindow::disconnectedFits()
{
    grabForLook(*m_window, QStringLiteral("updater-disconnected"));
    QCOMPARE(m_window->grab().size(), QSize(720, 119) * desktopScale());
    QCOMPARE(fitProblems(*m_window).join(QLatin1String("; ")), QString());
    QCOMPARE(QFontInfo(warningLabel(*m_window)->font()).pixelSize(), kStyleWarningPixels);
    const QLabel *icon = statusIconLabel(*m_window);
    QCOMPARE(icon->geometry(), QRect(567, 0, 30, 23));
    const qreal ratio = icon->devicePixelRatioF();
    const QPixmap status = icon->pixmap(Qt::ReturnByValue);
    QCOMPARE(status.devicePixelRatio(), ratio);
    QCOMPARE(status.size(), QSize(21, 21) * ratio);
    const QString once = QStringLiteral(":/images/disconnected.png");
    const QString twice = QStringLiteral(":/images/disconnected@2x.png");
    const bool fromTwice = pictureFor(once, ratio) == twice;
    const QImage statusImage = pixmapImage(status);
    const auto differenceFrom = [&](const QString &file) {
        return meanDifference(statusImage, QImage(file).scaled(statusImage.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    };
    if (ratio > 1)
        QVERIFY(differenceFrom(fromTwice ? twice : once) < differenceFrom(fromTwice ? once : twice));

    const auto *logo = qobject_cast<QLabel *>(m_window->findChild<QDockWidget *>()->widget());
    const QPixmap shown = logo->pixmap(Qt::ReturnByValue);
    QCOMPARE(pixmapImage(shown), pixmapImage(QPixmap(pictureFor(QStringLiteral(":/images/logo_big.png"), ratio))));
    QCOMPARE(QSizeF(shown.size()) / shown.devicePixelRatio(), QSizeF(118, 120));

    // Moved to a screen of another ratio, both are the pictures for that ratio.
    const qreal other = ratio + 0.5;
    const OtherScreenRatio moved(m_window.get(), other);
    const QPixmap otherStatus = icon->pixmap(Qt::ReturnByValue);
    QCOMPARE(otherStatus.devicePixelRatio(), other);
    QCOMPARE(otherStatus.size(), QSize(21, 21) * other);
    QCOMPARE(pixmapImage(logo->pixmap(Qt::ReturnByValue)),
             pixmapImage(QPixmap(pictureFor(QStringLiteral(":/images/logo_big.png"), other))));
}

// On a screen too small for the window at the desktop's factor, the window and its frame fill
// the work area's width at the largest factor below it.
void TestUpdaterWindow::fitsTheScreen()
{
    const qreal ratio = m_window->devicePixelRatioF();
    const QRect workArea = deviceWorkArea(m_window.get());
    if (desktopScale() <= 1 || workArea.width() >= PCUpdaterApplication::windowSize.width() * desktopScale())
        QSKIP("Nothing to fit: the desktop is at 100 %, or the screen holds the window at its factor");
    QVERIFY2(ratio < desktopScale(), qPrintable(QString::number(ratio)));
    const QRect frame = deviceFrame(m_window.get());
    QCOMPARE(frame.width(), workArea.width());
    QVERIFY2(workArea.contains(frame), qPrintable(rectText(frame) + QLatin1String(" in ") + rectText(workArea)));
}

// While upgrading, the long warning shrinks only as far as it must to fit, and the busy
// animation stays inside the bar, each frame shown as a status picture: the status size in the
// label's device pixels at the label's ratio; afterwards the warning is back at the style's size.
void TestUpdaterWindow::upgradingFits()
{
    m_window.reset();
    {
        UpgradeHarness h;
        MainWindow *w = h.openWindow({h.writeImage("mcu.bin", makeImage(5203, 1)),
                                      h.writeImage("dsp.ldr", makeImage(3001, 2))});
        QVERIFY(w);
        h.answerer.setPolicy([](const BoxAnswerer::Box &) { return BoxAnswerer::Accept; });
        QStringList busyProblems{QStringLiteral("never upgrading")};
        int busyPixels = 0;
        int widerPixelsWidth = 0;
        QPixmap busyFrame;
        connect(w->findChild<QProgressBar *>(), &QProgressBar::valueChanged, w, [&](int value) {
            if (value == 0 || w->upgradeState() != MainWindow::STATE_UPGRADING || busyPixels)
                return;
            grabForLook(*w, QStringLiteral("updater-upgrading"));
            busyFrame = statusIconLabel(*w)->pixmap(Qt::ReturnByValue);
            busyProblems = fitProblems(*w);
            if (!statusOf(*w).busyRunning)
                busyProblems << QStringLiteral("the busy animation is not running");
            QFont wider = warningLabel(*w)->font();
            busyPixels = QFontInfo(wider).pixelSize();
            wider.setPixelSize(busyPixels + 1);
            widerPixelsWidth = QFontMetrics(wider).horizontalAdvance(warningLabel(*w)->text());
        });
        QTRY_COMPARE_WITH_TIMEOUT(h.runsEnded(), 1, LONG_WAIT_MS);
        QCOMPARE(h.answerer.titles().last(), QStringLiteral("TL450 Upgrade"));
        QCOMPARE(busyProblems.join(QLatin1String("; ")), QString());
        const qreal ratio = statusIconLabel(*w)->devicePixelRatioF();
        QCOMPARE(busyFrame.devicePixelRatio(), ratio);
        QCOMPARE(busyFrame.size(), QSize(21, 21) * ratio);
        QVERIFY(busyPixels <= kStyleWarningPixels);
        QVERIFY(busyPixels == kStyleWarningPixels || widerPixelsWidth > textRoom(warningLabel(*w)));

        QCOMPARE(w->upgradeState(), MainWindow::STATE_CONNECTED);
        QCOMPARE(w->grab().size(), QSize(720, 119) * desktopScale());
        grabForLook(*w, QStringLiteral("updater-connected"));
        QCOMPARE(fitProblems(*w).join(QLatin1String("; ")), QString());
        QCOMPARE(QFontInfo(warningLabel(*w)->font()).pixelSize(), kStyleWarningPixels);
    }
}

// A file picker's "Open" is grey until an existing file is named, then it is red like the others.
void TestUpdaterWindow::disabledButtonLooksDisabled()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("mcu.bin")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QFileDialog picker(m_window.get(), QStringLiteral("Select MCU Firmware File"), dir.path(),
                       QStringLiteral("MCU Firmware File(*.bin);; All files (*.*)"));
    picker.setOption(QFileDialog::DontUseNativeDialog);
    picker.setFileMode(QFileDialog::ExistingFile);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QPushButton *open = picker.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Open);
    QVERIFY(open && !open->isEnabled());
    grabForLook(picker, QStringLiteral("updater-picker"));
    const QColor disabled = meanColour(*open);

    QTest::keyClicks(picker.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")), QStringLiteral("mcu.bin"));
    QTRY_VERIFY(open->isEnabled());
    const QColor enabled = meanColour(*open);
    // Red with white text when enabled; grey with no red cast when disabled.
    QVERIFY2(enabled.red() - enabled.green() > 0x60, qPrintable(enabled.name()));
    QVERIFY2(qAbs(disabled.red() - disabled.green()) < 0x20 && qAbs(disabled.red() - disabled.blue()) < 0x20,
             qPrintable(disabled.name()));
    picker.reject();
}

void TestUpdaterWindow::chordTogglesMenu()
{
    MainWindow &w = *m_window;
    w.activateWindow();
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

// Each picture, and beside it the same drawing at twice its size for a scaled screen; text and
// edges fall a little differently at each size.
void TestUpdaterWindow::embeddedPictures()
{
    constexpr qreal kTwiceSizeDifference = 10;
    QCOMPARE(QPixmap(QStringLiteral(":/images/logo_big.png")).size(), QSize(118, 120));
    QCOMPARE(QPixmap(QStringLiteral(":/images/connected.png")).size(), QSize(32, 32));
    QCOMPARE(QPixmap(QStringLiteral(":/images/disconnected.png")).size(), QSize(32, 32));
    for (const char *name : {":/images/logo_big.png", ":/images/connected.png", ":/images/disconnected.png",
                             ":tl450-utility.png"}) {
        const QImage image(QString::fromLatin1(name));
        const qreal difference = halvedDifference(image, QImage(pictureFor(QString::fromLatin1(name), 2)));
        QVERIFY2(difference >= 0 && difference < kTwiceSizeDifference, qPrintable(QString::number(difference)));
    }
    QMovie busy(QStringLiteral(":/images/deviceBusy.gif"));
    QVERIFY(busy.isValid());
    QVERIFY(busy.frameCount() > 1);
    QVERIFY(busy.jumpToFrame(0));
    QCOMPARE(busy.currentImage().size(), QSize(32, 32));
    QMovie twice(QStringLiteral(":/images/deviceBusy@2x.gif"));
    QCOMPARE(twice.frameCount(), busy.frameCount());
    for (int i = 0; i < busy.frameCount(); ++i) {
        QVERIFY(busy.jumpToFrame(i) && twice.jumpToFrame(i));
        const qreal difference = halvedDifference(busy.currentImage(), twice.currentImage());
        QVERIFY2(difference >= 0 && difference < kTwiceSizeDifference, qPrintable(QString::number(difference)));
    }
}

// The desktop entry's icon is the window's.
void TestUpdaterWindow::windowCarriesIcon()
{
    const QSize size = QImage(QStringLiteral(":tl450-utility.png")).size();
    QCOMPARE(size, QSize(64, 64));
    QCOMPARE(iconImage(m_window->windowIcon(), size), iconImage(QIcon(QStringLiteral(":tl450-utility.png")), size));
}

// The style sheet paints the window's background as a grey gradient, darker at the top.
void TestUpdaterWindow::gradientBackground()
{
    const QImage image = m_window->grab().toImage();
    const QColor top = pixelAt(image, QPoint(400, 26));
    const QColor bottom = pixelAt(image, QPoint(400, 115));
    QVERIFY(qAbs(top.red() - 0xAA) < 0x20);
    QVERIFY(qAbs(bottom.red() - 0xDD) < 0x10);
    QVERIFY(top.red() < bottom.red());
}

UPDATER_TEST_MAIN(TestUpdaterWindow)
#include "tst_updaterwindow.moc"

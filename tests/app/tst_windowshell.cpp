/*
 * Exercises the main window's shell through QTest by driving an OnlineWindow and its MainWidget as
 * a user would. Each test function gets a fresh OnlineWindow and a reset model in init, and the
 * window is destroyed in cleanup. The device thread is stopped once after the last test. Tests
 * switch language by clicking the language buttons found by object name, then inspect visible
 * labels, menus and pixels. Every message box or dialog the window raises is captured and answered
 * by the BoxAnswerer that OnlineWindow exposes, so a test can check which boxes appeared and with
 * which buttons.
 */
#include "BoxAnswerer.h"
#include "ButtonLabel.h"
#include "DeviceManagerThread.h"
#include "EQSet.h"
#include "MainWidget.h"
#include "ModelFiles.h"
#include "ModelReset.h"
#include "OnlineWindow.h"
#include "PixmapImage.h"
#include "TL450Application.h"
#include "TL450TabWidget.h"
#include "WindowOnScreen.h"
#include "YesNoQuestion.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Object names of the two language buttons. Rows carry them as QByteArray, clickLanguage looks the
// button up by them, and tests compare a row's value with kEnglish to choose the expected texts.
const char kEnglish[] = "m_pEnglishButton";
const char kChinese[] = "m_pChineseButton";

// Scans every QAction below window and returns the first whose text matches exactly, or nullptr
// when none does. Menu entries are therefore found by their translated text.
QAction *action(QWidget *window, const QString &text)
{
    for (QAction *a : window->findChildren<QAction *>()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

// Button texts in the order buttons() reports them, so a comparison also checks their order.
QStringList buttonTexts(const QDialogButtonBox *buttons)
{
    QStringList texts;
    for (const QAbstractButton *b : buttons->buttons())
        texts << b->text();
    return texts;
}

} // namespace

// The main window's shell as a user meets it: the band-pass title after a load, the system
// diagram, the language of every box's buttons and Qt's own dialogs, the gaps of the menu bar
// and the AFE submenu.
class TestWindowShell : public QObject
{
    Q_OBJECT

private slots:
    // Per-test setup: a new OnlineWindow, then resetModel(false), so every data row starts from
    // the same model state.
    void init();
    void cleanup();
    void cleanupTestCase();

    void bandPassTitleAfterLoad_data();
    void bandPassTitleAfterLoad();
    void systemDiagramShowsWholePicture_data();
    void systemDiagramShowsWholePicture();
    void standardButtonsFollowLanguage_data();
    void standardButtonsFollowLanguage();
    void menuBarGapsOpenTheirTitle_data();
    void menuBarGapsOpenTheirTitle();
    void menuBarSeparatorsDrawn_data();
    void menuBarSeparatorsDrawn();
    void afeSubmenuPerRole_data();
    void afeSubmenuPerRole();
    void aboutShowsProgramIcon();

private:
    MainWidget &window() { return m_online->window(); }
    void clickLanguage(const char *button);
    void clickTab(int tab);

    // Owned here and reset in cleanup, so each row's window is gone before the next init builds
    // another.
    std::unique_ptr<OnlineWindow> m_online;
};

void TestWindowShell::init()
{
    m_online = std::make_unique<OnlineWindow>();
    resetModel(false);
}

void TestWindowShell::cleanup()
{
    m_online.reset();
}

void TestWindowShell::cleanupTestCase()
{
    // Runs once after the last test, waiting up to 5000 for the shared device thread to stop; the
    // test fails if it does not.
    QVERIFY(g_pDeviceThread->stop(5000));
}

void TestWindowShell::clickLanguage(const char *button)
{
    // The button is looked up by object name, so the click goes through the real button and its
    // handlers.
    QTest::mouseClick(window().findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
}

void TestWindowShell::clickTab(int tab)
{
    // Clicks the centre of the tab's rectangle on the tab widget's own QTabBar, so the page switch
    // goes through the same path as a mouse click.
    QTabBar *bar = window().findChild<TL450TabWidget *>(QStringLiteral("m_pTabWidget"))->findChild<QTabBar *>();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
}

// Expands into 2 pages × 3 modes × 2 languages = 12 rows. The main page is tab 4 and surround is
// tab 7, each with the band-pass and first-filter titles expected for that mode and language.
void TestWindowShell::bandPassTitleAfterLoad_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<int>("editMode");
    QTest::addColumn<QString>("bandPass");
    QTest::addColumn<QString>("filter");
    const struct
    {
        const char *page;
        int tab;
    } pages[] = {{"main", 4}, {"surround", 7}};
    const struct
    {
        int mode;
        const char *english;
        const char *chinese;
        const char *englishFilter;
        const char *chineseFilter;
    } modes[] = {
        {0, "L CH Band Pass", "左声道带通", "L CH EQ Filter - 1", "左声道 EQ 滤波器 - 1"},
        {1, "R CH Band Pass", "右声道带通", "R CH EQ Filter - 1", "右声道 EQ 滤波器 - 1"},
        {2, "L/R Band Pass", "左/右带通", "L/R EQ Filter - 1", "左/右 EQ 滤波器 - 1"},
    };
    for (const auto &page : pages) {
        for (const auto &mode : modes) {
            QTest::addRow("%s, mode %d, English", page.page, mode.mode)
                << page.tab << QByteArray(kEnglish) << mode.mode << QString::fromUtf8(mode.english)
                << QString::fromUtf8(mode.englishFilter);
            QTest::addRow("%s, mode %d, Chinese", page.page, mode.mode)
                << page.tab << QByteArray(kChinese) << mode.mode << QString::fromUtf8(mode.chinese)
                << QString::fromUtf8(mode.chineseFilter);
        }
    }
}

// The page shows the other mode's titles; the preset file's mode replaces them both.
void TestWindowShell::bandPassTitleAfterLoad()
{
    QFETCH(int, tab);
    QFETCH(QByteArray, language);
    QFETCH(int, editMode);
    QFETCH(QString, bandPass);
    QFETCH(QString, filter);
    clickLanguage(language.constData());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("mode.preset"));
    // Current PEQ index 0 in both groups makes the expected filter title the one ending in "- 1".
    EQSet &set = sectionEQ(tab);
    set.editMode = editMode;
    set.groups[0].currentPeq = set.groups[1].currentPeq = 0;
    // The preset file is written with the row's mode, from the whole current device data.
    QCOMPARE(writePresetFile(file, g_pApp->deviceData.current), ModelFileResult::Ok);
    // The model then moves to the next mode, e.g. mode 2 becomes 0, so the file and the page
    // disagree before the load.
    set.editMode = (editMode + 1) % 3;
    // Switching to tab 0 and back shows the page again, now with the changed mode.
    clickTab(0);
    clickTab(tab);
    // Texts of all ButtonLabels that are currently visible; hidden titles of other modes are left
    // out.
    auto titles = [this] {
        QStringList texts;
        for (const ButtonLabel *label : window().findChildren<ButtonLabel *>()) {
            if (label->isVisible())
                texts << label->text();
        }
        return texts;
    };
    QVERIFY2(!titles().contains(bandPass), qPrintable(titles().join(QLatin1Char(','))));

    // The BoxAnswerer hands this file to the next file prompt, so triggering the Preset File entry
    // loads it without a real dialog.
    m_online->boxes().setNextFile(file);
    action(&window(), QString::fromUtf8(language == kEnglish ? "Preset File..." : "预置文件..."))->trigger();
    // The load must raise no box at all.
    QCOMPARE(m_online->boxes().boxes().size(), 0);
    QCOMPARE(sectionEQ(tab).editMode, editMode);
    const QStringList shown = titles();
    QVERIFY2(shown.contains(bandPass), qPrintable(shown.join(QLatin1Char(','))));
    QVERIFY2(shown.contains(filter), qPrintable(shown.join(QLatin1Char(','))));
    // Exactly one band-pass title is visible, so the loaded mode's title replaced the other mode's
    // rather than appearing beside it.
    QCOMPARE(shown.filter(language == kEnglish ? QStringLiteral("Band Pass") : QStringLiteral("带通")).size(), 1);
}

void TestWindowShell::systemDiagramShowsWholePicture_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("ok");
    QTest::newRow("English") << QByteArray(kEnglish) << QStringLiteral("OK");
    QTest::newRow("Chinese") << QByteArray(kChinese) << QStringLiteral("确定");
}

// Offered to the installer in the Tool menu; the box holds the whole 1036 x 292 picture, on a
// scaled screen the one drawn at twice its size.
void TestWindowShell::systemDiagramShowsWholePicture()
{
    QFETCH(QByteArray, language);
    QFETCH(QString, ok);
    // Only after the installer login is the diagram entry expected to be visible.
    QVERIFY(m_online->login(OnlineWindow::Installer));
    clickLanguage(language.constData());
    const QPixmap picture(QStringLiteral(":SystemDiagram.png"));
    QCOMPARE(picture.size(), QSize(1036, 292));

    bool seen = false;
    // The handler declines any dialog not titled "TL450 System Diagram" by returning false. For
    // the matching one, the checks run inside an immediately invoked lambda because QVERIFY and
    // QCOMPARE return on failure. That return ends only the lambda, so the OK click and the true
    // return below still happen and the dialog closes even when a check fails.
    m_online->boxes().onDialog([&](QWidget *w) {
        auto *box = qobject_cast<QDialog *>(w);
        if (!box || box->windowTitle() != QLatin1String("TL450 System Diagram"))
            return false;
        seen = true;
        grabForLook(*box, QStringLiteral("system-diagram-%1").arg(ok == QLatin1String("OK") ? "en" : "zh"));
        const auto *shown = box->findChild<QLabel *>(QStringLiteral("systemDiagram"));
        const auto *buttons = box->findChild<QDialogButtonBox *>();
        [&] {
            QVERIFY(shown && buttons);
            QCOMPARE(box->windowModality(), Qt::ApplicationModal);
            QVERIFY(!box->parentWidget());
            const QPixmap drawn = shown->pixmap(Qt::ReturnByValue);
            // pictureFor picks the resource meant for the label's device pixel ratio.
            const QString name = pictureFor(QStringLiteral(":SystemDiagram.png"), shown->devicePixelRatioF());
            QCOMPARE(pixmapImage(drawn), pixmapImage(QPixmap(name)));
            // The logical size is the pixel size divided by the pixmap's ratio, e.g. a 2072 x 584
            // pixmap at ratio 2 gives 1036 x 292.
            QCOMPARE(QSizeF(drawn.size()) / drawn.devicePixelRatio(), QSizeF(picture.size()));
            QVERIFY2(shown->width() >= picture.width() && shown->height() >= picture.height(),
                     qPrintable(QStringLiteral("%1 x %2").arg(shown->width()).arg(shown->height())));
            QVERIFY(box->width() >= picture.width() && box->height() >= picture.height());
            // The picture must lie wholly above the button box.
            QVERIFY(shown->geometry().bottom() < buttons->geometry().top());
            QCOMPARE(buttonTexts(buttons), QStringList{ok});
            // Moved to a screen of another ratio, the picture for that ratio.
            const qreal other = shown->devicePixelRatioF() + 0.5;
            const OtherScreenRatio moved(box, other);
            QCOMPARE(pixmapImage(shown->pixmap(Qt::ReturnByValue)),
                     pixmapImage(QPixmap(pictureFor(QStringLiteral(":SystemDiagram.png"), other))));
        }();
        buttons->button(QDialogButtonBox::Ok)->click();
        return true;
    });
    // Index 2 of the menu bar's titles is the Tool menu. Emitting aboutToShow runs whatever the
    // menu does on that signal without popping it up.
    QMenu *tool = window().findChild<QMenuBar *>(QStringLiteral("m_pMenuBar"))->actions().value(2)->menu();
    QVERIFY(tool);
    emit tool->aboutToShow();
    QAction *diagram = action(&window(), language == kEnglish ? QStringLiteral("System Diagram")
                                                              : QStringLiteral("系统流程图"));
    QVERIFY(diagram && diagram->isVisible());
    diagram->trigger();
    QVERIFY(seen);
    // The diagram was the only box, and it was closed by its handler.
    QVERIFY(m_online->boxes().boxes().isEmpty());
}

// clicks lists the language buttons pressed in order; the expected texts follow the last click,
// and with no click the window starts in Chinese.
void TestWindowShell::standardButtonsFollowLanguage_data()
{
    QTest::addColumn<QByteArrayList>("clicks");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QStringList>("yesNo");
    QTest::addColumn<QString>("lookIn");
    QTest::newRow("Chinese at start") << QByteArrayList{} << QStringLiteral("确定")
                                      << QStringList{QStringLiteral("是"), QStringLiteral("否")}
                                      << QStringLiteral("查找范围：");
    QTest::newRow("English") << QByteArrayList{kEnglish} << QStringLiteral("OK")
                             << QStringList{QStringLiteral("Yes"), QStringLiteral("No")}
                             << QStringLiteral("Look in:");
    QTest::newRow("English, Chinese") << QByteArrayList{kEnglish, kChinese} << QStringLiteral("确定")
                                      << QStringList{QStringLiteral("是"), QStringLiteral("否")}
                                      << QStringLiteral("查找范围：");
    QTest::newRow("English, Chinese, English")
        << QByteArrayList{kEnglish, kChinese, kEnglish} << QStringLiteral("OK")
        << QStringList{QStringLiteral("Yes"), QStringLiteral("No")} << QStringLiteral("Look in:");
}

// Our boxes' buttons and Qt's own texts (its file dialog) in the language chosen last.
void TestWindowShell::standardButtonsFollowLanguage()
{
    QFETCH(QByteArrayList, clicks);
    QFETCH(QString, ok);
    QFETCH(QStringList, yesNo);
    QFETCH(QString, lookIn);
    for (const QByteArray &button : clicks)
        clickLanguage(button.constData());

    BoxAnswerer &boxes = m_online->boxes();
    // Both calls are captured by the BoxAnswerer in order: the About box first, then the yes/no
    // question.
    window().about();
    YesNoQuestion::ask(&window(), QMessageBox::Question, QStringLiteral("T"), QStringLiteral("Q?"));
    QCOMPARE(boxes.boxes().size(), 2);
    QCOMPARE(boxes.boxes()[0].title, QStringLiteral("About TL450"));
    QCOMPARE(boxes.boxes()[0].buttons, QStringList{ok});
    QCOMPARE(boxes.boxes()[1].buttons, yesNo);

    // Qt's own translation of OK must match too, showing that Qt's translator follows the chosen
    // language.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), ok);
    QFileDialog chooser(&window());
    // The non-native dialog builds Qt's widgets, so its "lookInLabel" exists and carries Qt's
    // translated text.
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    const auto *label = chooser.findChild<QLabel *>(QStringLiteral("lookInLabel"));
    QVERIFY(label);
    QCOMPARE(label->text(), lookIn);
}

// Each row clicks 2 pixels left or right of the middle of the gap after a title. The left side
// must open that title's menu; the right side opens the next one, and after Tool that is About,
// which opens the About box.
void TestWindowShell::menuBarGapsOpenTheirTitle_data()
{
    QTest::addColumn<int>("gap");     // after title 0 (File), 1 (Device) or 2 (Tool)
    QTest::addColumn<int>("offset");  // from the gap's middle
    QTest::addColumn<int>("opened");  // the title whose menu opens; 3 is About
    QTest::newRow("after File, left") << 0 << -2 << 0;
    QTest::newRow("after File, right") << 0 << 2 << 1;
    QTest::newRow("after Device, left") << 1 << -2 << 1;
    QTest::newRow("after Device, right") << 1 << 2 << 2;
    QTest::newRow("after Tool, left") << 2 << -2 << 2;
    QTest::newRow("after Tool, right: About") << 2 << 2 << 3;
}

void TestWindowShell::menuBarGapsOpenTheirTitle()
{
    QFETCH(int, gap);
    QFETCH(int, offset);
    QFETCH(int, opened);
    clickLanguage(kEnglish);
    auto *bar = window().findChild<QMenuBar *>(QStringLiteral("m_pMenuBar"));
    const QList<QAction *> titles = bar->actions();
    QCOMPARE(titles.size(), 4);
    const QRect left = bar->actionGeometry(titles[gap]);
    const QRect right = bar->actionGeometry(titles[gap + 1]);
    // Gaps wider than 10 pixels keep ±2 inside the gap. For example, left.right() 100 and
    // right.left() 120 give a middle of 110 and click points 108 and 112.
    QVERIFY2(right.left() - left.right() > 10, "no gap between the titles");
    const QPoint at((left.right() + right.left()) / 2 + offset, left.center().y());
    // The point lies on no action, so whatever opens comes from the gap handling, not from a title
    // hit.
    QVERIFY(!bar->actionAt(at));

    // About has no menu; a click on its side of the gap must show the About box.
    if (opened == 3) {
        bar->activateWindow();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(m_online->boxes().titles(), QStringList{QStringLiteral("About TL450")});
        return;
    }
    QMenu *menu = titles[opened]->menu();
    QSignalSpy shown(menu, &QMenu::aboutToShow);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(shown.count(), 1);
    QVERIFY(menu->isVisible());
    // Only the menu of the expected title may be open among the three titles that have menus.
    for (int i = 0; i < 3; ++i)
        QVERIFY(i == opened || !titles[i]->menu()->isVisible());
    // The menu is closed before the release, and the check that follows confirms that no box was
    // raised.
    menu->close();
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(m_online->boxes().boxes().isEmpty());
}

void TestWindowShell::menuBarSeparatorsDrawn_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::newRow("English") << QByteArray(kEnglish);
    QTest::newRow("Chinese") << QByteArray(kChinese);
}

// Each separator line after a title is one whole device pixel in its colour down every device
// row of its height, at every scale and wherever it falls on the device's pixels.
void TestWindowShell::menuBarSeparatorsDrawn()
{
    QFETCH(QByteArray, language);
    clickLanguage(language.constData());
    // The grab covers the top 450 x 25 logical pixels, and its image is in device pixels at the
    // desktop scale.
    const QImage image = window().grab(QRect(0, 0, 450, 25)).toImage();
    const qreal ratio = image.devicePixelRatio();
    QCOMPARE(ratio, desktopScale());
    // Maps a logical coordinate to a device pixel by flooring, e.g. 101 at ratio 1.5 gives 151.
    auto device = [ratio](double logical) { return int(std::floor(logical * ratio)); };
    for (int i = 1; i <= 4; ++i) {
        const QRect line = window().findChild<QFrame *>(QStringLiteral("m_pLine%1").arg(i))->geometry();
        QCOMPARE(line.size(), QSize(1, 20));
        // For every device row from 0 down to the line's bottom edge, the columns from device(x -
        // 2) to device(x + 3) are scanned for pixels of exactly 0xd0d0d0, and exactly one is
        // required. For a line at x = 100 and ratio 1.25, that means columns 122 to 128.
        for (int y = 0; y < device(line.bottom() + 1); ++y) {
            int inked = 0;
            for (int x = device(line.x() - 2); x <= device(line.x() + 3); ++x)
                inked += image.pixel(x, y) == qRgb(0xd0, 0xd0, 0xd0);
            QVERIFY2(inked == 1, qPrintable(QStringLiteral("line %1, device row %2: %3 columns").arg(i).arg(y).arg(inked)));
        }
    }
}

void TestWindowShell::afeSubmenuPerRole_data()
{
    // Role -1 means no login. The AFE commands are disabled only for the DJ row.
    QTest::addColumn<int>("role");  // -1 offline, else the login's role
    QTest::addColumn<bool>("enabled");
    QTest::newRow("offline") << -1 << true;
    QTest::newRow("DJ") << int(OnlineWindow::DJ) << false;
    QTest::newRow("installer") << int(OnlineWindow::Installer) << true;
}

// In the Device menu right after the installer password, with Save AFE and Clear AFE.
void TestWindowShell::afeSubmenuPerRole()
{
    QFETCH(int, role);
    QFETCH(bool, enabled);
    if (role >= 0)
        QVERIFY(m_online->login(OnlineWindow::Role(role)));
    clickLanguage(kEnglish);
    auto *bar = window().findChild<QMenuBar *>(QStringLiteral("m_pMenuBar"));
    QAction *deviceTitle = bar->actions().value(1);
    QVERIFY(deviceTitle && deviceTitle->menu());
    QMenu *device = deviceTitle->menu();
    QCOMPARE(device->title(), QStringLiteral("Device"));
    // Clicking the centre of the Device title opens its menu, as a user would.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(deviceTitle).center());
    QVERIFY(device->isVisible());

    QStringList entries;
    // Only visible entries count, and a submenu appears under its title, so "AFE" is in the list.
    for (const QAction *a : device->actions()) {
        if (a->isVisible())
            entries << a->text();
    }
    QCOMPARE(entries, (QStringList{QStringLiteral("Device Setting..."), QStringLiteral("Preset Store Configuration..."),
                                   QStringLiteral("Ext Remote Configuration..."),
                                   QStringLiteral("Set Installer Password..."), QStringLiteral("AFE"),
                                   QStringLiteral("Restore Factory Setting")}));
    QMenu *afe = device->actions().at(4)->menu();
    QVERIFY(afe);
    QStringList commands;
    for (const QAction *a : afe->actions()) {
        commands << a->text();
        // Every AFE command must match the row's enabled flag.
        QVERIFY2(a->isEnabled() == enabled, qPrintable(a->text()));
    }
    QCOMPARE(commands, (QStringList{QStringLiteral("Save AFE"), QStringLiteral("Clear AFE")}));
    device->close();

    // Switching language retitles the AFE submenu that already exists.
    clickLanguage(kChinese);
    QCOMPARE(afe->title(), QStringLiteral("反馈抑制"));
}

// The program's icon on the window and in the About box, there with as many pixels as the
// box's screen shows it on: on a scaled one from the icon drawn at twice its size.
void TestWindowShell::aboutShowsProgramIcon()
{
    QVERIFY(!window().windowIcon().isNull());
    QImage shown;
    qreal ratio = 0;
    // Called for each box the window raises. When the active modal widget is a QMessageBox, its
    // icon pixmap and device pixel ratio are kept; every box is then accepted.
    m_online->boxes().setPolicy([&](const BoxAnswerer::Box &) {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            grabForLook(*box, QStringLiteral("about"));
            shown = pixmapImage(box->iconPixmap());
            ratio = box->devicePixelRatioF();
        }
        return BoxAnswerer::Accept;
    });
    window().about();
    QCOMPARE(m_online->boxes().titles(), QStringList{QStringLiteral("About TL450")});
    const QSize size = QImage(QStringLiteral(":tl450.png")).size();
    QCOMPARE(size, QSize(64, 64));
    QCOMPARE(shown, iconImage(QIcon(QStringLiteral(":tl450.png")), size));
    // The shown icon has 64 × ratio pixels per side, e.g. 128 x 128 at ratio 2 or 96 x 96 at 1.5.
    QCOMPARE(shown.size(), (QSizeF(size) * ratio).toSize());
}

int main(int argc, char **argv)
{
    // The application object is created before the test object, so widgets can be built in every
    // test.
    TL450Application app(argc, argv);
    TestWindowShell test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowshell.moc"

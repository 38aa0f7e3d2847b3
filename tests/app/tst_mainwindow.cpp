#include "AppStyle.h"
#include "BoxAnswerer.h"
#include "LogCapture.h"
#include "MainWidget.h"
#include "MarkButton.h"
#include "SimDevice.h"
#include "TL450Application.h"
#include "TL450TabWidget.h"

#include "DeviceManagerThread.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QAction *action(QWidget *window, const QString &text)
{
    for (QAction *a : window->findChildren<QAction *>()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

QMenu *menu(QWidget *window, const QString &title)
{
    for (QMenu *m : window->findChildren<QMenu *>()) {
        if (m->title() == title)
            return m;
    }
    return nullptr;
}

QPushButton *button(QWidget *window, const char *name)
{
    return window->findChild<QPushButton *>(QLatin1String(name));
}

// The average colour of a rectangle of a picture.
QColor average(const QImage &image, const QRect &area)
{
    qint64 r = 0, g = 0, b = 0, n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
            ++n;
        }
    }
    return QColor(int(r / n), int(g / n), int(b / n));
}

// Combo boxes shown whose current text is wider than the field it is drawn in.
QStringList clippedCombos(QWidget *window)
{
    QStringList clipped;
    for (QComboBox *box : window->findChildren<QComboBox *>()) {
        if (!box->isVisible())
            continue;
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.currentText = box->currentText();
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, box);
        // The label is drawn one pixel inside the field on each side.
        if (box->fontMetrics().horizontalAdvance(box->currentText()) > field.width() - 2)
            clipped << box->currentText();
    }
    return clipped;
}

// The texts a box shows at both ends of its range; its value is put back without a signal.
template <typename Box>
QStringList endTexts(Box *box)
{
    const QSignalBlocker quiet(box);
    const auto value = box->value();
    QStringList texts;
    for (const auto end : {box->minimum(), box->maximum()}) {
        box->setValue(end);
        texts << box->text();
    }
    box->setValue(value);
    return texts;
}

// Spin boxes shown that clip a text of their range: the line edit inside keeps 2 px on each
// side and one for the cursor.
QStringList clippedSpinBoxes(QWidget *window)
{
    QStringList clipped;
    for (QAbstractSpinBox *box : window->findChildren<QAbstractSpinBox *>()) {
        if (!box->isVisible())
            continue;
        QStringList texts;
        if (auto *spin = qobject_cast<QSpinBox *>(box))
            texts = endTexts(spin);
        else if (auto *spin = qobject_cast<QDoubleSpinBox *>(box))
            texts = endTexts(spin);
        const QLineEdit *edit = box->findChild<QLineEdit *>();
        const QFontMetrics metrics = edit->fontMetrics();
        const int room = edit->width() - 5;
        for (const QString &text : texts) {
            if (metrics.horizontalAdvance(text) > room)
                clipped << QStringLiteral("%1 in %2 px").arg(text).arg(box->width());
        }
    }
    return clipped;
}

// Where screenshots are kept: the build's test folder, never the source tree.
QString artefact(const QString &name)
{
    QDir().mkpath(QStringLiteral("screenshots"));
    return QStringLiteral("screenshots/") + name;
}

} // namespace

// The main window as main() builds it: style sheet and font first, the device unplugged.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void startsFixedInChinese();
    void languageSwitching_data();
    void languageSwitching();
    void menus_data();
    void menus();
    void keyChord();
    void flagsReadWhenAboutOpens_data();
    void flagsReadWhenAboutOpens();
    void aboutBox();
    void picturesExist_data();
    void picturesExist();
    void highlightGrey_data();
    void highlightGrey();
    void emptyTabWidgetPaintsNothing();
    void screenshot();
    void everyTabRendered_data();
    void everyTabRendered();

private:
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<MainWidget> m_window;
};

void TestMainWindow::initTestCase()
{
    SimDevice::instance().unplug();
    applyApplicationStyle(*g_pApp);
}

void TestMainWindow::init()
{
    g_pApp->deviceData.connected = false;
    g_pApp->loginRole = 0;
    m_log = std::make_unique<LogCapture>();
    m_window = std::make_unique<MainWidget>();
    g_pMainWidget = m_window.get();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestMainWindow::cleanup()
{
    m_window.reset();
    g_pApp->deviceData.connected = false;
    const QStringList problems = m_log->lines().filter(
        QRegularExpression(QStringLiteral("stylesheet|Could not|QPixmap|QPainter|Cannot|null"),
                           QRegularExpression::CaseInsensitiveOption));
    m_log.reset();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestMainWindow::cleanupTestCase()
{
    QVERIFY(g_pDeviceThread->stop(5000));
}

void TestMainWindow::startsFixedInChinese()
{
    MainWidget &w = *m_window;
    QCOMPARE(w.size(), QSize(1024, 768));
    QCOMPARE(w.minimumSize(), QSize(1024, 768));
    QCOMPARE(w.maximumSize(), QSize(1024, 768));
    QCOMPARE(w.windowTitle(), QStringLiteral("TL450 - Zeltrano Entertainment"));
    QVERIFY(button(&w, "m_pChineseButton")->isChecked());
    QVERIFY(!button(&w, "m_pEnglishButton")->isChecked());
    auto *connect = w.findChild<MarkButton *>(QStringLiteral("connectButton"));
    QCOMPARE(connect->text(), QStringLiteral("已断开"));
    QVERIFY(!connect->markFlag());
    QVERIFY(!w.findChild<QMenuBar *>()->isNativeMenuBar());
}

void TestMainWindow::languageSwitching_data()
{
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<bool>("english");
    QTest::newRow("none") << QString() << false;
    QTest::newRow("En") << QStringLiteral("E") << true;
    QTest::newRow("En Zh") << QStringLiteral("EZ") << false;
    QTest::newRow("En Zh En") << QStringLiteral("EZE") << true;
    QTest::newRow("Zh Zh") << QStringLiteral("ZZ") << false;
}

void TestMainWindow::languageSwitching()
{
    QFETCH(QString, clicks);
    QFETCH(bool, english);
    MainWidget &w = *m_window;
    for (QChar c : clicks)
        QTest::mouseClick(button(&w, c == QLatin1Char('E') ? "m_pEnglishButton" : "m_pChineseButton"),
                          Qt::LeftButton);
    QCOMPARE(button(&w, "m_pEnglishButton")->isChecked(), english);
    QCOMPARE(button(&w, "m_pChineseButton")->isChecked(), !english);

    struct Shown
    {
        const char *english;
        const char *chinese;
    };
    const Shown texts[] = {
        {"Store", "保存"},
        {"Recall", "调用"},
        {"Offline", "已断开"},
    };
    QStringList buttonTexts;
    for (QPushButton *b : w.findChildren<QPushButton *>())
        buttonTexts << b->text();
    for (const Shown &t : texts)
        QVERIFY2(buttonTexts.contains(QString::fromUtf8(english ? t.english : t.chinese)),
                 qPrintable(buttonTexts.join(QLatin1Char(','))));
    auto *preset = w.findChild<QLabel *>(QStringLiteral("WidgetLabel"));
    QCOMPARE(preset->text(), english ? QStringLiteral("User Preset") : QStringLiteral("  用户预设"));

    const Shown entries[] = {
        {"System Diagram", "系统流程图"},
        {"About", " 关于"},
        {"Exit", "退出"},
        {"Restore Factory Setting", "恢复工厂设置"},
        {"Save AFE", "保存当前反馈抑制"},
    };
    for (const Shown &t : entries)
        QVERIFY2(action(&w, QString::fromUtf8(english ? t.english : t.chinese)), english ? t.english : t.chinese);
    for (const Shown &t : {Shown{"File", "文件"}, Shown{"Tool", "工具"}, Shown{"AFE", "反馈抑制"}})
        QVERIFY(menu(&w, QString::fromUtf8(english ? t.english : t.chinese)));

    // Set once before any translation and never again.
    QCOMPARE(w.windowTitle(), QStringLiteral("TL450 - Zeltrano Entertainment"));
    QVERIFY(action(&w, QStringLiteral("Mic/Speaker setting")));
    QVERIFY(action(&w, QStringLiteral("Get DSP Log...")));
}

void TestMainWindow::menus_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("djLimited");   // the installer's commands disabled
    QTest::addColumn<bool>("installer");   // diagram and type editors offered
    QTest::newRow("offline") << false << 0 << false << false;
    QTest::newRow("offline after an installer") << false << 2 << false << false;
    QTest::newRow("DJ") << true << 0 << true << false;
    QTest::newRow("installer") << true << 2 << false << true;
}

void TestMainWindow::menus()
{
    QFETCH(bool, connected);
    QFETCH(int, role);
    QFETCH(bool, djLimited);
    QFETCH(bool, installer);
    MainWidget &w = *m_window;
    QTest::mouseClick(button(&w, "m_pEnglishButton"), Qt::LeftButton);
    g_pApp->deviceData.connected = connected;
    g_pApp->loginRole = role;
    for (const char *title : {"File", "Device", "Tool"}) {
        emit menu(&w, QString::fromLatin1(title))->aboutToShow();

        for (const char *always : {"Preset File...", "Device Setting...", "Export Current Setting", "Exit"}) {
            for (QAction *a : w.findChildren<QAction *>()) {
                if (a->text() == QLatin1String(always))
                    QVERIFY2(a->isEnabled() && a->isVisible(), always);
            }
        }
        for (const char *limited : {"Preset Store Configuration...", "Ext Remote Configuration...",
                                    "Set Installer Password...", "Restore Factory Setting", "Save AFE",
                                    "Clear AFE"})
            QVERIFY2(action(&w, QString::fromLatin1(limited))->isEnabled() == !djLimited, limited);
        QCOMPARE(action(&w, QStringLiteral("Device File..."))->isEnabled(), !djLimited);
        QCOMPARE(action(&w, QStringLiteral("System Diagram"))->isVisible(), installer);
        for (const char *editor : {"Mic Type Setting...", "Speaker Type Setting..."}) {
            // A hidden action reports itself disabled.
            QVERIFY2(action(&w, QString::fromLatin1(editor))->isVisible() == installer, editor);
            QVERIFY2(action(&w, QString::fromLatin1(editor))->isEnabled() == installer, editor);
        }
        QVERIFY(!action(&w, QStringLiteral("Get DSP Log..."))->isVisible());
        QVERIFY(!action(&w, QStringLiteral("Mic/Speaker setting"))->isVisible());
    }
}

void TestMainWindow::keyChord()
{
    MainWidget &w = *m_window;
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QAction *log = action(&w, QStringLiteral("Get DSP Log..."));
    QAction *masks = action(&w, QStringLiteral("Mic/Speaker setting"));
    for (bool visible : {true, false}) {
        QTest::keyClick(&w, Qt::Key_K, Qt::ControlModifier);
        QTest::keyClick(&w, Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(log->isVisible(), visible);
        QCOMPARE(masks->isVisible(), visible);
    }
}

void TestMainWindow::flagsReadWhenAboutOpens_data()
{
    QTest::addColumn<QByteArray>("ini");     // empty: no file
    QTest::addColumn<bool>("logSentPacket"); // starting from on
    QTest::addColumn<bool>("shakeHand");     // starting from on
    QTest::newRow("no file") << QByteArray() << true << true;
    QTest::newRow("0") << QByteArray("[common]\nLogSentPacket=0\nShakeHandEnable=0\n") << false << false;
    QTest::newRow("ff") << QByteArray("[common]\nLogSentPacket=ff\nShakeHandEnable=1\n") << true << true;
    QTest::newRow("yes") << QByteArray("[common]\nLogSentPacket=yes\nShakeHandEnable=0\n") << true << false;
    QTest::newRow("empty") << QByteArray("[common]\nLogSentPacket=\n") << true << true;
    QTest::newRow("too large") << QByteArray("[common]\nLogSentPacket=100000000\n") << true << true;
    QTest::newRow("other group") << QByteArray("[setting]\nLogSentPacket=0\n") << true << true;
}

void TestMainWindow::flagsReadWhenAboutOpens()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, logSentPacket);
    QFETCH(bool, shakeHand);
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    if (!ini.isEmpty()) {
        QFile file(QStringLiteral("tl450.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ini);
    }
    g_pApp->logSentPacket = true;
    g_pApp->shakeHandEnable = true;
    g_pApp->saveToLockPreset = false;
    QTest::mouseClick(button(m_window.get(), "m_pEnglishButton"), Qt::LeftButton);
    BoxAnswerer answerer;
    m_window->about();
    QDir::setCurrent(previous);
    QCOMPARE(answerer.titles(), QStringList{QStringLiteral("About TL450")});
    QCOMPARE(bool(g_pApp->logSentPacket), logSentPacket);
    QCOMPARE(bool(g_pApp->shakeHandEnable), shakeHand);
    QVERIFY(!g_pApp->saveToLockPreset);
    g_pApp->logSentPacket = false;
    g_pApp->shakeHandEnable = true;
}

void TestMainWindow::aboutBox()
{
    for (const char *language : {"m_pEnglishButton", "m_pChineseButton"}) {
        QTest::mouseClick(button(m_window.get(), language), Qt::LeftButton);
        BoxAnswerer answerer;
        m_window->about();
        QCOMPARE(answerer.boxes().size(), 1);
        const BoxAnswerer::Box &box = answerer.boxes().first();
        QCOMPARE(box.title, QStringLiteral("About TL450"));
        QVERIFY2(box.text.contains(QLatin1String("1.1.3.0")), qPrintable(box.text));
        QVERIFY2(box.text.contains(QLatin1String(__DATE__)), qPrintable(box.text));
    }
}

void TestMainWindow::picturesExist_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("background") << QStringLiteral(":Background.png") << QSize(991, 725);
    QTest::newRow("logo") << QStringLiteral(":Quilonix_logo.png") << QSize(147, 26);
    QTest::newRow("zh checked") << QStringLiteral(":/ChineseChecked.png") << QSize(88, 18);
    QTest::newRow("en checked") << QStringLiteral(":/EnglishChecked.png") << QSize(88, 20);
    QTest::newRow("zh unchecked") << QStringLiteral(":/ChineseUnchecked.png") << QSize(88, 19);
    QTest::newRow("en unchecked") << QStringLiteral(":/EnglishUnchecked.png") << QSize(81, 20);
    QTest::newRow("diagram") << QStringLiteral(":SystemDiagram.png") << QSize(1036, 292);
    // Every other picture the style sheet names.
    QFile sheet(QStringLiteral(":tl450.qss"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(sheet.readAll());
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("url\\((:[^)]+)\\)")).globalMatch(text);
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        QTest::newRow(qPrintable(name)) << name << QSize();
    }
}

void TestMainWindow::picturesExist()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage image(name);
    QVERIFY2(!image.isNull(), qPrintable(name));
    if (size.isValid())
        QCOMPARE(image.size(), size);
}

void TestMainWindow::highlightGrey_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QVector<int>>("greys");
    QTest::newRow("1014") << 1014 << QVector<int>{196, 204, 212, 216, 208, 199, 191, 194};
    QTest::newRow("500") << 500 << QVector<int>{203, 0, 0, 193};
}

void TestMainWindow::highlightGrey()
{
    QFETCH(int, width);
    QFETCH(QVector<int>, greys);
    TL450TabWidget tabs(nullptr);
    tabs.resize(width, 370);
    for (int i = 0; i < greys.size(); ++i) {
        if (greys[i])
            QCOMPARE(tabs.highlightGrey(i), greys[i]);
    }
}

void TestMainWindow::emptyTabWidgetPaintsNothing()
{
    QWidget plain;
    plain.resize(200, 100);
    TL450TabWidget tabs(nullptr);
    tabs.resize(200, 100);
    QCOMPARE(tabs.grab().toImage(), plain.grab().toImage());
}

// Pictures of the window, kept in the build folder; a few pixels checked with tolerance.
void TestMainWindow::screenshot()
{
    MainWidget &w = *m_window;
    auto *connect = w.findChild<MarkButton *>(QStringLiteral("connectButton"));
    const QRect face(connect->geometry().adjusted(4, 8, -4, -8));

    QImage chinese = w.grab().toImage();
    QVERIFY(chinese.save(artefact(QStringLiteral("main-zh.png"))));
    QCOMPARE(chinese.size(), QSize(1024, 768));
    const QColor offline = average(chinese, face);
    QVERIFY2(offline.red() > 2 * offline.blue() && offline.red() > 2 * offline.green(),
             qPrintable(offline.name()));

    connect->setMarkFlag(true);
    const QColor online = average(w.grab().toImage(), face);
    QVERIFY2(online.blue() > 2 * online.red(), qPrintable(online.name()));
    connect->setMarkFlag(false);

    // The curve's background colour comes from the style sheet.
    int background = 0;
    for (int y = 100; y < 140; ++y) {
        for (int x = 100; x < 140; ++x)
            background += chinese.pixel(x, y) == qRgb(3, 4, 5);
    }
    QVERIFY2(background > 800, qPrintable(QString::number(background)));

    const QRect zh = button(&w, "m_pChineseButton")->geometry().adjusted(4, 4, -4, -4);
    const QRect en = button(&w, "m_pEnglishButton")->geometry().adjusted(4, 4, -4, -4);
    QTest::mouseClick(button(&w, "m_pEnglishButton"), Qt::LeftButton);
    QImage english = w.grab().toImage();
    QVERIFY(english.save(artefact(QStringLiteral("main-en.png"))));
    // The lit key is blue; the other one grey.
    QVERIFY(average(chinese, zh).blue() > average(chinese, en).blue() + 40);
    QVERIFY(average(english, en).blue() > average(english, zh).blue() + 40);
}

void TestMainWindow::everyTabRendered_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("zh") << QStringLiteral("m_pChineseButton");
    QTest::newRow("en") << QStringLiteral("m_pEnglishButton");
}

// Each page in both languages, drawn without a word from Qt (style sheet, painter, pictures);
// the program's own lines carry their stamp.
void TestMainWindow::everyTabRendered()
{
    QFETCH(QString, language);
    MainWidget &w = *m_window;
    QTest::mouseClick(button(&w, qPrintable(language)), Qt::LeftButton);
    // The top bar's separator lines stand between the menu titles, not across them.
    auto *bar = w.findChild<QMenuBar *>(QStringLiteral("m_pMenuBar"));
    const QList<QAction *> titles = bar->actions();
    QCOMPARE(titles.size(), 4);
    for (int i = 0; i < titles.size(); ++i) {
        const int x = w.findChild<QFrame *>(QStringLiteral("m_pLine%1").arg(i + 1))->x();
        QVERIFY2(x > bar->actionGeometry(titles[i]).right(), qPrintable(titles[i]->text()));
        if (i + 1 < titles.size())
            QVERIFY2(x < bar->actionGeometry(titles[i + 1]).left(), qPrintable(titles[i + 1]->text()));
    }

    auto *tabs = w.findChild<TL450TabWidget *>(QStringLiteral("m_pTabWidget"));
    QVERIFY(tabs->count() > 0);
    m_log->clear();
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        const QImage shot = w.grab().toImage();
        QVERIFY(shot.save(artefact(QStringLiteral("tab%1-%2.png").arg(i).arg(QTest::currentDataTag()))));
        QCOMPARE(shot.size(), QSize(1024, 768));
        QVERIFY2(m_log->allStamped(), qPrintable(m_log->lines().join(QLatin1Char('\n'))));
        const QStringList clipped = clippedCombos(&w);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char(','))));
        const QStringList clippedBoxes = clippedSpinBoxes(&w);
        if (i == 2)
            QEXPECT_FAIL("", "the echo rows are 50 px apart and its band-pass frame is narrower "
                             "than two boxes of \"20000.0 Hz\"", Continue);
        QVERIFY2(clippedBoxes.isEmpty(), qPrintable(clippedBoxes.join(QLatin1Char(','))));
    }
}

int main(int argc, char **argv)
{
    TL450Application app(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"

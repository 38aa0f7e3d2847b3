/*
 * Drives the real main window offline through its open, save, factory restore, export, exit and
 * meter-timer code, and checks the model, the files on disk and the boxes that were raised. init()
 * gives each test function a fresh temporary directory as the working directory, the shared model
 * reset to defaults, login role 2, a new BoxAnswerer and a new window switched to English;
 * cleanup() undoes these in reverse order and restores PATH and the starting directory. Tests
 * queue chooser answers and box policies on the answerer before calling a command, then inspect
 * the boxes it recorded. Model changes are compared through streamed(), so a command must change
 * the model exactly as expected or not at all. Table-driven tests take their names, typed paths
 * and expected texts from the _data rows.
 */
#include "AppSaveDialog.h"
#include "AppStyle.h"
#include "BoxAnswerer.h"
#include "DeviceManagerThread.h"
#include "FileBytes.h"
#include "LRWidget.h"
#include "MainWidget.h"
#include "ModelFiles.h"
#include "MicWidget.h"
#include "MusicWidget.h"
#include "SimDevice.h"
#include "TL450Application.h"
#include "TextExport.h"
#include "TransferGuard.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <sys/stat.h>

#include <memory>

namespace {

// Gives the tests the application's shared model, which the window reads and writes, so a test can
// seed it before a command and compare it after.
DeviceData &model()
{
    return g_pApp->deviceData;
}

// A model unlike the defaults in its presets, types, setting and names.
DeviceData changedModel()
{
    DeviceData data;
    // Starts from the defaults so only the values set below differ; each change sits in a
    // different part of the model, so a load that skips one part shows up in the streamed
    // comparison.
    initDefaultPresets(data);
    data.setting.initialPreset = 7;
    // A name holding markup, so the tests can check that the label shows it literally and not as
    // bold text.
    data.presetList.item(4)->setName(QStringLiteral("<b>FILE</b>"));
    data.presetList.setCurrentIndex(4);
    // The list items are reached through their concrete types; the casts rely on the default
    // presets holding these types at these indices.
    dynamic_cast<TL450PresetItem *>(data.presetList.item(4))->data.t1_music.eq.groups[0].filters[0].gain = 6.0;
    dynamic_cast<MSPresetItem *>(data.micList.item(1))->eq.groups[0].filters[3].gain = -2.5;
    data.current.t1_music.eq.groups[0].filters[1].gain = 3.0;
    data.afs.rows[3][2] = 2.0f;
    return data;
}

// A stand-in for the desktop's viewer, found first on PATH: it appends its arguments to a log.
void installViewer(const QString &dir, const QString &log)
{
    // mkpath creates the whole chain of directories and also succeeds when it already exists.
    QDir().mkpath(dir);
    const QString script = dir + QStringLiteral("/xdg-open");
    // The script adds one line per call holding its arguments, so the log shows how often the
    // viewer was run and with which path.
    writeBytes(script, QStringLiteral("#!/bin/sh\necho \"$@\" >> '%1'\n").arg(log).toUtf8());
    // Owner-only read, write and execute bits; without the execute bit the PATH lookup would not
    // run the script.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

// The file commands, the exit and the meters of the real main window, offline.
class TestFileCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void openDeviceFileOffline();
    void loadRefreshesTypeBoxes_data();
    void loadRefreshesTypeBoxes();
    void refusedDeviceFile_data();
    void refusedDeviceFile();
    void refusedPresetFile_data();
    void refusedPresetFile();
    void openPresetFileOffline();
    void saveFiles_data();
    void saveFiles();
    void saveFailureIsReported_data();
    void saveFailureIsReported();
    void cancelledChooserDoesNothing();
    void factoryRestore();
    void factoryRestoreDeclined();
    void exportOpensViewer();
    void exportViewerMissing();
    void commandsWaitForATransfer_data();
    void commandsWaitForATransfer();
    void meterDemo();
    void exitCancelStays();
    void exitNoWritesNothing();
    void exitSlotAndDeviceFile();
    void exitUnwritableStaysOpen();

private:
    // Made anew for each test; its path becomes the working directory, so relative names used by
    // commands and checks land inside it, and resetting it removes every file a test left.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Working directory at the start, restored in cleanup so the temporary directory is no longer
    // current when it is removed.
    QString m_startDir;
    QByteArray m_path;
    // Made before the window in init and destroyed after it in cleanup, so it outlives the window.
    std::unique_ptr<BoxAnswerer> m_answerer;
    // The window under test; g_pMainWidget is pointed at it for the test's duration.
    std::unique_ptr<MainWidget> m_window;
};

void TestFileCommands::initTestCase()
{
    m_startDir = QDir::currentPath();
    m_path = qgetenv("PATH");
    // Unplugs the simulated device once, and each init sets the model disconnected, so every
    // command here takes its offline path.
    SimDevice::instance().unplug();
    applyApplicationStyle(*g_pApp);
}

void TestFileCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Relative names, such as the export's currentParam.txt, now resolve inside the temporary
    // directory.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    // Resets the shared model that the previous test may have changed.
    initDefaultPresets(model());
    model().connected = false;
    g_pApp->loginRole = 2;
    m_answerer = std::make_unique<BoxAnswerer>();
    m_window = std::make_unique<MainWidget>();
    g_pMainWidget = m_window.get();
    // The boxes' texts are compared in English.
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("m_pEnglishButton")), Qt::LeftButton);
    m_window->show();
    // Waits until the window is exposed so clicks and child lookups act on a shown window.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestFileCommands::cleanup()
{
    // The window is destroyed first, while the answerer that handles its boxes still exists.
    m_window.reset();
    m_answerer.reset();
    qputenv("PATH", m_path);
    // The working directory is moved back before the temporary directory is deleted.
    QDir::setCurrent(m_startDir);
    m_dir.reset();
}

void TestFileCommands::cleanupTestCase()
{
    // Fails the run if the device thread does not report that it stopped within the given limit.
    QVERIFY(g_pDeviceThread->stop(5000));
}

void TestFileCommands::openDeviceFileOffline()
{
    const DeviceData file = changedModel();
    QCOMPARE(writeDeviceFile(QStringLiteral("a.device"), file), ModelFileResult::Ok);
    // The chooser answer is queued before the command, so the command's file chooser receives it.
    m_answerer->setNextFile(m_dir->filePath(QStringLiteral("a.device")));
    m_window->onOpenDeviceFile();
    // Offline, the whole model is replaced by the file's contents, and the empty box list shows no
    // question was asked.
    QCOMPARE(streamed(model()), streamed(file));
    QVERIFY(m_answerer->boxes().isEmpty());
    // The markup name appears literally: the label holds the raw string and its text format is
    // plain.
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("m_pPresetNameLabel"))->text(),
             QStringLiteral("<b>FILE</b>"));
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("m_pPresetNameLabel"))->textFormat(), Qt::PlainText);
}

// The pages not shown still list the file's types and show the ones in use: the microphone
// box the type of the channel its EQ edits (the first type when both are linked), the speaker
// box the list's current type.
void TestFileCommands::loadRefreshesTypeBoxes_data()
{
    // Rows pair the microphone EQ's edit mode with the index the microphone box must show: mode 0
    // shows channel A's type 3, mode 1 channel B's type 5, and mode 2 the first type, with the box
    // disabled.
    QTest::addColumn<int>("editMode");
    QTest::addColumn<int>("micIndex");
    QTest::newRow("channel A") << 0 << 3;
    QTest::newRow("channel B") << 1 << 5;
    QTest::newRow("linked") << 2 << 0;
}

void TestFileCommands::loadRefreshesTypeBoxes()
{
    QFETCH(int, editMode);
    QFETCH(int, micIndex);
    DeviceData file = changedModel();
    file.micList.micAIndex = 3;
    file.micList.micBIndex = 5;
    file.micList.item(3)->setName(QStringLiteral("FILE MIC"));
    file.speakerList.setCurrentIndex(7);
    file.current.t2_mic.eq.editMode = editMode;
    QCOMPARE(writeDeviceFile(QStringLiteral("a.device"), file), ModelFileResult::Ok);
    // The first tab is current, so the microphone and speaker pages checked below are not the
    // visible ones when the file loads.
    auto *tabs = m_window->findChild<QTabWidget *>();
    QVERIFY(tabs);
    QCOMPARE(tabs->currentIndex(), 0);

    // The load is called directly with a path, without a chooser, and returns whether it
    // succeeded.
    QVERIFY(m_window->loadDeviceFile(m_dir->filePath(QStringLiteral("a.device"))));
    const QComboBox *mic = m_window->findChild<MicWidget *>()->micTypeBox();
    // The box lists exactly as many entries as the file's microphone list, including the renamed
    // entry at index 3.
    QCOMPARE(mic->count(), file.micList.count());
    QCOMPARE(mic->itemText(3), QStringLiteral("FILE MIC"));
    QCOMPARE(mic->currentIndex(), micIndex);
    // Linked mode 2 is the only row in which the box is disabled.
    QCOMPARE(mic->isEnabled(), editMode != 2);
    QCOMPARE(m_window->findChild<LRWidget *>()->speakerTypeBox()->currentIndex(), 7);
}

// Files of each kind of refusal; %1 in the text is the file's path.
static void refusalRows(bool deviceCommand)
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Only the text for an unopenable file depends on the command; the version and damage texts
    // are the same for both.
    const QString openFailed = deviceCommand ? QStringLiteral("Cannot open the device file: %1.")
                                             : QStringLiteral("Cannot open the preset file: %1.");
    // A file chooser offers neither, but a file can go or be replaced after it was chosen.
    if (deviceCommand) {
        QTest::newRow("missing") << "missing" << openFailed;
        QTest::newRow("directory") << "directory" << openFailed;
    }
    // A pipe and an oversized file get the same text as a missing file.
    QTest::newRow("named pipe") << "pipe" << openFailed;
    QTest::newRow("too large") << "large" << openFailed;
    // A preset file offered to the device command, or a device file offered to the preset command,
    // gets the invalid-type text of the command.
    QTest::newRow("wrong kind") << "other kind"
                                << (deviceCommand ? QStringLiteral("Cannot open the file: %1, it is an invalid device type file")
                                                  : QStringLiteral("Cannot open the file: %1, it is an invalid preset type file"));
    QTest::newRow("wrong version") << "version"
                                   << "Cannot open the file: %1, the file version does not matched this software";
    // Three bytes too few and one byte too many both expect the damaged-or-incomplete text.
    QTest::newRow("cut short") << "short" << "Cannot open the file: %1, it is damaged or incomplete";
    QTest::newRow("trailing bytes") << "long" << "Cannot open the file: %1, it is damaged or incomplete";
}

// Makes the refused file of a row; the right kind's good file is device or preset.
static QString makeRefused(const QTemporaryDir &dir, const QString &name, bool deviceCommand)
{
    const QString path = dir.filePath(name);
    QByteArray good;
    {
        // A good file of the command's own kind is written and read into memory first; most
        // refused files are made by changing those bytes.
        const QString temp = dir.filePath(QStringLiteral("good"));
        DeviceData data = changedModel();
        if (deviceCommand)
            writeDeviceFile(temp, data);
        else
            writePresetFile(temp, data.current);
        good = contents(temp);
        // The good file is removed so it is not left beside the refused file.
        QFile::remove(temp);
    }
    if (name == QLatin1String("directory")) {
        QDir(dir.path()).mkdir(name);
    } else if (name == QLatin1String("pipe")) {
        // Creates a named pipe at the path with owner-only read and write permissions.
        mkfifo(QFile::encodeName(path).constData(), 0600);
    } else if (name == QLatin1String("large")) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(good);
            // Starts with the good bytes, then resize pads with zeros to one byte above
            // MaxModelFileSize, so only the size makes the file wrong.
            file.resize(MaxModelFileSize + 1);
        }
    } else if (name == QLatin1String("other kind")) {
        // A good file of the other kind: the device command gets a preset file, and the preset
        // command gets a device file.
        DeviceData data = changedModel();
        if (deviceCommand)
            writePresetFile(path, data.current);
        else
            writeDeviceFile(path, data);
    } else if (name == QLatin1String("version")) {
        // Lowers the byte at index 7 by one; the row expects the version message from this change
        // alone.
        good[7] = char(good[7] - 1);
        writeBytes(path, good);
    } else if (name == QLatin1String("short")) {
        // Drops the last three bytes of the good file.
        writeBytes(path, good.left(good.size() - 3));
    } else if (name == QLatin1String("long")) {
        // Appends one zero byte to the good file.
        writeBytes(path, good + QByteArray(1, '\0'));
    }
    // For "missing" no branch matches, so the returned path names nothing on disk.
    return path;
}

void TestFileCommands::refusedDeviceFile_data()
{
    refusalRows(true);
}

void TestFileCommands::refusedDeviceFile()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    const QString path = makeRefused(*m_dir, name, true);
    // The streamed model before the attempt; a refusal must leave it identical byte for byte.
    const QByteArray before = streamed(model());
    // The box shows the path as it is, never as rich text.
    bool plain = false;
    // The policy runs while the box is the active modal widget, so it can read the box's text
    // format; it then accepts, which closes the box.
    m_answerer->setPolicy([&plain](const BoxAnswerer::Box &) {
        const auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        plain = box && box->textFormat() == Qt::PlainText;
        return BoxAnswerer::Accept;
    });
    // The load reports failure by returning false.
    QVERIFY(!m_window->loadDeviceFile(path));
    QCOMPARE(m_answerer->boxes().size(), 1);
    QVERIFY(plain);
    QCOMPARE(m_answerer->boxes().first().title, QStringLiteral("Open File Error"));
    // %1 in the row's text is replaced by the full path, as the box shows it.
    QCOMPARE(m_answerer->boxes().first().text, text.arg(path));
    QCOMPARE(streamed(model()), before);
}

void TestFileCommands::refusedPresetFile_data()
{
    refusalRows(false);
}

void TestFileCommands::refusedPresetFile()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    const QString path = makeRefused(*m_dir, name, false);
    const QByteArray before = streamed(model());
    // Unlike the device test, this one goes through the chooser command and does not check the
    // box's text format.
    m_answerer->setNextFile(path);
    m_window->onOpenPresetFile();
    QCOMPARE(m_answerer->boxes().size(), 1);
    QCOMPARE(m_answerer->boxes().first().title, QStringLiteral("Open File Error"));
    QCOMPARE(m_answerer->boxes().first().text, text.arg(path));
    QCOMPARE(streamed(model()), before);
}

void TestFileCommands::openPresetFileOffline()
{
    const DeviceData data = changedModel();
    // A preset file holds only the current preset, so the test compares model().current and not
    // the whole model.
    QCOMPARE(writePresetFile(QStringLiteral("a.preset"), data.current), ModelFileResult::Ok);
    m_answerer->setNextFile(m_dir->filePath(QStringLiteral("a.preset")));
    m_window->onOpenPresetFile();
    QCOMPARE(streamed(model().current), streamed(data.current));
    QVERIFY(m_answerer->boxes().isEmpty());
}

// The picker gives a name typed without an extension the chosen filter's one, behind a folder
// with a dot too; the file is written under that name, asked about first with Qt's own question
// when it is there already. "No" leaves the picker open for the next name; a folder of that name
// is opened. Names are typed relative to the working directory, where the picker starts: Qt
// completes "test1" itself, the picker "a.b/test1".
void TestFileCommands::saveFiles_data()
{
    QTest::addColumn<bool>("device");
    QTest::addColumn<QStringList>("typed");  // one name for each pick
    QTest::addColumn<QString>("old");  // a file there before, asked about; a folder when it ends in '/'
    QTest::addColumn<bool>("replace");  // the answer to the question
    QTest::addColumn<QString>("saved");
    QTest::addColumn<bool>("chinese");
    // Each row gives the command kind, the names typed one per pick, the entry present before, the
    // answer to the replace question, the path expected to hold the save, and the language; for
    // example, "device file" types test1, which becomes test1.device, finds the old file there and
    // replaces it.
    const QStringList test1{QStringLiteral("test1")};
    const QStringList dotted{QStringLiteral("a.b/test1")};
    QTest::newRow("device file") << true << test1 << "test1.device" << true << "test1.device" << false;
    QTest::newRow("preset file") << false << test1 << "test1.preset" << true << "test1.preset" << false;
    // A typed extension that differs from the filter's is kept, and the filter's extension is not
    // added after it.
    QTest::newRow("device file with an extension") << true << QStringList{"a.bin"} << "a.bin" << true << "a.bin" << false;
    QTest::newRow("preset file with an extension") << false << QStringList{"a.bin"} << "a.bin" << true << "a.bin" << false;
    QTest::newRow("device file of the filter") << true << QStringList{"b.device"} << "b.device" << true << "b.device"
                                               << false;
    QTest::newRow("device file in Chinese") << true << test1 << "test1.device" << true << "test1.device" << true;
    QTest::newRow("new device file in a dotted folder") << true << dotted << QString() << true << "a.b/test1.device"
                                                        << false;
    QTest::newRow("new preset file in a dotted folder") << false << dotted << QString() << true << "a.b/test1.preset"
                                                        << false;
    QTest::newRow("device file in a dotted folder") << true << dotted << "a.b/test1.device" << true
                                                    << "a.b/test1.device" << false;
    QTest::newRow("preset file in a dotted folder") << false << dotted << "a.b/test1.preset" << true
                                                    << "a.b/test1.preset" << false;
    QTest::newRow("device file in a dotted folder in Chinese") << true << dotted << "a.b/test1.device" << true
                                                               << "a.b/test1.device" << true;
    // Answering No for test1.device keeps the picker open; the second name is then written as
    // test2.device, and the old file stays untouched.
    QTest::newRow("device file in a dotted folder not replaced")
        << true << QStringList{"a.b/test1", "a.b/test2"} << "a.b/test1.device" << false << "a.b/test2.device" << false;
    QTest::newRow("preset file in a dotted folder not replaced in Chinese")
        << false << QStringList{"a.b/test1", "a.b/test2"} << "a.b/test1.preset" << false << "a.b/test2.preset" << true;
    // A folder named test1.device under a.b is entered and not asked about, and the next name,
    // test2, is saved inside it as test2.device.
    QTest::newRow("folder of the name in a dotted folder")
        << true << QStringList{"a.b/test1", "test2"} << "a.b/test1.device/" << true << "a.b/test1.device/test2.device"
        << false;
}

void TestFileCommands::saveFiles()
{
    QFETCH(bool, device);
    QFETCH(QStringList, typed);
    QFETCH(QString, old);
    QFETCH(bool, replace);
    QFETCH(QString, saved);
    QFETCH(bool, chinese);
    // Switching to Chinese before the command makes the picker's caption and Qt's question come
    // out in Chinese.
    if (chinese)
        QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("m_pChineseButton")), Qt::LeftButton);
    const DeviceData data = changedModel();
    // The model holds the changed data, so the saved bytes can be compared with files written
    // directly from the same data.
    model() = data;
    // a.b exists in every row, so the dotted-folder rows can type into it and the other rows leave
    // it empty.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("a.b")));
    const bool folder = old.endsWith(QLatin1Char('/'));
    // An old entry ending in '/' becomes a directory; any other non-empty entry becomes a file
    // holding "old", whose bytes show later whether it was replaced.
    if (folder)
        QVERIFY(QDir(m_dir->path()).mkpath(old));
    else if (!old.isEmpty())
        QVERIFY(writeBytes(m_dir->filePath(old), "old"));
    for (const QString &name : typed)
        m_answerer->setNextFile(name);
    // Every box gets the same answer, so a row with two picks gives the same answer to each
    // question.
    m_answerer->setPolicy([replace](const BoxAnswerer::Box &) { return replace ? BoxAnswerer::Accept : BoxAnswerer::Reject; });
    if (device)
        m_window->onSaveDeviceFile();
    else
        m_window->onSavePresetFile();
    // Only the picker asks, as Qt's own dialog does, about the old file; nothing is reported.
    if (old.isEmpty() || folder) {
        // A new name raises no box, and neither does a folder, which is entered rather than asked
        // about.
        QVERIFY(m_answerer->boxes().isEmpty());
    } else {
        QCOMPARE(m_answerer->boxes().size(), 1);
        const BoxAnswerer::Box &box = m_answerer->boxes().first();
        // Qt's text and buttons, from Qt's catalogue in Chinese, under the picker's caption.
        const QString kind = device ? QStringLiteral("Device") : QStringLiteral("Preset");
        QCOMPARE(box.title, chinese ? (device ? QStringLiteral("保存设备文件") : QStringLiteral("保存预置文件"))
                                    : QStringLiteral("Save %1 File").arg(kind));
        QCOMPARE(box.text, (chinese ? QStringLiteral("%1 已存在。\n您想要替换它吗？")
                                    : QStringLiteral("%1 already exists.\nDo you want to replace it?"))
                               .arg(QFileInfo(old).fileName()));
        QCOMPARE(box.buttons, chinese ? QStringList({QStringLiteral("是(Y)"), QStringLiteral("否(N)")})
                                      : QStringList({QStringLiteral("Yes"), QStringLiteral("No")}));
    }
    // The saved file beside the old one, unless it replaced it.
    QStringList files;
    // Lists every file below the directory, as paths relative to it, so an extra or leftover file
    // fails the comparison.
    for (QDirIterator it(m_dir->path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << QDir(m_dir->path()).relativeFilePath(it.next());
    QStringList kept{saved};
    // An old file that was not replaced must still exist with its three bytes; when old equals
    // saved, the old file was overwritten and only saved is expected.
    if (!old.isEmpty() && !folder && old != saved) {
        kept << old;
        QCOMPARE(contents(m_dir->filePath(old)), QByteArray("old"));
    }
    files.sort();
    kept.sort();
    QCOMPARE(files, kept);
    // The expected file is written only after the listing, so it does not count as a leftover
    // file.
    const QString expected = m_dir->filePath(QStringLiteral("expected"));
    if (device)
        writeDeviceFile(expected, data);
    else
        writePresetFile(expected, data.current);
    // The command must save exactly what the file writers produce from the same data.
    QCOMPARE(contents(m_dir->filePath(saved)), contents(expected));
}

void TestFileCommands::saveFailureIsReported_data()
{
    QTest::addColumn<bool>("device");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("file");
    QTest::newRow("device file") << true << "Cannot save the device settings to file: %1." << "saved.device";
    QTest::newRow("preset file") << false << "Cannot save the preset settings to file: %1." << "saved.preset";
}

void TestFileCommands::saveFailureIsReported()
{
    QFETCH(bool, device);
    QFETCH(QString, text);
    QFETCH(QString, file);
    // A path below a regular file cannot be created, whoever runs the test.
    QVERIFY(writeBytes(m_dir->filePath(QStringLiteral("plain")), "old"));
    // The chosen path names a file inside "plain", which is a regular file and not a folder.
    const QString path = m_dir->filePath(QStringLiteral("plain/") + file);
    m_answerer->setNextFile(path);
    if (device)
        m_window->onSaveDeviceFile();
    else
        m_window->onSavePresetFile();
    QCOMPARE(m_answerer->boxes().size(), 1);
    QCOMPARE(m_answerer->boxes().first().title, QStringLiteral("Save File Error"));
    // The box text holds the full chosen path.
    QCOMPARE(m_answerer->boxes().first().text, text.arg(path));
    // The regular file that blocks the path keeps its bytes.
    QCOMPARE(contents(m_dir->filePath(QStringLiteral("plain"))), QByteArray("old"));
}

void TestFileCommands::cancelledChooserDoesNothing()
{
    const QByteArray before = streamed(model());
    // Each of the four chooser commands gets an empty name, as a cancelled chooser returns.
    for (void (MainWidget::*command)() : {&MainWidget::onOpenDeviceFile, &MainWidget::onSaveDeviceFile,
                                          &MainWidget::onOpenPresetFile, &MainWidget::onSavePresetFile}) {
        m_answerer->setNextFile(QString());
        (m_window.get()->*command)();
    }
    QVERIFY(m_answerer->boxes().isEmpty());
    QCOMPARE(streamed(model()), before);
    // Not a single file is created in the working directory.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
}

void TestFileCommands::factoryRestore()
{
    model() = changedModel();
    m_window->onRestoreFactorySetting();
    DeviceData factory;
    initDefaultPresets(factory);
    // The factory data is read from the built-in resource over defaults, and the model must equal
    // it after the command.
    QCOMPARE(readDeviceFile(QStringLiteral(":default_factory.device"), factory), ModelFileResult::Ok);
    QCOMPARE(streamed(model()), streamed(factory));
    // With no policy set, the question lets the restore go ahead, and the success notice follows
    // as a second warning box.
    QCOMPARE(m_answerer->titles(), QStringList({QStringLiteral("Warning"), QStringLiteral("Warning")}));
    QCOMPARE(m_answerer->boxes().at(0).text,
             QStringLiteral("Do you want to restore this TL450 device to factory default setting?"));
    QCOMPARE(m_answerer->boxes().at(1).text,
             QStringLiteral("TL450 setting is restored successfully. Please restart TL450 device to make the "
                            "setting effective!"));
}

void TestFileCommands::factoryRestoreDeclined()
{
    model() = changedModel();
    const QByteArray before = streamed(model());
    // Rejecting the question stops the restore before any change, and the question is the only
    // box.
    m_answerer->setPolicy([](const BoxAnswerer::Box &) { return BoxAnswerer::Reject; });
    m_window->onRestoreFactorySetting();
    QCOMPARE(m_answerer->boxes().size(), 1);
    QCOMPARE(streamed(model()), before);
}

void TestFileCommands::exportOpensViewer()
{
    const QString log = m_dir->filePath(QStringLiteral("viewer.log"));
    installViewer(m_dir->filePath(QStringLiteral("viewer-bin")), log);
    qputenv("PATH", QFile::encodeName(m_dir->filePath(QStringLiteral("viewer-bin"))) + ':' + m_path);
    model() = changedModel();
    // Two exports must each write the text file and start the viewer, both times without a box.
    m_window->onExportSetting();
    m_window->onExportSetting();
    QVERIFY(m_answerer->boxes().isEmpty());

    QString expected;
    {
        QTextStream out(&expected);
        // The expected text comes from the same writer, called with the two section headings the
        // export is expected to use.
        writeCurrentSettingText(out, model(), QStringLiteral("[General Setting]"), QStringLiteral("[Current Preset]"));
    }
    // The file is read by a relative name, so it must be in the working directory.
    QCOMPARE(QString::fromUtf8(contents(QStringLiteral("currentParam.txt"))), expected);
    const QByteArray line = QFile::encodeName(m_dir->filePath(QStringLiteral("currentParam.txt"))) + '\n';
    // The viewer runs as a separate process, so the log is polled for up to 10000 ms until both
    // calls have logged the file's absolute path, one per line.
    QTRY_COMPARE_WITH_TIMEOUT(contents(log), line + line, 10000);
}

void TestFileCommands::exportViewerMissing()
{
    QDir(m_dir->path()).mkdir(QStringLiteral("empty-bin"));
    // PATH holds only an empty directory, so no viewer can be found.
    qputenv("PATH", QFile::encodeName(m_dir->filePath(QStringLiteral("empty-bin"))));
    m_window->onExportSetting();
    // One box reports the failure and names the file's path, and the file itself is still written.
    QCOMPARE(m_answerer->boxes().size(), 1);
    QVERIFY2(m_answerer->boxes().first().text.contains(m_dir->filePath(QStringLiteral("currentParam.txt"))),
             qPrintable(m_answerer->boxes().first().text));
    QVERIFY(QFile::exists(QStringLiteral("currentParam.txt")));
}

// While another transfer runs, a command neither asks for a file nor touches the model, the
// files or the device, and the window does not close.
void TestFileCommands::commandsWaitForATransfer_data()
{
    // command indexes the commands array in the test, and 6 means closing the window instead; pick
    // is the file a chooser would be given.
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("pick");
    QTest::newRow("open device file") << 0 << "a.device";
    QTest::newRow("save device file") << 1 << "new.device";
    QTest::newRow("open preset file") << 2 << "a.preset";
    QTest::newRow("save preset file") << 3 << "new.preset";
    QTest::newRow("factory restore") << 4 << "";
    QTest::newRow("export") << 5 << "";
    QTest::newRow("exit") << 6 << "";
}

void TestFileCommands::commandsWaitForATransfer()
{
    using Command = void (MainWidget::*)();
    // Entries 0 to 5 match the data rows; row 6 has no entry and goes through close().
    const Command commands[] = {&MainWidget::onOpenDeviceFile, &MainWidget::onSaveDeviceFile,
                                &MainWidget::onOpenPresetFile, &MainWidget::onSavePresetFile,
                                &MainWidget::onRestoreFactorySetting, &MainWidget::onExportSetting};
    QFETCH(int, command);
    QFETCH(QString, pick);
    const DeviceData file = changedModel();
    QCOMPARE(writeDeviceFile(QStringLiteral("a.device"), file), ModelFileResult::Ok);
    // The preset file differs from the current preset by 1.5 in one gain, so opening it would
    // change the model visibly.
    PresetData preset = model().current;
    preset.t1_music.eq.groups[0].filters[1].gain += 1.5;
    QCOMPARE(writePresetFile(QStringLiteral("a.preset"), preset), ModelFileResult::Ok);
    // The file list and the streamed model before the command, both of which must stay unchanged.
    const QStringList before = QDir(m_dir->path()).entryList(QDir::Files);
    const QByteArray model0 = streamed(model());
    // What a chooser would pick if one opened; an exit question would be cancelled.
    if (!pick.isEmpty())
        m_answerer->setNextFile(m_dir->filePath(pick));
    // Every box is accepted except the exit question, which is cancelled, so a command that did go
    // ahead would run on and fail the checks below.
    m_answerer->setPolicy([](const BoxAnswerer::Box &box) {
        return box.title == QLatin1String("Exit TL450 Application") ? BoxAnswerer::Answer("Cancel")
                                                                    : BoxAnswerer::Answer(BoxAnswerer::Accept);
    });
    {
        // While the guard exists, isTransferRunning holds, and every command is called inside its
        // scope.
        const TransferGuard running(*m_window);
        QVERIFY(m_window->isTransferRunning());
        if (command < 6)
            (m_window.get()->*commands[command])();
        else
            QVERIFY(!m_window->close());
    }
    QVERIFY(m_answerer->boxes().isEmpty());
    QCOMPARE(streamed(model()), model0);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), before);
    QVERIFY(m_window->isVisible());
    // The device thread still runs, so the exit did not begin a shutdown either.
    QVERIFY(g_pDeviceThread->isRunning());
}

void TestFileCommands::meterDemo()
{
    auto *music = m_window->findChild<MusicWidget *>();
    auto *mic = m_window->findChild<MicWidget *>();
    QVERIFY(music);
    QVERIFY(mic);
    // The window's own timer may have stepped the meters already in a slow run.
    const int start = music->m_leftLevel;
    QList<int> steps, expected;
    for (int i = 0; i < 10; ++i) {
        // Each tick raises the level by one and wraps after 8: from a start of 7 the next values
        // are 8, 0 and 1.
        expected << (start + i + 1) % 9;
        m_window->onTimerOut();
        // The right level and both microphone meters follow the left level on every tick.
        QCOMPARE(music->m_rightLevel, music->m_leftLevel);
        QCOMPARE(mic->m_micALevelCount, music->m_leftLevel);
        QCOMPARE(mic->m_micBLevelCount, music->m_leftLevel);
        steps << music->m_leftLevel;
    }
    QCOMPARE(steps, expected);

    // A connected model stops the demo: a tick while connected leaves the level at its last
    // offline value.
    model().connected = true;
    m_window->onTimerOut();
    model().connected = false;
    QCOMPARE(music->m_leftLevel, expected.last());
}

void TestFileCommands::exitCancelStays()
{
    // Cancelling the exit question keeps the window open and the device thread running, and that
    // question is the only box.
    m_answerer->setPolicy([](const BoxAnswerer::Box &) { return BoxAnswerer::Answer("Cancel"); });
    QVERIFY(!m_window->close());
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_answerer->titles(), QStringList{QStringLiteral("Exit TL450 Application")});
    QVERIFY(g_pDeviceThread->isRunning());
}

void TestFileCommands::exitNoWritesNothing()
{
    // Rejecting answers the exit question with No: the window closes, the device thread finishes,
    // and no file is written.
    m_answerer->setPolicy([](const BoxAnswerer::Box &) { return BoxAnswerer::Reject; });
    QVERIFY(m_window->close());
    QVERIFY(g_pDeviceThread->isFinished());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
}

void TestFileCommands::exitSlotAndDeviceFile()
{
    const QString path = m_dir->filePath(QStringLiteral("exit.device"));
    // A change to the current preset that the stored slot must carry.
    model().current.t1_music.eq.groups[0].filters[2].gain = 5.0;
    // When the save dialog appears, it is filled in as a user would: slot 9 selected and renamed,
    // a device file chosen, then Save.
    m_answerer->onDialog<AppSaveDialog>([path](AppSaveDialog *dialog) {
        dialog->selectPreset(9);
        dialog->m_pPresetNameEdit->setText(QStringLiteral("RENAMED"));
        dialog->m_pDeviceFileCheckBox->setChecked(true);
        dialog->m_pDeviceFileEdit->setText(path);
        dialog->m_pSaveButton->click();
    });
    // The close succeeds, the device thread finishes, and nothing is left queued to send.
    QVERIFY(m_window->close());
    QVERIFY(g_pDeviceThread->isFinished());
    QCOMPARE(g_pDeviceThread->sendBuffer().count(), 0);

    DeviceData saved;
    initDefaultPresets(saved);
    // The saved device file is read over defaults and must show slot 9 as current and renamed,
    // holding the current preset.
    QCOMPARE(readDeviceFile(path, saved), ModelFileResult::Ok);
    QCOMPARE(saved.presetList.currentIndex(), 9);
    QCOMPARE(saved.presetList.item(9)->name(), QStringLiteral("RENAMED"));
    QCOMPARE(streamed(dynamic_cast<TL450PresetItem *>(saved.presetList.item(9))->data), streamed(model().current));
}

void TestFileCommands::exitUnwritableStaysOpen()
{
    QVERIFY(writeBytes(m_dir->filePath(QStringLiteral("plain")), "old"));
    // The preset file's path lies under a regular file, so writing it must fail.
    const QString path = m_dir->filePath(QStringLiteral("plain/exit.preset"));
    m_answerer->onDialog<AppSaveDialog>([path](AppSaveDialog *dialog) {
        dialog->selectPreset(9);
        dialog->m_pPresetNameEdit->setText(QStringLiteral("RENAMED"));
        dialog->m_pPresetFileCheckBox->setChecked(true);
        dialog->m_pPresetFileEdit->setText(path);
        dialog->m_pSaveButton->click();
    });
    // The failed save keeps the window open and the thread running, and the error box follows the
    // exit question.
    QVERIFY(!m_window->close());
    QVERIFY(m_window->isVisible());
    QVERIFY(g_pDeviceThread->isRunning());
    QCOMPARE(m_answerer->titles(),
             QStringList({QStringLiteral("Exit TL450 Application"), QStringLiteral("Save File Error")}));
    QCOMPARE(m_answerer->boxes().last().text, QStringLiteral("Cannot save the current settings to file: %1.").arg(path));
    // The slot choice and the rename still reach the model and the label, although the file was
    // not written.
    QCOMPARE(model().presetList.currentIndex(), 9);
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("m_pPresetNameLabel"))->text(), QStringLiteral("RENAMED"));
}

int main(int argc, char **argv)
{
    // The real application object exists for the whole run, and qExec passes the command-line
    // arguments on to the test runner.
    TL450Application app(argc, argv);
    TestFileCommands test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filecommands.moc"

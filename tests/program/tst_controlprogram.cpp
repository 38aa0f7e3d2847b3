/*
 * Runs the built control program as separate processes with the preload libraries and the device
 * unplugged, each test in a fresh temporary folder, and checks the probe's and boxes' lines in
 * their output. The tests cover the single-instance guard against a running copy, a killed copy's
 * leftover segment and the update utility. They also cover the emptying of an earlier log and a
 * quit that leaves no thread running. Processes are started through start(), waited for by their
 * shown line, and ended with quit(), whose failure message comes from diagnosis().
 */
#include "ProgramProcess.h"
#include "ProgramTexts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QByteArray kAnother("BOX: TL450 Warning | Another TL450 is already running now. "
                          "You can't start more than one instance of the application!");

} // namespace

// TL450 started, run beside other copies and quit as a user would, with the device unplugged.
class TestControlProgram : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void secondCopyWarnsAndEnds();
    void startsAfterKilledCopy();
    void startsBesideUtility();
    void emptiesOldLog();
    void quitLeavesNoThreadRunning();

private:
    std::unique_ptr<ProgramProcess> start(const QString &program = QStringLiteral(CONTROL_PROGRAM));

    // Recreated in init and removed in cleanup, so no log or leftover file reaches the next test.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestControlProgram::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestControlProgram::cleanup()
{
    m_folder.reset();
}

std::unique_ptr<ProgramProcess> TestControlProgram::start(const QString &program)
{
    // Every process gets the same preloads, the unplugged setting and this test's folder path.
    return std::make_unique<ProgramProcess>(program, kPreloads, kUnplugged, m_folder->path());
}

void TestControlProgram::secondCopyWarnsAndEnds()
{
    auto first = start();
    QVERIFY2(first->waitForOutput(kShown), first->output().constData());

    auto second = start();
    // The second copy must end on its own, with a clean exit, after its warning.
    QVERIFY2(second->waitForCleanExit(), second->diagnosis().constData());
    QVERIFY2(second->output().contains(kAnother), second->output().constData());
    // Only the box was shown: no window, no device thread.
    QVERIFY(second->output().contains("PROBE: shown TL450 Warning"));
    QVERIFY(!second->output().contains(kShown));
    // No "run thread:" line means the second copy never started its device thread.
    QVERIFY(!second->output().contains("run thread:"));

    QVERIFY(first->isRunning());
    QVERIFY2(first->quit(), first->diagnosis().constData());
    // The warning belongs to the second copy only; the first stays quiet and keeps running until
    // quit.
    QVERIFY(!first->output().contains(kAnother));
}

// A copy killed without cleaning up leaves its segment behind; the next copy still starts.
void TestControlProgram::startsAfterKilledCopy()
{
    auto crashed = start();
    QVERIFY2(crashed->waitForOutput(kShown), crashed->output().constData());
    // Killed rather than quit, so the copy gets no chance to clean up before it ends.
    crashed->kill();

    auto next = start();
    QVERIFY2(next->waitForOutput(kShown), next->output().constData());
    QVERIFY(next->output().contains("Removed the single-instance segment of a copy that did not end cleanly"));
    QVERIFY2(next->quit(), next->diagnosis().constData());
    QVERIFY(!next->output().contains(kAnother));
}

void TestControlProgram::startsBesideUtility()
{
    auto utility = start(QStringLiteral(UTILITY_PROGRAM));
    QVERIFY2(utility->waitForOutput("PROBE: shown TL450 Update Utility"), utility->diagnosis().constData());

    auto control = start();
    QVERIFY2(control->waitForOutput(kShown), control->output().constData());
    // The running utility does not count as another copy, so the control program starts without
    // the warning.
    QVERIFY(!control->output().contains(kAnother));
    QVERIFY(utility->isRunning());
    QVERIFY2(control->quit(), control->diagnosis().constData());
    QVERIFY2(utility->quit(), utility->diagnosis().constData());
    QVERIFY(!utility->output().contains("Another"));
}

void TestControlProgram::emptiesOldLog()
{
    const QString logPath = m_folder->filePath(QStringLiteral("TL450Log.txt"));
    {
        QFile old(logPath);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("lines of an earlier run\n");
    }
    auto program = start();
    QVERIFY2(program->waitForOutput(kShown), program->output().constData());
    // Emptying may land after the window is shown, so the size is polled for up to kWaitMs.
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(logPath).size(), qint64(0), ProgramProcess::kWaitMs);
    QVERIFY2(program->quit(), program->diagnosis().constData());
    QVERIFY(QFileInfo::exists(logPath));
    QCOMPARE(QFileInfo(logPath).size(), qint64(0));
}

// The device thread has ended before the application object goes; nothing else is left.
void TestControlProgram::quitLeavesNoThreadRunning()
{
    auto program = start();
    QVERIFY2(program->waitForOutput(kShown), program->output().constData());
    QVERIFY2(program->quit(), program->diagnosis().constData());
    // On failure only the last 2000 bytes of output are printed.
    QVERIFY2(program->output().contains(kNoThreadLeft), program->output().right(2000).constData());
    QVERIFY(!program->output().contains("did not end"));
}

QTEST_GUILESS_MAIN(TestControlProgram)
#include "tst_controlprogram.moc"

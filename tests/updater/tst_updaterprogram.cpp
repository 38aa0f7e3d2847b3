/*
 * Starts the built utility as separate processes, with the simulator and the box-answering helper
 * preloaded, and reads their output to check the single-instance guard. A second copy must warn
 * and end. A shared segment under another key must not stop a start. A killed copy's leftover
 * segment must be removed, and a late-plugged simulated device must be detected once.
 */
#include "ProgramProcess.h"

#include <QSharedMemory>
#include <QtTest>

#include <memory>

namespace {

// The test holds a shared segment under this key while the utility starts.
const char kControlProgramKey[] = "4f1c2a7e-9d35-4b60-a2e8-1c7d5b9e3f02";

// The built TL450-Utility against the simulated TL450, its boxes answered by a preloaded helper.
std::unique_ptr<ProgramProcess> startUtility(const QStringList &simulator = {})
{
    return std::make_unique<ProgramProcess>(QStringLiteral(UTILITY_PROGRAM),
                                            QStringList{QStringLiteral(SIM_PRELOAD), QStringLiteral(BOX_ANSWER_PRELOAD)},
                                            simulator);
}

const QByteArray kStarted("run thread:");
// This is the whole line the preloaded helper writes for the single-instance warning box.
const QByteArray kAnother("BOX: TL450-Utility Warning | Another TL450-Utility is already running now. "
                          "You can't start more than one instance of the application!");

} // namespace

// The program's single-instance guard, started as a user would start it.
class TestUpdaterProgram : public QObject
{
    Q_OBJECT

private slots:
    void secondCopyEnds();
    void startsBesideControlProgram();
    void crashedCopyDoesNotBlock();
    void simulatorPlugsInLater();
};

void TestUpdaterProgram::secondCopyEnds()
{
    auto running = startUtility();
    // Waiting for the started line first means the first copy holds the guard before the second
    // one begins.
    QVERIFY2(running->waitForOutput(kStarted), running->output().constData());

    auto again = startUtility();
    QVERIFY(again->waitForCleanExit());
    const QByteArray second = again->output();
    QVERIFY2(second.contains(kAnother), second.constData());
    // The second copy must end before it reaches the point where it prints the started line.
    QVERIFY(!second.contains(kStarted));

    QVERIFY(running->isRunning());
    // Only the last 2000 bytes of output go into the failure message.
    QVERIFY2(running->quit(), running->output().right(2000).constData());
    QVERIFY(!running->output().contains(kAnother));
}

void TestUpdaterProgram::startsBesideControlProgram()
{
    QSharedMemory control(QString::fromLatin1(kControlProgramKey));
    // Attaching covers a segment that already exists under this key.
    QVERIFY(control.create(512) || control.attach());
    auto utility = startUtility();
    QVERIFY2(utility->waitForOutput(kStarted), utility->output().constData());
    QVERIFY2(utility->quit(), utility->output().right(2000).constData());
    QVERIFY(!utility->output().contains(kAnother));
}

// A copy killed without cleaning up leaves its segment behind; the next copy still starts.
void TestUpdaterProgram::crashedCopyDoesNotBlock()
{
    auto crashed = startUtility();
    QVERIFY2(crashed->waitForOutput(kStarted), crashed->output().constData());
    crashed->kill();

    auto next = startUtility();
    QVERIFY2(next->waitForOutput(kStarted), next->output().constData());
    // The next copy must find the leftover segment, remove it and start anyway.
    QVERIFY(next->output().contains("Removed the single-instance segment of a copy that did not end cleanly"));
    QVERIFY2(next->quit(), next->output().right(2000).constData());
    QVERIFY(!next->output().contains(kAnother));
}

// The preloaded simulator starts unplugged and plugs itself in after the configured delay;
// only then does the program see the device.
void TestUpdaterProgram::simulatorPlugsInLater()
{
    auto utility = startUtility({QStringLiteral("TL450SIM_PLUG_AFTER_MS=1500")});
    const QByteArray detected("USB Device is detected!");
    QVERIFY2(utility->waitForOutput(detected), utility->output().constData());
    const QByteArray output = utility->output();
    const int started = output.indexOf(kStarted);
    const int plugged = output.indexOf("simulated TL450: plugged in after 1500 ms");
    // The order must be started, then the simulator's plug-in line, then detection; detection must
    // also happen only once.
    QVERIFY2(started >= 0 && plugged > started && output.indexOf(detected) > plugged, output.constData());
    QCOMPARE(output.count(detected), 1);
    QVERIFY2(utility->quit(), utility->output().right(2000).constData());
}

QTEST_GUILESS_MAIN(TestUpdaterProgram)
#include "tst_updaterprogram.moc"

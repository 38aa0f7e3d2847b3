#include <QProcess>
#include <QSharedMemory>
#include <QtTest>

#include <memory>

namespace {

const char kControlProgramKey[] = "4f1c2a7e-9d35-4b60-a2e8-1c7d5b9e3f02";
constexpr int kWaitMs = 30000;

// The built TL450-Utility against the simulated TL450, its boxes answered by a preloaded helper.
std::unique_ptr<QProcess> startUtility(const QStringList &simulator = {})
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &setting : simulator)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(SIM_PRELOAD ":" BOX_ANSWER_PRELOAD));
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->start(QStringLiteral(UTILITY_PROGRAM), QStringList());
    return process;
}

// Waits until the process has written the text on stderr; everything it wrote so far is appended.
bool waitForOutput(QProcess &process, QByteArray &output, const QByteArray &text)
{
    QElapsedTimer clock;
    clock.start();
    while (!output.contains(text) && clock.elapsed() < kWaitMs) {
        if (process.state() == QProcess::NotRunning)
            break;
        process.waitForReadyRead(100);
        output += process.readAllStandardError();
    }
    output += process.readAllStandardError();
    return output.contains(text);
}

bool quitUtility(QProcess &process, QByteArray &output)
{
    process.write("quit\n");
    const bool finished = process.waitForFinished(kWaitMs);
    output += process.readAllStandardError();
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

const QByteArray kStarted("run thread:");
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
    QByteArray first;
    auto running = startUtility();
    QVERIFY2(waitForOutput(*running, first, kStarted), first.constData());

    QByteArray second;
    auto again = startUtility();
    QVERIFY(again->waitForFinished(kWaitMs));
    second = again->readAllStandardError();
    QCOMPARE(again->exitStatus(), QProcess::NormalExit);
    QCOMPARE(again->exitCode(), 0);
    QVERIFY2(second.contains(kAnother), second.constData());
    QVERIFY(!second.contains(kStarted));

    QCOMPARE(running->state(), QProcess::Running);
    QVERIFY2(quitUtility(*running, first), first.right(2000).constData());
    QVERIFY(!first.contains(kAnother));
}

void TestUpdaterProgram::startsBesideControlProgram()
{
    QSharedMemory control(QString::fromLatin1(kControlProgramKey));
    QVERIFY(control.create(512) || control.attach());
    QByteArray output;
    auto utility = startUtility();
    QVERIFY2(waitForOutput(*utility, output, kStarted), output.constData());
    QVERIFY2(quitUtility(*utility, output), output.right(2000).constData());
    QVERIFY(!output.contains(kAnother));
}

// A copy killed without cleaning up leaves its segment behind; the next copy still starts.
void TestUpdaterProgram::crashedCopyDoesNotBlock()
{
    QByteArray output;
    auto crashed = startUtility();
    QVERIFY2(waitForOutput(*crashed, output, kStarted), output.constData());
    crashed->kill();
    QVERIFY(crashed->waitForFinished(kWaitMs));

    output.clear();
    auto next = startUtility();
    QVERIFY2(waitForOutput(*next, output, kStarted), output.constData());
    QVERIFY(output.contains("Removed the single-instance segment of a copy that did not end cleanly"));
    QVERIFY2(quitUtility(*next, output), output.right(2000).constData());
    QVERIFY(!output.contains(kAnother));
}

// The preloaded simulator starts unplugged and plugs itself in after the configured delay;
// only then does the program see the device.
void TestUpdaterProgram::simulatorPlugsInLater()
{
    QByteArray output;
    auto utility = startUtility({QStringLiteral("TL450SIM_PLUG_AFTER_MS=1500")});
    const QByteArray detected("USB Device is detected!");
    QVERIFY2(waitForOutput(*utility, output, detected), output.constData());
    const int started = output.indexOf(kStarted);
    const int plugged = output.indexOf("simulated TL450: plugged in after 1500 ms");
    QVERIFY2(started >= 0 && plugged > started && output.indexOf(detected) > plugged, output.constData());
    QCOMPARE(output.count(detected), 1);
    QVERIFY2(quitUtility(*utility, output), output.right(2000).constData());
}

QTEST_GUILESS_MAIN(TestUpdaterProgram)
#include "tst_updaterprogram.moc"

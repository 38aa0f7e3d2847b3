// The control program's start and idle figures, measured on the built TL450 with the simulated
// TL450 and the offscreen platform: start to the first painted window (median of 10 starts,
// unplugged), resident memory once shown, and the wakeups and CPU of the idle program, offline
// and logged in. Then, in this process, the window as main() builds it: a tab switch with its
// refresh and repaint, and a full language switch.

#include "AppStyle.h"
#include "BenchReport.h"
#include "MainWidget.h"
#include "ProgramProcess.h"
#include "SimDevice.h"
#include "TL450Application.h"
#include "TL450TabWidget.h"

#include "DeviceManagerThread.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kStarts = 10;
constexpr int kSwitches = 100;
constexpr int kSettleMs = 1000;
constexpr int kIdleMs = 10000;

const QByteArray kShown("PROBE: shown TL450 - Zeltrano Entertainment");

const QByteArray kLoggedIn("PROBE: closed ParamDialog");

std::unique_ptr<ProgramProcess> startControlProgram(const QString &folder)
{
    return std::make_unique<ProgramProcess>(
        QStringLiteral(CONTROL_PROGRAM),
        QStringList{QStringLiteral(SIM_PRELOAD), QStringLiteral(BOX_ANSWER_PRELOAD), QStringLiteral(PROBE_PRELOAD)},
        QStringList{QStringLiteral("TL450SIM_UNPLUGGED=1")}, folder);
}

QByteArray procFile(qint64 pid, const QString &name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Resident memory in MB.
double residentMB(qint64 pid)
{
    for (const QByteArray &line : procFile(pid, QStringLiteral("status")).split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

// User and system CPU time of the whole process (all threads) in ms.
double cpuMs(qint64 pid)
{
    const QByteArray stat = procFile(pid, QStringLiteral("stat"));
    // The fields after the command name, which is in parentheses: utime and stime are the
    // 12th and 13th.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return (fields[11].toDouble() + fields[12].toDouble()) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

bool measureStarts()
{
    std::vector<long long> starts;
    std::vector<double> startCpu;
    std::vector<double> memory;
    for (int i = 0; i < kStarts; ++i) {
        QTemporaryDir folder;
        QElapsedTimer clock;
        clock.start();
        auto program = startControlProgram(folder.path());
        if (!program->waitForOutput(kShown)) {
            std::fprintf(stderr, "TL450 did not show its window:\n%s\n", program->output().constData());
            return false;
        }
        starts.push_back(clock.nsecsElapsed());
        startCpu.push_back(cpuMs(program->processId()));
        QThread::msleep(kSettleMs);
        memory.push_back(residentMB(program->processId()));
        if (!program->quit()) {
            std::fprintf(stderr, "TL450 did not quit cleanly:\n%s\n", program->output().constData());
            return false;
        }
    }
    benchReportNs("TL450 start to window shown", starts, BenchGoal::below(300));
    // Less sensitive to a busy machine than the time on the clock.
    benchReport("TL450 CPU time until window shown", benchMedian(startCpu), "ms", BenchGoal::none(),
                "median of 10, all threads", 0);
    benchReport("TL450 resident memory 1 s after shown", *std::max_element(memory.begin(), memory.end()), "MB",
                BenchGoal::below(80), "largest of 10 starts", 1);
    return true;
}

// What an idle program has used so far: CPU of all threads, and the wakeups of each thread by
// its id (voluntary context switches: a thread that wakes gives the processor up again once
// done; preemptions are not counted). The GUI thread's id is the process's.
struct IdleUse
{
    double cpuMs = 0;
    QHash<QString, qint64> wakeups;
};

IdleUse idleUse(qint64 pid)
{
    IdleUse use;
    use.cpuMs = cpuMs(pid);
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QByteArray &line : procFile(pid, QStringLiteral("task/%1/status").arg(tid)).split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:"))
                use.wakeups[tid] = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
    }
    return use;
}

// Wakeups from start to end of the thread tid, or of every thread alive at the end when tid is
// empty; a thread born in between counts from zero.
qint64 wakeupsBetween(const IdleUse &start, const IdleUse &end, const QString &tid = QString())
{
    qint64 wakeups = 0;
    for (auto it = end.wakeups.cbegin(); it != end.wakeups.cend(); ++it) {
        if (tid.isEmpty() || it.key() == tid)
            wakeups += it.value() - start.wakeups.value(it.key(), 0);
    }
    return wakeups;
}

// Wakeups a second of the whole program and of its GUI thread, and its CPU, over kIdleMs of rest.
void reportIdle(const ProgramProcess &program, const std::string &state, BenchGoal programGoal, BenchGoal guiGoal)
{
    QThread::msleep(kSettleMs);
    const IdleUse start = idleUse(program.processId());
    QThread::msleep(kIdleMs);
    const IdleUse end = idleUse(program.processId());
    const double seconds = kIdleMs / 1000.0;
    const std::string note = "over " + std::to_string(kIdleMs / 1000) + " s";
    const qint64 all = wakeupsBetween(start, end);
    const qint64 guiOnly = wakeupsBetween(start, end, QString::number(program.processId()));
    benchReport("TL450 " + state + " and idle, wakeups of the whole program", double(all) / seconds, "/s",
                programGoal, note, 0);
    benchReport("TL450 " + state + " and idle, wakeups of the GUI thread", double(guiOnly) / seconds, "/s", guiGoal,
                note, 0);
    benchReport("TL450 " + state + " and idle, CPU", (end.cpuMs - start.cpuMs) / kIdleMs * 100.0, "%", BenchGoal::none(),
                note + ", all threads", 2);
}

bool measureIdleOffline()
{
    QTemporaryDir folder;
    auto program = startControlProgram(folder.path());
    if (!program->waitForOutput(kShown)) {
        std::fprintf(stderr, "TL450 did not show its window:\n%s\n", program->diagnosis().constData());
        return false;
    }
    reportIdle(*program, "offline", BenchGoal::atMost(30), BenchGoal::none());
    return program->quit();
}

// Logged in as DJ: in English, the device is plugged in, its detection opens the login dialog,
// Connect starts the reading.
bool measureIdleConnected()
{
    QTemporaryDir folder;
    auto program = startControlProgram(folder.path());
    if (!program->waitForOutput(kShown))
        return false;
    program->send("click m_pEnglishButton");
    program->send("plug");
    if (!program->waitForNext("PROBE: opened UserLoginDialog"))
        return false;
    program->send("click Connect");
    if (!program->waitForNext(kLoggedIn)) {
        std::fprintf(stderr, "TL450 did not log in:\n%s\n", program->diagnosis().constData());
        return false;
    }
    reportIdle(*program, "connected", BenchGoal::none(), BenchGoal::atMost(30));
    return program->quit();
}

// Each step with the repaint it causes.
template<typename Step>
std::vector<long long> timeSteps(Step step)
{
    std::vector<long long> times;
    QElapsedTimer clock;
    for (int i = 0; i < kSwitches; ++i) {
        clock.start();
        step(i);
        QCoreApplication::processEvents();
        times.push_back(clock.nsecsElapsed());
    }
    return times;
}

void measureSwitches(TL450Application &app)
{
    SimDevice::instance().unplug();
    g_pApp = &app;
    applyApplicationStyle(app);
    MainWidget window;
    g_pMainWidget = &window;
    window.show();
    app.refreshEQ();
    QCoreApplication::processEvents();

    auto *tabs = window.findChild<TL450TabWidget *>(QStringLiteral("m_pTabWidget"));
    benchReportNs("tab switch with its refresh and repaint",
                  timeSteps([tabs](int i) { tabs->setCurrentIndex((i + 1) % tabs->count()); }), BenchGoal::below(16));

    QPushButton *buttons[] = {window.findChild<QPushButton *>(QStringLiteral("m_pEnglishButton")),
                              window.findChild<QPushButton *>(QStringLiteral("m_pChineseButton"))};
    benchReportNs("language switch with its repaint", timeSteps([&buttons](int i) { buttons[i % 2]->click(); }),
                  BenchGoal::below(50));

    g_pDeviceThread->stop(5000);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TL450Application app(argc, argv);
    if (!measureStarts() || !measureIdleOffline() || !measureIdleConnected())
        return 1;
    measureSwitches(app);
    return 0;
}

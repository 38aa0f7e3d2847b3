// The control program's start and idle figures, measured on the built TL450 with the simulated
// TL450 and the offscreen platform: start to the first painted window (median of 10 starts,
// unplugged), resident memory once shown, and the wakeups and CPU of the idle program, offline
// and logged in. Then, in this process, the window as main() builds it: a tab switch with its
// refresh and repaint, and a full language switch.
//
// With the argument "scales", on the platform and desktop scale it is run with (scripts/bench.sh
// runs it at 100 % and 150 % on an X server), the figures that grow with the scale: a repaint
// over the window's background, the EQ curve's repaint in the window, and the CPU of the program
// idle offline and logged in with the device reporting a slider's value 20 times a second.

#include "AppStyle.h"
#include "BenchReport.h"
#include "MainWidget.h"
#include "PresetEQWidget.h"
#include "ProgramProcess.h"
#include "SimDevice.h"
#include "TL450Application.h"
#include "TL450TabWidget.h"

#include "DeviceManagerThread.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>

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
constexpr int kReportMs = 50;

const QByteArray kShown("PROBE: shown TL450 - Zeltrano Entertainment");

const QByteArray kLoggedIn("PROBE: closed ParamDialog");

// On the platform this process runs on.
std::unique_ptr<ProgramProcess> startControlProgram(const QString &folder)
{
    return std::make_unique<ProgramProcess>(
        QStringLiteral(CONTROL_PROGRAM),
        QStringList{QStringLiteral(SIM_PRELOAD), QStringLiteral(BOX_ANSWER_PRELOAD), QStringLiteral(PROBE_PRELOAD)},
        QStringList{QStringLiteral("TL450SIM_UNPLUGGED=1"),
                    QStringLiteral("QT_QPA_PLATFORM=") + QGuiApplication::platformName()},
        folder);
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

// The CPU of all threads in percent of one core while the step runs.
template<typename Step>
double cpuPercentDuring(const ProgramProcess &program, Step step)
{
    QElapsedTimer clock;
    const double start = cpuMs(program.processId());
    clock.start();
    step();
    return (cpuMs(program.processId()) - start) / double(clock.elapsed()) * 100.0;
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

// The program with its window shown, or null.
std::unique_ptr<ProgramProcess> shownProgram(const QString &folder)
{
    auto program = startControlProgram(folder);
    if (!program->waitForOutput(kShown)) {
        std::fprintf(stderr, "TL450 did not show its window:\n%s\n", program->diagnosis().constData());
        return nullptr;
    }
    return program;
}

// Logged in as DJ: in English, the device is plugged in, its detection opens the login dialog,
// Connect starts the reading. Null when that fails.
std::unique_ptr<ProgramProcess> loggedInProgram(const QString &folder)
{
    auto program = shownProgram(folder);
    if (!program)
        return nullptr;
    program->send("click m_pEnglishButton");
    program->send("plug");
    if (!program->waitForNext("PROBE: opened UserLoginDialog"))
        return nullptr;
    program->send("click Connect");
    if (!program->waitForNext(kLoggedIn)) {
        std::fprintf(stderr, "TL450 did not log in:\n%s\n", program->diagnosis().constData());
        return nullptr;
    }
    return program;
}

bool measureIdleOffline()
{
    QTemporaryDir folder;
    auto program = shownProgram(folder.path());
    if (!program)
        return false;
    reportIdle(*program, "offline", BenchGoal::atMost(30), BenchGoal::none());
    return program->quit();
}

bool measureIdleConnected()
{
    QTemporaryDir folder;
    auto program = loggedInProgram(folder.path());
    if (!program)
        return false;
    reportIdle(*program, "connected", BenchGoal::none(), BenchGoal::atMost(30));
    return program->quit();
}

// The desktop's scale as it ends the name of a figure measured at each scale.
std::string atScale(qreal ratio)
{
    return " at " + std::to_string(qRound(ratio * 100)) + " %";
}

// Above 100 %: at most factor times the figure's value at 100 %.
BenchGoal scaledGoal(const std::string &figure, qreal ratio, double factor)
{
    const std::optional<double> base = benchBaseline(figure + atScale(1));
    return ratio > 1 && base ? BenchGoal::atMost(factor * *base) : BenchGoal::none();
}

bool measureIdleOfflineAtScale(qreal ratio)
{
    QTemporaryDir folder;
    auto program = shownProgram(folder.path());
    if (!program)
        return false;
    QThread::msleep(kSettleMs);
    const double cpu = cpuPercentDuring(*program, [] { QThread::msleep(kIdleMs); });
    benchReport("TL450 offline and idle, CPU" + atScale(ratio), cpu, "%",
                ratio > 1 ? BenchGoal::atMost(0.3) : BenchGoal::none(),
                "over " + std::to_string(kIdleMs / 1000) + " s, all threads", 2);
    return program->quit();
}

// The music page shown, the device reports its volume, another value each time, every kReportMs.
bool measureReportsAtScale(qreal ratio)
{
    QTemporaryDir folder;
    auto program = loggedInProgram(folder.path());
    if (!program)
        return false;
    QThread::msleep(kSettleMs);
    bool reported = true;
    const double cpu = cpuPercentDuring(*program, [&] {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; reported && i < kIdleMs / kReportMs; ++i) {
            const QByteArray report = "report 00010000 " + QByteArray::number(-12 - i % 2);
            program->send(report);
            reported = program->waitForNext("PROBE: " + report + '\n');
            QThread::msleep(ulong(std::max<qint64>(0, qint64(i + 1) * kReportMs - clock.elapsed())));
        }
    });
    if (!reported) {
        std::fprintf(stderr, "TL450 did not take the reports:\n%s\n", program->diagnosis().constData());
        return false;
    }
    const std::string figure = "TL450 connected, the music volume reported 20 times a second, CPU";
    benchReport(figure + atScale(ratio), cpu, "%", scaledGoal(figure, ratio, 2),
                "over " + std::to_string(kIdleMs / 1000) + " s, all threads; 150 %: at most twice the 100 % figure", 2);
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

// The window as main() builds it, shown, offline.
template<typename Measure>
void withMainWindow(TL450Application &app, Measure measure)
{
    SimDevice::instance().unplug();
    g_pApp = &app;
    applyApplicationStyle(app);
    MainWidget window;
    g_pMainWidget = &window;
    window.show();
    app.refreshEQ();
    QElapsedTimer clock;
    clock.start();
    while (!window.windowHandle()->isExposed() && clock.elapsed() < kSettleMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    QCoreApplication::processEvents();
    measure(window);
    g_pDeviceThread->stop(5000);
}

void measureSwitches(MainWidget &window)
{
    auto *tabs = window.findChild<TL450TabWidget *>(QStringLiteral("m_pTabWidget"));
    benchReportNs("tab switch with its refresh and repaint",
                  timeSteps([tabs](int i) { tabs->setCurrentIndex((i + 1) % tabs->count()); }), BenchGoal::below(16));

    QPushButton *buttons[] = {window.findChild<QPushButton *>(QStringLiteral("m_pEnglishButton")),
                              window.findChild<QPushButton *>(QStringLiteral("m_pChineseButton"))};
    benchReportNs("language switch with its repaint", timeSteps([&buttons](int i) { buttons[i % 2]->click(); }),
                  BenchGoal::below(50));
}

// A widget's repaint in the window, at the window's scale; above 100 % at most 2.5 times the
// 100 % figure (2.25 times the pixels).
void reportRepaint(QWidget *widget, const std::string &figure, qreal ratio)
{
    const std::vector<long long> ns = timeSteps([widget](int) { widget->repaint(); });
    benchReportNs(figure + atScale(ratio), ns, scaledGoal(figure, ratio, 2.5));
}

void measureRepaintsAtScale(MainWidget &window)
{
    const qreal ratio = window.devicePixelRatioF();
    reportRepaint(window.findChild<QLabel *>(QStringLiteral("m_pPresetNameLabel")),
                  "repaint of the preset name over the window background", ratio);
    reportRepaint(window.findChild<PresetEQWidget *>(), "EQ curve repaint in the main window", ratio);
}

} // namespace

int main(int argc, char **argv)
{
    const bool scales = argc > 1 && qstrcmp(argv[1], "scales") == 0;
    if (!scales)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TL450Application app(argc, argv);
    if (scales) {
        withMainWindow(app, measureRepaintsAtScale);
        const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        return measureIdleOfflineAtScale(ratio) && measureReportsAtScale(ratio) ? 0 : 1;
    }
    if (!measureStarts() || !measureIdleOffline() || !measureIdleConnected())
        return 1;
    withMainWindow(app, measureSwitches);
    return 0;
}

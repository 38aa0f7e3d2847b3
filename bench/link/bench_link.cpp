// Device link figures against the simulated TL450: the cost of one idle poll tick and the
// device thread's wakeups and CPU while the device is connected and idle and once it is closed
// again. Run: build/bench/link/bench_link
#include "BenchReport.h"
#include "DeviceManagerThread.h"
#include "LinkOptions.h"
#include "ParamTable.h"
#include "SimDevice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <sys/resource.h>

const ParamTable g_paramTable;
const ParamIndex g_paramIndex = makeParamIndex(g_paramTable);

namespace {

double threadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Wakeups of the calling thread so far: its voluntary context switches (a thread that wakes
// gives the processor up again once done; preemptions are not counted).
long threadWakeups()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

template <typename F>
void onDeviceThread(DeviceManagerThread *thread, F &&f)
{
    QMetaObject::invokeMethod(thread, std::forward<F>(f), Qt::BlockingQueuedConnection);
}

bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    return done();
}

// The device thread's wakeups a second and CPU share over the given seconds, reported for the state.
void reportIdleThread(DeviceManagerThread *thread, const std::string &state, int seconds, BenchGoal wakeupGoal,
                      BenchGoal cpuGoal)
{
    double cpuStart = 0;
    double cpuEnd = 0;
    long wakeupsStart = 0;
    long wakeupsEnd = 0;
    onDeviceThread(thread, [&] {
        cpuStart = threadCpuSeconds();
        wakeupsStart = threadWakeups();
    });
    QElapsedTimer wall;
    wall.start();
    waitFor([] { return false; }, seconds * 1000);
    onDeviceThread(thread, [&] {
        cpuEnd = threadCpuSeconds();
        wakeupsEnd = threadWakeups();
    });
    const double wallSeconds = double(wall.elapsed()) / 1000;
    char note[64];
    std::snprintf(note, sizeof note, "%.3f s over %.1f s", cpuEnd - cpuStart, wallSeconds);
    benchReport("device thread wakeups, " + state, double(wakeupsEnd - wakeupsStart) / wallSeconds, "/s", wakeupGoal,
                "over " + std::to_string(seconds) + " s", 0);
    benchReport("device thread CPU, " + state, 100 * (cpuEnd - cpuStart) / wallSeconds, "% of a core", cpuGoal, note, 2);
}

// CPU share of a thread that only runs an empty repeating 1 ms Qt timer: the floor of any 1 ms poll.
double bareTimerPercent(int seconds)
{
    QThread thread;
    QTimer *timer = new QTimer;
    timer->setInterval(1);
    timer->moveToThread(&thread);
    QObject::connect(&thread, &QThread::started, timer, [timer] { timer->start(); });
    QObject::connect(&thread, &QThread::finished, timer, &QObject::deleteLater);
    thread.start();
    double start = 0;
    double end = 0;
    QThread::msleep(100);
    QMetaObject::invokeMethod(timer, [&] { start = threadCpuSeconds(); }, Qt::BlockingQueuedConnection);
    QThread::sleep(unsigned(seconds));
    QMetaObject::invokeMethod(timer, [&] { end = threadCpuSeconds(); }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    return 100 * (end - start) / seconds;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SimDevice::instance().reset();
    DeviceManagerThread *thread = DeviceManagerThread::instance();
    bool connected = false;
    QObject::connect(thread, &DeviceManagerThread::deviceConnected, [&] { connected = true; });
    thread->start();
    if (!waitFor([] { return g_deviceDetected.load(); }, 5000)) {
        std::fprintf(stderr, "device not detected\n");
        return 1;
    }
    thread->post(EVENT_DEVICE_CONNECT);
    if (!waitFor([&] { return connected; }, 5000)) {
        std::fprintf(stderr, "device not connected\n");
        return 1;
    }
    g_linkGate = true;

    constexpr int ticks = 200000;
    double tickNs = 0;
    onDeviceThread(thread, [&] {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < ticks; ++i)
            thread->onTimeOut();
        tickNs = double(timer.nsecsElapsed()) / ticks;
    });
    benchReport("idle poll tick", tickNs / 1000, "us", BenchGoal::below(10),
                "mean of " + std::to_string(ticks) + ", device open, nothing queued");

    constexpr int seconds = 10;
    reportIdleThread(thread, "connected and idle", seconds, BenchGoal::none(), BenchGoal::below(1));
    benchReport("keep-alive messages sent", SimDevice::instance().messagesOf(0x02).size(), "messages",
                BenchGoal::none(), std::string(), 0);
    benchReport("an empty 1 ms Qt timer thread (reference)", bareTimerPercent(seconds), "% of a core",
                BenchGoal::none(), std::string(), 2);

    g_linkGate = false;
    // The close is handled before the measurement starts: the event has the higher priority.
    thread->post(EVENT_DEVICE_DISCONNECT);
    reportIdleThread(thread, "device present and closed after a session", seconds, BenchGoal::atMost(2),
                     BenchGoal::none());

    thread->stop(5000);
    delete thread;
    return 0;
}

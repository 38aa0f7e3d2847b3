// Both firmware images at their delivered sizes, uploaded by the real window, task runner
// and device thread against the simulated TL450, whose bus carries one report each way per
// millisecond. Measured on the device's clock from the first image's start message to the
// finishing message, and compared with the bus bound of one 52-byte frame per millisecond.
//     QT_QPA_PLATFORM=offscreen build/bench/updater/bench_upgrade [runs]
#include "UpgradeHarness.h"

#include "AppMessage.h"
#include "BenchReport.h"
#include "BusFrames.h"
#include "SimDevice.h"
#include "UpdaterParams.h"

#include <cstdio>

namespace {

constexpr int kMcuSize = 104676;
constexpr int kDspSize = 123584;

// Images go out padded to whole words.
int frames(int size)
{
    return busFrames((size + 3) & ~3);
}

// Milliseconds of one mode-3 run on the device's clock, -1 when it did not succeed.
qint64 runOnce(int run)
{
    UpgradeHarness h;
    MainWindow *w = h.openWindow({h.writeImage("mcu.bin", makeImage(kMcuSize, 2 * run)),
                                  h.writeImage("dsp.ldr", makeImage(kDspSize, 2 * run + 1))});
    // The run ends with its second box; the log that counts runs may be silenced here.
    if (!w || !QTest::qWaitFor([&h] { return h.answerer.titles().size() >= 2; }, 120000))
        return -1;
    if (h.answerer.titles() != QStringList({QStringLiteral("upgrade TL450 Firmware"), QStringLiteral("TL450 Upgrade")}))
        return -1;
    const QVector<SimMessage> messages = sim().messages();
    qint64 start = -1, finish = -1;
    for (const SimMessage &m : messages) {
        if (start < 0 && m.cmd() == CMD_SET_LONG_PARAM_START)
            start = m.timeMs;
        if (finish < 0 && m.cmd() == CMD_SET_PARAM && m.paramId() == PARAM_ID_MCU_DSP_UPGRADE_FINISH)
            finish = m.timeMs;
    }
    return start >= 0 && finish > start ? finish - start : -1;
}

} // namespace

int main(int argc, char **argv)
{
    PCUpdaterApplication app(argc, argv);
    g_pApp = &app;
    app.setQuitOnLastWindowClosed(false);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    const int bound = frames(kMcuSize) + frames(kDspSize);
    std::vector<qint64> times;
    for (int run = 0; run < runs; ++run) {
        const qint64 ms = runOnce(run);
        if (ms < 0) {
            std::fprintf(stderr, "run %d failed\n", run);
            return 1;
        }
        times.push_back(ms);
        std::printf("run %d: %lld ms, ratio %.2f\n", run, static_cast<long long>(ms), double(ms) / bound);
    }
    const qint64 median = benchMedian(times);
    char note[96];
    std::snprintf(note, sizeof note, "median %lld ms of %d (min %lld, max %lld), bound %d ms",
                  static_cast<long long>(median), runs, static_cast<long long>(benchQuantile(times, 0)),
                  static_cast<long long>(benchQuantile(times, 1)), bound);
    benchReport("firmware upload, MCU " + std::to_string(kMcuSize) + " + DSP " + std::to_string(kDspSize) + " bytes",
                double(median) / bound, "x bound", BenchGoal::atMost(1.5), note, 2);
    g_pDeviceThread->stop(5000);
    return 0;
}

// Times long-parameter transfers of ParamDialog through the real device thread against the
// simulated TL450, whose bus carries one 64-byte report each way per millisecond, and compares
// them with the bound of one 52-byte frame per millisecond.
// Run: build/bench/taskrun/bench_taskrun
#include "BenchReport.h"
#include "LinkProfile.h"
#include "ParamDialog.h"
#include "Protocol.h"
#include "SimLink.h"

#include <QApplication>
#include <QElapsedTimer>

#include <deque>

namespace {

constexpr int kRepeats = 7;

struct Block
{
    int type;
    int id;
    int size;
};

// The images a device file writes to the device, in the order of the file command.
QVector<Block> wholeDevice()
{
    QVector<Block> blocks;
    for (int i = 0; i < 15; ++i)
        blocks.append({PARAM_TASK_SET_LONG_PARAM, LONG_PARAM_ID_TL450_PRESET1 + i, 2036});
    for (int i = 0; i < 10; ++i)
        blocks.append({PARAM_TASK_SET_LONG_PARAM, LONG_PARAM_ID_MIC_PRESET1 + i, 276});
    for (int i = 0; i < 10; ++i)
        blocks.append({PARAM_TASK_SET_LONG_PARAM, LONG_PARAM_ID_SPEAKER_PRESET1 + i, 164});
    blocks.append({PARAM_TASK_SET_LONG_PARAM, LONG_PARAM_ID_AFS, 720});
    blocks.append({PARAM_TASK_SET_LONG_PARAM, LONG_PARAM_ID_TL450_DEVICE_SETTING, 560});
    blocks.append({PARAM_TASK_SET_LONG_PARAM, LONG_PARAM_ID_TL450_CURRENT_DATA, 2036});
    blocks.append({PARAM_TASK_SET_LONG_PARAM, LONG_PARAM_ID_MIC_A_CURRENT_DATA, 276});
    blocks.append({PARAM_TASK_SET_LONG_PARAM, LONG_PARAM_ID_MIC_B_CURRENT_DATA, 276});
    blocks.append({PARAM_TASK_SET_LONG_PARAM, LONG_PARAM_ID_SPEAKER_CURRENT_DATA, 164});
    return blocks;
}

int frames(const QVector<Block> &blocks)
{
    int n = 0;
    for (const Block &b : blocks)
        n += (b.size + 51) / 52;
    return n;
}

// Milliseconds of one run of the blocks (and a closing wait of waitSeconds), or -1 when it failed.
qint64 runOnce(SimLink &link, const QVector<Block> &blocks, bool show, int waitSeconds)
{
    if (!link.open())
        return -1;
    std::deque<QByteArray> buffers;
    ParamDialog dialog(nullptr);
    for (const Block &b : blocks) {
        buffers.emplace_back(b.size, char(b.id));
        dialog.addTask({QStringLiteral("Block %1").arg(b.id), b.type, b.id, buffers.back().data(), b.size, 5, 0});
    }
    if (waitSeconds > 0)
        dialog.addTask({QStringLiteral("Writing Current Speaker Data"), PARAM_TASK_WAIT, 0, nullptr, 0, waitSeconds, 0});
    link.drain().attach(&dialog);
    QElapsedTimer clock;
    clock.start();
    const int result = dialog.run(show);
    const qint64 ms = clock.elapsed();
    link.drain().detach(&dialog);
    link.close();
    return result == 1 ? ms : -1;
}

// Reports the median run's ratio to the bus bound: one 52-byte frame per millisecond plus the wait.
void report(SimLink &link, const QString &name, const QVector<Block> &blocks, bool show, int repeats, double goal,
            int waitSeconds = 0)
{
    std::vector<qint64> times;
    for (int i = 0; i < repeats; ++i) {
        const qint64 ms = runOnce(link, blocks, show, waitSeconds);
        if (ms < 0) {
            benchReport(name.toStdString(), -1, "x bound", BenchGoal::atMost(goal), "FAILED");
            return;
        }
        times.push_back(ms);
    }
    const int bound = frames(blocks) + 1000 * waitSeconds;
    const qint64 median = benchMedian(times);
    const QString note = QStringLiteral("median %1 ms of %2 (min %3, max %4), bound %5 ms")
                             .arg(median)
                             .arg(repeats)
                             .arg(benchQuantile(times, 0))
                             .arg(benchQuantile(times, 1))
                             .arg(bound);
    benchReport(name.toStdString(), double(median) / bound, "x bound", BenchGoal::atMost(goal), note.toStdString(), 2);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);
    SimLink link(LinkProfile::tl450());

    const QVector<Block> read{{PARAM_TASK_GET_LONG_PARAM, LONG_PARAM_ID_TL450_PRESET1, 2036}};
    const QVector<Block> write{{PARAM_TASK_SET_LONG_PARAM, LONG_PARAM_ID_TL450_PRESET1, 2036}};
    for (bool show : {false, true}) {
        const QString mode = show ? QStringLiteral("shown") : QStringLiteral("hidden");
        report(link, QStringLiteral("2036-byte read, %1").arg(mode), read, show, kRepeats, 1.5);
        report(link, QStringLiteral("2036-byte write, %1").arg(mode), write, show, kRepeats, 1.5);
        report(link, QStringLiteral("whole device, 41 writes, %1").arg(mode), wholeDevice(), show, 3, 1.2);
    }
    report(link, QStringLiteral("whole device, 41 writes and a 3 s wait, shown"), wholeDevice(), true, 1, 1.5, 3);
    return 0;
}

// Times long-parameter transfers of ParamDialog through the real device thread against the
// simulated TL450, whose bus carries one 64-byte report each way per millisecond, and compares
// them with the bound of one 52-byte frame per millisecond.
#include "LinkProfile.h"
#include "ParamDialog.h"
#include "Protocol.h"
#include "SimLink.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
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

void report(QTextStream &out, SimLink &link, const QString &name, const QVector<Block> &blocks, bool show,
            int repeats, int waitSeconds = 0)
{
    QVector<qint64> times;
    for (int i = 0; i < repeats; ++i) {
        const qint64 ms = runOnce(link, blocks, show, waitSeconds);
        if (ms < 0) {
            out << name << ": FAILED\n";
            return;
        }
        times.append(ms);
    }
    std::sort(times.begin(), times.end());
    const int bound = frames(blocks);
    const qint64 median = times.at(times.size() / 2);
    out << qSetFieldWidth(44) << Qt::left << name << qSetFieldWidth(0) << " median " << median << " ms (min "
        << times.first() << ", max " << times.last() << "), " << bound << " frames, bound " << bound << " ms, ratio "
        << QString::number(double(median) / bound, 'f', 2) << "\n";
    out.flush();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);
    SimLink link(LinkProfile::tl450());
    QTextStream out(stdout);

    const QVector<Block> read{{PARAM_TASK_GET_LONG_PARAM, LONG_PARAM_ID_TL450_PRESET1, 2036}};
    const QVector<Block> write{{PARAM_TASK_SET_LONG_PARAM, LONG_PARAM_ID_TL450_PRESET1, 2036}};
    for (bool show : {false, true}) {
        const QString mode = show ? QStringLiteral("shown") : QStringLiteral("hidden");
        report(out, link, QStringLiteral("2036-byte read, %1").arg(mode), read, show, kRepeats);
        report(out, link, QStringLiteral("2036-byte write, %1").arg(mode), write, show, kRepeats);
        report(out, link, QStringLiteral("whole device, 41 writes, %1").arg(mode), wholeDevice(), show, 3);
    }
    report(out, link, QStringLiteral("whole device, 42 tasks (3 s wait), shown"), wholeDevice(), true, 1, 3);
    return 0;
}

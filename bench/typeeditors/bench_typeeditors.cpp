// Times the type editors' transfers of one microphone type (276 bytes) through the real
// device thread against the simulated TL450: Recall's read with its load request, and Open's
// write of the channel's EQ, the way the editors run them.
#include "DeviceData.h"
#include "DrainHost.h"
#include "EQSet.h"
#include "LinkProfile.h"
#include "ParamDialog.h"
#include "ParamIds.h"
#include "SimLink.h"
#include "TL450Application.h"
#include "TypeTransfer.h"

#include <QElapsedTimer>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <functional>

namespace {

constexpr int kRepeats = 21;
constexpr int kBusBoundMs = 6; // six 52-byte frames, one a millisecond

// Milliseconds of one transfer, or -1 when it failed.
qint64 timeOnce(SimLink &link, const std::function<bool()> &transfer)
{
    if (!link.open())
        return -1;
    QElapsedTimer clock;
    clock.start();
    const bool ok = transfer();
    const qint64 ms = clock.elapsed();
    link.close();
    return ok ? ms : -1;
}

void report(QTextStream &out, SimLink &link, const QString &name, const std::function<bool()> &transfer)
{
    QVector<qint64> times;
    for (int i = 0; i < kRepeats; ++i) {
        const qint64 ms = timeOnce(link, transfer);
        if (ms < 0) {
            out << name << ": FAILED\n";
            return;
        }
        times.append(ms);
    }
    std::sort(times.begin(), times.end());
    out << qSetFieldWidth(36) << Qt::left << name << qSetFieldWidth(0) << " median " << times.at(times.size() / 2)
        << " ms (min " << times.first() << ", max " << times.last() << "), bus bound " << kBusBoundMs
        << " ms, target 50 ms\n";
    out.flush();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    TL450Application app(argc, argv);
    SimLink link(LinkProfile::tl450());
    DrainHost host(link.drain());
    TypeTransfer::setHost(&host);
    QTextStream out(stdout);

    EQSet type = DeviceData::micTypeEQ();
    const auto recall = [&type](bool shown) {
        return TypeTransfer::run(nullptr, {TypeTransfer::Kind::Microphone, 4, shown, PARAM_ID_LOAD_PRESET_TO_MIC_A},
                                 [&type](const quint8 *block, int size) { return type.loadMicPresetBlock(block, size); });
    };
    report(out, link, QStringLiteral("mic Recall, 276-byte read, hidden"), [&] { return recall(false); });
    report(out, link, QStringLiteral("mic Recall, 276-byte read, shown"), [&] { return recall(true); });

    QVector<quint8> block(EQSet::MicBlockSize);
    type.makeMicPresetBlock(block.data(), block.size());
    ParamTask task;
    task.text = QStringLiteral("Loading MIC Data");
    task.type = PARAM_TASK_SET_LONG_PARAM;
    task.id = 0x10; // the EQ now applied on channel A
    task.data = block.data();
    task.size = block.size();
    task.timeout = 5;
    report(out, link, QStringLiteral("mic Open, 276-byte write, hidden"),
           [&] { return TypeTransfer::runTask(nullptr, task, false, QStringLiteral("failed")); });
    TypeTransfer::setHost(nullptr);
    return 0;
}

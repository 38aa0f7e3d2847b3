// Times the type editors' transfers of one microphone type (276 bytes) through the real
// device thread against the simulated TL450: Recall's read with its load request, and Open's
// write of the channel's EQ, the way the editors run them. The bus alone needs six
// milliseconds for the six 52-byte frames.
// Run: build/bench/typeeditors/bench_typeeditors
#include "BenchReport.h"
#include "DeviceData.h"
#include "EQSet.h"
#include "ParamDialog.h"
#include "ParamIds.h"
#include "SimLink.h"
#include "TransferTestHost.h"
#include "TL450Application.h"
#include "TypeTransfer.h"

#include <QElapsedTimer>
#include <QVector>

#include <functional>

namespace {

constexpr int kRepeats = 21;

// Times the transfer kRepeats times, each on a freshly opened link; one figure, or a failed one.
void report(SimLink &link, const std::string &figure, const std::function<bool()> &transfer)
{
    std::vector<long long> ns;
    for (int i = 0; i < kRepeats; ++i) {
        if (!link.open()) {
            benchReport(figure, -1, "ms", BenchGoal::below(50), "the link did not open");
            return;
        }
        QElapsedTimer clock;
        clock.start();
        const bool ok = transfer();
        ns.push_back(clock.nsecsElapsed());
        link.close();
        if (!ok) {
            benchReport(figure, -1, "ms", BenchGoal::below(50), "the transfer failed");
            return;
        }
    }
    benchReportNs(figure, ns, BenchGoal::below(50));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    TL450Application app(argc, argv);
    TransferLink transfers;
    SimLink &link = transfers.link;

    EQSet type = DeviceData::micTypeEQ();
    const auto recall = [&type](bool shown) {
        return TypeTransfer::run(nullptr, {TypeTransfer::Kind::Microphone, 4, shown, PARAM_ID_LOAD_PRESET_TO_MIC_A},
                                 [&type](const quint8 *block, int size) { return type.loadMicPresetBlock(block, size); });
    };
    report(link, "type editor Recall (276-byte read), hidden", [&] { return recall(false); });
    report(link, "type editor Recall (276-byte read), shown", [&] { return recall(true); });

    QVector<quint8> block(EQSet::MicBlockSize);
    type.makeMicPresetBlock(block.data(), block.size());
    ParamTask task;
    task.text = QStringLiteral("Loading MIC Data");
    task.type = PARAM_TASK_SET_LONG_PARAM;
    task.id = 0x10; // the EQ now applied on channel A
    task.data = block.data();
    task.size = block.size();
    task.timeout = 5;
    report(link, "type editor Open (276-byte write), hidden",
           [&] { return TypeTransfer::runTask(nullptr, task, false, QStringLiteral("failed")); });
    return 0;
}

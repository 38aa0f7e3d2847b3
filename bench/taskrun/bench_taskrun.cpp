// Times long-parameter transfers of ParamDialog through the real device thread against the
// simulated TL450, whose bus carries one 64-byte report each way per millisecond, and compares
// them with the bound of one 52-byte frame per millisecond.
// Run: build/bench/taskrun/bench_taskrun
#include "DeviceData.h"
#include "DeviceTransfers.h"
#include "LinkProfile.h"
#include "Protocol.h"
#include "SimLink.h"
#include "TaskTiming.h"

#include <QApplication>

namespace {

constexpr int kRepeats = 7;

} // namespace

int main(int argc, char **argv)
{
    prepareBenchEnvironment();
    QApplication app(argc, argv);
    SimLink link(LinkProfile::tl450());

    QByteArray block(2036, '\1');
    const ParamTask read{QString(), PARAM_TASK_GET_LONG_PARAM, LONG_PARAM_ID_TL450_PRESET1, block.data(), 2036, 5, 0};
    const ParamTask write{QString(), PARAM_TASK_SET_LONG_PARAM, LONG_PARAM_ID_TL450_PRESET1, block.data(), 2036, 5, 0};
    // The blocks a device file writes to the device, in the order of the file command.
    DeviceData model;
    initDefaultPresets(model);
    DeviceWrite device(model);
    const QVector<ParamTask> wholeDevice = device.tasks();
    for (bool show : {false, true}) {
        const QString mode = show ? QStringLiteral("shown") : QStringLiteral("hidden");
        reportCase(link, {QStringLiteral("2036-byte read, %1").arg(mode), {read}, show, kRepeats, 1.5, {}, {}});
        reportCase(link, {QStringLiteral("2036-byte write, %1").arg(mode), {write}, show, kRepeats, 1.5, {}, {}});
        reportCase(link, {QStringLiteral("whole device, 41 writes, %1").arg(mode), wholeDevice, show, 3, 1.2, {}, {}});
    }
    reportCase(link, {QStringLiteral("whole device, 41 writes and a 3 s wait, shown"),
                      wholeDevice + QVector<ParamTask>{DeviceWrite::waitTask()}, true, 1, 1.5, {}, {}});
    return 0;
}

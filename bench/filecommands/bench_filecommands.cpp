// Times the whole-device transfers of the file commands against the simulated TL450's bus:
// saving a device file while connected (36 reads, the received blocks loaded and the file
// written) and opening one while connected (41 writes of the file read; the closing wait left
// out), each against the bound of one 52-byte frame per millisecond.
// Run: build/bench/filecommands/bench_filecommands
#include "DeviceData.h"
#include "DeviceTransfers.h"
#include "LinkProfile.h"
#include "ModelFiles.h"
#include "SimLink.h"
#include "SimSeed.h"
#include "TaskTiming.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kRepeats = 5;
constexpr double kGoal = 1.3;

} // namespace

int main(int argc, char **argv)
{
    prepareBenchEnvironment();
    QApplication app(argc, argv);
    SimLink link(LinkProfile::tl450());
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("bench.device"));

    DeviceData model;
    initDefaultPresets(model);
    DeviceRead read;
    for (bool show : {false, true}) {
        const QString mode = show ? QStringLiteral("shown") : QStringLiteral("hidden");
        reportCase(link, {QStringLiteral("save device file, 36 reads, %1").arg(mode), read.tasks(), show, kRepeats,
                          kGoal, [&model] { seedSimDevice(model); }, [&] {
                              return read.loadInto(model) && writeDeviceFile(fileName, model) == ModelFileResult::Ok;
                          }});
    }

    DeviceData loaded;
    initDefaultPresets(loaded);
    if (readDeviceFile(fileName, loaded) != ModelFileResult::Ok) {
        std::printf("open device file: the saved file was refused\n");
        return 1;
    }
    DeviceWrite write(loaded);
    for (bool show : {false, true}) {
        const QString mode = show ? QStringLiteral("shown") : QStringLiteral("hidden");
        reportCase(link, {QStringLiteral("open device file, 41 writes, %1").arg(mode), write.tasks(), show, kRepeats,
                          kGoal, {}, {}});
    }
    return 0;
}

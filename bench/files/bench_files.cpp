// Saves and loads a whole device file repeatedly and prints the median and worst times.
// Usage: bench_files [directory] [rounds]   (default: a temporary directory, 200 rounds)

#include "BenchReport.h"
#include "DeviceData.h"
#include "ModelFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

// Median and worst round times, in milliseconds.
struct Figures
{
    double median;
    double worst;
};

template<typename Step>
bool measure(int rounds, Step step, Figures &figures)
{
    std::vector<double> ms;
    ms.reserve(size_t(rounds));
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        // A failed step ends the measurement at once and leaves figures unchanged, so the caller
        // can report the failure.
        if (!step())
            return false;
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    // The quantile at 1 is the figure reported as the worst round.
    figures = {benchMedian(ms), benchQuantile(ms, 1)};
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // With a directory argument, the temporary directory is made inside it, with the XXXXXX
    // replaced to give a fresh name; QTemporaryDir removes it on exit.
    QTemporaryDir temporary(args.size() > 1 ? args[1] + QStringLiteral("/bench-XXXXXX")
                                            : QString());
    // The round count is at least 1: a non-numeric argument such as "abc" converts to 0 and
    // becomes 1.
    const int rounds = args.size() > 2 ? std::max(1, args[2].toInt()) : 200;
    if (!temporary.isValid()) {
        std::fprintf(stderr, "cannot create a directory to write in\n");
        return 1;
    }
    const QString fileName = QDir(temporary.path()).filePath(QStringLiteral("bench.device"));

    DeviceData model;
    initDefaultPresets(model);
    DeviceData loaded;
    // The target model starts from the same defaults, so each load writes over a fully set-up
    // model.
    initDefaultPresets(loaded);

    Figures save = {};
    Figures load = {};
    // The loads run only if every save succeeded, and each load reads the file written by the last
    // save.
    if (!measure(rounds, [&] { return writeDeviceFile(fileName, model) == ModelFileResult::Ok; }, save)
        || !measure(rounds, [&] { return readDeviceFile(fileName, loaded) == ModelFileResult::Ok; }, load)) {
        std::fprintf(stderr, "a save or load failed\n");
        return 1;
    }
    std::printf("device file %lld bytes in %s\n", QFileInfo(fileName).size(), qPrintable(temporary.path()));
    const auto note = [rounds](const Figures &f) {
        char text[64];
        std::snprintf(text, sizeof text, "median of %d; worst %.3f ms", rounds, f.worst);
        return std::string(text);
    };
    benchReport("device file save", save.median, "ms", BenchGoal::below(5), note(save));
    benchReport("device file load", load.median, "ms", BenchGoal::below(5), note(load));
    return 0;
}

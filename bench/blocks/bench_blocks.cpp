// Making and loading the 2036-byte preset block: median over batches of runs.
#include "BenchReport.h"
#include "PresetData.h"

#include <QElapsedTimer>

namespace {

// An odd batch count gives the median a single middle batch, so a few batches slowed by other work
// barely move the reported figure.
constexpr int kBatches = 21;
constexpr int kRunsPerBatch = 1000;

// Median microseconds of one step over the batches.
template<typename F>
double microseconds(F step)
{
    std::vector<double> us;
    for (int b = 0; b < kBatches; ++b) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kRunsPerBatch; ++i)
            step();
        // Each batch's total nanoseconds become microseconds per run: 2,000,000 ns over 1000 runs
        // gives 2 us.
        us.push_back(double(timer.nsecsElapsed()) / 1e3 / kRunsPerBatch);
    }
    return benchMedian(us);
}

} // namespace

int main()
{
    PresetData preset;
    PresetData loaded;
    quint8 block[PresetData::BlockSize] = {};
    const std::string note = "median of " + std::to_string(kBatches) + " batches of " + std::to_string(kRunsPerBatch);
    // The load is timed second, so it reads the block the make runs last wrote, not the zeroed
    // starting buffer.
    benchReport("preset block make", microseconds([&] { preset.makePresetBlock(block, PresetData::BlockSize); }), "us",
                BenchGoal::below(50), note);
    benchReport("preset block load", microseconds([&] { loaded.loadPresetBlock(block, PresetData::BlockSize); }), "us",
                BenchGoal::below(50), note);
    return 0;
}

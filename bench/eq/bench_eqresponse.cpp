// Summed response of a fully used 15-band group with both pass filters over 1000
// log-spaced frequencies, as one curve redraw computes it.

#include "BenchReport.h"
#include "EQResponse.h"
#include "EQSet.h"

#include <QElapsedTimer>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kPoints = 1000;
constexpr int kRuns = 2000;

double sumResponse(const EQGroup &g, const double *freqs, double *band, double *sum)
{
    std::fill(sum, sum + kPoints, 0.0);
    for (int slot = 0; slot < g.usedCount; ++slot) {
        const EQFilter &f = g.filters[size_t(slot)];
        computeFilterResponse(f.type, kPoints, float(f.gain), float(f.freq), float(f.q), freqs, band);
        for (int i = 0; i < kPoints; ++i)
            sum[i] += band[i];
    }
    return sum[kPoints / 2];
}

} // namespace

int main()
{
    EQSet set = EQSet::standard(1, 15, EQLowPass::FourthOrder);
    EQGroup &g = set.groups[0];
    for (int i = 0; i < 15; ++i) {
        EQFilter &f = g.filters[size_t(i)];
        f.type = i == 0 ? EQFilterLowShelf : i == 14 ? EQFilterHighShelf : EQFilterPeak;
        f.freq = 30.0 * std::pow(1.5, i);
        f.gain = (i % 2 ? -1 : 1) * (3.0 + i % 5);
        f.q = 0.7 + 0.3 * i;
    }
    g.filters[size_t(g.hpfIndex)].type = EQFilterHighPass4;
    g.filters[size_t(g.hpfIndex)].freq = 60.0;
    g.filters[size_t(g.lpfIndex)].freq = 16000.0;

    std::vector<double> freqs(kPoints), band(kPoints), sum(kPoints);
    for (int k = 0; k < kPoints; ++k)
        freqs[size_t(k)] = 20.0 * std::pow(1000.0, double(k) / (kPoints - 1));

    double sink = 0;
    std::vector<long long> times(kRuns);
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        sink += sumResponse(g, freqs.data(), band.data(), sum.data());
        times[size_t(run)] = timer.nsecsElapsed();
    }
    benchReportNs("summed EQ response, " + std::to_string(g.usedCount) + " filters x " + std::to_string(kPoints) +
                      " points",
                  times, BenchGoal::below(1));
    std::printf("checksum %.3f\n", sink / kRuns);
    return 0;
}

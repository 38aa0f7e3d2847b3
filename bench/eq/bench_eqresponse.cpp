// Summed response of a fully used 15-band group with both pass filters over 1000
// log-spaced frequencies, as one curve redraw computes it: in closed form at every point and
// from the per-point terms the curve keeps.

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

// compute(filter, band) writes one filter's response at the kPoints frequencies.
template<typename Compute>
double sumResponse(const EQGroup &g, Compute compute, double *band, double *sum)
{
    // The buffers are reused across runs, so sum is cleared on each call; without this every run
    // would add onto the previous totals.
    std::fill(sum, sum + kPoints, 0.0);
    // Only the first usedCount slots are summed, each written into band and then added point by
    // point.
    for (int slot = 0; slot < g.usedCount; ++slot) {
        compute(g.filters[size_t(slot)], band);
        for (int i = 0; i < kPoints; ++i)
            sum[i] += band[i];
    }
    // The midpoint value is returned so the caller can add it to sink and every run's result stays
    // in use.
    return sum[kPoints / 2];
}

template<typename Compute>
std::vector<long long> timeSums(const EQGroup &g, Compute compute, double *band, double *sum, double *sink)
{
    std::vector<long long> times(kRuns);
    for (long long &t : times) {
        QElapsedTimer timer;
        timer.start();
        *sink += sumResponse(g, compute, band, sum);
        t = timer.nsecsElapsed();
    }
    return times;
}

} // namespace

int main()
{
    EQSet set = EQSet::standard(1, 15, EQLowPass::FourthOrder);
    EQGroup &g = set.groups[0];
    for (int i = 0; i < 15; ++i) {
        EQFilter &f = g.filters[size_t(i)];
        f.type = i == 0 ? EQFilterLowShelf : i == 14 ? EQFilterHighShelf : EQFilterPeak;
        // Centres rise by a factor of 1.5 per band, from 30 Hz at i = 0 to about 8757 Hz at i =
        // 14.
        f.freq = 30.0 * std::pow(1.5, i);
        // Gains alternate in sign with magnitudes 3 to 7 dB, for example +3 at i = 0, -4 at i = 1
        // and +4 at i = 6.
        f.gain = (i % 2 ? -1 : 1) * (3.0 + i % 5);
        f.q = 0.7 + 0.3 * i;
    }
    g.filters[size_t(g.hpfIndex)].type = EQFilterHighPass4;
    g.filters[size_t(g.hpfIndex)].freq = 60.0;
    g.filters[size_t(g.lpfIndex)].freq = 16000.0;

    std::vector<double> freqs(kPoints), band(kPoints), sum(kPoints);
    for (int k = 0; k < kPoints; ++k)
        freqs[size_t(k)] = 20.0 * std::pow(1000.0, double(k) / (kPoints - 1));

    EQResponseTable table;
    // The table is set up once before timing, so the per-point runs leave out that preparation.
    table.setFrequencies(freqs.data(), kPoints);
    auto closed = [&freqs](const EQFilter &f, double *out) {
        computeFilterResponse(f.type, kPoints, float(f.gain), float(f.freq), float(f.q), freqs.data(), out);
    };
    auto columns = [&table](const EQFilter &f, double *out) {
        table.compute(f.type, float(f.gain), float(f.freq), float(f.q), out);
    };

    double sink = 0;
    const std::string what = std::to_string(g.usedCount) + " filters x " + std::to_string(kPoints) + " points";
    benchReportNs("summed EQ response in closed form, " + what,
                  timeSums(g, closed, band.data(), sum.data(), &sink), BenchGoal::below(1));
    benchReportNs("summed EQ response from per-point terms, " + what,
                  timeSums(g, columns, band.data(), sum.data(), &sink), BenchGoal::below(0.5));
    // sink holds one midpoint value per run from each of the two passes, so dividing by kRuns and
    // by 2 gives their mean; if both methods agree, this is the midpoint response.
    std::printf("checksum %.3f\n", sink / kRuns / 2);
    return 0;
}

#pragma once

#include <vector>

struct EQFilter;
struct EQGroup;

// Level responses of the device's 48 kHz EQ sections, in dB. The filter parameters enter as
// single-precision values; the frequencies, the arithmetic and the results are double.

// out[i] = response at freqs[i] Hz of a filter of the given EQFilterType, i = 0 ... count - 1.
// A low-pass at 20000 Hz or more and a high-pass at 20 Hz or less are off (0 dB); so is an
// unknown type. Writes nothing for count < 1. Allocates nothing.
void computeFilterResponse(int type, int count, float gainDb, float freqHz, float q,
                           const double *freqs, double *out);

// Whether (freqHz, gainDb) lies between the 0 dB line and the filter's curve, on the side the
// filter boosts or cuts. Never true on the 0 dB line or for a filter with gain 0.
bool isPointUnderFilter(const EQFilter &filter, double freqHz, double gainDb);

// Summed response at freqHz of the group's high-pass and low-pass slots (0 without them);
// enable flags and bypass are not consulted.
double passFilterResponseAt(const EQGroup &group, double freqHz);

// The responses of filters over one list of frequencies, from terms kept per frequency: the
// curve holds one for its plot columns, rebuilt when they change. The results equal
// computeFilterResponse's to within rounding, with one logarithm per point and filter.
class EQResponseTable
{
public:
    // Keeps freqs[0 ... count - 1] (Hz); the same list again changes nothing.
    void setFrequencies(const double *freqs, int count);
    int count() const { return int(m_freqs.size()); }
    const double *frequencies() const { return m_freqs.data(); }

    // out[i] = response at frequency i of a filter, i = 0 ... count() - 1. Allocates nothing.
    void compute(int type, float gainDb, float freqHz, float q, double *out) const;

private:
    std::vector<double> m_freqs;
    std::vector<double> m_phi; // sin^2(w / 2) of each frequency, w = 2 pi f / 48000
};

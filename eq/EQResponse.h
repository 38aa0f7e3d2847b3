#pragma once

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

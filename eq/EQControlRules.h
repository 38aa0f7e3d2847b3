#pragma once

#include "EQCurveLimits.h"

#include <cmath>

// Conversions and steps of the EQ controls (the pages' EQ section and the EQ editor): slider
// positions, spin-box steps and the typed-value substitutions. Values from the model are
// clamped before they become positions, so a NaN or 0 Hz never reaches an integer conversion.
namespace EQControls {

// Band-pass sliders: position n means 20 x 10^(0.0375 n) Hz, 0 to 80.
constexpr int PassSliderMax = 80;

inline double passSliderToFreq(int n)
{
    return std::pow(std::pow(10.0, 0.0375), n) * 20.0;
}

// Frequencies shown and stepped: 20 to 20000 Hz, NaN as 20 Hz.
inline double shownFreq(double hz)
{
    return EQCurve::bounded(hz, EQCurve::MinFreq, EQCurve::MaxFreq);
}

inline double shownGain(double db)
{
    return EQCurve::bounded(db, -EQCurve::MaxGain, EQCurve::MaxGain);
}

inline double shownQ(double q)
{
    return EQCurve::bounded(q, EQCurve::MinQ, EQCurve::MaxQ);
}

// Nearest position of a frequency, halves upwards.
inline int freqToPassSlider(double hz)
{
    return EQCurve::roundHalfUp(std::log10(shownFreq(hz) / 20.0) / 0.0375);
}

// Gain slider: tenths of a dB, -180 to 180.
constexpr int GainSliderMax = 180;

inline int gainToSlider(double db)
{
    return EQCurve::roundHalfUp(10.0 * shownGain(db));
}

inline float sliderToGain(int n)
{
    return float(n / 10.0);
}

// A typed 200.1 Hz stands for 201 Hz, 2001 Hz for 2010 Hz; other values stay.
inline double substitutedFreq(double hz)
{
    if (std::abs(hz - 200.1) < 1e-6)
        return 201.0;
    if (std::abs(hz - 2001.0) < 1e-6)
        return 2010.0;
    return hz;
}

// Frequency box step after an edit to hz.
inline double freqStep(double hz)
{
    if (hz <= 200.0)
        return 0.1;
    return hz <= 2000.0 ? 1.0 : 10.0;
}

inline double qStep(double q)
{
    return q < 1.0 ? 0.001 : 0.01;
}

// A band-pass change that rounds to no change: less than about 0.025 Hz. A NaN is a change.
inline bool sameCorner(double hz, double stored)
{
    const double d = (hz - stored) * 20.0;
    return d >= -0.5 && d < 0.5;
}

} // namespace EQControls

/*
 * Computes the dB level responses of the EQ filters at 48 kHz. filterSections turns a filter's
 * parameters into one or two biquad sections. computeFilterResponse evaluates each section on the
 * unit circle and adds their dB. EQResponseTable instead keeps sin^2(w / 2) per frequency and
 * evaluates the same sections as quadratics in it, with one logarithm per point.
 */
#include "EQResponse.h"

#include "EQGroup.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSampleRate = 48000.0;
constexpr double kPi = 3.141592653589793;
constexpr double kSqrt2 = 1.4142135623730951;
// Cosines of the fourth-order Butterworth pole angles 5 pi / 8 and 7 pi / 8.
constexpr double kPoleCos[2] = {-0.3826834323650897, -0.9238795325112867};
// 10 log10(x) = kDbPerLn * ln(x).
constexpr double kDbPerLn = 4.3429448190325182;

// b0 + b1 z^-1 + b2 z^-2 over 1 + a1 z^-1 + a2 z^-2.
struct Section
{
    double b0, b1, b2, a1, a2;
};

// Divides by the leading denominator term so that the section's a0 is 1, as Section assumes.
Section scaled(double b0, double b1, double b2, double a1, double a2, double divisor)
{
    return {b0 / divisor, b1 / divisor, b2 / divisor, a1 / divisor, a2 / divisor};
}

// v is the linear amplitude of |gainDb|: a boost puts v k / q in the numerator and a cut puts it
// in the denominator. At 0 dB v = 1, the two match and the section is flat.
Section peakSection(double k, double gainDb, double q)
{
    const double kk = k * k;
    if (gainDb > 0) {
        const double v = std::pow(10.0, gainDb / 20.0);
        return scaled(1 + v * k / q + kk, 2 * (kk - 1), 1 - v * k / q + kk, 2 * (kk - 1),
                      1 - k / q + kk, 1 + k / q + kk);
    }
    const double v = std::pow(10.0, -gainDb / 20.0);
    return scaled(1 + k / q + kk, 2 * (kk - 1), 1 - k / q + kk, 2 * (kk - 1),
                  1 - v * k / q + kk, 1 + v * k / q + kk);
}

// At z = 1 the boost numerator sums to 4 v kk and the denominator to 4 kk, a power ratio of v^2,
// so gainDb applies below the corner. At z = -1 both sum to 4, giving 0 dB. The cut branch swaps
// the roles.
Section lowShelfSection(double k, double gainDb)
{
    const double kk = k * k;
    if (gainDb > 0) {
        const double v = std::pow(10.0, gainDb / 20.0);
        const double r = std::sqrt(2 * v);
        return scaled(1 + r * k + v * kk, 2 * (v * kk - 1), 1 - r * k + v * kk, 2 * (kk - 1),
                      1 - kSqrt2 * k + kk, 1 + kSqrt2 * k + kk);
    }
    const double v = std::pow(10.0, -gainDb / 20.0);
    const double r = std::sqrt(2 * v);
    return scaled(1 + kSqrt2 * k + kk, 2 * (kk - 1), 1 - kSqrt2 * k + kk, 2 * (v * kk - 1),
                  1 - r * k + v * kk, 1 + r * k + v * kk);
}

Section highShelfSection(double k, double gainDb)
{
    const double kk = k * k;
    if (gainDb > 0) {
        const double v = std::pow(10.0, gainDb / 20.0);
        const double r = std::sqrt(2 * v);
        return scaled(v + r * k + kk, 2 * (kk - v), v - r * k + kk, 2 * (kk - 1),
                      1 - kSqrt2 * k + kk, 1 + kSqrt2 * k + kk);
    }
    // Numerator and denominator have divisors of their own.
    const double v = std::pow(10.0, -gainDb / 20.0);
    const double r = std::sqrt(2 * v);
    const double ri = std::sqrt(2 / v);
    // v * ri equals r, so db = v * da. With the numerator over db and the denominator over da, the
    // response is 0 dB at z = 1 and a power of 1 / v^2, that is -|gainDb|, at z = -1.
    const double db = v + r * k + kk;
    const double da = 1 + ri * k + kk / v;
    return {(1 + kSqrt2 * k + kk) / db, 2 * (kk - 1) / db, (1 - kSqrt2 * k + kk) / db,
            2 * (kk / v - 1) / da, (1 - ri * k + kk / v) / da};
}

// Second-order Butterworth pass section written with the cut-off angle.
Section passSection(double freqHz, bool lowPass)
{
    // s is sin(theta) / (2 Q) with the Butterworth Q of 1 / sqrt 2, so the filter's q is not used.
    // g makes the low-pass sum to unity at z = 1 (b0 + b1 + b2 = 2g = 1 + a1 + a2) and the
    // high-pass sum to unity at z = -1.
    const double theta = 2 * kPi * freqHz / kSampleRate;
    const double s = std::sin(theta) * std::sin(kPi / 4);
    const double beta = 0.5 * (1 - s) / (1 + s);
    const double gamma = (0.5 + beta) * std::cos(theta);
    const double g = lowPass ? 0.5 + beta - gamma : 0.5 + beta + gamma;
    return {g / 2, lowPass ? g : -g, g / 2, -2 * gamma, 2 * beta};
}

// One bilinear Butterworth section of a fourth-order pass filter.
Section fourthOrderSection(double k, double poleCos, bool lowPass)
{
    // Both pole cosines are negative, so d stays positive for k >= 0. The high-pass is the
    // low-pass with 1 / k in place of k and with b1 and a1 negated, which maps z to -z.
    if (lowPass) {
        const double kk = k * k;
        const double d = 1 - 2 * poleCos * k + kk;
        return {kk / d, 2 * kk / d, kk / d, 2 * (kk - 1) / d, (1 + 2 * poleCos * k + kk) / d};
    }
    const double c = 1 / k;
    const double cc = c * c;
    const double d = 1 - 2 * poleCos * c + cc;
    return {cc / d, -2 * cc / d, cc / d, 2 * (1 - cc) / d, (1 + 2 * poleCos * c + cc) / d};
}

void addSectionResponse(const Section &s, int count, const double *freqs, double *out)
{
    for (int i = 0; i < count; ++i) {
        const double w = 2 * kPi * freqs[i] / kSampleRate;
        const double c1 = std::cos(w);
        const double s1 = std::sin(w);
        const double c2 = std::cos(2 * w);
        const double s2 = std::sin(2 * w);
        // The imaginary parts have the opposite sign to e^-jw, which the squared magnitude
        // ignores. Summing dB per section multiplies the sections' magnitudes.
        const double nr = s.b0 + s.b1 * c1 + s.b2 * c2;
        const double ni = s.b1 * s1 + s.b2 * s2;
        const double dr = 1 + s.a1 * c1 + s.a2 * c2;
        const double di = s.a1 * s1 + s.a2 * s2;
        out[i] += 10 * std::log10((nr * nr + ni * ni) / (dr * dr + di * di));
    }
}

// The sections of a filter, none when it is off. Returns how many were written.
int filterSections(int type, float gainDb, float freqHz, float q, Section *sections)
{
    // Pre-warped bilinear constant for every section except the second-order pass section, which
    // works from the frequency itself.
    const double k = std::tan(kPi * double(freqHz) / kSampleRate);
    const double gain = gainDb;
    switch (type) {
    case EQFilterPeak:
        sections[0] = peakSection(k, gain, q);
        return 1;
    case EQFilterLowShelf:
        sections[0] = lowShelfSection(k, gain);
        return 1;
    case EQFilterHighShelf:
        sections[0] = highShelfSection(k, gain);
        return 1;
    case EQFilterLowPass2:
    case EQFilterHighPass2:
    case EQFilterLowPass4:
    case EQFilterHighPass4: {
        const bool lowPass = type == EQFilterLowPass2 || type == EQFilterLowPass4;
        if (lowPass ? freqHz >= EQGroup::HighestFrequency : freqHz <= EQGroup::LowestFrequency)
            return 0;
        if (type == EQFilterLowPass2 || type == EQFilterHighPass2) {
            sections[0] = passSection(freqHz, lowPass);
            return 1;
        }
        for (int i = 0; i < 2; ++i)
            sections[i] = fourthOrderSection(k, kPoleCos[i], lowPass);
        return 2;
    }
    default:
        return 0;
    }
}

// |p0 + p1 z^-1 + p2 z^-2|^2 on the unit circle as c0 + c1 phi + c2 phi^2, phi = sin^2(w / 2).
// Written with the sum and difference of the outer coefficients, so a root near z = 1 (the
// low corners) costs no precision.
struct PowerPolynomial
{
    double c0, c1, c2;
};

// Example: p = (1, 2, 1) gives c0 = 16, c1 = -32, c2 = 16. The power is 16 = (1 + 2 + 1)^2 at phi
// = 0 and 0 at phi = 1, the double zero at z = -1.
PowerPolynomial powerPolynomial(double p0, double p1, double p2)
{
    const double sum = p0 + p1 + p2;
    const double outer = p0 - p2;
    return {sum * sum, -4 * (sum * (p0 + p2) - outer * outer), 16 * p0 * p2};
}

double powerAt(const PowerPolynomial &p, double phi)
{
    return p.c0 + phi * (p.c1 + phi * p.c2);
}

} // namespace

void computeFilterResponse(int type, int count, float gainDb, float freqHz, float q,
                           const double *freqs, double *out)
{
    if (count < 1)
        return;
    for (int i = 0; i < count; ++i)
        out[i] = 0;
    Section sections[2];
    const int n = filterSections(type, gainDb, freqHz, q, sections);
    for (int i = 0; i < n; ++i)
        addSectionResponse(sections[i], count, freqs, out);
}

void EQResponseTable::setFrequencies(const double *freqs, int count)
{
    // A negative count gives an empty list, and an unchanged list skips the sine work.
    const size_t n = size_t(std::max(count, 0));
    if (m_freqs.size() == n && std::equal(freqs, freqs + n, m_freqs.begin()))
        return;
    m_freqs.assign(freqs, freqs + n);
    m_phi.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const double half = std::sin(kPi * freqs[i] / kSampleRate);
        m_phi[i] = half * half;
    }
}

void EQResponseTable::compute(int type, float gainDb, float freqHz, float q, double *out) const
{
    const int count = int(m_phi.size());
    Section sections[2];
    const int n = filterSections(type, gainDb, freqHz, q, sections);
    if (n == 0) {
        std::fill_n(out, count, 0.0);
        return;
    }
    // Each section's squared numerator and denominator become quadratics in phi. With two
    // sections, their powers multiply inside one logarithm.
    PowerPolynomial num[2], den[2];
    for (int i = 0; i < n; ++i) {
        num[i] = powerPolynomial(sections[i].b0, sections[i].b1, sections[i].b2);
        den[i] = powerPolynomial(1, sections[i].a1, sections[i].a2);
    }
    const double *phi = m_phi.data();
    if (n == 1) {
        for (int i = 0; i < count; ++i)
            out[i] = kDbPerLn * std::log(powerAt(num[0], phi[i]) / powerAt(den[0], phi[i]));
        return;
    }
    for (int i = 0; i < count; ++i)
        out[i] = kDbPerLn * std::log(powerAt(num[0], phi[i]) * powerAt(num[1], phi[i])
                                     / (powerAt(den[0], phi[i]) * powerAt(den[1], phi[i])));
}

bool isPointUnderFilter(const EQFilter &filter, double freqHz, double gainDb)
{
    // A point on the other side of 0 dB from the filter's gain, or any point for gain 0, is
    // rejected before any response is computed. Example: for gain +6 dB at 1 kHz and the point (1
    // kHz, 3 dB), the response there is about 6 dB, and 3 <= 6 gives true.
    if ((filter.gain >= 0 && gainDb <= 0) || (filter.gain <= 0 && gainDb >= 0))
        return false;
    double response = 0;
    computeFilterResponse(filter.type, 1, float(filter.gain), float(filter.freq), float(filter.q),
                          &freqHz, &response);
    return filter.gain > 0 ? gainDb <= response : gainDb >= response;
}

double passFilterResponseAt(const EQGroup &group, double freqHz)
{
    double sum = 0;
    // A missing slot is null and is skipped, so a group without an LPF gives the HPF's response
    // alone.
    for (const EQFilter *f : {group.hpfFilter(), group.lpfFilter()}) {
        if (!f)
            continue;
        double response = 0;
        computeFilterResponse(f->type, 1, float(f->gain), float(f->freq), float(f->q), &freqHz,
                              &response);
        sum += response;
    }
    return sum;
}

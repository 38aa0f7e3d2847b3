/*
 * Checks the dB response of single EQ sections, and of the precomputed EQResponseTable, against
 * analog prototypes taken through the bilinear frequency mapping at 48 kHz. prototypeDb supplies
 * the expected value for section types 0 to 6: peak, low and high shelf, and the 2nd- and
 * 4th-order pass filters. testPoints gives the probe and curve-column frequencies, and filter
 * builds EQFilter values for the group and sum tests. Between them the tests cover closed-form
 * accuracy, pass filters turned off at the band edges, counts that write nothing,
 * isPointUnderFilter, passFilterResponseAt over a group, and table results matching the closed
 * form to 1e-9 dB.
 */
#include "EQGroup.h"
#include "EQResponse.h"

#include <QtTest>

#include <cmath>
#include <complex>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;
// Every expected value assumes this sample rate, both in the tangent mapping and, through it, in
// the warping near 24 kHz probed by 23.5 kHz.
constexpr double kFs = 48000.0;

// The sections are bilinear transforms (with the corner pre-warped) of analog prototypes, so
// the digital response at f equals the prototype's at s = j * tan(pi f / fs) / tan(pi f0 / fs).
double prototypeDb(int type, float gainDb, float freqHz, float q, double f)
{
    using C = std::complex<double>;
    // s is purely imaginary, and at f == freqHz it is exactly j; for a peak the numerator becomes
    // j v / q over a denominator of j / q, so |h| = v and the result is gainDb at the centre.
    const C s(0.0, std::tan(kPi * f / kFs) / std::tan(kPi * double(freqHz) / kFs));
    // v is the linear amplitude of |gain|, e.g. 6 dB gives about 1.995; the sign is handled by
    // swapping numerator and denominator, so a cut is the exact mirror in dB of the same boost.
    const double v = std::pow(10.0, std::abs(double(gainDb)) / 20.0);
    // At gain 0, v is 1, so numerator and denominator are equal on both branches and every type 0
    // to 2 gives 0 dB.
    const bool boost = gainDb > 0;
    const double root2 = std::sqrt(2.0);
    // A quadratic whose poles lie at the angle whose cosine is poleCos; with the negative cosines
    // of 5 pi / 8 and 7 pi / 8 the middle term is positive damping, and the product of the two
    // sections is the 4th-order Butterworth denominator.
    auto butterworth = [&](double poleCos) { return s * s - 2 * poleCos * s + 1.0; };
    C h;
    switch (type) {
    case 0: {
        // Peak: the numerator's damping is v / q against the denominator's 1 / q, so the two agree
        // far from the centre (0 dB) and differ by v at s = j.
        const C num = s * s + v * s / double(q) + 1.0;
        const C den = s * s + s / double(q) + 1.0;
        h = boost ? num / den : den / num;
        break;
    }
    case 1: {
        // Low shelf: as s goes to 0 the ratio tends to v, and as s grows it tends to 1, so a boost
        // lifts only the low end by gainDb.
        const C shelf = s * s + std::sqrt(2 * v) * s + v;
        const C flat = s * s + root2 * s + 1.0;
        h = boost ? shelf / flat : flat / shelf;
        break;
    }
    case 2: {
        // High shelf: the v rides on s squared, so the ratio tends to 1 at low frequencies and to
        // v at high ones.
        const C shelf = v * s * s + std::sqrt(2 * v) * s + 1.0;
        const C flat = s * s + root2 * s + 1.0;
        h = boost ? shelf / flat : flat / shelf;
        break;
    }
    case 3:
        // 2nd-order Butterworth low-pass; at s = j its magnitude is 1 / sqrt(2), which is the
        // -3.01 dB checked in landmarks.
        h = 1.0 / (s * s + root2 * s + 1.0);
        break;
    case 4:
        h = s * s / (s * s + root2 * s + 1.0);
        break;
    case 5:
        // Multiplication and division associate left to right, so this is s squared over the first
        // section, times s, times s, over the second section: s to the fourth over the whole
        // 4th-order denominator.
        h = s * s / butterworth(std::cos(5 * kPi / 8)) * s * s / butterworth(std::cos(7 * kPi / 8));
        break;
    case 6:
        h = 1.0 / (butterworth(std::cos(5 * kPi / 8)) * butterworth(std::cos(7 * kPi / 8)));
        break;
    }
    // The magnitude in dB, so responses of separate sections can be added, as the sum tests do.
    return 20 * std::log10(std::abs(h));
}

// Thirteen probes from 20 Hz to 23.5 kHz, including the band edges, half-octave points around 1
// kHz and one point above 20 kHz.
const double kProbeFreqs[] = {20, 31.5, 63, 100, 250, 707, 1000, 1414, 4000, 9000, 15000, 20000, 23500};
constexpr int kProbeCount = int(sizeof(kProbeFreqs) / sizeof(kProbeFreqs[0]));

// The columns of a 944-column curve and the probes, up to 23.5 kHz.
std::vector<double> testPoints()
{
    // With k / 944 running from 0 to 1, the points go log-spaced from 20 Hz (k = 0) to 20 kHz (k =
    // 944); after the 13 probes that makes 958 points.
    constexpr int kColumns = 945;
    std::vector<double> points(kProbeFreqs, kProbeFreqs + kProbeCount);
    for (int k = 0; k < kColumns; ++k)
        points.push_back(20.0 * std::pow(1000.0, double(k) / (kColumns - 1)));
    return points;
}

// Only type, freq, gain and q are set; every other EQFilter field, enabled included, keeps its
// default.
EQFilter filter(int type, double freq, double gain, double q = 1.0)
{
    EQFilter f;
    f.type = type;
    f.freq = freq;
    f.gain = gain;
    f.q = q;
    return f;
}

} // namespace

// QtTest runs each private slot as a test, and feeds the slot with the _data suffix to its partner
// one row at a time.
class TestEQResponse : public QObject
{
    Q_OBJECT

private slots:
    void matchesPrototype_data();
    void matchesPrototype();
    void passFiltersOff_data();
    void passFiltersOff();
    void landmarks();
    void emptyCountWritesNothing();
    void pointUnderFilter_data();
    void pointUnderFilter();
    void passFilterSum();
    // The table test reuses the prototype rows, so both tests cover the same types and corners.
    void tableMatchesClosedForm_data() { matchesPrototype_data(); }
    void tableMatchesClosedForm();
    void tableSumMatchesClosedForm_data();
    void tableSumMatchesClosedForm();
    void tableFollowsItsFrequencies();
};

// Rows at 19999 Hz and 21 Hz sit just inside the limits that passFiltersOff expects to switch the
// pass filters off; the last row gives a high-pass a gain and a Q, which the prototype ignores.
void TestEQResponse::matchesPrototype_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("gain");
    QTest::addColumn<float>("freq");
    QTest::addColumn<float>("q");
    QTest::newRow("peak boost") << 0 << 6.0f << 1000.0f << 1.0f;
    QTest::newRow("peak cut") << 0 << -6.0f << 1000.0f << 1.0f;
    QTest::newRow("peak narrow boost") << 0 << 12.5f << 100.0f << 4.3f;
    QTest::newRow("peak wide cut") << 0 << -18.0f << 12000.0f << 0.3f;
    QTest::newRow("peak gain 0") << 0 << 0.0f << 1000.0f << 2.0f;
    QTest::newRow("low shelf boost") << 1 << 9.0f << 200.0f << 1.0f;
    QTest::newRow("low shelf cut") << 1 << -9.0f << 200.0f << 1.0f;
    QTest::newRow("low shelf gain 0") << 1 << 0.0f << 200.0f << 1.0f;
    QTest::newRow("high shelf boost") << 2 << 6.0f << 5000.0f << 1.0f;
    QTest::newRow("high shelf cut") << 2 << -12.0f << 5000.0f << 1.0f;
    QTest::newRow("high shelf gain 0") << 2 << 0.0f << 5000.0f << 1.0f;
    QTest::newRow("low-pass 2nd") << 3 << 0.0f << 1000.0f << 1.0f;
    QTest::newRow("low-pass 2nd at 19999") << 3 << 0.0f << 19999.0f << 1.0f;
    QTest::newRow("high-pass 2nd") << 4 << 0.0f << 1000.0f << 1.0f;
    QTest::newRow("high-pass 2nd at 21") << 4 << 0.0f << 21.0f << 1.0f;
    QTest::newRow("high-pass 4th") << 5 << 0.0f << 80.0f << 1.0f;
    QTest::newRow("high-pass 4th at 21") << 5 << 0.0f << 21.0f << 1.0f;
    QTest::newRow("low-pass 4th") << 6 << 0.0f << 1000.0f << 1.0f;
    QTest::newRow("low-pass 4th at 19999") << 6 << 0.0f << 19999.0f << 1.0f;
    QTest::newRow("pass filter ignores gain and Q") << 4 << 9.0f << 500.0f << 7.0f;
}

void TestEQResponse::matchesPrototype()
{
    QFETCH(int, type);
    QFETCH(float, gain);
    QFETCH(float, freq);
    QFETCH(float, q);
    double out[kProbeCount];
    // The closed form takes the probe list and writes one dB value per probe into out.
    computeFilterResponse(type, kProbeCount, gain, freq, q, kProbeFreqs, out);
    for (int i = 0; i < kProbeCount; ++i) {
        const double expected = prototypeDb(type, gain, freq, q, kProbeFreqs[i]);
        // The tolerance is relative, with a floor: 1e-6 dB for expected values under 1 dB in size,
        // growing with the value, e.g. 4e-5 dB at -40 dB.
        QVERIFY2(std::abs(out[i] - expected) < 1e-6 * std::max(1.0, std::abs(expected)),
                 qPrintable(QStringLiteral("%1 Hz: %2 dB, expected %3 dB")
                                .arg(kProbeFreqs[i]).arg(out[i], 0, 'g', 12).arg(expected, 0, 'g', 12)));
    }
}

// A low-pass at or above 20 kHz, a high-pass at or below 20 Hz, and an unknown type 7 must all
// come out flat.
void TestEQResponse::passFiltersOff_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("freq");
    QTest::newRow("low-pass 2nd at 20000") << 3 << 20000.0f;
    QTest::newRow("low-pass 2nd above 20000") << 3 << 22000.0f;
    QTest::newRow("low-pass 4th at 20000") << 6 << 20000.0f;
    QTest::newRow("high-pass 2nd at 20") << 4 << 20.0f;
    QTest::newRow("high-pass 4th at 20") << 5 << 20.0f;
    QTest::newRow("high-pass 4th below 20") << 5 << 10.0f;
    QTest::newRow("unknown type") << 7 << 1000.0f;
}

void TestEQResponse::passFiltersOff()
{
    QFETCH(int, type);
    QFETCH(float, freq);
    double out[kProbeCount];
    // Filling with 99 makes the test fail if any entry is skipped rather than written as 0.0.
    for (double &v : out)
        v = 99.0;
    computeFilterResponse(type, kProbeCount, 0.0f, freq, 1.0f, kProbeFreqs, out);
    for (double v : out)
        QCOMPARE(v, 0.0);
}

void TestEQResponse::landmarks()
{
    const double centre = 1000.0;
    double r = 0;
    // At the peak's own centre s = j, so the result is exactly the gain, and the same holds with
    // the sign turned for the cut.
    computeFilterResponse(0, 1, 6.0f, 1000.0f, 1.0f, &centre, &r);
    QVERIFY(std::abs(r - 6.0) < 1e-9);
    computeFilterResponse(0, 1, -6.0f, 1000.0f, 1.0f, &centre, &r);
    QVERIFY(std::abs(r + 6.0) < 1e-9);

    // Both pass-filter orders are -3 dB at the corner; the 4th order falls twice as fast.
    const double halfPower = 10 * std::log10(0.5);
    // Types 3 to 6 cover both orders of low- and high-pass, each with its corner at the probed 1
    // kHz.
    for (int type : {3, 4, 5, 6}) {
        computeFilterResponse(type, 1, 0.0f, 1000.0f, 1.0f, &centre, &r);
        QVERIFY2(std::abs(r - halfPower) < 1e-9, qPrintable(QString::number(type)));
    }
    // Two octaves up, the warped ratio is about 4.09; 1 / sqrt(1 + 4.09^4) is about -24.5 dB for
    // the 2nd order, and 1 / sqrt(1 + 4.09^8) about -48.9 dB for the 4th, a ratio close to 2.
    const double twoOctavesUp = 4000.0;
    double second = 0;
    double fourth = 0;
    computeFilterResponse(3, 1, 0.0f, 1000.0f, 1.0f, &twoOctavesUp, &second);
    computeFilterResponse(6, 1, 0.0f, 1000.0f, 1.0f, &twoOctavesUp, &fourth);
    QVERIFY(second < -20 && second > -28);
    QVERIFY(std::abs(fourth / second - 2.0) < 0.05);
}

// A count of zero or a negative count must leave the output buffer untouched.
void TestEQResponse::emptyCountWritesNothing()
{
    const double f = 1000.0;
    double out = 42.0;
    computeFilterResponse(0, 0, 6.0f, 1000.0f, 1.0f, &f, &out);
    computeFilterResponse(0, -3, 6.0f, 1000.0f, 1.0f, &f, &out);
    QCOMPARE(out, 42.0);
}

// A point is inside only when it lies strictly between the 0 dB line and the band's curve, on the
// side of the band's gain; the 0 dB line itself, the region beyond the curve and any point under a
// 0 dB band are all outside.
void TestEQResponse::pointUnderFilter_data()
{
    QTest::addColumn<double>("bandGain");
    QTest::addColumn<double>("pointFreq");
    QTest::addColumn<double>("pointOffset"); // from the curve; 0 means pointGain is absolute
    QTest::addColumn<double>("pointGain");
    QTest::addColumn<bool>("inside");

    QTest::newRow("boost, +3 at centre") << 6.0 << 1000.0 << 0.0 << 3.0 << true;
    QTest::newRow("boost, +5.9 at centre") << 6.0 << 1000.0 << 0.0 << 5.9 << true;
    QTest::newRow("boost, +6.1 at centre") << 6.0 << 1000.0 << 0.0 << 6.1 << false;
    QTest::newRow("boost, 0 dB line") << 6.0 << 1000.0 << 0.0 << 0.0 << false;
    QTest::newRow("boost, below the line") << 6.0 << 1000.0 << 0.0 << -3.0 << false;
    QTest::newRow("boost, just under the curve off centre") << 6.0 << 2300.0 << -0.01 << 0.0 << true;
    QTest::newRow("boost, just over the curve off centre") << 6.0 << 2300.0 << 0.01 << 0.0 << false;
    QTest::newRow("boost, just above the line") << 6.0 << 300.0 << 0.0 << 0.01 << true;
    QTest::newRow("cut, -3 at centre") << -6.0 << 1000.0 << 0.0 << -3.0 << true;
    QTest::newRow("cut, -6.1 at centre") << -6.0 << 1000.0 << 0.0 << -6.1 << false;
    QTest::newRow("cut, 0 dB line") << -6.0 << 1000.0 << 0.0 << 0.0 << false;
    QTest::newRow("cut, above the line") << -6.0 << 1000.0 << 0.0 << 3.0 << false;
    QTest::newRow("cut, just inside off centre") << -6.0 << 450.0 << 0.01 << 0.0 << true;
    QTest::newRow("cut, just outside off centre") << -6.0 << 450.0 << -0.01 << 0.0 << false;
    QTest::newRow("gain 0, above") << 0.0 << 1000.0 << 0.0 << 0.5 << false;
    QTest::newRow("gain 0, below") << 0.0 << 1000.0 << 0.0 << -0.5 << false;
}

void TestEQResponse::pointUnderFilter()
{
    QFETCH(double, bandGain);
    QFETCH(double, pointFreq);
    QFETCH(double, pointOffset);
    QFETCH(double, pointGain);
    QFETCH(bool, inside);
    // The band under test is a peak at 1 kHz with Q 1, matching the prototype used for the offset
    // rows.
    const EQFilter band = filter(0, 1000.0, bandGain, 1.0);
    // A nonzero offset places the point a hair above or below the curve at its frequency, e.g.
    // 0.01 dB under the boost curve at 2300 Hz.
    if (pointOffset != 0)
        pointGain = prototypeDb(0, float(bandGain), 1000.0f, 1.0f, pointFreq) + pointOffset;
    QCOMPARE(isPointUnderFilter(band, pointFreq, pointGain), inside);
}

// Slots 5 and 6 hold the pass filters, just after five bands. The HPF is disabled and the group
// bypassed, and both filters carry gains and Qs, yet the expected sum uses gain 0 and Q 1 for
// both: only type and corner count here.
void TestEQResponse::passFilterSum()
{
    EQGroup none;
    QCOMPARE(passFilterResponseAt(none, 1000.0), 0.0);

    EQGroup group;
    group.peqCount = 5;
    group.hpfIndex = 5;
    group.lpfIndex = 6;
    group.filters[5] = filter(5, 100.0, 3.0, 2.0);
    group.filters[6] = filter(3, 8000.0, -4.0, 0.5);
    group.filters[5].enabled = false;
    group.bypass = true;
    for (double f : {30.0, 100.0, 1000.0, 8000.0, 19000.0}) {
        // Expected: a 4th-order high-pass at 100 Hz plus a 2nd-order low-pass at 8 kHz, added in
        // dB.
        const double expected = prototypeDb(5, 0, 100.0f, 1, f) + prototypeDb(3, 0, 8000.0f, 1, f);
        QVERIFY(std::abs(passFilterResponseAt(group, f) - expected) < 1e-6);
    }

    // With no low-pass slot only the high-pass counts, and at its own 100 Hz corner that is -3.01
    // dB.
    group.lpfIndex = -1;
    QVERIFY(std::abs(passFilterResponseAt(group, 100.0) - 10 * std::log10(0.5)) < 1e-9);
    // A damaged slot index is no filter.
    group.hpfIndex = 40;
    // With the HPF index out of range and no LPF slot, nothing is left to add, so the result is 0.
    QCOMPARE(passFilterResponseAt(group, 100.0), 0.0);
}

// The table must reproduce the closed form at all 958 points for every prototype row, to within
// 1e-9 dB.
void TestEQResponse::tableMatchesClosedForm()
{
    QFETCH(int, type);
    QFETCH(float, gain);
    QFETCH(float, freq);
    QFETCH(float, q);
    const std::vector<double> points = testPoints();
    const int n = int(points.size());
    EQResponseTable table;
    // Frequencies are set before compute, and count reports how many were taken.
    table.setFrequencies(points.data(), n);
    QCOMPARE(table.count(), n);
    std::vector<double> closed(points.size()), fromTable(points.size());
    computeFilterResponse(type, n, gain, freq, q, points.data(), closed.data());
    // compute takes no count: it writes as many values as the table holds frequencies.
    table.compute(type, gain, freq, q, fromTable.data());
    for (int i = 0; i < n; ++i)
        QVERIFY2(std::abs(fromTable[size_t(i)] - closed[size_t(i)]) <= 1e-9,
                 qPrintable(QStringLiteral("%1 Hz: %2 dB, closed form %3 dB")
                                .arg(points[size_t(i)]).arg(fromTable[size_t(i)], 0, 'g', 15)
                                .arg(closed[size_t(i)], 0, 'g', 15)));
}

void TestEQResponse::tableSumMatchesClosedForm_data()
{
    // 15 bands from firstHz up in steps of ratio, gains alternating +-gain, shelves at both
    // ends when asked, and the two pass filters.
    QTest::addColumn<double>("firstHz");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("q");
    QTest::addColumn<bool>("shelves");
    QTest::addColumn<int>("hpfType");
    QTest::addColumn<double>("hpfHz");
    QTest::addColumn<int>("lpfType");
    QTest::addColumn<double>("lpfHz");
    // Rows cover a 4th-order HPF, pass filters just inside the band edges (21 Hz, 19999 Hz),
    // crossed pass filters (HPF 19000, LPF 25), pass filters switched off at 20 Hz and 20 kHz, and
    // Q values from 0.1 to 25.
    QTest::newRow("microphone group, 4th-order HPF") << 30.0 << 1.55 << 7.0 << 2.0 << true << 5 << 60.0 << 3 << 16000.0;
    QTest::newRow("narrow 18 dB bands, pass filters at the ends") << 40.0 << 1.5 << 18.0 << 25.0 << false << 5 << 21.0 << 6 << 19999.0;
    QTest::newRow("second-order pass filters far inside") << 100.0 << 1.4 << 12.0 << 10.0 << true << 4 << 19000.0 << 6 << 25.0;
    QTest::newRow("wide cuts, pass filters off") << 25.0 << 1.6 << -18.0 << 0.1 << true << 4 << 20.0 << 3 << 20000.0;
}

// Adds 17 responses per point, one for each of 15 bands and two pass filters, by both paths, and
// compares the sums, so that small errors cannot build up unseen.
void TestEQResponse::tableSumMatchesClosedForm()
{
    QFETCH(double, firstHz);
    QFETCH(double, ratio);
    QFETCH(double, gain);
    QFETCH(double, q);
    QFETCH(bool, shelves);
    QFETCH(int, hpfType);
    QFETCH(double, hpfHz);
    QFETCH(int, lpfType);
    QFETCH(double, lpfHz);
    std::vector<EQFilter> filters;
    for (int i = 0; i < 15; ++i) {
        // With shelves on, band 0 is a low shelf and band 14 a high shelf; all others are peaks.
        const int type = shelves && i == 0 ? 1 : shelves && i == 14 ? 2 : 0;
        // Centres grow geometrically, e.g. 30 Hz times 1.55^14 is about 13.9 kHz for the top band
        // of the first row; odd bands cut and even bands boost.
        filters.push_back(filter(type, firstHz * std::pow(ratio, i), i % 2 ? -gain : gain, q));
    }
    // Pass filters get gain 0 and the default Q 1.
    filters.push_back(filter(hpfType, hpfHz, 0.0));
    filters.push_back(filter(lpfType, lpfHz, 0.0));

    const std::vector<double> points = testPoints();
    const int n = int(points.size());
    EQResponseTable table;
    table.setFrequencies(points.data(), n);
    // The sums start value-initialised at zero; response is reused as a scratch buffer that each
    // call overwrites in full.
    std::vector<double> closedSum(points.size()), tableSum(points.size()), response(points.size());
    for (const EQFilter &f : filters) {
        // Both paths receive the same float-rounded parameters, so any difference comes from the
        // table and not from the inputs.
        computeFilterResponse(f.type, n, float(f.gain), float(f.freq), float(f.q), points.data(), response.data());
        for (int i = 0; i < n; ++i)
            closedSum[size_t(i)] += response[size_t(i)];
        table.compute(f.type, float(f.gain), float(f.freq), float(f.q), response.data());
        for (int i = 0; i < n; ++i)
            tableSum[size_t(i)] += response[size_t(i)];
    }
    for (int i = 0; i < n; ++i)
        QVERIFY2(std::abs(tableSum[size_t(i)] - closedSum[size_t(i)]) <= 1e-9,
                 qPrintable(QStringLiteral("%1 Hz: %2 dB, closed form %3 dB")
                                .arg(points[size_t(i)]).arg(tableSum[size_t(i)], 0, 'g', 15)
                                .arg(closedSum[size_t(i)], 0, 'g', 15)));
}

// An empty table reports count 0 and compute writes nothing; after two frequencies it writes
// exactly two values, leaving out[2] at 99.
void TestEQResponse::tableFollowsItsFrequencies()
{
    EQResponseTable table;
    QCOMPARE(table.count(), 0);
    double untouched = 42.0;
    table.compute(0, 6.0f, 1000.0f, 1.0f, &untouched);
    QCOMPARE(untouched, 42.0);

    const double first[] = {100.0, 1000.0};
    table.setFrequencies(first, 2);
    double out[3] = {0, 0, 99.0};
    table.compute(0, 6.0f, 1000.0f, 1.0f, out);
    QVERIFY(std::abs(out[1] - 6.0) < 1e-9);
    // At 100 Hz the 1 kHz, Q 1, +6 dB peak is only about 0.13 dB, so this checks that the table
    // used 100 Hz and not 1 kHz for out[0].
    QVERIFY(out[0] > 0 && out[0] < 1);
    QCOMPARE(out[2], 99.0);

    const double second[] = {1000.0, 2000.0, 8000.0};
    // A second setFrequencies replaces the first list, so count, frequencies and compute all
    // follow the three new points.
    table.setFrequencies(second, 3);
    QCOMPARE(table.count(), 3);
    QCOMPARE(table.frequencies()[2], 8000.0);
    table.compute(0, 6.0f, 1000.0f, 1.0f, out);
    QVERIFY(std::abs(out[0] - 6.0) < 1e-9);
    double closed[3];
    computeFilterResponse(0, 3, 6.0f, 1000.0f, 1.0f, second, closed);
    for (int i = 0; i < 3; ++i)
        QVERIFY(std::abs(out[i] - closed[i]) <= 1e-9);
}

// No QApplication is created, since these tests only compute numbers.
QTEST_APPLESS_MAIN(TestEQResponse)
#include "tst_eqresponse.moc"

// The EQ curve at 1014 x 300 pixels with all 15 microphone bands in use and both pass
// filters: a full redraw (level 1) and a band drag step (model write, 15-byte message,
// level 2 repaint), each timed over many runs. An optional argument saves the curve as PNG.
//
// The baseline is the same redraw with every response evaluated in closed form at each
// column (sines, cosines and a log10 per section and point, computeFilterResponse): each run
// also times the responses of that redraw both ways, and the baseline is the median redraw
// with the median per-column evaluation replaced by the median closed one.

#include "BenchReport.h"
#include "CurveTestSupport.h"

#include "EQResponse.h"
#include "EQSet.h"
#include "TL450Application.h"

#include <QElapsedTimer>
#include <QMouseEvent>

#include <cmath>
#include <vector>

namespace {

constexpr int kRuns = 300;
constexpr int kMicTab = 1;

void fillBands(EQSet &set)
{
    set.editMode = 0;
    EQGroup &g = set.groups[0];
    for (int i = 0; i < 15; ++i) {
        EQFilter &f = g.filters[size_t(i)];
        f.type = i == 0 ? EQFilterLowShelf : i == 14 ? EQFilterHighShelf : EQFilterPeak;
        f.freq = 30.0 * std::pow(1.55, i);
        f.gain = (i % 2 ? -1 : 1) * (3.0 + i % 5);
        f.q = 0.7 + 0.3 * i;
        f.enabled = i != 9;
    }
    g.filters[size_t(g.hpfIndex)].freq = 60.0;
    g.filters[size_t(g.lpfIndex)].freq = 16000.0;
    g.currentPeq = g.selectedCurve = 7;
}

// The responses one redraw computes: every band with a gain, and the two pass filters.
struct Filter
{
    int type;
    float gain, freq, q;
};

std::vector<Filter> redrawFilters(const EQGroup &g, bool selectedOnly)
{
    std::vector<Filter> filters;
    for (int i = 0; i < g.peqCount; ++i) {
        const EQFilter &f = g.filters[size_t(i)];
        if (f.gain != 0.0 && (!selectedOnly || i == g.selectedCurve))
            filters.push_back({f.type, float(f.gain), float(f.freq), float(f.q)});
    }
    if (!selectedOnly) {
        filters.push_back({g.filters[size_t(g.hpfIndex)].type, 0.0f, float(g.hpfFrequency()), 1.0f});
        filters.push_back({g.filters[size_t(g.lpfIndex)].type, 0.0f, float(g.lpfFrequency()), 1.0f});
    }
    return filters;
}

// Nanoseconds the filters' responses take in closed form and from the per-column terms.
struct ResponseTimes
{
    long long closed, columns;
};

ResponseTimes timeResponses(const std::vector<Filter> &filters, const std::vector<double> &freqs,
                            const EQResponseTable &table, std::vector<double> &out)
{
    const int n = int(freqs.size());
    QElapsedTimer timer;
    timer.start();
    for (const Filter &f : filters)
        computeFilterResponse(f.type, n, f.gain, f.freq, f.q, freqs.data(), out.data());
    const long long closed = timer.nsecsElapsed();
    timer.restart();
    for (const Filter &f : filters)
        table.compute(f.type, f.gain, f.freq, f.q, out.data());
    return {closed, timer.nsecsElapsed()};
}

// Median milliseconds of the runs with the per-column evaluation replaced by the closed one.
double closedFormMs(const std::vector<long long> &runs, const std::vector<ResponseTimes> &responses)
{
    std::vector<long long> closed, columns;
    for (const ResponseTimes &t : responses) {
        closed.push_back(t.closed);
        columns.push_back(t.columns);
    }
    return double(benchMedian(runs) - benchMedian(columns) + benchMedian(closed)) / 1e6;
}

void reportBaseline(const std::string &figure, double ms)
{
    benchReport(figure, ms, "ms", BenchGoal::none(),
                "median run - median per-column responses + median closed-form responses");
}

void mouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

int main(int argc, char **argv)
{
    TL450Application app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("Tahoma"), 8)); // as the program starts
    app.deviceData.connected = true;
    EQSet &set = app.deviceData.current.t2_mic.eq;
    fillBands(set);
    TestEQWidget curve(kMicTab, &set);
    curve.setBackgroundColor(QColor(3, 4, 5));
    curve.resize(1014, 300);
    curve.show();
    QCoreApplication::processEvents();

    // The curve's column frequencies, as the widget derives them.
    std::vector<double> freqs(size_t(curve.pointCount())), out(freqs.size());
    for (size_t k = 0; k < freqs.size(); ++k)
        freqs[k] = curve.xToFreq(curve.freqToX(20.0) + int(k));
    EQResponseTable table;
    table.setFrequencies(freqs.data(), int(freqs.size()));

    std::vector<long long> full(kRuns), drag(kRuns);
    std::vector<ResponseTimes> fullResponses(kRuns), dragResponses(kRuns);
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        curve.requestRedraw(1);
        curve.repaint();
        full[size_t(i)] = timer.nsecsElapsed();
        fullResponses[size_t(i)] = timeResponses(redrawFilters(set.groups[0], false), freqs, table, out);
    }

    const EQFilter &band = set.groups[0].filters[7];
    const QPoint handle(curve.freqToX(band.freq), curve.gainToY(band.gain));
    mouse(&curve, QEvent::MouseButtonPress, handle, Qt::LeftButton);
    for (int i = 0; i < kRuns; ++i) {
        const QPoint at = handle + QPoint(i % 40 - 20, (i * 7) % 30 - 15);
        QElapsedTimer timer;
        timer.start();
        mouse(&curve, QEvent::MouseMove, at, Qt::LeftButton);
        curve.repaint();
        drag[size_t(i)] = timer.nsecsElapsed();
        takeQueuedMessages();
        dragResponses[size_t(i)] = timeResponses(redrawFilters(set.groups[0], true), freqs, table, out);
    }
    mouse(&curve, QEvent::MouseButtonRelease, handle, Qt::NoButton);
    takeQueuedMessages();

    const double fullBaselineMs = closedFormMs(full, fullResponses);
    const double dragBaselineMs = closedFormMs(drag, dragResponses);
    reportBaseline("EQ curve full redraw, closed-form responses (baseline)", fullBaselineMs);
    benchReportNs("EQ curve full redraw (level 1)", full, BenchGoal::atMost(fullBaselineMs / 2));
    reportBaseline("EQ curve drag step, closed-form response (baseline)", dragBaselineMs);
    benchReportNs("EQ curve drag step (write, send, level 2)", drag, BenchGoal::atMost(dragBaselineMs));
    if (argc > 1)
        curve.grab().save(QString::fromLocal8Bit(argv[argc - 1]));
    return 0;
}

// The EQ curve at 1014 x 300 pixels with all 15 microphone bands in use and both pass
// filters: a full redraw (level 1) and a band drag step (model write, 15-byte message,
// level 2 repaint), each timed over many runs. An optional argument saves the curve as PNG.
//
// Set against an older build by running both benchmarks alternately on one machine.

#include "BenchReport.h"
#include "CurveTestSupport.h"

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

    std::vector<long long> full(kRuns), drag(kRuns);
    for (long long &t : full) {
        QElapsedTimer timer;
        timer.start();
        curve.requestRedraw(1);
        curve.repaint();
        t = timer.nsecsElapsed();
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
    }
    mouse(&curve, QEvent::MouseButtonRelease, handle, Qt::NoButton);
    takeQueuedMessages();

    benchReportNs("EQ curve full redraw (level 1)", full, BenchGoal::below(4));
    benchReportNs("EQ curve drag step (write, send, level 2)", drag, BenchGoal::below(2));
    if (argc > 1)
        curve.grab().save(QString::fromLocal8Bit(argv[argc - 1]));
    return 0;
}

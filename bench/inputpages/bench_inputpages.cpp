// The input pages at the main window's size with the application font: refresh of each page
// (every control of the general volume frame and of the page rewritten from the model, nothing
// sent), timed over many runs.

#include "BenchReport.h"
#include "EchoWidget.h"
#include "MusicWidget.h"
#include "ReverbWidget.h"
#include "TL450Application.h"

#include <QElapsedTimer>

#include <vector>

namespace {

constexpr int kRuns = 300;

// Refreshes of page with the model changing between runs, as device reports change it.
void timeRefresh(const char *what, EQFilterWidget &page, DeviceData &data)
{
    page.resize(1200, 420);
    page.show();
    QCoreApplication::processEvents();
    std::vector<long long> times(kRuns);
    for (int i = 0; i < kRuns; ++i) {
        data.volume.musicLevel = -30 + i % 30;
        data.volume.mute[0] = i % 2;
        data.current.t3_echo.delayTimeMs = 50 + i % 400;
        data.current.t4_reverb.reverbTimeMs = 200 + 10 * (i % 300);
        data.setting.vodGainDb = -float(i % 200) / 10;
        QElapsedTimer timer;
        timer.start();
        page.refresh();
        times[size_t(i)] = timer.nsecsElapsed();
    }
    page.hide();
    benchReportNs(what, times, BenchGoal::below(5));
}

} // namespace

int main(int argc, char **argv)
{
    TL450Application app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("Tahoma"), 8)); // as the program starts
    DeviceData &data = app.deviceData;
    data.connected = true;
    MusicWidget music(nullptr);
    EchoWidget echo(nullptr);
    ReverbWidget reverb(nullptr);
    timeRefresh("music page refresh", music, data);
    timeRefresh("echo page refresh", echo, data);
    timeRefresh("reverb page refresh", reverb, data);
    return 0;
}

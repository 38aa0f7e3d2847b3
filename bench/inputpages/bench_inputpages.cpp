// The input pages at the main window's size with the application style and font: refresh of
// each page (every control of the general volume frame and of the page rewritten from the
// model, nothing sent), timed over many runs; then the microphone type switch online through
// the real device thread against the simulated TL450 (the 276-byte type read, then the load
// request), from the choice until the device has the load request.
// Run: QT_QPA_PLATFORM=offscreen build/bench/inputpages/bench_inputpages

#include "AppStyle.h"
#include "BenchReport.h"
#include "DeviceData.h"
#include "EchoWidget.h"
#include "MicWidget.h"
#include "MusicWidget.h"
#include "ReverbWidget.h"
#include "SimDevice.h"
#include "SimLink.h"
#include "SimLongParam.h"
#include "TL450Application.h"
#include "TransferTestHost.h"

#include <QComboBox>
#include <QElapsedTimer>

#include <vector>

namespace {

constexpr int kRuns = 300;
constexpr int kSwitches = 40;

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
        data.current.t2_mic.afsLevel = i % 4;
        data.current.t2_mic.compressor.attackMs = 5 + i % 195;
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

// Type choices on channel A alternating between two types, each timed until the device has
// received the load request. With pauseMs of at least 100 the link's hold-back of a lone message
// after a set-parameter send (the previous load request) has run out, as it has when a person
// chooses; back to back, each read waits for it first.
void timeTypeSwitch(MicWidget &page, TransferLink &transfer, const char *figure, int pauseMs, BenchGoal goal)
{
    SimLink &link = transfer.link;
    SimDevice &sim = SimDevice::instance();
    if (!link.open()) {
        benchReport(figure, -1, "ms", goal, "FAILED: the simulated device did not open");
        return;
    }
    for (int i = 0; i < TypeTransfer::TypeCount; ++i)
        sim.longParams().setBlock(quint16(0x12 + i), typeBlock(TypeTransfer::Kind::Microphone, -i));
    page.refresh();
    std::vector<long long> times;
    for (int i = 0; i < kSwitches; ++i) {
        waitFor([] { return false; }, pauseMs);
        sim.clearRecords();
        QElapsedTimer timer;
        timer.start();
        page.micTypeBox()->setCurrentIndex(1 + i % 2);
        const bool loaded = waitFor([&sim] { return !sim.messagesOf(0x04).isEmpty(); }, 5000);
        const qint64 ns = timer.nsecsElapsed();
        if (!loaded || transfer.host.disconnects > 0) {
            benchReport(figure, -1, "ms", goal, "FAILED");
            break;
        }
        times.push_back(ns);
    }
    link.close();
    if (times.size() == size_t(kSwitches))
        benchReportNs(figure, times, goal);
}

} // namespace

int main(int argc, char **argv)
{
    TL450Application app(argc, argv);
    applyApplicationStyle(app); // as the program starts
    DeviceData &data = app.deviceData;
    data.connected = true;
    MusicWidget music(nullptr);
    MicWidget mic(nullptr);
    EchoWidget echo(nullptr);
    ReverbWidget reverb(nullptr);
    timeRefresh("music page refresh", music, data);
    timeRefresh("microphone page refresh", mic, data);
    timeRefresh("echo page refresh", echo, data);
    timeRefresh("reverb page refresh", reverb, data);
    data.connected = false;
    TransferLink transfer;
    timeTypeSwitch(mic, transfer, "microphone type switch online", 150, BenchGoal::below(25));
    timeTypeSwitch(mic, transfer, "microphone type switch back to back", 0, BenchGoal::none());
    return 0;
}

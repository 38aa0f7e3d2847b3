// The work every device report and every slider step costs a page, offscreen and unpainted:
// the main L/R page's updateControls plus refreshEQControls (its own 8 bands, and with a
// 15-band EQ section beside it), and a 0 to 80 sweep of the main page's HPF slider while
// connected, with the messages it leaves queued.

#include "BenchReport.h"
#include "CurveTestSupport.h"

#include "ButtonSlider.h"
#include "EQSet.h"
#include "LRWidget.h"
#include "PresetEQWidget.h"
#include "TL450Application.h"

#include <QElapsedTimer>

#include <vector>

namespace {

constexpr int kRuns = 500;

// The EQ section alone, bound to the microphone EQ's 15 bands.
class MicSection : public EQFilterWidget
{
public:
    MicSection() : EQFilterWidget(nullptr) { setEQData(&sectionEQ(1)); }
    int getTabType() const override { return 1; }
};

struct MainPage : LRWidget
{
    MainPage() : LRWidget(nullptr) {}
    using LRWidget::m_pHPFSlider;
    using LRWidget::m_signalsLive;
};

template<typename F>
void time(const char *what, F step)
{
    std::vector<long long> times;
    QElapsedTimer clock;
    for (int i = 0; i < kRuns; ++i) {
        clock.start();
        step(i);
        times.push_back(clock.nsecsElapsed());
    }
    benchReportNs(what, times, BenchGoal::below(1));
}

} // namespace

int main(int argc, char **argv)
{
    TL450Application app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("Tahoma"), 8)); // as the program starts
    PresetEQWidget curve;
    app.presetEQWidget = &curve;
    MainPage page;
    page.resize(1200, 420);
    MicSection mic;
    mic.resize(1200, 420);
    EQSet &main = app.deviceData.mainEQ();
    main.editMode = 0;
    TL450Application::setCurrentEQWidget(&page);

    // Alternate two reported states so every control really changes.
    time("main page updateControls + refreshEQControls", [&](int i) {
        app.deviceData.current.t5_main.musicLevel = i % 2 ? -10 : -20;
        main.groups[0].filters[0].gain = i % 2 ? 3.0 : -3.0;
        page.updateControls();
        page.refreshEQControls();
    });
    time("main updateControls + 15-band refreshEQControls", [&](int i) {
        app.deviceData.current.t5_main.musicLevel = i % 2 ? -10 : -20;
        sectionEQ(1).groups[0].filters[0].gain = i % 2 ? 3.0 : -3.0;
        page.updateControls();
        mic.refreshEQControls();
    });

    app.deviceData.connected = true;
    std::vector<long long> steps;
    int queued = 0;
    int sweeps = 0;
    QElapsedTimer clock;
    for (; sweeps < 20; ++sweeps) {
        {
            const SignalsLiveGuard hold(page.m_signalsLive);
            page.m_pHPFSlider->setValue(0);
        }
        main.setHpfFrequency(20.0);
        takeQueuedMessages();
        for (int n = 1; n <= 80; ++n) {
            clock.start();
            page.m_pHPFSlider->setValue(n);
            steps.push_back(clock.nsecsElapsed());
        }
        queued += takeQueuedMessages().size();
    }
    benchReportNs("HPF slider step 0 -> 80 (connected)", steps, BenchGoal::below(0.5));
    benchReport("messages queued per HPF slider step", double(queued) / (sweeps * 80), "messages", BenchGoal::atMost(1),
                std::to_string(queued) + " for " + std::to_string(sweeps * 80) + " steps", 2);
    app.deviceData.connected = false;
    app.presetEQWidget = nullptr;
    return 0;
}

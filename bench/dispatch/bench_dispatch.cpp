// Times the receive path on a full receive ring: 255 packets of five reports each, drained,
// split and routed through the parameter table to the update slots while the page they belong
// to is shown. Two rings: music level reports, the shown page rewriting its level slider and box
// after each; and PEQ gain reports of the music EQ, each selecting its band and refreshing the
// page's real EQ section through the main window's curve adapter.
#include "AppMessageDispatcher.h"
#include "BenchReport.h"
#include "DeviceManagerThread.h"
#include "EQFilterWidget.h"
#include "Packet.h"
#include "ParamIds.h"
#include "ParamUpdateSlots.h"
#include "PresetEQWidget.h"
#include "TL450Application.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QSlider>
#include <QtEndian>

#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr int kRepeats = 21;
constexpr int kReportsPerPacket = 5;
constexpr int kPackets = RingBuffer::SLOT_COUNT - 1;

// The music page's EQ section, as every page carries it.
class MusicEQPage : public EQFilterWidget
{
public:
    MusicEQPage() : EQFilterWidget(nullptr) { setEQData(&getDeviceData().current.t1_music.eq); }
    int getTabType() const override { return 0; }
};

// The music page shown: its general volume row is rewritten from the model on every level report.
class ShownMusicPage : public ReportPageHost
{
public:
    int currentTab() const override { return 0; }
    void selectTab(int) override {}
    void refreshPage(int, Refresh refresh) override
    {
        if (refresh == Refresh::EQControls) {
            eqPage.refreshEQControls();
            return;
        }
        const int level = getDeviceData().volume.musicLevel;
        slider.setValue(level);
        box.setText(QString::number(level));
    }
    EQSet *pageEQSet(int) override { return eqPage.eqData(); }
    void setMeterCount(int, int, int) override {}

    QSlider slider{Qt::Horizontal};
    QLabel box;
    MusicEQPage eqPage;
};

// One report of the ring: identifier and value of report number i.
using Report = std::function<void(int i, quint32 *id, float *value)>;

void fillRing(RingBuffer &ring, const Report &report)
{
    quint8 packet[PACKET_SIZE] = {};
    for (int p = 0; p < kPackets; ++p) {
        packet[0] = 0xDB;
        packet[1] = quint8(kReportsPerPacket << 4 | 3);
        packet[2] = 0;
        packet[3] = quint8(kReportsPerPacket * 11);
        for (int m = 0; m < kReportsPerPacket; ++m) {
            quint8 *msg = packet + PACKET_HEADER_SIZE + 11 * m;
            quint32 id;
            float value;
            report(p * kReportsPerPacket + m, &id, &value);
            quint32 bits;
            std::memcpy(&bits, &value, sizeof bits);
            msg[0] = 11;
            msg[1] = quint8(m);
            msg[2] = 0x04;
            qToLittleEndian(id, msg + 3);
            qToLittleEndian(bits, msg + 7);
        }
        const int n = PACKET_HEADER_SIZE + packet[3];
        packet[2] = xorChecksum(packet, n);
        ring.put(packet, n, false);
    }
}

void measure(const char *what, AppMessageDispatcher &dispatcher, RingBuffer &ring, const Report &report)
{
    std::vector<double> times;
    for (int round = 0; round < kRepeats; ++round) {
        fillRing(ring, [&](int i, quint32 *id, float *value) { report(i + round, id, value); });
        QElapsedTimer clock;
        clock.start();
        dispatcher.onRecvAppCommand();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    const QString note = QStringLiteral("median of %1; %2 packets, %3 reports; max %4 ms")
                             .arg(kRepeats)
                             .arg(kPackets)
                             .arg(kPackets * kReportsPerPacket)
                             .arg(benchQuantile(times, 1), 0, 'f', 2);
    benchReport(std::string("full receive ring of ") + what + " dispatched", benchMedian(times), "ms",
                BenchGoal::below(100), note.toStdString(), 2);
}

} // namespace

int main(int argc, char **argv)
{
    TL450Application app(argc, argv);
    DeviceManagerThread *thread = DeviceManagerThread::instance();
    PresetEQWidget curve;
    app.presetEQWidget = &curve;
    ShownMusicPage page;
    page.slider.setRange(-60, 10);
    TL450Application::setCurrentEQWidget(&page.eqPage);
    ParamUpdateSlots updateSlots(page);
    g_pParamUpdateTarget = &updateSlots;
    AppMessageDispatcher dispatcher(thread, updateSlots);

    measure("music level reports", dispatcher, thread->recvBuffer(), [](int i, quint32 *id, float *value) {
        *id = PARAM_ID_GENERAL_MUSIC_VOLUME;
        *value = float(-60 + i % 70) + 0.4f;
    });
    const quint32 gains[] = {PARAM_ID_MUSIC_PEQ_GAIN_1, PARAM_ID_MUSIC_PEQ_GAIN_2, PARAM_ID_MUSIC_PEQ_GAIN_3,
                             PARAM_ID_MUSIC_PEQ_GAIN_4, PARAM_ID_MUSIC_PEQ_GAIN_5, PARAM_ID_MUSIC_PEQ_GAIN_6,
                             PARAM_ID_MUSIC_PEQ_GAIN_7, PARAM_ID_MUSIC_PEQ_GAIN_8};
    measure("music PEQ gain reports", dispatcher, thread->recvBuffer(), [&gains](int i, quint32 *id, float *value) {
        *id = gains[i % 8];
        *value = float(i % 37 - 18) / 2;
    });
    app.presetEQWidget = nullptr;
    delete thread;
    return 0;
}

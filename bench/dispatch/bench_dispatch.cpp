// Times the receive path on a full receive ring: 255 packets of five music level reports each,
// drained, split and routed through the parameter table to the update slots, with the shown page
// refreshing its level slider and box after every report.
#include "AppMessageDispatcher.h"
#include "DeviceManagerThread.h"
#include "Packet.h"
#include "ParamUpdateSlots.h"
#include "TL450Application.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QSlider>
#include <QTextStream>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int kRepeats = 21;
constexpr int kReportsPerPacket = 5;
constexpr quint32 kMusicLevelId = 0x00010000;

// The music page shown, its general volume row rewritten from the model on every report.
class LevelPage : public ReportPageHost
{
public:
    int currentTab() const override { return 0; }
    void selectTab(int) override {}
    void refreshPage(int, Refresh) override
    {
        const int level = getDeviceData().volume.musicLevel;
        slider.setValue(level);
        box.setText(QString::number(level));
    }
    EQSet *pageEQSet(int) override { return &getDeviceData().current.t1_music.eq; }
    void setMeterCount(int, int, int) override {}

    QSlider slider{Qt::Horizontal};
    QLabel box;
};

void fillRing(RingBuffer &ring, int round)
{
    quint8 packet[PACKET_SIZE] = {};
    for (int p = 0; p < RingBuffer::SLOT_COUNT - 1; ++p) {
        packet[0] = 0xDB;
        packet[1] = quint8(kReportsPerPacket << 4 | 3);
        packet[2] = 0;
        packet[3] = quint8(kReportsPerPacket * 11);
        for (int m = 0; m < kReportsPerPacket; ++m) {
            quint8 *msg = packet + PACKET_HEADER_SIZE + 11 * m;
            const float level = float(-60 + (p * kReportsPerPacket + m + round) % 70) + 0.4f;
            quint32 bits;
            std::memcpy(&bits, &level, sizeof bits);
            msg[0] = 11;
            msg[1] = quint8(m);
            msg[2] = 0x04;
            qToLittleEndian(kMusicLevelId, msg + 3);
            qToLittleEndian(bits, msg + 7);
        }
        const int n = PACKET_HEADER_SIZE + packet[3];
        packet[2] = xorChecksum(packet, n);
        ring.put(packet, n, false);
    }
}

} // namespace

int main(int argc, char **argv)
{
    TL450Application app(argc, argv);
    DeviceManagerThread *thread = DeviceManagerThread::instance();
    LevelPage page;
    page.slider.setRange(-60, 10);
    page.slider.show();
    page.box.show();
    ParamUpdateSlots updateSlots(page);
    g_pParamUpdateTarget = &updateSlots;
    AppMessageDispatcher dispatcher(thread, updateSlots);

    std::vector<double> times;
    for (int round = 0; round < kRepeats; ++round) {
        fillRing(thread->recvBuffer(), round);
        QElapsedTimer clock;
        clock.start();
        dispatcher.onRecvAppCommand();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    QTextStream(stdout) << "full receive ring (" << RingBuffer::SLOT_COUNT - 1 << " packets, "
                        << (RingBuffer::SLOT_COUNT - 1) * kReportsPerPacket << " level reports) dispatched: median "
                        << QString::number(times[times.size() / 2], 'f', 2) << " ms, max "
                        << QString::number(times.back(), 'f', 2) << " ms (limit 100 ms, " << kRepeats << " runs)\n";
    delete thread;
    return 0;
}

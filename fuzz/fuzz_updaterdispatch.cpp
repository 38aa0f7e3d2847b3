// The firmware updater's receive path: packets as the device thread stores them in the receive
// ring (framing checked, the checksum set so that mutations reach the messages), drained and
// dispatched by the window.

#include "DeviceManagerThread.h"
#include "DeviceSession.h"
#include "FuzzSupport.h"
#include "MainWindow.h"
#include "PCUpdaterApplication.h"
#include "Packet.h"
#include "SimDevice.h"

#include <sanitizer/lsan_interface.h>

#include <algorithm>
#include <cstring>

namespace {

struct Updater
{
    Updater() : app(argc, argv) { g_pApp = &app; }

    int argc = 1;
    char name[16] = "fuzz_updater";
    char *argv[2] = {name, nullptr};
    PCUpdaterApplication app;
    MainWindow window{FirmwareFiles{}};
};

// Built once, with no device plugged in; the device thread ends before the statics go. What
// Qt keeps or leaks while setting up its platform and fonts is not the dispatch's doing, so
// these allocations are left out of the leak checks.
MainWindow &window()
{
    static Updater *updater = [] {
        __lsan::ScopedDisabler qtSetUp;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        SimDevice::instance().unplug();
        auto *built = new Updater;
        std::atexit([] { g_pDeviceThread->stop(5000); });
        return built;
    }();
    return updater->window;
}

} // namespace

QVector<QByteArray> fuzzSeeds()
{
    const QVector<QByteArray> packets = deviceSessionPackets();
    QVector<QByteArray> seeds = packets;
    seeds.append(QByteArray());
    for (const QByteArray &packet : packets)
        seeds.last() += packet;
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    MainWindow &w = window();
    RingBuffer &ring = g_pDeviceThread->recvBuffer();
    for (size_t at = 0; at < size; at += PACKET_SIZE) {
        quint8 packet[PACKET_SIZE] = {};
        std::memcpy(packet, data + at, std::min(size - at, size_t(PACKET_SIZE)));
        packet[2] = 0;
        packet[2] = xorChecksum(packet, std::min(PACKET_HEADER_SIZE + packet[3], int(PACKET_SIZE)));
        int walked = 0;
        if (checkPacket(packet, &walked) == PacketFault::None)
            ring.put(packet, PACKET_HEADER_SIZE + packet[3], false);
    }
    w.onRecvAppCommand();
    fuzzCheck(ring.count() == 0);
    return 0;
}

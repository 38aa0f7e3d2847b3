// The firmware updater's receive path: packets as the device thread stores them in the receive
// ring, drained and dispatched by the window.

#include "DeviceManagerThread.h"
#include "DeviceSession.h"
#include "FuzzSupport.h"
#include "FuzzedProgram.h"
#include "MainWindow.h"
#include "PCUpdaterApplication.h"
#include "ReceivedPackets.h"

namespace {

struct Updater : FuzzCommandLine
{
    Updater() { g_pApp = &app; }

    PCUpdaterApplication app{argc, argv};
    MainWindow window{FirmwareFiles{}};
};

} // namespace

QVector<QByteArray> fuzzSeeds()
{
    return receivedPacketSeeds(deviceSessionPackets());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    MainWindow &w = fuzzedProgram<Updater>().window;
    RingBuffer &ring = g_pDeviceThread->recvBuffer();
    storeReceivedPackets(ring, data, size);
    w.onRecvAppCommand();
    fuzzCheck(ring.count() == 0);
    return 0;
}

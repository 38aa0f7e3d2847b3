// The control program's receive path: packets as the device thread stores them in the receive
// ring, drained by the main window's dispatcher, the device's reports stored in the model by the
// update slots and shown on the pages. Whatever the device reports, the ring ends empty and the
// model stays in the range its block loaders accept.

#include "AppMessage.h"
#include "DeviceManagerThread.h"
#include "DeviceSession.h"
#include "FuzzSupport.h"
#include "FuzzedProgram.h"
#include "MainWidget.h"
#include "ParamTable.h"
#include "Protocol.h"
#include "ReceivedPackets.h"
#include "RecordChecks.h"
#include "SimFraming.h"
#include "SimMessage.h"
#include "TL450Application.h"
#include "TL450Globals.h"

#include <QCoreApplication>

#include <cstring>

namespace {

struct ControlProgram : FuzzCommandLine
{
    ControlProgram()
    {
        g_pMainWidget = &window;
        app.refreshEQ();
    }

    TL450Application app{argc, argv};
    MainWidget window;
};

// A value the row's slot takes: EQ values by their kind, else by the row's format.
QByteArray reportedValue(const ParamTableEntry &row)
{
    switch (row.kind) {
    case PARAM_KIND_FREQ:
        return SimMessage::floatBytes(1000.0f);
    case PARAM_KIND_Q:
        return SimMessage::floatBytes(0.707f);
    case PARAM_KIND_GAIN:
        return SimMessage::floatBytes(-3.5f);
    case PARAM_KIND_TYPE:
        return SimMessage::u32Bytes(2);
    case PARAM_KIND_ENABLE:
    case PARAM_KIND_DELETE_ALL:
        return SimMessage::u32Bytes(1);
    default:
        return std::strstr(row.format, "%f") ? SimMessage::floatBytes(2.5f) : SimMessage::u32Bytes(1);
    }
}

// One report of every parameter the device may report by itself, as the device packs them.
QVector<QByteArray> reportPackets()
{
    QVector<QByteArray> reports;
    for (const ParamTableEntry &row : g_paramTable) {
        if (row.handler || row.kind != PARAM_KIND_NONE)
            reports << SimMessage::build(0, CMD_SET_PARAM, SimMessage::u32Bytes(row.id) + reportedValue(row));
    }
    return SimFraming::pack(reports);
}

} // namespace

QVector<QByteArray> fuzzSeeds()
{
    return receivedPacketSeeds(deviceSessionPackets()) + reportPackets();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ControlProgram &program = fuzzedProgram<ControlProgram>();
    RingBuffer &ring = g_pDeviceThread->recvBuffer();
    storeReceivedPackets(ring, data, size);
    emit g_pDeviceThread->recvAppCommand();
    fuzzCheck(ring.count() == 0);
    fuzzCheck(isDeviceDataInRange(program.app.deviceData));
    QCoreApplication::processEvents();
    return 0;
}

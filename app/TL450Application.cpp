#include "TL450Application.h"

#include "LinkOptions.h"

TL450Application *g_pApp = nullptr;

TL450Application::TL450Application(int &argc, char **argv)
    : EQApplication(argc, argv)
    , checkSendPacketCheckSum(g_linkOptions.checkSendPacketCheckSum)
    , checkSendPacketLength(g_linkOptions.checkSendPacketLength)
    , logSentPacket(g_linkOptions.logSentPacket)
    , logRecvedPacket(g_linkOptions.logRecvedPacket)
    , logSentMsg(g_linkOptions.logSentMsg)
    , logRecvedMsg(g_linkOptions.logRecvedMsg)
    , logRecvedDebugMsg(g_linkOptions.logRecvedDebugMsg)
    , shakeHandEnable(g_linkOptions.shakeHandEnable)
    , saveToLockPreset(g_linkOptions.saveToLockPreset)
{
    deviceData.connected.bindTo(g_linkGate);
    deviceData.connected = false;
    for (std::atomic<bool> *flag : {&checkSendPacketCheckSum, &checkSendPacketLength,
                                    &logSentPacket, &logRecvedPacket, &logSentMsg,
                                    &logRecvedMsg, &logRecvedDebugMsg, &saveToLockPreset})
        *flag = false;
    shakeHandEnable = true;
    initDefaultPresets(deviceData);
    bindDeviceData(&deviceData);
    g_pApp = this;
}

TL450Application::~TL450Application()
{
    deviceData.connected = false;
    if (g_pApp == this)
        g_pApp = nullptr;
}

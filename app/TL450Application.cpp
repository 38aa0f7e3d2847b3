#include "TL450Application.h"

#include "EQSet.h"
#include "EQWidget.h"
#include "LinkOptions.h"

TL450Application *g_pApp = nullptr;

TL450Application::TL450Application(int &argc, char **argv)
    : QApplication(argc, argv)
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

void TL450Application::onEQCurveSelected(int index)
{
    EQSet *set = presetEQWidget ? presetEQWidget->eqSet() : nullptr;
    if (!set || index == set->currentGroup().selectedCurve)
        return;
    set->setSelectedCurve(index);
    if (index < set->peqCount())
        set->setCurrentPeq(index);
    presetEQWidget->refreshEQControls();
}

void TL450Application::setCurrentEQWidget(EQFilterWidget *page)
{
    g_pApp->currentEQWidget = page;
    EQWidget *curve = g_pApp->presetEQWidget;
    if (!curve)
        return;
    curve->refreshEQControls();
    const EQSet *set = curve->eqSet();
    curve->showLinkButtons(set && set->groupCount == 2);
}

void TL450Application::refreshEQ()
{
    if (presetEQWidget)
        presetEQWidget->refreshEQControls();
}

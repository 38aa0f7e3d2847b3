/*
 * Makes the application object that owns the device model, reaches the device link's option flags
 * through references, and loads Qt's own Chinese catalogue on first request. The constructor
 * resets the link flags, then fills and binds the model, and last publishes itself through g_pApp,
 * which the destructor clears.
 */
#include "TL450Application.h"

#include "DesktopScaling.h"
#include "LinkOptions.h"
#include "Log.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace {

const char kQtChineseCatalogue[] = "qtbase_zh_CN";

} // namespace

TL450Application *g_pApp = nullptr;

// DesktopScaling::beforeApplication runs inside the base's argument list, so it takes effect
// before the QApplication base exists.
TL450Application::TL450Application(int &argc, char **argv)
    : EQApplication(DesktopScaling::beforeApplication(argc), argv)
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
    // Every link flag starts off, except shakeHandEnable, whatever g_linkOptions held before.
    for (std::atomic<bool> *flag : {&checkSendPacketCheckSum, &checkSendPacketLength,
                                    &logSentPacket, &logRecvedPacket, &logSentMsg,
                                    &logRecvedMsg, &logRecvedDebugMsg, &saveToLockPreset})
        *flag = false;
    shakeHandEnable = true;
    // The defaults are filled in before the model is bound as the program's model.
    initDefaultPresets(deviceData);
    bindDeviceData(&deviceData);
    DesktopScaling::fitScreens(mainWindowSize);
    g_pApp = this;
}

TL450Application::~TL450Application()
{
    deviceData.connected = false;
    // Cleared only while it still points here, so the pointer of a later application object
    // survives.
    if (g_pApp == this)
        g_pApp = nullptr;
}

void TL450Application::useQtChinese(bool chinese)
{
    if (!m_pQtChinese) {
        m_pQtChinese = new QTranslator(this);
        const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
        if (!m_pQtChinese->load(QString::fromLatin1(kQtChineseCatalogue), folder))
            logWarning() << "No " << kQtChineseCatalogue << ".qm in " << folder << ": Qt's own texts stay English";
    }
    // A catalogue that failed to load is empty, so nothing is installed, and the warning appears
    // only on the first call.
    if (m_pQtChinese->isEmpty())
        return;
    // Installed anew each time, so the program's catalogue installed after it is searched first.
    removeTranslator(m_pQtChinese);
    if (chinese)
        installTranslator(m_pQtChinese);
}

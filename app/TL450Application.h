#pragma once

#include "DeviceData.h"
#include "EQApplication.h"

#include <QSize>

#include <atomic>

class QTranslator;
class TL450TabWidget;

// The control program's application object: the one device model, the login role and the
// option flags beside the two EQ views of the main window (the page shown and the shared curve).
class TL450Application : public EQApplication
{
    Q_OBJECT

public:
    // The main window's fixed size.
    static constexpr QSize mainWindowSize{1024, 768};

    // Builds the model with its defaults and lists, binds it as the program's model and makes
    // its connected flag the device link's gate; sets g_pApp. The whole program scales by the
    // desktop's factor (DesktopScaling), set before the QApplication base is built, and each
    // screen's factor is fitted to the main window.
    TL450Application(int &argc, char **argv);
    ~TL450Application() override;

    // Qt's own Simplified Chinese texts (its standard dialogs and their buttons): installed
    // below the program's catalogues while the interface is Chinese, removed for English.
    // Without the catalogue (qttranslations5-l10n) one log line says so and Qt stays English.
    void useQtChinese(bool chinese);

    TL450TabWidget *tabWidget = nullptr;
    DeviceData deviceData;
    qint32 loginRole = 0; // 0 DJ, 2 installer

    // The nine option flags of the "common" ini group; they are the device link's own.
    std::atomic<bool> &checkSendPacketCheckSum;
    std::atomic<bool> &checkSendPacketLength;
    std::atomic<bool> &logSentPacket;
    std::atomic<bool> &logRecvedPacket;
    std::atomic<bool> &logSentMsg;
    std::atomic<bool> &logRecvedMsg;
    std::atomic<bool> &logRecvedDebugMsg;
    std::atomic<bool> &shakeHandEnable;
    std::atomic<bool> &saveToLockPreset;

private:
    // Loaded on first use; empty when the catalogue could not be read.
    QTranslator *m_pQtChinese = nullptr;
};

extern TL450Application *g_pApp;

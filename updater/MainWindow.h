#pragma once

#include "FirmwareImage.h"

#include <QMainWindow>

struct APP_MESSAGE;
struct FirmwareKind;
class DeviceManagerThread;
class FitLabel;
class QDockWidget;
class QLabel;
class QMenu;
class QMenuBar;
class QMovie;
class QProgressBar;
class QShortcut;
class ScreenPictureLabel;

// Where a run takes its images from while the expert menu is hidden.
struct FirmwareFiles
{
    QString mcu;
    QString dsp;

    // The images embedded in the program.
    static FirmwareFiles embedded();
};

// The updater's only window: the connection status, a warning line and the transfer's
// progress, a hidden menu for choosing what to upgrade (toggled by Ctrl+C, Ctrl+F), and the
// firmware upgrade itself, which starts whenever the device appears.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    enum UpgradeState {
        STATE_DISCONNECTED = 0,
        STATE_CONNECTED = 1,
        STATE_UPGRADING = 2,
    };

    explicit MainWindow(const FirmwareFiles &files = FirmwareFiles::embedded());
    ~MainWindow() override;

    UpgradeState upgradeState() const { return m_upgradeState; }

signals:
    void onRecvParamMsg(APP_MESSAGE *pAppMsg);
    void onRecvLongParamMsg(APP_MESSAGE *pAppMsg);
    void quitApp();

public slots:
    void onUpdateMCU();
    void onUpdateDSP();
    void onUpdateMCUDSP();
    void onDeviceRemoved();
    void onDeviceDetected();
    void onDeviceConnected();
    void onRecvAppCommand();
    void onSetPercent(int percent);
    void onMenuShortcutActivated();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenu();
    void setState(UpgradeState state);
    void updateStatus();
    bool isMenuShown() const;

    void startUpgrade(int mode);
    void upgradeFirmware(int mode);
    bool connectDevice();
    quint32 queryMcuVersion();
    quint32 queryVersion(quint32 id, quint32 &version);
    void waitProcessingEvents(int ms);
    bool loadImage(const FirmwareKind &kind, const QString &embeddedPath, FirmwareImage &image, bool menuShown);
    void transferImages(int mode);
    void dispatchAppMessage(const APP_MESSAGE *pAppMsg);

    QShortcut *m_pShortcut = nullptr;
    QMenuBar *m_pUpdateMenuBar = nullptr;
    QMenu *m_pUpdateMenu = nullptr;
    QAction *m_pUpdateMCUAction = nullptr;
    QAction *m_pUpdateDSPAction = nullptr;
    QAction *m_pUpdateMCUDSPAction = nullptr;
    quint32 m_mcuVersion = 0;
    quint32 m_dspVersion = 0;
    QLabel *m_pStatusLabel = nullptr;
    ScreenPictureLabel *m_pStatusIconLabel = nullptr;
    FitLabel *m_pWarningLabel = nullptr;
    UpgradeState m_upgradeState = STATE_DISCONNECTED;
    QProgressBar *m_pProgressBar = nullptr;
    QDockWidget *m_pLogoDock = nullptr;
    ScreenPictureLabel *m_pLogoLabel = nullptr;
    int m_logoWidth = 0;
    int m_logoHeight = 0;
    QMovie *m_pBusyMovie = nullptr;  // its frames shown on the status icon label while upgrading

    const FirmwareFiles m_files;
    FirmwareImage m_mcuImage;
    FirmwareImage m_dspImage;
    bool m_upgradeBusy = false;
};

// Set at the start of the window's constructor.
extern MainWindow *g_pMainWindow;
extern DeviceManagerThread *g_pDeviceThread;

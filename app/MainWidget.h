#pragma once

#include "ReportPageHost.h"
#include "TL450Globals.h"
#include "TypeTransfer.h"

#include <QWidget>

#include <memory>
#include <vector>

struct APP_MESSAGE;
class AppMessageDispatcher;
struct ParamTask;
class BackgroundFrame;
class CenterWidget;
class EchoWidget;
class EQFilterWidget;
class LRWidget;
class MarkButton;
class MarkLabel;
class MicEQEditDialog;
class MicWidget;
class MusicWidget;
class ParamUpdateSlots;
class PresetEQWidget;
class QAction;
class QButtonGroup;
class QDialog;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QShortcut;
class QTimer;
class QTranslator;
class ReverbWidget;
class SpeakerEQEditDialog;
class SubWidget;
class SurWidget;
class TL450TabWidget;
class TypeEQEditDialog;

// The control program's one window: the pages as tabs under the shared EQ curve, the top bar
// with the menus, the language buttons, the logo, the preset name with Recall and Store and
// the connection button. It starts the device thread and is where every command begins.
// Fixed at 1024 x 768; every child sits at a fixed place. It owns the receive path and is the
// host of the update slots and of the type transfers.
class MainWidget : public QWidget, public ReportPageHost, public TransferHost
{
    Q_OBJECT

public:
    explicit MainWidget(QWidget *parent = nullptr);
    ~MainWidget() override;

    // Sets every text of the window again in the installed language, then has the pages, the
    // curve and the type editors do the same. The title and the two hidden actions keep the
    // texts they were built with.
    void retranslateUi();

    // Ends the connection on the GUI side: the connection button shows "Offline", the model's
    // connected flag and the login password are cleared, a running login ends with the role
    // from before it put back, and the device thread is asked to close the device.
    void disconnectDevice() override;

    // A login waits for the link, or a check, a read or another transfer runs (see TransferGuard);
    // the connect button and the device commands then do nothing, and a close waits for its end.
    bool isTransferRunning() const
    {
        return m_transfers > 0 || m_login == Login::OpeningLink || TypeTransfer::running();
    }

    // The pages by TabType, for the update slots.
    int currentTab() const override;
    void selectTab(int tab) override;
    void refreshPage(int tab, Refresh refresh) override;
    EQSet *pageEQSet(int tab) override;
    void setMeterCount(int tab, int meter, int count) override;

    // Connects the reply signals to a running dialog directly, and takes them back; a transfer
    // runs in between.
    void attach(ParamDialog *dialog) override;
    void detach(ParamDialog *dialog) override;

signals:
    // Replies to parameter tasks, for the running ParamDialog; the message lives for the call.
    void onRecvParamMsg(APP_MESSAGE *pAppMsg);
    void onRecvLongParamMsg(APP_MESSAGE *pAppMsg);
    // The program is closing; every ParamDialog cancels.
    void quitApp();

public slots:
    void onClickEnglishButton();
    void onClickChineseButton();
    // Enables and shows the menus' actions by connection and login role.
    void refreshAction();
    // Ctrl+K, Ctrl+M: shows or hides the two maintenance actions.
    void onMenuShortcutActivated();
    // Reads the option flags from tl450.ini, then shows the About box.
    void about();
    void onShowSystemDiagram();
    // The Tool menu's type editors, built on first use.
    void onEditMic();
    void onEditSpeaker();

    // Logs in and asks the device thread to open the device, or asks whether to end the
    // connection; onDeviceDetected does the same.
    void onClickConnectButton();
    void onDeviceDetected();
    void onDeviceRemoved();
    // The link is open: checks the preset version and an installer's password, then reads the
    // device's state into the model.
    void onDeviceConnected();
    // Preset commands: recall a stored preset into the current one, store the current preset.
    void onClickRecallButton();
    void onClickStoreButton();
    // Device commands: each runs its dialog or question and, while online, sends the result.
    void onDeviceSetting();
    void onStoreConfiguration();
    void onERConfigure();
    void onSetInstallerPwd();
    void onSaveAFS();
    void onClearAFS();
    // Maintenance: the type lock masks of tl450.ini, and the DSP's log written to the log.
    void onMicSpeakerSetting();
    void onGetDSPLog();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class TransferGuard;
    struct ActionRow;
    struct PageRow;
    struct RefreshRow;
    struct MeterRow;
    static const RefreshRow s_refreshes[];
    static const MeterRow s_meters[];
    template <auto operation, auto... pages>
    static bool runOn(MainWidget &window, int tab);
    template <auto operation>
    static bool runOnVolumePages(MainWidget &window, int tab);
    template <auto operation>
    static bool runOnEveryPage(MainWidget &window, int tab);
    template <auto page, auto first, auto second>
    static bool writeMeter(MainWidget &window, int tab, int meter, int count);
    static const ActionRow s_actions[];
    static const PageRow s_pages[];
    template <class Page, Page *MainWidget::*member>
    static EQFilterWidget *createPage(MainWidget *window, QWidget *parent);
    template <class Page>
    static void retranslatePage(EQFilterWidget *page);

    void createActions();
    void createMenus();
    // Replaces the language's translator by a new one loaded from the catalogue, installed on
    // top of the other language's, then sets the texts again.
    void switchLanguage(QTranslator *&slot, const char *catalogue);
    void loadOptionFlags();
    // The separator lines of the menu bar, one after each title.
    void placeMenuLines();

    // The receive path, the update slots, the transfer host and the device thread's signals.
    void hookUpDevice();
    EQFilterWidget *pageOf(int tab) const;
    // The checks; false when one failed and the failure has been dealt with.
    bool checkDevice();
    // The reads: loaded into the model, which ends the login, or the failure dealt with.
    void readDevice();
    // The login has failed: the role is the one from before it.
    void endLogin();
    // From an accepted login until its reading has passed or it has failed.
    bool isLoginRunning() const { return m_login != Login::None; }
    // The last transfer has ended: a close asked for meanwhile runs now, then a plug-in seen
    // meanwhile is handled as any other.
    void onTransferEnded();
    struct AFSCommand;
    void runAFSCommand(const AFSCommand &command);
    // Runs the tasks in the shown progress box, attached to the window's replies; true when all
    // passed.
    bool runTasks(const QVector<ParamTask> &tasks);
    // Gives the device three seconds in the shown progress box; true when it stayed connected.
    bool waitForDevice(const QString &text);
    // Makes slot index (0 to 14) the current preset entry, named name, with the current preset's
    // data, and shows its name; while online, also has the device store its current preset
    // there under that name, in the "Saving Current Preset" wait.
    void storeCurrentPreset(int index, const QString &name);
    // A "Warning" box with the text and OK.
    void showWarningBox(const QString &text);
    // Refreshes the page shown as a change of tab does.
    void refreshShownPage();
    // Writes the decoded log of count words to the log.
    void printDspLog(const quint8 *words, int count);

    BackgroundFrame *m_pBackgroundFrame = nullptr;
    QFrame *m_pTopFrame = nullptr;
    QFrame *m_pLine1 = nullptr;
    QFrame *m_pLine2 = nullptr;
    QFrame *m_pLine3 = nullptr;
    QFrame *m_pLine4 = nullptr;
    PresetEQWidget *m_pPresetEQWidget = nullptr;
    QPushButton *m_pEnglishButton = nullptr;
    QPushButton *m_pChineseButton = nullptr;
    QButtonGroup *m_pLanguageGroup = nullptr;
    QMenu *m_pFileMenu = nullptr;
    QMenu *m_pDeviceMenu = nullptr;
    QMenu *m_pToolMenu = nullptr;
    QMenu *m_pOpenMenu = nullptr;
    QMenu *m_pSaveMenu = nullptr;
    QMenu *m_pAFEMenu = nullptr;
    QAction *m_pOpenDeviceFileAction = nullptr;
    QAction *m_pOpenPresetFileAction = nullptr;
    QAction *m_pSaveDeviceFileAction = nullptr;
    QAction *m_pSavePresetFileAction = nullptr;
    QAction *m_pExitAction = nullptr;
    QAction *m_pDeviceSettingAction = nullptr;
    QAction *m_pExportSettingAction = nullptr;
    QAction *m_pSystemDiagramAction = nullptr;
    QAction *m_pStoreConfigurationAction = nullptr;
    QAction *m_pERConfigureAction = nullptr;
    QAction *m_pSetInstallerPwdAction = nullptr;
    QAction *m_pRestoreFactoryAction = nullptr;
    QAction *m_pSaveAFSAction = nullptr;
    QAction *m_pClearAFSAction = nullptr;
    QAction *m_pMicSpeakerSettingAction = nullptr;
    QAction *m_pEditMicAction = nullptr;
    QAction *m_pEditSpeakerAction = nullptr;
    QAction *m_pGetDSPLogAction = nullptr;
    QAction *m_pAboutAction = nullptr;
    QLabel *m_pPresetLabel = nullptr;
    QLabel *m_pPresetNameLabel = nullptr;
    MarkLabel *m_pMarkLabel = nullptr;
    QPushButton *m_pRecallButton = nullptr;
    QPushButton *m_pStoreButton = nullptr;
    MarkButton *m_pConnectButton = nullptr;
    TL450TabWidget *m_pTabWidget = nullptr;
    MusicWidget *m_pMusicWidget = nullptr;
    MicWidget *m_pMicWidget = nullptr;
    EchoWidget *m_pEchoWidget = nullptr;
    ReverbWidget *m_pReverbWidget = nullptr;
    LRWidget *m_pLRWidget = nullptr;
    CenterWidget *m_pCenterWidget = nullptr;
    SubWidget *m_pSubWidget = nullptr;
    SurWidget *m_pSurWidget = nullptr;
    // The pages in tab order.
    QList<EQFilterWidget *> m_pages;
    QMenuBar *m_pMenuBar = nullptr;
    QShortcut *m_pMenuShortcut = nullptr;
    // The type editors, created by their commands on first use.
    MicEQEditDialog *m_pMicEQEditDialog = nullptr;
    SpeakerEQEditDialog *m_pSpeakerEQEditDialog = nullptr;
    QTimer *m_pTimer = nullptr;
    QTranslator *m_pEnglishTranslator = nullptr;
    QTranslator *m_pChineseTranslator = nullptr;
    std::unique_ptr<ParamUpdateSlots> m_pUpdateSlots;
    AppMessageDispatcher *m_pDispatcher = nullptr;
    int m_transfers = 0;
    // Where a login stands: from its acceptance until the link reports it open or gone no
    // command may run; then its check and reading run. The connection ending ends it. While one
    // runs the model is not online, so nothing but the login talks to the device.
    enum class Login { None, OpeningLink, Reading };
    Login m_login = Login::None;
    // Moves the login on; the model is online again once it is None.
    void setLogin(Login login);
    // The role before the login running.
    qint32 m_roleBeforeLogin = 0;
    bool m_quitting = false;
    // The device appeared while a transfer ran (an unplug ends it, a replug may come first).
    bool m_detectedDuringTransfer = false;
    // The window was closed while a transfer ran; the close runs once it has ended.
    bool m_closeHeld = false;
    bool m_heldEventsPosted = false;

    // File commands (MainWidgetFiles.cpp), exit and the offline meters (MainWidgetExit.cpp).
public:
    // Reads a device file into the model, refreshes, and when online writes the whole
    // device; false when the file was refused (model unchanged) or a transfer failed.
    bool loadDeviceFile(const QString &fileName);
    void updatePresetNameLabel();

public slots:
    void onOpenDeviceFile();
    void onSaveDeviceFile();
    void onOpenPresetFile();
    void onSavePresetFile();
    void onRestoreFactorySetting();
    void onExportSetting();
    // Offline, steps the music meters once.
    void onTimerOut();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void connectFileActions();
    // The shown page, the preset name and the type boxes after the model was replaced.
    void refreshAfterLoad();
    // The type editors open now, the microphones' first.
    std::vector<TypeEQEditDialog *> openTypeEditors() const;
    // An open type editor shows what a new reading loaded, or closes when the type in use
    // may not be edited.
    void showReadingInTypeEditors();
    // Writes the exit save's choices; false when a file could not be written.
    bool saveAtExit();
    void shutDown();

    int m_meterStep = 0;
};

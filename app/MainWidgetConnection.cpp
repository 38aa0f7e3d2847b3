// The main window's side of a connection: the receive path and the page host, the login, the
// presence signals and the initial reading.

#include "MainWidget.h"

#include "AppMessage.h"
#include "AppMessageDispatcher.h"
#include "BoxButtons.h"
#include "CenterWidget.h"
#include "DeviceManagerThread.h"
#include "DevicePassword.h"
#include "EchoWidget.h"
#include "EffectPage.h"
#include "EQFilterWidget.h"
#include "LinkOptions.h"
#include "LRWidget.h"
#include "Log.h"
#include "LongParamIds.h"
#include "MarkButton.h"
#include "MicWidget.h"
#include "MusicWidget.h"
#include "OutputPage.h"
#include "ParamDialog.h"
#include "ParamIds.h"
#include "ParamUpdateSlots.h"
#include "ReverbWidget.h"
#include "SubWidget.h"
#include "SurWidget.h"
#include "TL450Application.h"
#include "TL450TabWidget.h"
#include "TransferGuard.h"
#include "UserLoginDialog.h"
#include "YesNoQuestion.h"

#include <QLabel>
#include <QMessageBox>
#include <QtEndian>

#include <array>
#include <vector>

namespace {

// The preset version this program speaks, as the four value bytes.
const std::array<quint8, 4> kPresetVersion = {0x11, 0x01, 0x01, 0x02};
constexpr int kTimeoutSeconds = 5;
// Bytes of the volume record read after the loader: the source playing and the current preset.
constexpr int kVolumeSourceByte = 16;
constexpr int kVolumePresetByte = 17;
// The initial input source in the device-setting block.
constexpr int kSettingSourceByte = 0x14;

// Writes zeros through a volatile pointer, so the stores that clear the password bytes count as
// observable and are not dropped as dead writes before the buffer goes away.
void wipe(char *bytes, size_t size)
{
    volatile char *p = bytes;
    while (size--)
        *p++ = 0;
}

// Overwrites the characters with zeros before emptying the string; used on g_loginPassword once a
// login has handed it on, checked it or ended.
void wipe(QString &text)
{
    text.fill(QChar(0));
    text.clear();
}

// Packs one ParamTask. The text is taken as Latin-1 from the literal, the id is narrowed to int,
// and every task built here gets kTimeoutSeconds as its timeout.
ParamTask task(const char *text, int type, quint32 id, void *data, int size)
{
    ParamTask t;
    t.text = QString::fromLatin1(text);
    t.type = type;
    t.id = int(id);
    t.data = data;
    t.size = size;
    t.timeout = kTimeoutSeconds;
    return t;
}

// A box without parent that closes by itself when the device is plugged in.
void tellUntilDetected(const QString &title, const QString &text)
{
    // Has no parent and runs its own event loop through exec(). deviceDetected rejects it, so a
    // plug-in closes it as Cancel would, and the connection goes away with the box on return.
    QMessageBox box;
    box.setWindowTitle(title);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    BoxButtons::translate(box);
    QObject::connect(g_pDeviceThread, &DeviceManagerThread::deviceDetected, &box, &QMessageBox::reject,
                     Qt::UniqueConnection);
    box.exec();
}

} // namespace

// A page operation of a report, run on the page of the tab among those that have it; the pages
// are the window's typed members, so a row naming a page without the operation does not build.
struct MainWidget::RefreshRow
{
    // Several rows may carry the same Refresh, each for a different set of pages; refreshPage runs
    // every one of them.
    Refresh refresh;
    bool (*run)(MainWidget &window, int tab);  // false: no page of the row shows the tab
};

// Folds over the page members with ||, so it stops at the first page whose tab matches. The comma
// makes the void call yield true. Example: runOn<op, music, mic>(w, mic's tab) tests music
// (false), then runs op on mic and returns true.
template <auto operation, auto... pages>
bool MainWidget::runOn(MainWidget &window, int tab)
{
    return (... || ((window.*pages)->getTabType() == tab && (((window.*pages)->*operation)(), true)));
}

// The pages with the general volume frame.
template <auto operation>
bool MainWidget::runOnVolumePages(MainWidget &window, int tab)
{
    // The operation is a GACWidget member called through each of these four typed page pointers.
    return runOn<operation, &MainWidget::m_pMusicWidget, &MainWidget::m_pMicWidget, &MainWidget::m_pEchoWidget,
                 &MainWidget::m_pReverbWidget>(window, tab);
}

// An operation all pages have.
template <auto operation>
bool MainWidget::runOnEveryPage(MainWidget &window, int tab)
{
    // Looks the page up through m_pages instead of a member list, so any page in tab order
    // qualifies.
    EQFilterWidget *page = window.pageOf(tab);
    return page && ((page->*operation)(), true);
}

// Refresh::Controls has two rows. For the LR tab, the echo/reverb row returns false and the
// output-page row runs LRWidget's updateControls. LevelMeter is split in the same way between
// music and mic.
const MainWidget::RefreshRow MainWidget::s_refreshes[] = {
    {Refresh::MusicVolume, &runOnVolumePages<&GACWidget::updateMusicVolume>},
    {Refresh::MusicMute, &runOnVolumePages<&GACWidget::updateMusicMute>},
    {Refresh::MicVolume, &runOnVolumePages<&GACWidget::updateMicVolume>},
    {Refresh::MicMute, &runOnVolumePages<&GACWidget::updateMicMute>},
    {Refresh::EffectVolume, &runOnVolumePages<&GACWidget::updateEffectVolume>},
    {Refresh::EffectMute, &runOnVolumePages<&GACWidget::updateEffectMute>},
    {Refresh::SourceControls, &runOn<&MusicWidget::updateSourceControls, &MainWidget::m_pMusicWidget>},
    {Refresh::AFSControls, &runOn<&MicWidget::updateAFSControls, &MainWidget::m_pMicWidget>},
    {Refresh::Controls,
     &runOn<&EffectPage::updateControls, &MainWidget::m_pEchoWidget, &MainWidget::m_pReverbWidget>},
    {Refresh::Controls, &runOn<&OutputPage::updateControls, &MainWidget::m_pLRWidget, &MainWidget::m_pCenterWidget,
                               &MainWidget::m_pSubWidget, &MainWidget::m_pSurWidget>},
    {Refresh::SDModeControls, &runOn<&SubWidget::updateSDModeControls, &MainWidget::m_pSubWidget>},
    {Refresh::EQControls, &runOnEveryPage<&EQFilterWidget::refreshEQControls>},
    {Refresh::LevelMeter, &runOn<&MusicWidget::updateLevelMeter, &MainWidget::m_pMusicWidget>},
    {Refresh::LevelMeter, &runOn<&MicWidget::updateLevelMeter, &MainWidget::m_pMicWidget>},
};

// The two meter counts of a meter page.
struct MainWidget::MeterRow
{
    bool (*write)(MainWidget &window, int tab, int meter, int count);
};

// Example: writeMeter<mic, m_micALevelCount, m_micBLevelCount>(w, mic's tab, 1, 7) sets
// m_micBLevelCount to 7. Meter 0 picks the first member, and any other meter number picks the
// second.
template <auto page, auto first, auto second>
bool MainWidget::writeMeter(MainWidget &window, int tab, int meter, int count)
{
    if ((window.*page)->getTabType() != tab)
        return false;
    (window.*page)->*(meter == 0 ? first : second) = count;
    return true;
}

const MainWidget::MeterRow MainWidget::s_meters[] = {
    {&writeMeter<&MainWidget::m_pMusicWidget, &MusicWidget::m_leftLevel, &MusicWidget::m_rightLevel>},
    {&writeMeter<&MainWidget::m_pMicWidget, &MicWidget::m_micALevelCount, &MicWidget::m_micBLevelCount>},
};

// The update slots must exist before the dispatcher, which is built on a reference to them;
// g_pParamUpdateTarget points at the same object. The device thread's connections are unique, so a
// repeated hook-up adds no second delivery from it.
void MainWidget::hookUpDevice()
{
    m_pUpdateSlots = std::make_unique<ParamUpdateSlots>(*this);
    g_pParamUpdateTarget = m_pUpdateSlots.get();
    m_pDispatcher = new AppMessageDispatcher(g_pDeviceThread, *m_pUpdateSlots, this);
    connect(m_pDispatcher, &AppMessageDispatcher::onRecvParamMsg, this, &MainWidget::onRecvParamMsg);
    connect(m_pDispatcher, &AppMessageDispatcher::onRecvLongParamMsg, this, &MainWidget::onRecvLongParamMsg);
    connect(g_pDeviceThread, &DeviceManagerThread::recvAppCommand, m_pDispatcher,
            &AppMessageDispatcher::onRecvAppCommand, Qt::UniqueConnection);
    connect(g_pDeviceThread, &DeviceManagerThread::deviceDetected, this, &MainWidget::onDeviceDetected,
            Qt::UniqueConnection);
    connect(g_pDeviceThread, &DeviceManagerThread::deviceRemoved, this, &MainWidget::onDeviceRemoved,
            Qt::UniqueConnection);
    connect(g_pDeviceThread, &DeviceManagerThread::deviceConnected, this, &MainWidget::onDeviceConnected,
            Qt::UniqueConnection);
    connect(m_pConnectButton, &QPushButton::clicked, this, &MainWidget::onClickConnectButton);
    connect(this, &MainWidget::quitApp, this, [this] { m_quitting = true; });
    TypeTransfer::setHost(this);
    // A type transfer's end goes through the same onTransferEnded as a dialog's, so a held close
    // or plug-in resumes after either.
    connect(TypeTransfer::notifier(), &TypeTransfer::Notifier::runningChanged, this, [this](bool running) {
        if (!running)
            onTransferEnded();
    });
}

// Linear search in tab order; nullptr when no page has the tab.
EQFilterWidget *MainWidget::pageOf(int tab) const
{
    for (EQFilterWidget *page : m_pages) {
        if (page->getTabType() == tab)
            return page;
    }
    return nullptr;
}

// -1 when the current tab widget is missing or is not an EQFilterWidget.
int MainWidget::currentTab() const
{
    const auto *page = qobject_cast<EQFilterWidget *>(m_pTabWidget->currentWidget());
    return page ? page->getTabType() : -1;
}

void MainWidget::selectTab(int tab)
{
    if (EQFilterWidget *page = pageOf(tab))
        m_pTabWidget->setCurrentWidget(page);
}

// An unknown tab is ignored silently, while a known tab that no row served is logged. run() is
// evaluated before || ran, so a row that already succeeded never keeps later rows from running.
void MainWidget::refreshPage(int tab, Refresh refresh)
{
    if (!pageOf(tab))
        return;
    bool ran = false;
    for (const RefreshRow &row : s_refreshes) {
        if (row.refresh == refresh)
            ran = row.run(*this, tab) || ran;
    }
    if (!ran)
        logError() << "No page operation " << int(refresh) << " for tab " << tab;
}

// Dereferences pageOf without a check: callers must pass a tab that has a page.
EQSet *MainWidget::pageEQSet(int tab)
{
    return pageOf(tab)->eqData();
}

// Same pattern as refreshPage: every meter row is tried, and only a known tab that no row wrote is
// logged.
void MainWidget::setMeterCount(int tab, int meter, int count)
{
    if (!pageOf(tab))
        return;
    bool written = false;
    for (const MeterRow &row : s_meters)
        written = row.write(*this, tab, meter, count) || written;
    if (!written)
        logError() << "No meter " << meter << " on tab " << tab;
}

// Raises m_transfers, so isTransferRunning holds until the matching detach; each attach needs its
// detach. The replies reach the dialog inside the emit, where the message still lives.
void MainWidget::attach(ParamDialog *dialog)
{
    ++m_transfers;
    connect(this, &MainWidget::onRecvParamMsg, dialog, &ParamDialog::onDispatchParamMsg, Qt::DirectConnection);
    connect(this, &MainWidget::onRecvLongParamMsg, dialog, &ParamDialog::onDispatchLongParamMsg,
            Qt::DirectConnection);
}

void MainWidget::detach(ParamDialog *dialog)
{
    disconnect(this, &MainWidget::onRecvParamMsg, dialog, &ParamDialog::onDispatchParamMsg);
    disconnect(this, &MainWidget::onRecvLongParamMsg, dialog, &ParamDialog::onDispatchLongParamMsg);
    --m_transfers;
}

// Reads the login state before endLogin resets it. A login waiting for the link counts as a
// running transfer, so its end has to release a held close or plug-in here. endLogin also puts
// back the role from before.
void MainWidget::disconnectDevice()
{
    const bool linkWasAwaited = m_login == Login::OpeningLink;
    m_pConnectButton->setText(tr("Offline"));
    g_pApp->deviceData.connected = false;
    endLogin();
    wipe(g_loginPassword);
    m_pConnectButton->setMarkFlag(false);
    g_pDeviceThread->post(EVENT_DEVICE_DISCONNECT);
    if (linkWasAwaited)
        onTransferEnded();
}

// During a transfer the plug-in is only noted; onTransferEnded replays it.
void MainWidget::onDeviceDetected()
{
    if (isTransferRunning()) {
        m_detectedDuringTransfer = true;
        return;
    }
    onClickConnectButton();
}

// Returns when a replay is already queued, nothing is held, or something still runs. The queued
// call runs after the current commands and their TransferGuards have unwound, and rechecks
// everything. A refused close (close() false) still lets a held plug-in go on to a login.
void MainWidget::onTransferEnded()
{
    if (m_heldEventsPosted || (!m_closeHeld && !m_detectedDuringTransfer) || isTransferRunning())
        return;
    m_heldEventsPosted = true;
    // After the commands that held the transfer have returned; the device may have gone again.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_heldEventsPosted = false;
            if (isTransferRunning())
                return;
            bool closed = false;
            if (m_closeHeld) {
                m_closeHeld = false;
                closed = close();
            }
            if (closed || !m_detectedDuringTransfer)
                return;
            m_detectedDuringTransfer = false;
            // The device may have been unplugged, connected or the program closed while the call
            // waited in the queue.
            if (!m_quitting && g_deviceDetected && !g_pApp->deviceData.isConnected())
                onDeviceDetected();
        },
        Qt::QueuedConnection);
}

void MainWidget::onClickConnectButton()
{
    // Also blocks re-entry while a login, check or read is under way.
    if (isTransferRunning())
        return;
    const bool wasConnected = g_pApp->deviceData.isConnected();
    if (!wasConnected && !g_deviceDetected) {
        tellUntilDetected(QString(), tr("Can not find any TL450 device connected with this PC!"));
        return;
    }
    // Held across the question and the login dialog, so presence events during them are deferred
    // to onTransferEnded.
    const TransferGuard guard(*this);
    if (wasConnected) {
        if (YesNoQuestion::ask(this, QMessageBox::Information, tr("Warning"),
                               tr("Do you want to disconnect the device?"), std::nullopt)
            != YesNoQuestion::Yes)
            return;
        // Sets the button to Offline itself; the lines after the branch set the same again.
        disconnectDevice();
    } else {
        UserLoginDialog dialog(this);
        dialog.setModal(true);
        // Unplugging the device cancels the login dialog.
        connect(g_pDeviceThread, &DeviceManagerThread::deviceRemoved, &dialog, &UserLoginDialog::onClickCancel,
                Qt::UniqueConnection);
        if (dialog.exec() != QDialog::Accepted)
            return;
        // The role is saved before the dialog's role replaces it, so a failed login can restore
        // it.
        m_roleBeforeLogin = g_pApp->loginRole;
        // OpeningLink is set before connected is raised, so isTransferRunning is already true when
        // the model reports connected.
        setLogin(Login::OpeningLink);
        g_pApp->deviceData.connected = true;
        g_pApp->loginRole = dialog.role;
        // The previous password is wiped before the new one is copied in, and the dialog's copy is
        // then cleared.
        wipe(g_loginPassword);
        g_loginPassword = dialog.password();
        dialog.clearPassword();
        // The device thread answers with deviceConnected, and the login continues in
        // onDeviceConnected.
        g_pDeviceThread->post(EVENT_DEVICE_CONNECT);
    }
    // Reached only when nothing returned early: not connected before gives Connected with the
    // mark, connected before gives Offline without it.
    m_pConnectButton->setMarkFlag(!wasConnected);
    m_pConnectButton->setText(wasConnected ? tr("Offline") : tr("Connected"));
}

void MainWidget::onDeviceRemoved()
{
    // A removal while offline, for example during a login that has already failed, shows nothing.
    if (!g_pApp->deviceData.isConnected())
        return;
    disconnectDevice();
    tellUntilDetected(tr("Warning"), tr("TL450 Device is disconnected from the PC!"));
}

// The role is restored only while a login runs; a disconnect after a passed login keeps the
// logged-in role.
void MainWidget::endLogin()
{
    if (isLoginRunning())
        g_pApp->loginRole = m_roleBeforeLogin;
    setLogin(Login::None);
}

// Mirrors the state into the model's loginRunning flag, which keeps the model from counting as
// online during a login.
void MainWidget::setLogin(Login login)
{
    m_login = login;
    g_pApp->deviceData.loginRunning = login != Login::None;
}

void MainWidget::onDeviceConnected()
{
    // The link is open, so the login is no longer waiting. The guard below keeps isTransferRunning
    // true through the check and the reading.
    if (m_login == Login::OpeningLink)
        setLogin(Login::Reading);
    // Closing the program skips the check; the password is wiped and the role put back.
    if (m_quitting) {
        wipe(g_loginPassword);
        endLogin();
        return;
    }
    // The connection was ended while the link opened; disconnectDevice has already ended the
    // login.
    if (!g_pApp->deviceData.isConnected())
        return;
    const TransferGuard guard(*this);
    // A failed check or reading ends the connection, and with it the login.
    if (checkDevice())
        readDevice();
}

bool MainWidget::checkDevice()
{
    std::array<quint8, 4> version{};
    auto password = passwordBytes<UserLoginDialog::PasswordLength>(g_loginPassword);
    // A nonzero role means installer. Only an installer's password is sent to the device; the
    // version is always checked.
    const bool installer = g_pApp->loginRole != 0;

    ParamDialog dialog(this);
    dialog.addTask(task("Verify Preset Version", PARAM_TASK_GET_PARAM, PARAM_ID_PRESET_VERSION, version.data(),
                        int(version.size())));
    if (installer)
        dialog.addTask(task("Verify Login Password", PARAM_TASK_SET_PARAM, PARAM_ID_SYSTEM_LOGIN, password.data(),
                            int(password.size())));
    attach(&dialog);
    const int result = dialog.run(false);
    // The global password is wiped right after the run, whether it passed or not; only the local
    // byte copy is still needed.
    wipe(g_loginPassword);
    // The device's answer is read back from the buffer the password was sent in, as a
    // little-endian word; nonzero is treated as a refused password. It must be read before the
    // wipe below.
    const quint32 verdict = qFromLittleEndian<quint32>(password.data());
    wipe(password.data(), password.size());

    QString title = tr("Warning");
    QString failure;
    // A shutdown cuts the check short even when the device has answered.
    if (result != 1 || m_quitting)
        failure = tr("Failed to communicate with MCU!");
    else if (version != kPresetVersion)
        failure = tr("Software Version not matched!");
    else if (installer && verdict != 0) {
        // The password failure's title and text are fixed strings and are not passed through tr.
        title = QStringLiteral("Warning");
        failure = QStringLiteral("Invalid password!");
    }
    if (failure.isEmpty()) {
        detach(&dialog);
        return true;
    }
    // The device is disconnected before detach, so m_transfers is still raised during it.
    if (g_pApp->deviceData.isConnected())
        disconnectDevice();
    detach(&dialog);
    if (!m_quitting)
        BoxButtons::tell(this, QMessageBox::Warning, title, failure);
    return false;
}

void MainWidget::readDevice()
{
    DeviceData &data = g_pApp->deviceData;
    std::vector<quint8> volume(CurrentVolume::VariableDataSize);
    std::vector<quint8> setting(DeviceData::SettingBlockSize);
    std::vector<quint8> preset(PresetData::BlockSize);
    std::vector<quint8> micA(EQSet::MicBlockSize);
    std::vector<quint8> micB(EQSet::MicBlockSize);
    std::vector<quint8> speaker(EQSet::SpeakerBlockSize);
    // Each row binds its buffer by reference, and each buffer was sized to the block it receives;
    // the tasks run in this order.
    const struct
    {
        const char *text;
        int type;
        quint32 id;
        std::vector<quint8> &buffer;
    } reads[] = {
        {"Getting TL450 Volume Setting", PARAM_TASK_GET_PARAM, PARAM_ID_VARIABLE_DATA, volume},
        {"Getting TL450 Setting", PARAM_TASK_GET_LONG_PARAM, LONG_PARAM_ID_TL450_DEVICE_SETTING, setting},
        {"Getting Current Preset", PARAM_TASK_GET_LONG_PARAM, LONG_PARAM_ID_TL450_CURRENT_DATA, preset},
        {"Getting Current MIC A Data", PARAM_TASK_GET_LONG_PARAM, LONG_PARAM_ID_MIC_A_CURRENT_DATA, micA},
        {"Getting Current MIC B Data", PARAM_TASK_GET_LONG_PARAM, LONG_PARAM_ID_MIC_B_CURRENT_DATA, micB},
        {"Getting Current Speaker Data", PARAM_TASK_GET_LONG_PARAM, LONG_PARAM_ID_SPEAKER_CURRENT_DATA, speaker},
    };

    ParamDialog dialog(this);
    for (const auto &read : reads)
        dialog.addTask(task(read.text, read.type, read.id, read.buffer.data(), int(read.buffer.size())));
    attach(&dialog);
    const int result = dialog.run(true);
    detach(&dialog);
    // A failure or a close ends the connection and with it the login, which restores the earlier
    // role. The box is skipped while closing.
    if (result != 1 || m_quitting) {
        if (!m_quitting)
            showWarningBox(QStringLiteral("Loading current preset failed, we need to disconnect the TL450"));
        if (data.isConnected())
            disconnectDevice();
        return;
    }

    data.volume.loadVariableData(volume.data(), int(volume.size()));
    // A source mismatch is only logged; the reading goes on.
    if (volume[kVolumeSourceByte] != setting[kSettingSourceByte])
        logLine() << "Curent input Source is not the same as initial input Source.";
    // Each compare call sees the model before the matching load replaces it.
    data.current.comparePresetBlock(preset.data(), int(preset.size()));
    data.current.loadPresetBlock(preset.data(), int(preset.size()));
    data.micAEQ.loadMicCurrentBlock(micA.data(), int(micA.size()));
    data.micBEQ.loadMicCurrentBlock(micB.data(), int(micB.size()));
    data.speakerEQ.loadSpeakerCurrentBlock(speaker.data(), int(speaker.size()));
    data.compareDeviceSettingBlock(setting.data(), int(setting.size()));
    data.loadDeviceSettingBlock(setting.data(), int(setting.size()));

    // Example: with 15 entries, index 15 is rejected and logged, and the list's current index
    // stays as it was.
    const int presetIndex = volume[kVolumePresetByte];
    if (presetIndex < data.presetList.count())
        data.presetList.setCurrentIndex(presetIndex);
    else
        logWarning() << "The device's current preset " << presetIndex << " is not in the preset list, kept "
                     << data.presetList.currentIndex();
    // The reading has passed: what the boxes below meet no longer undoes the login.
    setLogin(Login::None);

    // Calling the tab change on the current index refreshes the shown page from the new model.
    m_pTabWidget->onTabChanged(m_pTabWidget->currentIndex());
    updatePresetNameLabel();
    showReadingInTypeEditors();
}

/*
 * Runs the updater window: it shows the link state in a label, an icon and a warning text, and
 * drives upgrades. A detected device starts a combined upgrade through startUpgrade,
 * connectDevice, upgradeFirmware, loadImage and transferImages, which hands the images to a
 * ParamDialog and then sends the finishing message. Replies come in through onRecvAppCommand:
 * version acknowledgements fill m_mcuVersion and m_dspVersion, and parameter acknowledgements are
 * re-emitted to the dialog. Waiting happens in nested event loops, so the device thread's signals
 * are handled in the middle of an upgrade step.
 */
#include "MainWindow.h"

#include "AppMessage.h"
#include "DeviceManagerThread.h"
#include "FitLabel.h"
#include "HexDump.h"
#include "LinkOptions.h"
#include "Log.h"
#include "MessageDrain.h"
#include "PCUpdaterApplication.h"
#include "ParamDialog.h"
#include "Protocol.h"
#include "ScreenPictureLabel.h"
#include "Senders.h"
#include "UpdaterParams.h"
#include "UpgradeTexts.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMovie>
#include <QPixmap>
#include <QProgressBar>
#include <QShortcut>
#include <QTimer>
#include <QtEndian>

#include <cstring>

// Set by the constructor and cleared by the destructor only while it still points to that window.
MainWindow *g_pMainWindow = nullptr;
DeviceManagerThread *g_pDeviceThread = nullptr;

namespace {

// Resource paths returned by FirmwareFiles::embedded().
const char kMcuResource[] = ":/binaries/TL450_MCU_ENCRYPTION.bin";
const char kDspResource[] = ":/binaries/TL450_DSP.ldr";
const char kLogo[] = ":/images/logo_big.png";
const char kConnectedIcon[] = ":/images/connected.png";
const char kDisconnectedIcon[] = ":/images/disconnected.png";
const char kBusyAnimation[] = ":/images/deviceBusy.gif";

constexpr int kMenuBarHeight = 23;
// The 32 x 32 status pictures are shown scaled to fit within the menu bar.
constexpr int kStatusIconSide = kMenuBarHeight - 2;
constexpr QSize kStatusIconSize(kStatusIconSide, kStatusIconSide);
// Each wait for the link or for a version reply lasts at most 50 steps of 100 ms, which is 5
// seconds.
constexpr int kPollStepMs = 100;
constexpr int kPollSteps = 50;
// The time-out given to each image-sending task.
constexpr int kImageTimeout = 5;

// The finishing message of each mode: identifier, progress text and time-out in seconds.
struct FinishStep
{
    quint32 id;
    const char *text;
    int timeout;
};

// Looked up by mode value in transferImages, so each mode's row sits at its number; row 0 carries
// no message.
const FinishStep kFinishSteps[] = {
    {0, nullptr, 0},
    {PARAM_ID_MCU_UPGRADE_FINISH, "Update MCU Firmware", 5},
    {PARAM_ID_DSP_UPGRADE_FINISH, "Update DSP Firmware", 3},
    {PARAM_ID_MCU_DSP_UPGRADE_FINISH, "Update MCU/DSP Firmware", 7},
};

bool sendsMcu(int mode)
{
    return mode == UPGRADE_MCU || mode == UPGRADE_MCU_DSP;
}

bool sendsDsp(int mode)
{
    return mode == UPGRADE_DSP || mode == UPGRADE_MCU_DSP;
}

// Uses the MainWindow context, where this file's QT_TRANSLATE_NOOP texts are registered.
QString translated(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// A box without parent or icon with the single OK button, closed early by the signal.
void showResult(const char *title, const char *text, void (DeviceManagerThread::*closer)())
{
    QMessageBox box(QMessageBox::NoIcon, translated(title), translated(text), QMessageBox::Ok);
    // The connection ends with the box, because Qt drops connections to a destroyed receiver.
    // UniqueConnection prevents a second link to the same box.
    QObject::connect(g_pDeviceThread, closer, &box, &QMessageBox::reject, Qt::UniqueConnection);
    box.exec();
}

} // namespace

// What sets the two images apart: their long parameter, file dialog and error texts.
struct FirmwareKind
{
    quint16 longParamId;
    const char *taskText;
    const char *dialogTitle;
    const char *dialogFilter;
    const char *openFailedText;
    const char *badSizeText;
    const char *readShortText;
    bool withErrorInfo;  // the open and read texts carry the file system's error as %2
};

namespace {

// The MCU texts carry only %1, matching withErrorInfo false.
const FirmwareKind kMcu = {
    LONG_PARAM_ID_MCU_FIRMWARE,
    QT_TRANSLATE_NOOP("MainWindow", "Set MCU Firmware"),
    QT_TRANSLATE_NOOP("MainWindow", "Select MCU Firmware File"),
    QT_TRANSLATE_NOOP("MainWindow", "MCU Firmware File(*.bin);; All files (*.*)"),
    QT_TRANSLATE_NOOP("MainWindow", "Cannot open the MCU Firmware file: %1."),
    QT_TRANSLATE_NOOP("MainWindow", "Please select a correct MCU Firmware file: %1."),
    QT_TRANSLATE_NOOP("MainWindow", "Cannot read the MCU Firmware file: %1."),
    false,
};

const FirmwareKind kDsp = {
    LONG_PARAM_ID_DSP_FIRMWARE,
    QT_TRANSLATE_NOOP("MainWindow", "Set DSP Firmware"),
    QT_TRANSLATE_NOOP("MainWindow", "Select DSP Firmware File"),
    QT_TRANSLATE_NOOP("MainWindow", "DSP Firmware File(*.ldr);; All files (*.*)"),
    QT_TRANSLATE_NOOP("MainWindow", "Can't open the DSP Firmware file: %1. Error Info: %2."),
    QT_TRANSLATE_NOOP("MainWindow", "Please select a correct DSP Firmware file: %1."),
    QT_TRANSLATE_NOOP("MainWindow", "Can't read the DSP Firmware file: %1. Error Info: %2."),
    true,
};

} // namespace

FirmwareFiles FirmwareFiles::embedded()
{
    return {QString::fromLatin1(kMcuResource), QString::fromLatin1(kDspResource)};
}

// Builds the menu first, because the status label and icon are children of its menu bar. It then
// sizes the logo dock to the logo's logical size, fixes the window size, starts the device thread
// and shows the disconnected state.
MainWindow::MainWindow(const FirmwareFiles &files)
    : m_files(files)
    , m_mcuImage(MCU_IMAGE_CAPACITY)
    , m_dspImage(DSP_IMAGE_CAPACITY)
{
    g_pMainWindow = this;
    ParamDialog::setQuitSource(this);
    createMenu();

    m_pWarningLabel = new FitLabel(tr("Connect TL450 with USB to Enter Firmware Upgrade Mode"), this);
    m_pWarningLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_pWarningLabel->setObjectName(QStringLiteral("WarningLabel"));

    m_pStatusLabel = new QLabel(tr("Disconnected"), m_pUpdateMenuBar);
    m_pStatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    m_pStatusLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pStatusIconLabel = new ScreenPictureLabel(m_pUpdateMenuBar);
    m_pStatusIconLabel->setAlignment(Qt::AlignCenter);
    m_pStatusIconLabel->setPicture(ScreenPicture(QString::fromLatin1(kDisconnectedIcon)), kStatusIconSize);

    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setAlignment(Qt::AlignCenter);

    m_pLogoDock = new QDockWidget(this);
    m_pLogoLabel = new ScreenPictureLabel(m_pLogoDock);
    m_pLogoLabel->setPicture(ScreenPicture(QString::fromLatin1(kLogo)));
    m_pLogoDock->setWidget(m_pLogoLabel);
    m_pLogoDock->setTitleBarWidget(new QWidget(m_pLogoDock));
    // resizeEvent lays out the other widgets from these two values.
    const QSize logoSize = logicalSize(m_pLogoLabel->pixmap(Qt::ReturnByValue));
    m_logoWidth = logoSize.width();
    m_logoHeight = logoSize.height();
    m_pLogoDock->setFixedSize(m_logoWidth, m_logoHeight);
    addDockWidget(Qt::LeftDockWidgetArea, m_pLogoDock);

    setFixedSize(PCUpdaterApplication::windowSize);

    g_pDeviceThread = DeviceManagerThread::instance(LinkProfile::updater());
    g_pDeviceThread->start(QThread::InheritPriority);
    connect(g_pDeviceThread, &DeviceManagerThread::deviceRemoved, this, &MainWindow::onDeviceRemoved,
            Qt::UniqueConnection);
    connect(g_pDeviceThread, &DeviceManagerThread::deviceDetected, this, &MainWindow::onDeviceDetected,
            Qt::UniqueConnection);
    connect(g_pDeviceThread, &DeviceManagerThread::deviceConnected, this, &MainWindow::onDeviceConnected,
            Qt::UniqueConnection);
    connect(g_pDeviceThread, &DeviceManagerThread::recvAppCommand, this, &MainWindow::onRecvAppCommand,
            Qt::UniqueConnection);

    setWindowTitle(QStringLiteral("TL450 Update Utility %1").arg(versionText(UTILITY_VERSION)));
    m_upgradeState = STATE_DISCONNECTED;
    updateStatus();
}

MainWindow::~MainWindow()
{
    if (g_pMainWindow == this)
        g_pMainWindow = nullptr;
}

void MainWindow::createMenu()
{
    m_pUpdateMCUAction = new QAction(tr("Update MCU..."), this);
    m_pUpdateDSPAction = new QAction(tr("Update DSP..."), this);
    m_pUpdateMCUDSPAction = new QAction(tr("Update MCU && DSP..."), this);
    connect(m_pUpdateMCUAction, &QAction::triggered, this, &MainWindow::onUpdateMCU);
    connect(m_pUpdateDSPAction, &QAction::triggered, this, &MainWindow::onUpdateDSP);
    connect(m_pUpdateMCUDSPAction, &QAction::triggered, this, &MainWindow::onUpdateMCUDSP);

    m_pUpdateMenuBar = new QMenuBar(this);
    m_pUpdateMenu = new QMenu(tr("Choose Update"), m_pUpdateMenuBar);
    m_pUpdateMenuBar->addMenu(m_pUpdateMenu);
    m_pUpdateMenu->addAction(m_pUpdateMCUAction);
    m_pUpdateMenu->addAction(m_pUpdateDSPAction);
    m_pUpdateMenu->addAction(m_pUpdateMCUDSPAction);
    // The update menu stays hidden until the shortcut toggles it. While it is hidden, upgrades use
    // the given image files without asking for others.
    m_pUpdateMenu->menuAction()->setVisible(false);

    // Two chords, Ctrl+C then Ctrl+F, active in every window of the application.
    m_pShortcut = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_C, Qt::CTRL + Qt::Key_F), this);
    m_pShortcut->setContext(Qt::ApplicationShortcut);
    connect(m_pShortcut, &QShortcut::activated, this, &MainWindow::onMenuShortcutActivated);
}

bool MainWindow::isMenuShown() const
{
    return m_pUpdateMenu->menuAction()->isVisible();
}

void MainWindow::setState(UpgradeState state)
{
    m_upgradeState = state;
    updateStatus();
}

// Outside an upgrade it stops the animation, shows the still icon for connected or disconnected,
// and zeroes the progress bar. During an upgrade it clears the still picture and runs the busy
// animation, which is created once and later restarted or resumed.
void MainWindow::updateStatus()
{
    const bool upgrading = m_upgradeState == STATE_UPGRADING;
    m_pUpdateMenu->setEnabled(m_upgradeState != STATE_DISCONNECTED);
    m_pStatusLabel->setText(m_upgradeState == STATE_DISCONNECTED ? tr("Disconnected") : tr("Connected"));
    m_pWarningLabel->setText(upgrading ? tr("!!! FIRMWARE UPGRADE IN PROGRESS. DO NOT DISCONNECT OR POWER OFF !!!")
                                       : tr("Connect TL450 with USB to Enter Firmware Upgrade Mode"));
    if (!upgrading) {
        if (m_pBusyMovie)
            m_pBusyMovie->stop();
        const char *icon = m_upgradeState == STATE_CONNECTED ? kConnectedIcon : kDisconnectedIcon;
        m_pStatusIconLabel->setPicture(ScreenPicture(QString::fromLatin1(icon)), kStatusIconSize);
        m_pProgressBar->setValue(0);
        return;
    }
    // The frames replace the still picture, also on another screen.
    m_pStatusIconLabel->setPicture(ScreenPicture());
    if (!m_pBusyMovie) {
        // The busy animation for the screen, each frame shown as a status picture.
        const QString file = screenFile(QString::fromLatin1(kBusyAnimation), m_pStatusIconLabel->devicePixelRatioF()).name;
        m_pBusyMovie = new QMovie(file, QByteArray(), this);
        // Each frame is rescaled to the status icon size for the label's pixel ratio.
        connect(m_pBusyMovie, &QMovie::frameChanged, this, [this] {
            m_pStatusIconLabel->setPixmap(
                fittedPixmap(m_pBusyMovie->currentPixmap(), kStatusIconSize, m_pStatusIconLabel->devicePixelRatioF()));
        });
    }
    // A stopped movie starts from its first frame, while a paused one continues where it stopped.
    if (m_pBusyMovie->state() == QMovie::NotRunning)
        m_pBusyMovie->start();
    else if (m_pBusyMovie->state() == QMovie::Paused)
        m_pBusyMovie->setPaused(false);
}

// Places the menu bar right of the logo and the status text and icon at its right end. The warning
// and the progress bar sit 75 and 40 pixels above the logo's bottom edge, 5 pixels in from each
// side.
void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    const int w = width();
    const int lw = m_logoWidth;
    const int lh = m_logoHeight;
    const int menuWidth = w - lw;
    m_pUpdateMenuBar->setGeometry(lw, 0, menuWidth, kMenuBarHeight);
    m_pStatusLabel->setGeometry(menuWidth - 140, -5, 105, 30);
    m_pStatusIconLabel->setGeometry(menuWidth - 35, 0, 30, kMenuBarHeight);
    m_pWarningLabel->setGeometry(lw + 5, lh - 75, w - lw - 10, 20);
    m_pProgressBar->setGeometry(lw + 5, lh - 40, w - lw - 10, 20);
}

// Closing only asks for confirmation during an upgrade. Ok emits quitApp and closes; any other
// answer keeps the window open.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_upgradeState != STATE_UPGRADING) {
        event->accept();
        return;
    }
    const QMessageBox::StandardButton answer = QMessageBox::warning(
        this, tr("Stop upgradeing Firmware"),
        tr("Current Firmware can't be used any more. Do you want to stop upgrading firmware?"),
        QMessageBox::Ok | QMessageBox::Cancel);
    if (answer != QMessageBox::Ok) {
        event->ignore();
        return;
    }
    emit quitApp();
    event->accept();
}

void MainWindow::onUpdateMCU()
{
    startUpgrade(UPGRADE_MCU);
}

void MainWindow::onUpdateDSP()
{
    startUpgrade(UPGRADE_DSP);
}

void MainWindow::onUpdateMCUDSP()
{
    startUpgrade(UPGRADE_MCU_DSP);
}

// The link counts as enabled again only after onDeviceConnected sets the flag.
void MainWindow::onDeviceRemoved()
{
    g_pApp->linkEnabled = false;
    setState(STATE_DISCONNECTED);
}

// Starts the combined upgrade at once. The call returns only after the whole upgrade, because it
// waits in nested event loops.
void MainWindow::onDeviceDetected()
{
    setState(STATE_CONNECTED);
    startUpgrade(UPGRADE_MCU_DSP);
}

void MainWindow::onDeviceConnected()
{
    g_pApp->linkEnabled = true;
}

void MainWindow::onSetPercent(int percent)
{
    m_pProgressBar->setValue(qBound(0, percent, 100));
}

void MainWindow::onMenuShortcutActivated()
{
    m_pUpdateMenu->menuAction()->setVisible(!isMenuShown());
}

// m_upgradeBusy turns away a second start, which can arrive through the nested event loops while
// an upgrade runs. After the upgrade the state drops to disconnected if the device is gone. The
// completion line is logged on every path.
void MainWindow::startUpgrade(int mode)
{
    if (m_upgradeBusy) {
        logLine() << "Last upgrade is not complete yet!";
        return;
    }
    m_upgradeBusy = true;
    if (!connectDevice()) {
        QMessageBox::warning(this, tr("Connect failed"),
                             tr("Can not connect TL450 through HID, please check the TL450 first!"), QMessageBox::Ok);
    } else {
        upgradeFirmware(mode);
        if (!g_deviceDetected)
            setState(STATE_DISCONNECTED);
    }
    m_upgradeBusy = false;
    logLine() << "Upgrade is complete!";
}

void MainWindow::upgradeFirmware(int mode)
{
    const QString notReady = tr("TL450 is not in correct status, please check TL450 status first!");
    // Both versions must arrive, DSP first; a value of zero counts as no reply.
    if (queryVersion(PARAM_ID_DSP_SOFTWARE_VERSION, m_dspVersion) == 0 || queryMcuVersion() == 0) {
        QMessageBox::warning(this, tr("Upgrade Warning"), notReady, QMessageBox::Ok);
        return;
    }
    waitProcessingEvents(50);
    // An MCU version that is too old stops here, using the text from mcuTooOldText.
    if (m_mcuVersion < MIN_MCU_VERSION) {
        QMessageBox::warning(this, tr("Upgrade Warning"), mcuTooOldText(m_mcuVersion), QMessageBox::Ok);
        return;
    }

    const bool menuShown = isMenuShown();
    const QString question = upgradeQuestion(mode, menuShown, m_mcuVersion, m_dspVersion);
    // An empty question ends the upgrade without a message.
    if (question.isEmpty())
        return;
    {
        QMessageBox box(QMessageBox::NoIcon, tr("upgrade TL450 Firmware"), question, QMessageBox::Yes | QMessageBox::No);
        // Removing the device rejects the question, which counts as No.
        connect(g_pDeviceThread, &DeviceManagerThread::deviceRemoved, &box, &QMessageBox::reject, Qt::UniqueConnection);
        if (box.exec() != QMessageBox::Yes)
            return;
    }

    // The MCU image loads before the DSP one, and any failed load ends the upgrade before anything
    // is sent.
    if (sendsMcu(mode) && !loadImage(kMcu, m_files.mcu, m_mcuImage, menuShown))
        return;
    if (sendsDsp(mode) && !loadImage(kDsp, m_files.dsp, m_dspImage, menuShown))
        return;
    transferImages(mode);
}

// Mutes the outputs, sends the images and the finishing message and tells the outcome.
void MainWindow::transferImages(int mode)
{
    // The state is set before the dialog, so the warning text and animation show during the
    // transfer.
    setState(STATE_UPGRADING);
    ParamDialog dialog(this);
    dialog.setModal(true);
    // These connections carry acknowledgements to the dialog and its progress to the bar; all
    // three are removed at the end.
    const QMetaObject::Connection connections[] = {
        connect(this, &MainWindow::onRecvLongParamMsg, &dialog, &ParamDialog::onDispatchLongParamMsg),
        connect(this, &MainWindow::onRecvParamMsg, &dialog, &ParamDialog::onDispatchParamMsg),
        connect(&dialog, &ParamDialog::onSetPercent, this, &MainWindow::onSetPercent),
    };

    // Each id in UPGRADE_MUTES is set to 1, then 100 ms pass before the first image is sent.
    for (quint32 id : UPGRADE_MUTES)
        sendSetParamInt(id, 1);
    waitProcessingEvents(100);

    // The sums stay as computed: an acknowledgement overwrites only the task's copy.
    quint8 sums[8];
    // Four little-endian bytes per image, MCU first. The combined mode gives eight bytes, the
    // others four.
    int sumsSize = 0;
    if (sendsMcu(mode)) {
        qToLittleEndian(m_mcuImage.checksum(), sums + sumsSize);
        sumsSize += 4;
        dialog.addTask({tr(kMcu.taskText), PARAM_TASK_SET_LONG_PARAM, kMcu.longParamId,
                        m_mcuImage.data(), m_mcuImage.size(), kImageTimeout});
    }
    if (sendsDsp(mode)) {
        qToLittleEndian(m_dspImage.checksum(), sums + sumsSize);
        sumsSize += 4;
        dialog.addTask({tr(kDsp.taskText), PARAM_TASK_SET_LONG_PARAM, kDsp.longParamId,
                        m_dspImage.data(), m_dspImage.size(), kImageTimeout});
    }
    quint8 finishData[8];
    std::memcpy(finishData, sums, sizeof sums);
    const FinishStep &finish = kFinishSteps[mode];
    // The last task sends the mode's finishing message with its own time-out.
    dialog.addTask({tr(finish.text), PARAM_TASK_SET_PARAM, int(finish.id), finishData, sumsSize, finish.timeout});

    // Cleared before the run, so only a value set during this upgrade decides between the failure
    // box and the success box.
    finishCommandSent = false;
    dialog.run(false);
    // Unless a removal has already made it disconnected, the state returns to connected before the
    // result box.
    if (m_upgradeState == STATE_UPGRADING)
        setState(STATE_CONNECTED);

    if (!finishCommandSent) {
        // The failure box also closes when the device thread reports a connection, and the success
        // box closes when the device is removed.
        showResult(QT_TRANSLATE_NOOP("MainWindow", "Upgrade Firmware Failed"),
                   QT_TRANSLATE_NOOP("MainWindow", "Upgrade TL450 Firmware failed, please re-upgrade TL450 device!"),
                   &DeviceManagerThread::deviceConnected);
    } else {
        dialog.resetTasks();
        // The finishing message is sent once more, built from the unchanged sums.
        sendSetParamData(finish.id, sums, sumsSize);
        showResult(QT_TRANSLATE_NOOP("MainWindow", "TL450 Upgrade"),
                   QT_TRANSLATE_NOOP("MainWindow", "Upgrading Finished, Please Restart TL450 !"),
                   &DeviceManagerThread::deviceRemoved);
    }
    if (m_upgradeState == STATE_UPGRADING)
        setState(STATE_CONNECTED);
    // Removing the connections keeps later acknowledgements from reaching a destroyed dialog.
    for (const QMetaObject::Connection &c : connections)
        disconnect(c);
}

// Uses the given path unless the menu is shown. In that case a file dialog starting in the working
// folder picks the file, and cancelling stops the upgrade. The connection is checked after the
// dialog, because the device may have gone while it was open.
bool MainWindow::loadImage(const FirmwareKind &kind, const QString &embeddedPath, FirmwareImage &image, bool menuShown)
{
    QString path = embeddedPath;
    if (menuShown) {
        path = QFileDialog::getOpenFileName(this, tr(kind.dialogTitle), QStringLiteral("."), tr(kind.dialogFilter));
        if (path.isEmpty())
            return false;
    }
    if (m_upgradeState != STATE_CONNECTED) {
        QMessageBox::warning(this, tr("upgrade Firmware failed"), tr("Invalid TL450 Connection Status"), QMessageBox::Ok);
        return false;
    }
    // Open and size errors share the open title; a short read gets its own.
    const char *title = "Open File Error";
    const char *text = nullptr;
    switch (image.load(path)) {
    case FirmwareImage::Loaded:
        return true;
    case FirmwareImage::OpenFailed:
        text = kind.openFailedText;
        break;
    case FirmwareImage::BadSize:
        text = kind.badSizeText;
        break;
    case FirmwareImage::ReadShort:
        title = "Read File Error";
        text = kind.readShortText;
        break;
    }
    // One pass, so a '%' in the file name stays as it is.
    const QString message = kind.withErrorInfo && text != kind.badSizeText
        ? tr(text).arg(path, image.errorString())
        : tr(text).arg(path);
    // A size error gets only the path, even for the DSP, whose size text has just %1.
    QMessageBox::warning(this, tr(title), message, QMessageBox::Ok);
    return false;
}

// Clears the link flag, asks the device thread to connect, and waits up to 5 seconds for
// onDeviceConnected to raise the flag again. Without a detected device it fails at once.
bool MainWindow::connectDevice()
{
    g_pApp->linkEnabled = false;
    if (!g_deviceDetected)
        return false;
    g_pDeviceThread->post(EVENT_DEVICE_CONNECT);
    for (int i = 0; i < kPollSteps; ++i) {
        if (g_pApp->linkEnabled)
            return true;
        waitProcessingEvents(kPollStepMs);
    }
    return false;
}

quint32 MainWindow::queryMcuVersion()
{
    return queryVersion(PARAM_ID_MCU_SOFTWARE_VERSION, m_mcuVersion);
}

// Asks until the device names a version, at most kPollSteps times kPollStepMs.
quint32 MainWindow::queryVersion(quint32 id, quint32 &version)
{
    // version is m_mcuVersion or m_dspVersion, which dispatchAppMessage fills from the reply, so
    // the loop sees the answer through the reference. It starts at 0 so that an earlier value does
    // not count.
    version = 0;
    if (!g_pApp->linkEnabled)
        return 0;
    for (int i = 0; i < kPollSteps && version == 0; ++i) {
        sendGetParam(id);
        waitProcessingEvents(kPollStepMs);
    }
    return version;
}

// Runs a local event loop for ms milliseconds, so signals, slots and repaints keep being handled,
// including calls that re-enter this window.
void MainWindow::waitProcessingEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void MainWindow::onRecvAppCommand()
{
    // Each message drainAppMessages yields from the receive buffer goes to dispatchAppMessage.
    drainAppMessages(g_pDeviceThread->recvBuffer(), [this](APP_MESSAGE *msg) { dispatchAppMessage(msg); });
}

void MainWindow::dispatchAppMessage(const APP_MESSAGE *pAppMsg)
{
    const quint8 *bytes = reinterpret_cast<const quint8 *>(pAppMsg);
    const int len = pAppMsg->len;
    char dump[HEX_DUMP_TEXT_SIZE];
    char description[DESCRIBE_TEXT_SIZE];
    hexDumpMessage(dump, bytes, len);
    describeAppMessage(pAppMsg, description, sizeof description, g_pDeviceThread->profile());
    logLine() << "Recv msg " << len << " Bytes, APP_MESSAGE = " << dump << "<= " << description;

    // Slots receive the address of this local copy, which is valid only until this function
    // returns.
    APP_MESSAGE copy = *pAppMsg;
    switch (pAppMsg->cmd) {
    case CMD_DEBUG: {
        const char *text = reinterpret_cast<const char *>(pAppMsg->payload);
        // The text is cut at its first NUL or after len - 3 bytes, whichever comes first.
        logLine() << logSafeText(QByteArray(text, int(qstrnlen(text, uint(len - 3)))));
        break;
    }
    case CMD_SET_PARAM_ACK:
        emit onRecvParamMsg(&copy);
        break;
    case CMD_GET_PARAM_ACK:
        // Needs 11 bytes: the id at offset 3 and the value at offset 7, both little-endian. Ids
        // other than the two versions are ignored.
        if (len >= 11) {
            const quint32 id = qFromLittleEndian<quint32>(bytes + 3);
            const quint32 value = qFromLittleEndian<quint32>(bytes + 7);
            if (id == PARAM_ID_MCU_SOFTWARE_VERSION)
                m_mcuVersion = value;
            else if (id == PARAM_ID_DSP_SOFTWARE_VERSION)
                m_dspVersion = value;
        }
        break;
    case CMD_GET_LONG_PARAM_START_ACK:
    case CMD_GET_LONG_PARAM_DATA_ACK:
    case CMD_SET_LONG_PARAM_START_ACK:
    case CMD_SET_LONG_PARAM_DATA_ACK:
        // Start and data acknowledgements of long parameters, whether read or set, all go to the
        // dialog.
        emit onRecvLongParamMsg(&copy);
        break;
    default:
        break;
    }
}

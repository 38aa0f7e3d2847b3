/*
 * Sets up the real main window against the simulated device and drives login and logout through
 * it, waiting with waitFor on predicates. During login, the box answerer member takes the login
 * dialog with a one-shot handler, while login() either plugs the device in, so detection opens the
 * dialog, or clicks the connect button. settled() decides when a login has ended either way, and
 * isOnline() tells success from refusal.
 */
#include "OnlineWindow.h"

#include "AppMessage.h"
#include "AppStyle.h"
#include "DeviceManagerThread.h"
#include "LinkOptions.h"
#include "MainWidget.h"
#include "MarkButton.h"
#include "Protocol.h"
#include "RadioButton.h"
#include "SimDevice.h"
#include "SimLink.h"
#include "TL450Application.h"
#include "UserLoginDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The last read of a login.
bool speakerReadStarted()
{
    // Scans every recorded long-parameter start message, reading u16(3) as the long parameter id.
    for (const SimMessage &m : SimDevice::instance().messagesOf(CMD_GET_LONG_PARAM_START)) {
        if (m.u16(3) == LONG_PARAM_ID_SPEAKER_CURRENT_DATA)
            return true;
    }
    return false;
}

} // namespace

OnlineWindow::OnlineWindow()
{
    // Reset, then unplug, so faults a test sets before login() act on a fresh, absent device.
    SimDevice::instance().reset();
    SimDevice::instance().unplug();
    // Until the presence check has seen it leave, a device of an earlier test counts as there.
    waitFor([] { return !g_deviceDetected; }, 10000);
    g_pApp->deviceData.connected = false;
    g_pApp->loginRole = 0;
    applyApplicationStyle(*g_pApp);
    m_window = std::make_unique<MainWidget>();
    // Published globally; the destructor clears it only while it still points at this window.
    g_pMainWidget = m_window.get();
    m_window->show();
    g_pApp->refreshEQ();
    waitFor([this] { return m_window->isVisible(); }, 10000);
}

OnlineWindow::~OnlineWindow()
{
    // Disconnects through the window so the device thread closes its handle, which the wait below
    // needs.
    if (g_pApp->deviceData.isConnected())
        m_window->disconnectDevice();
    waitFor([] { return SimDevice::instance().openHandleCount() == 0; }, 10000);
    if (g_pMainWidget == m_window.get())
        g_pMainWidget = nullptr;
    m_window.reset();
}

MarkButton &OnlineWindow::connectButton() const
{
    return *m_window->findChild<MarkButton *>(QStringLiteral("connectButton"));
}

QString OnlineWindow::defaultPassword()
{
    return QString::fromLatin1(SimSettingsPeer::DefaultSystemPassword);
}

bool OnlineWindow::login(Role role, const QString &password, int timeoutMs)
{
    SimDevice::instance().clearRecords();
    // Queued before the dialog can open and run once. Only the installer role types the password,
    // and Cancel is pressed when Connect stays disabled.
    m_boxes.onDialog<UserLoginDialog>([role, password](UserLoginDialog *dialog) {
        if (role == Installer) {
            dialog->m_pInstallerButton->click();
            QTest::keyClicks(dialog->m_pPasswordEdit, password);
        }
        (dialog->m_pConnectButton->isEnabled() ? dialog->m_pConnectButton : dialog->m_pCancelButton)->click();
    });
    // When the device is neither detected nor plugged, it is plugged in; when it is plugged but
    // not yet detected, nothing is done and detection is awaited.
    if (g_deviceDetected)
        QTest::mouseClick(&connectButton(), Qt::LeftButton);
    else if (!SimDevice::instance().isPlugged())
        SimDevice::instance().plug();
    // settled() also holds offline, so isOnline() separates a login that worked from a refused
    // one.
    return waitFor([this] { return settled(); }, timeoutMs) && isOnline();
}

bool OnlineWindow::logout(int timeoutMs)
{
    QTest::mouseClick(&connectButton(), Qt::LeftButton);
    return waitFor([] { return !g_pApp->deviceData.isConnected() && SimDevice::instance().openHandleCount() == 0; },
                   timeoutMs);
}

bool OnlineWindow::isOnline() const
{
    return g_pApp->deviceData.isConnected() && !m_window->isTransferRunning() && !QApplication::activeModalWidget();
}

bool OnlineWindow::settled() const
{
    // A handler still queued means the login dialog has not been driven yet.
    if (m_boxes.pendingDialogHandlers() > 0 || m_window->isTransferRunning() || QApplication::activeModalWidget())
        return false;
    // Offline with every box gone counts as settled; online counts only once the speaker read has
    // started.
    return !g_pApp->deviceData.isConnected() || speakerReadStarted();
}

#pragma once

// OnlineWindow: the real main window as main() builds it, against the simulated TL450, with a
// login as DJ or installer answered the way a user answers the login dialog.

#include "BoxAnswerer.h"

#include <QString>

#include <memory>

class MainWidget;
class MarkButton;

// The main window as main() builds it (style sheet, window shown, g_pMainWidget, the curve
// drawn) with the real device thread against the simulated TL450, which starts fresh and
// unplugged, so faults can be set before login() plugs it in. Its box answerer answers every
// box the window opens (Accept unless a policy says otherwise). Needs the application object
// (a TL450Application made by the test's main()); the test's cleanupTestCase() stops the
// device thread (g_pDeviceThread->stop(5000)).
class OnlineWindow
{
public:
    enum Role { DJ, Installer };

    OnlineWindow();
    // Ends the connection and waits until the device is closed.
    ~OnlineWindow();

    MainWidget &window() { return *m_window; }
    MarkButton &connectButton() const;
    BoxAnswerer &boxes() { return m_boxes; }

    // Logs in as a user would: plugs the device in when it is not (its detection opens the login
    // dialog) or presses the connect button, then chooses the role, types the password and
    // presses "Connect". The device's records are cleared first. Waits until the login settled
    // (online after the reading, or offline with every box answered); true when online.
    bool login(Role role, const QString &password = defaultPassword(), int timeoutMs = 30000);
    // Presses the connect button, whose question the answerer answers ("Yes" by default); true
    // when offline and the device closed.
    bool logout(int timeoutMs = 10000);

    // Connected, nothing running, no box open.
    bool isOnline() const;
    // The system password of a fresh simulated device.
    static QString defaultPassword();

private:
    bool settled() const;

    BoxAnswerer m_boxes;
    std::unique_ptr<MainWidget> m_window;
};

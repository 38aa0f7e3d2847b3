/*
 * Starts the updater. It builds the application object and exits when another instance already
 * holds the single-instance guard. Otherwise it publishes the application, applies the style,
 * shows the window and runs the event loop.
 */
#include "DeviceManagerThread.h"
#include "MainWindow.h"
#include "PCUpdaterApplication.h"
#include "SingleInstanceGuard.h"

#include <QMessageBox>

namespace {

const char kInstanceKey[] = "4f1c2a7e-9d35-4b60-a2e8-1c7d5b30e6a4";

} // namespace

int main(int argc, char **argv)
{
    PCUpdaterApplication app(argc, argv);
    // The key is fixed, so every copy of the program contends for the same guard.
    SingleInstanceGuard guard(QString::fromLatin1(kInstanceKey));
    if (!guard.acquire()) {
        QMessageBox::warning(nullptr, QObject::tr("TL450-Utility Warning"),
                             QObject::tr("Another TL450-Utility is already running now. "
                                         "You can't start more than one instance of the application!"),
                             QMessageBox::Ok);
        // A refused start exits with 0 before the window is built.
        return 0;
    }
    // Set only after the guard is acquired, before the window that reads it is constructed.
    g_pApp = &app;
    app.applyStyle();

    MainWindow window;
    window.show();
    const int result = app.exec();
    // The device thread ends before the objects it works with.
    g_pDeviceThread->shutDown();
    return result;
}

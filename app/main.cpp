#include "AppStyle.h"
#include "BoxButtons.h"
#include "DeviceManagerThread.h"
#include "DevicePasswords.h"
#include "DeviceSetting.h"
#include "Log.h"
#include "MainWidget.h"
#include "SingleInstanceGuard.h"
#include "TL450Application.h"

#include <QFile>
#include <QTextStream>

// Created empty at every start; nothing is written to it.
QFile g_logFile(QStringLiteral("TL450Log.txt"));
QTextStream g_logStream;

namespace {

const char kInstanceKey[] = "4f1c2a7e-9d35-4b60-a2e8-1c7d5b9e3f02";

} // namespace

int main(int argc, char **argv)
{
    // Read once, before the model is built.
    DeviceSetting::setDefaultPasswords(systemPasswordSetting(), autoLockPasswordSetting());
    TL450Application app(argc, argv);
    SingleInstanceGuard guard(QString::fromLatin1(kInstanceKey));
    if (!guard.acquire()) {
        BoxButtons::tell(nullptr, QMessageBox::Warning, QObject::tr("TL450 Warning"),
                         QObject::tr("Another TL450 is already running now. "
                                     "You can't start more than one instance of the application!"));
        return 0;
    }
    g_pApp = &app;
    applyApplicationStyle(app);

    MainWidget window;
    g_pMainWidget = &window;
    window.show();
    app.refreshEQ();
    if (g_logFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        g_logStream.setDevice(&g_logFile);

    const int result = app.exec();
    // The device thread ends before the window and the model it works with.
    g_pDeviceThread->shutDown();
    return result;
}

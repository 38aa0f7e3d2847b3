#pragma once

#include <QString>

class DeviceManagerThread;
class MainWidget;
struct CurrentVolume;

// Set by the main window's constructor: the device thread and the volume record of the
// application's model.
extern DeviceManagerThread *g_pDeviceThread;
extern CurrentVolume *g_pCurrentVolume;
// Set by main() right after the main window is built.
extern MainWidget *g_pMainWidget;
// The password typed at the last login.
extern QString g_loginPassword;

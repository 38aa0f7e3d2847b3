/*
 * Defines the shared globals: the pointers start null, the password empty.
 */
#include "TL450Globals.h"

DeviceManagerThread *g_pDeviceThread = nullptr;
CurrentVolume *g_pCurrentVolume = nullptr;
MainWidget *g_pMainWidget = nullptr;
QString g_loginPassword;

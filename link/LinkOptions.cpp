/*
 * Holds the one instance of the link options, the connection gate and the device-present flag, all
 * three shared across threads.
 */
#include "LinkOptions.h"

LinkOptions g_linkOptions;
std::atomic<bool> g_linkGate{false};
std::atomic<bool> g_deviceDetected{false};

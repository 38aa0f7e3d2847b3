#pragma once

#include <atomic>

// The nine option flags of the "common" ini group. The application object writes them on the
// GUI thread; the device thread and the senders read them without a lock.
struct LinkOptions
{
    std::atomic<bool> checkSendPacketCheckSum{false};
    std::atomic<bool> checkSendPacketLength{false};
    std::atomic<bool> logSentPacket{false};
    std::atomic<bool> logRecvedPacket{false};
    std::atomic<bool> logSentMsg{false};
    std::atomic<bool> logRecvedMsg{false};
    std::atomic<bool> logRecvedDebugMsg{false};
    std::atomic<bool> shakeHandEnable{true};
    std::atomic<bool> saveToLockPreset{false};
};

extern LinkOptions g_linkOptions;

// The connection gate: packets move only while it is set. The control program mirrors its
// model's connected flag into it, the updater its link-enabled flag.
extern std::atomic<bool> g_linkGate;

// The device is present on USB as far as the device thread knows; written by that thread.
extern std::atomic<bool> g_deviceDetected;

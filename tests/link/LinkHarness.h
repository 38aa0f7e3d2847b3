#pragma once

#include "DeviceManagerThread.h"

#include <QObject>

// The real device thread of one profile, started against the simulated device, with its four
// signals counted on the test's thread.
class LinkHarness : public QObject
{
    Q_OBJECT

public:
    explicit LinkHarness(const LinkProfile &profile);
    ~LinkHarness() override;

    DeviceManagerThread *thread() const { return m_thread; }

    // Waits for the presence check, opens the device and sets the gate; false on time-out.
    bool connectDevice();

    // Clears the gate and closes the device; returns when the close has been handled.
    void disconnectDevice();

    int detected = 0;
    int removed = 0;
    int connected = 0;
    int received = 0;

private:
    DeviceManagerThread *m_thread;
};

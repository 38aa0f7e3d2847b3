#pragma once

#include "DeviceManagerThread.h"

#include <QObject>

#include <memory>

class LogCapture;
class SimDevice;

constexpr int LONG_WAIT_MS = 15000;  // generous bound for anything the thread does

SimDevice &sim();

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

// Base of the device-thread tests: one harness for the whole test case; before each test the
// option flags take their defaults, the simulated device starts afresh and is connected; after
// each test it must have seen no framing violation.
class LinkThreadTest : public QObject
{
    Q_OBJECT

protected:
    explicit LinkThreadTest(const LinkProfile &profile);
    ~LinkThreadTest() override;

    std::unique_ptr<LinkHarness> m_link;
    std::unique_ptr<LogCapture> m_log;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

private:
    const LinkProfile m_profile;
};

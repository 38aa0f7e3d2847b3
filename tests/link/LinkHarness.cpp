/*
 * Drives the real device thread against the simulated device from the test's thread. LinkHarness
 * starts the thread and counts its signals. It turns the shared g_linkGate on only after a connect
 * completes, and off on disconnect, removal or teardown. LinkThreadTest builds one harness per
 * test case after resetting the simulator and starting a log capture. For each test it restores
 * the option defaults, disconnects, resets the simulator and log, and reconnects; afterwards it
 * requires that no violations were recorded.
 */
#include "LinkHarness.h"

#include "LinkOptions.h"
#include "LogCapture.h"
#include "SimDevice.h"

#include <QtTest>

namespace {

constexpr int WAIT_MS = 5000;

} // namespace

LinkHarness::LinkHarness(const LinkProfile &profile)
    : m_thread(DeviceManagerThread::instance(profile))
{
    // With this as the context object, each counter is bumped on the harness's thread rather than
    // the device thread.
    connect(m_thread, &DeviceManagerThread::deviceDetected, this, [this] { ++detected; });
    // Like the programs, a removed device clears the gate.
    connect(m_thread, &DeviceManagerThread::deviceRemoved, this, [this] {
        ++removed;
        g_linkGate = false;
    });
    connect(m_thread, &DeviceManagerThread::deviceConnected, this, [this] { ++connected; });
    connect(m_thread, &DeviceManagerThread::recvAppCommand, this, [this] { ++received; });
    m_thread->start();
}

LinkHarness::~LinkHarness()
{
    g_linkGate = false;
    // A thread that is still running would be deleted while active, so a failed stop aborts the
    // whole run instead of failing one test.
    if (!m_thread->stop(WAIT_MS))
        qFatal("the device thread did not stop");
    delete m_thread;
}

bool LinkHarness::connectDevice()
{
    if (!QTest::qWaitFor([] { return g_deviceDetected.load(); }, WAIT_MS))
        return false;
    // Compared against a snapshot, so an earlier connect signal cannot satisfy this wait.
    const int before = connected;
    m_thread->post(EVENT_DEVICE_CONNECT);
    if (!QTest::qWaitFor([&] { return connected > before; }, WAIT_MS))
        return false;
    // The gate opens only after the thread reports the device connected.
    g_linkGate = true;
    return true;
}

void LinkHarness::disconnectDevice()
{
    g_linkGate = false;
    m_thread->post(EVENT_DEVICE_DISCONNECT);
    // Events of one priority are handled in order: once a later no-op event is handled, so is the close.
    QEventLoop loop;
    QMetaObject::invokeMethod(m_thread, [&loop] { QMetaObject::invokeMethod(&loop, &QEventLoop::quit); });
    loop.exec();
}

SimDevice &sim()
{
    return SimDevice::instance();
}

LinkThreadTest::LinkThreadTest(const LinkProfile &profile)
    : m_profile(profile)
{
}

LinkThreadTest::~LinkThreadTest() = default;

void LinkThreadTest::initTestCase()
{
    // The simulator is reset before the harness exists, so the first detection sees a fresh
    // device.
    sim().reset();
    m_log = std::make_unique<LogCapture>();
    m_link = std::make_unique<LinkHarness>(m_profile);
    QTRY_COMPARE_WITH_TIMEOUT(m_link->detected, 1, LONG_WAIT_MS);
    QCOMPARE(m_log->count("USB Device is detected!"), 1);
    QVERIFY(m_log->lines().first().startsWith("run thread: 0x"));
}

void LinkThreadTest::cleanupTestCase()
{
    m_link.reset();
    m_log.reset();
}

void LinkThreadTest::init()
{
    g_linkOptions.checkSendPacketCheckSum = false;
    g_linkOptions.checkSendPacketLength = false;
    g_linkOptions.logSentPacket = false;
    g_linkOptions.logRecvedPacket = false;
    g_linkOptions.logSentMsg = false;
    g_linkOptions.shakeHandEnable = true;
    // Closes the connection left by the previous test before the simulator is reset.
    m_link->disconnectDevice();
    sim().reset();
    m_log->clear();
    QVERIFY(m_link->connectDevice());
}

void LinkThreadTest::cleanup()
{
    m_link->disconnectDevice();
    QCOMPARE(sim().violations(), QStringList());
}

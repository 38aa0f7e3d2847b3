#include "LinkHarness.h"

#include "LinkOptions.h"

#include <QtTest>

namespace {

constexpr int WAIT_MS = 5000;

} // namespace

LinkHarness::LinkHarness(const LinkProfile &profile)
    : m_thread(DeviceManagerThread::instance(profile))
{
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
    if (!m_thread->stop(WAIT_MS))
        qFatal("the device thread did not stop");
    delete m_thread;
}

bool LinkHarness::connectDevice()
{
    if (!QTest::qWaitFor([] { return g_deviceDetected.load(); }, WAIT_MS))
        return false;
    const int before = connected;
    m_thread->post(EVENT_DEVICE_CONNECT);
    if (!QTest::qWaitFor([&] { return connected > before; }, WAIT_MS))
        return false;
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

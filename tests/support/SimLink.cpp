/*
 * Runs the real device thread against the simulated device and gates it as after a login. open
 * resets the simulator, waits for g_deviceDetected, posts the connect event and waits for
 * deviceConnected, then sets g_linkGate and clears the records so tests see only their own
 * traffic. sentCommands and sentSetParams read those records.
 */
#include "SimLink.h"

#include "AppMessage.h"
#include "DeviceManagerThread.h"
#include "LinkOptions.h"
#include "ParamDialog.h"
#include "SimDevice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs) {
        // Processing events lets queued signals from the device thread reach slots in this thread;
        // the 1 ms sleep keeps the loop from spinning.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    // Checked once more after the timeout, so a condition met at the last moment still counts.
    return done();
}

QVector<SimMessage> sentCommands()
{
    QVector<SimMessage> out;
    for (const SimMessage &m : SimDevice::instance().messages()) {
        if (m.cmd() != CMD_SHAKE_HAND)
            out << m;
    }
    return out;
}

QVector<QPair<quint32, QByteArray>> sentSetParams()
{
    QVector<QPair<quint32, QByteArray>> params;
    for (const SimMessage &m : SimDevice::instance().messagesOf(CMD_SET_PARAM))
        params.append({m.paramId(), m.bytes.mid(7)});
    return params;
}

SimLink::SimLink(const LinkProfile &profile)
    : m_pThread(DeviceManagerThread::instance(profile))
    , m_drain(m_pThread)
{
    connect(m_pThread, &DeviceManagerThread::deviceRemoved, this, [] { g_linkGate = false; });
    // The drain's quitApp becomes the dialogs' source of cancellation.
    ParamDialog::setQuitSource(&m_drain);
    m_pThread->start();
}

SimLink::~SimLink()
{
    // The gate is cleared before the thread is stopped and deleted.
    g_linkGate = false;
    m_pThread->stop(5000);
    delete m_pThread;
}

bool SimLink::open(int timeoutMs)
{
    g_linkGate = false;
    SimDevice::instance().reset();
    if (!waitFor([] { return bool(g_deviceDetected); }, timeoutMs))
        return false;
    bool connected = false;
    // The lambda writes a local by reference, so the connection must not outlive this call.
    const QMetaObject::Connection c = connect(m_pThread, &DeviceManagerThread::deviceConnected, this,
                                              [&connected] { connected = true; });
    m_pThread->post(EVENT_DEVICE_CONNECT);
    const bool opened = waitFor([&connected] { return connected; }, timeoutMs);
    disconnect(c);
    if (!opened)
        return false;
    g_linkGate = true;
    // Records are cleared after connecting, so the connect traffic does not appear in
    // sentCommands.
    SimDevice::instance().clearRecords();
    return true;
}

void SimLink::close()
{
    g_linkGate = false;
    m_pThread->post(EVENT_DEVICE_DISCONNECT);
}

/*
 * Runs the device link on a thread of its own. The object is moved to itself, so its events, slots
 * and queued calls run in run()'s event loop. run() builds the connection and two timers: a
 * presence check once a second and a 1 ms poll that runs only while the device is open. Events
 * from the GUI thread open or close the device or end the loop. Each poll reads packets into the
 * receive ring, lets the packer send from the send ring when due and keeps the link alive.
 * m_owedReplies counts written packets still unanswered, so sendNow and awaitReply know when to
 * wait briefly for an answer.
 */
#include "DeviceManagerThread.h"

#include "CUSBConnect.h"
#include "LinkOptions.h"
#include "Log.h"
#include "MonotonicClock.h"
#include "Senders.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <new>

DeviceManagerThread *DeviceManagerThread::s_instance = nullptr;

namespace {

constexpr int EVENT_PRIORITY = 5;
constexpr int PRESENCE_INTERVAL_MS = 1000;
constexpr int POLL_INTERVAL_MS = 1;
// How long sendNow() and awaitReply() wait for an answer; later answers come with a tick.
constexpr int REPLY_WAIT_MS = 3;
// How long the program's exit waits for the thread to end.
constexpr unsigned long SHUTDOWN_WAIT_MS = 3000;

} // namespace

DeviceManagerThread *DeviceManagerThread::instance(const LinkProfile &profile)
{
    // Only the first call's profile counts; later calls return the existing thread unchanged.
    if (!s_instance) {
        s_instance = new (std::nothrow) DeviceManagerThread(profile);
        if (!s_instance)
            qFatal("Failed to allocate memory!");
    }
    return s_instance;
}

DeviceManagerThread::DeviceManagerThread(const LinkProfile &profile)
    : m_profile(profile)
    , m_packer(profile)
{
    // The thread owns itself, so event() and the queued slots run on the new thread once run()
    // enters exec(); events posted before that wait in the queue.
    moveToThread(this);
}

DeviceManagerThread::~DeviceManagerThread()
{
    stop();
    if (s_instance == this)
        s_instance = nullptr;
}

quint8 DeviceManagerThread::nextSeq()
{
    // Locked because any thread may build a message; the quint8 wraps from 255 to 0.
    QMutexLocker lock(&m_seqMutex);
    return ++m_seq;
}

void DeviceManagerThread::post(int type)
{
    // Priority 5 places these events ahead of events posted at the default priority.
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(type)), EVENT_PRIORITY);
}

bool DeviceManagerThread::stop(unsigned long timeoutMs)
{
    if (isRunning())
        post(QEvent::Quit);
    return wait(timeoutMs);
}

bool DeviceManagerThread::shutDown()
{
    if (isRunning())
        post(m_profile.handleAppQuit ? EVENT_APP_QUIT : int(QEvent::Quit));
    if (wait(SHUTDOWN_WAIT_MS))
        return true;
    logWarning() << "The device thread did not end within " << SHUTDOWN_WAIT_MS << " ms";
    return false;
}

void DeviceManagerThread::sendNow()
{
    if (isRunning())
        QMetaObject::invokeMethod(this, &DeviceManagerThread::sendAndAwaitReply, Qt::QueuedConnection);
}

void DeviceManagerThread::awaitReply()
{
    if (isRunning())
        QMetaObject::invokeMethod(this, &DeviceManagerThread::readOwedReply, Qt::QueuedConnection);
}

bool DeviceManagerThread::event(QEvent *e)
{
    switch (int(e->type())) {
    case EVENT_DEVICE_CONNECT:
        connectDevice();
        pollWhileOpen();
        return true;
    case EVENT_DEVICE_DISCONNECT:
        m_pUSBConnect->close();
        pollWhileOpen();
        return true;
    case EVENT_APP_QUIT:
        // For a profile that does not handle it, the event falls through to QThread::event like
        // any unknown type.
        if (!m_profile.handleAppQuit)
            break;
        exit(0);
        return true;
    case QEvent::Quit:
        exit(0);
        return true;
    default:
        break;
    }
    return QThread::event(e);
}

void DeviceManagerThread::run()
{
    qDebug("run thread: 0x%08x", unsigned(quintptr(QThread::currentThreadId())));
    // Created inside run(), so the connection and both timers belong to the running thread and are
    // used and deleted only there.
    m_pUSBConnect = new CUSBConnect(m_profile.packetLogs);
    m_pPresenceTimer = new QTimer(this);
    m_pPresenceTimer->setInterval(PRESENCE_INTERVAL_MS);
    connect(m_pPresenceTimer, &QTimer::timeout, this, &DeviceManagerThread::checkPresence);
    // The presence check starts at once; the poll waits until a connect finds the device open.
    m_pPresenceTimer->start();
    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(POLL_INTERVAL_MS);
    connect(m_pTimer, &QTimer::timeout, this, &DeviceManagerThread::onTimeOut);
    exec();
    m_pUSBConnect->close();
    delete m_pUSBConnect;
    m_pUSBConnect = nullptr;
    delete m_pTimer;
    m_pTimer = nullptr;
    delete m_pPresenceTimer;
    m_pPresenceTimer = nullptr;
}

// A closed device has nothing to read, write or keep alive: no timer but the presence check
// runs then.
void DeviceManagerThread::pollWhileOpen()
{
    if (m_pUSBConnect->isOpen())
        m_pTimer->start();
    else
        m_pTimer->stop();
}

void DeviceManagerThread::connectDevice()
{
    // Every piece of link state is reset, so sequence numbers, queued bytes and owed answers never
    // carry over into a new connection.
    m_pUSBConnect->close();
    m_packer.drop();
    {
        QMutexLocker lock(&m_seqMutex);
        m_seq = 0;
    }
    m_recvBuffer.reset();
    m_sendBuffer.reset();
    m_owedReplies = 0;
    if (!m_pUSBConnect->open()) {
        const QString why = CUSBConnect::lastError();
        m_pUSBConnect->close();
        logLine() << "USB Device is disconnected!";
        // Tells a device that is absent apart from one that is present but refuses to open.
        if (checkDevicePresent() == 0)
            logWarning() << "USB Device is present but cannot be opened: " << why;
        g_deviceDetected = false;
        emit deviceRemoved();
        return;
    }
    emit deviceConnected();
    // Both stamps start at the open, so the handshake interval and the receive timeout are
    // measured from it.
    m_lastSendTime = m_lastRecvTime = monotonicMs();
}

void DeviceManagerThread::onTimeOut()
{
    const qint64 now = monotonicMs();
    // Reading first lets answers arriving in this tick refresh m_lastRecvTime before keepAlive
    // checks the timeout.
    readPackets(now);
    if (m_packer.due(m_sendBuffer, now))
        sendPacket(now);
    keepAlive(now);
}

// Each write waits for its bus frame, so the queue goes out packet after packet with no tick
// in between.
void DeviceManagerThread::sendAndAwaitReply()
{
    const qint64 now = monotonicMs();
    bool written = false;
    // Stops when nothing is due or a write fails, so a dead device cannot keep the loop going.
    while (m_packer.due(m_sendBuffer, now) && sendPacket(now))
        written = true;
    if (written)
        readPackets(now, REPLY_WAIT_MS);
}

void DeviceManagerThread::readOwedReply()
{
    // Waits only when an answer is owed; otherwise the call does nothing.
    if (m_owedReplies > 0)
        readPackets(monotonicMs(), REPLY_WAIT_MS);
}

void DeviceManagerThread::checkPresence()
{
    const bool present = checkDevicePresent() == 0;
    // Acts only on changes of g_deviceDetected, so each arrival or loss is signalled once.
    if (!present && g_deviceDetected) {
        dropDevice("USB Device is Not detected!");
    } else if (present && !g_deviceDetected) {
        g_deviceDetected = true;
        logLine() << "USB Device is detected!";
        emit deviceDetected();
    }
}

// Only the first read waits for a packet to arrive; when that wait ends empty, no answer is
// owed any more.
void DeviceManagerThread::readPackets(qint64 now, int firstWaitMs)
{
    quint8 packet[PACKET_SIZE];
    bool read = false;
    // The loop runs until the gate or the device goes, or no valid packet is left. Only the first
    // read may wait.
    while (g_deviceDetected && g_linkGate && m_pUSBConnect->readPacket(packet, read ? 0 : firstWaitMs)) {
        // Stores the header plus the payload length in byte 3; with a 20-byte payload, that is
        // PACKET_HEADER_SIZE + 20 bytes.
        m_recvBuffer.put(packet, PACKET_HEADER_SIZE + packet[3], false);
        emit recvAppCommand();
        m_lastRecvTime = now;
        // Clamped at zero, so unsolicited packets cannot push the count below nothing owed.
        m_owedReplies = std::max(m_owedReplies - 1, 0);
        read = true;
    }
    if (!read && firstWaitMs > 0)
        m_owedReplies = 0;
}

// True when a packet was written.
bool DeviceManagerThread::sendPacket(qint64 now)
{
    // Pending packing state is dropped while the link is unusable, so it is not sent later.
    if (!g_deviceDetected || !g_linkGate) {
        m_packer.drop();
        return false;
    }
    bool written = false;
    if (!m_packer.send(m_sendBuffer, [this, &written](const quint8 *report) {
            const int result = m_pUSBConnect->writePacket(report);
            written = result == 0;
            return result;
        }))
        return false;
    // Stamped whenever the packer went through a send, even when the write failed, so the
    // handshake interval restarts from here.
    m_lastSendTime = now;
    if (written)
        ++m_owedReplies;
    return written;
}

void DeviceManagerThread::keepAlive(qint64 now)
{
    if (!m_profile.keepAlive || !g_deviceDetected || !g_linkGate)
        return;
    // With handshakes off, the receive stamp is refreshed each tick, so the receive timeout never
    // drops the device.
    if (!g_linkOptions.shakeHandEnable) {
        m_lastRecvTime = now;
        return;
    }
    // With an interval of 500 ms, a last send 501 ms back triggers a handshake, while one exactly
    // 500 ms back does not.
    if (elapsedMs(m_lastSendTime, now) > m_profile.shakeHandInterval)
        sendShakeHand();
    if (elapsedMs(m_lastRecvTime, now) > m_profile.recvTimeout)
        dropDevice("Not recv SHAKE_HAND!");
}

void DeviceManagerThread::dropDevice(const char *reason)
{
    // The poll stops as the device closes; the presence check keeps running and reports the
    // device's return.
    m_pUSBConnect->close();
    pollWhileOpen();
    logLine() << reason;
    g_deviceDetected = false;
    emit deviceRemoved();
}

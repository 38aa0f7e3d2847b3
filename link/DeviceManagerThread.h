#pragma once

#include "LinkProfile.h"
#include "PacketPacker.h"
#include "RingBuffer.h"

#include <QEvent>
#include <QMutex>
#include <QThread>

#include <climits>

class CUSBConnect;
class QTimer;

// Events the GUI thread posts to the device thread (always with priority 5, see post()).
enum : int {
    EVENT_DEVICE_CONNECT = 1001,     // open the device
    EVENT_DEVICE_DISCONNECT = 1002,  // close the device
    EVENT_APP_QUIT = 1003,           // end the thread's loop (not handled by the updater's profile)
};

// The one device thread, moved to itself: it checks the device's presence once a second and,
// from the open of the device until its close, polls every millisecond: stores every packet read
// in the receive ring, packs the queued messages of the send ring into packets and keeps the
// connection alive. Traffic moves only while g_linkGate is set.
class DeviceManagerThread : public QThread
{
    Q_OBJECT

public:
    // The thread object, created on first use with the given profile; later calls return it
    // as it is. Start it with start(); end it with stop().
    static DeviceManagerThread *instance(const LinkProfile &profile = LinkProfile::tl450());
    ~DeviceManagerThread() override;

    const LinkProfile &profile() const { return m_profile; }
    RingBuffer &recvBuffer() { return m_recvBuffer; }
    RingBuffer &sendBuffer() { return m_sendBuffer; }

    // The sequence number of the next message built (1 first after an open, 0 after 255).
    quint8 nextSeq();

    // Posts an event of the given type (1001, 1002, 1003 or QEvent::Quit) with priority 5.
    void post(int type);

    // Ends the thread's loop and waits up to timeoutMs for the thread to finish; true when it has.
    bool stop(unsigned long timeoutMs = ULONG_MAX);
    // The program's exit: ends the loop with the profile's quit event (EVENT_APP_QUIT where the
    // profile handles it) and waits a bounded time; logs and returns false when the thread has
    // not ended by then.
    bool shutDown();

    // Writes the queued messages now on the device thread rather than at the next ticks; when
    // it writes a packet, the first answer is read as soon as it arrives (within REPLY_WAIT_MS)
    // rather than at a later tick. For a request the caller waits on; any thread, and nothing
    // while the thread is not running.
    void sendNow();

    // Reads the answer still owed to a written packet as soon as it arrives (within
    // REPLY_WAIT_MS) rather than at the next tick. For a reply the caller waits on with nothing
    // more to send, as the thread sends nothing meanwhile; any thread, and nothing while the
    // thread is not running.
    void awaitReply();

signals:
    void deviceDetected();
    void deviceRemoved();
    void deviceConnected();
    void recvAppCommand();

public slots:
    void onTimeOut();

protected:
    bool event(QEvent *e) override;
    void run() override;

private:
    explicit DeviceManagerThread(const LinkProfile &profile);

    void connectDevice();
    // Starts the poll when the device is open, stops it when it is closed.
    void pollWhileOpen();
    void checkPresence();
    void readPackets(qint64 now, int firstWaitMs = 0);
    bool sendPacket(qint64 now);
    void sendAndAwaitReply();
    void readOwedReply();
    void keepAlive(qint64 now);
    void dropDevice(const char *reason);
    qint64 elapsedMs(qint64 stamp, qint64 now) const { return stamp < 0 ? 0 : now - stamp; }

    static DeviceManagerThread *s_instance;

    const LinkProfile m_profile;
    CUSBConnect *m_pUSBConnect = nullptr;
    QMutex m_seqMutex;
    QTimer *m_pTimer = nullptr;  // the poll
    QTimer *m_pPresenceTimer = nullptr;
    RingBuffer m_recvBuffer;
    RingBuffer m_sendBuffer;
    PacketPacker m_packer;
    quint8 m_seq = 0;
    qint64 m_lastSendTime = -1;
    qint64 m_lastRecvTime = -1;
    int m_owedReplies = 0;  // packets written since, less packets read; one answer a packet
};

/*
 * Tests the device thread's link to a simulated TL450. The LinkThreadTest base supplies the link
 * (`m_link`), the simulated device (`sim()`), a log capture (`m_log`) and the `received`,
 * `detected` and `removed` counters that each test reads. A typical test queues app messages
 * through the sender functions and then waits with the QTRY macros for the effect to show. That
 * effect is a record in the simulator, a count in the send or receive ring, or a log line.
 * Behaviour is steered through the globals `g_linkOptions` and `g_linkGate` and through failures
 * injected into the simulator with `setFailure`.
 */
#include "AppMessage.h"
#include "CUSBConnect.h"
#include "LinkHarness.h"
#include "LinkOptions.h"
#include "LinkTestUtil.h"
#include "LogCapture.h"
#include "Packet.h"
#include "Protocol.h"
#include "Senders.h"
#include "SimDevice.h"

#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>

// Registers SimFailure with Qt's meta-type system so it can serve as a QTest data column and be
// read back with QFETCH.
Q_DECLARE_METATYPE(SimFailure)

namespace {

// The timers running on the device thread, counted there between its events: the presence
// check, and the poll while the device is open.
int runningTimers(DeviceManagerThread *thread)
{
    // Written on the device thread and read here only after the blocking call has returned.
    int running = 0;
    // With a blocking queued connection the lambda runs on the event loop of the thread the object
    // lives in, and the caller waits for it to finish. The reference to the local `running`
    // therefore stays valid. The object must live on a thread other than the caller's, because a
    // blocking queued call into one's own thread deadlocks.
    QMetaObject::invokeMethod(
        thread,
        [thread, &running] {
            // findChildren searches recursively by default, so timers owned by any descendant are
            // counted too; only the active ones are kept.
            const QList<QTimer *> timers = thread->findChildren<QTimer *>();
            running = int(std::count_if(timers.cbegin(), timers.cend(), [](const QTimer *t) { return t->isActive(); }));
        },
        Qt::BlockingQueuedConnection);
    return running;
}

} // namespace

// The control program's device thread against the simulated TL450.
class TestDeviceThread : public LinkThreadTest
{
    Q_OBJECT

public:
    // Every test here runs against the TL450 profile.
    TestDeviceThread()
        : LinkThreadTest(LinkProfile::tl450())
    {
    }

private slots:
    void detectsAndConnects();
    void reconnectRestartsSequenceAndEmptiesRings();
    void receivedPacketsReachTheRing();
    void invalidPacketsAreDropped_data();
    void invalidPacketsAreDropped();
    void failedWriteGoesAgainWithNextMessage();
    void sendNowWritesTheQueueAsTheTickPacksIt();
    void sendNowLeavesTheThreadFreeWhenWritesFail_data();
    void sendNowLeavesTheThreadFreeWhenWritesFail();
    void awaitReplyTakesTheOwedAnswer_data();
    void awaitReplyTakesTheOwedAnswer();
    void loneSetParamIsHeldBack();
    void closedOrFailingWrite();
    void keepAliveAboutEverySecond();
    void silentDeviceIsDropped();
    void silentDeviceStaysWithoutShakeHand();
    void gateOpenedBeforeTheDevice();
    void unplugRemovesTheDevice();
    void failedOpenSaysWhy();
    void packetLogsMaskPasswords();
    void passwordLeavesNoTraceInLaterPackets();
    void sendChecksLogNothingForGoodPackets();
    void sendChecksLogBadPackets_data();
    void sendChecksLogBadPackets();
};

// A set-parameter message reaching the simulator shows the harness detected and opened the device.
void TestDeviceThread::detectsAndConnects()
{
    sendSetParamFloat(0x00010000, 1.0f);
    QTRY_COMPARE_WITH_TIMEOUT(sim().messagesOf(CMD_SET_PARAM).size(), 1, LONG_WAIT_MS);
    QCOMPARE(sim().messagesOf(CMD_SET_PARAM).first().bytes.toHex(' '), QByteArray("0b 01 04 00 00 01 00 00 00 80 3f"));
    // The simulator stores the float's IEEE bytes in little-endian order under the parameter id.
    QCOMPARE(sim().param(0x00010000), QByteArray::fromHex("0000803F"));
}

void TestDeviceThread::reconnectRestartsSequenceAndEmptiesRings()
{
    // Nothing drains the receive ring, so the three answers pile up in it and the count reaches
    // three.
    for (int i = 0; i < 3; ++i)
        sendGetParam(0x10000500);
    QTRY_COMPARE_WITH_TIMEOUT(m_link->thread()->recvBuffer().count(), 3, LONG_WAIT_MS);
    // With the gate closed, the next message stays in the send ring, which makes both rings
    // non-empty before the reconnect.
    g_linkGate = false;
    sendGetParam(0x10000500);
    QCOMPARE(m_link->thread()->sendBuffer().count(), 1);

    // Disconnecting and connecting again empties both rings.
    m_link->disconnectDevice();
    QVERIFY(m_link->connectDevice());
    QCOMPARE(m_link->thread()->recvBuffer().count(), 0);
    QCOMPARE(m_link->thread()->sendBuffer().count(), 0);
    // Clearing the records leaves `messages()` with only what was sent after the reconnect.
    sim().clearRecords();
    sendGetParam(0x10000501);
    QTRY_COMPARE_WITH_TIMEOUT(sim().messages().size(), 1, LONG_WAIT_MS);
    // The sequence number starts over at 1 on the new session.
    QCOMPARE(sim().messages().first().seq(), quint8(1));
    QCOMPARE(sim().messages().first().paramId(), 0x10000501u);
}

void TestDeviceThread::receivedPacketsReachTheRing()
{
    const int before = m_link->received;
    // An unsolicited report from the device, not an answer to a request.
    QVERIFY(sim().sendParamReport(0x07010101, QByteArray::fromHex("01000000")));
    QTRY_COMPARE_WITH_TIMEOUT(m_link->received, before + 1, LONG_WAIT_MS);
    const QList<QByteArray> packets = drain(m_link->thread()->recvBuffer());
    QCOMPARE(packets.size(), 1);
    const QByteArray packet = packets.first();
    // A ring element is the 4-byte packet header followed by exactly the payload, here one 11-byte
    // message, with no filler.
    QCOMPARE(packet.size(), 4 + 11);
    // Offset 2 into the first message is its command byte.
    QCOMPARE(packet.mid(4 + 2, 1), QByteArray(1, char(CMD_SET_PARAM)));
    // The eight bytes after the command are the parameter id in little-endian order, followed by
    // the value.
    QCOMPARE(packet.mid(4 + 3, 8), QByteArray::fromHex("0101010701000000"));
}

void TestDeviceThread::invalidPacketsAreDropped_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QString>("line");

    const QByteArray good = packetOf(QByteArray::fromHex("0B01040101010701000000"), 1);
    QByteArray badSum = good;
    // Flipping one bit of the checksum byte leaves everything else intact, so the checksum check
    // is the one that fails.
    badSum[2] = char(badSum[2] ^ 1);
    QTest::newRow("checksum") << badSum << "Recv wrong packet: Invalid Checksum";
    QByteArray badType = good;
    // Byte 1 goes from type 3 to type 4. XORing byte 2 with 0x03 ^ 0x04 cancels that change in the
    // XOR sum, so the type is the packet's only fault.
    badType[1] = char(0x14);
    badType[2] = char(badType[2] ^ 0x03 ^ 0x04);
    QTest::newRow("type") << badType << "Recv wrong packet: Invalid MAGIC Number";
    // A 2-byte message is shorter than a message head, so the walk ends there and the lengths fail
    // to fill the payload.
    QTest::newRow("short message") << packetOf(QByteArray::fromHex("02010B01040101010701000000"), 2)
                                   << "Recv wrong packet: Invalid packet len";
    // The final length byte of 0x40 makes a second message run past the packet.
    QTest::newRow("length past the packet") << packetOf(QByteArray::fromHex("0B0104010101070100000040"), 2)
                                            << "Recv wrong packet: Invalid app message Len";
    // A zero length after the first message leaves the walked lengths short of L.
    QTest::newRow("lengths short of L") << packetOf(QByteArray::fromHex("0B0104010101070100000000"), 1)
                                        << "Recv wrong packet: Invalid packet len";
    // A truncated 40-byte report is dropped without any "Recv wrong packet" line.
    QTest::newRow("short report") << good.left(40) << QString();
}

void TestDeviceThread::invalidPacketsAreDropped()
{
    QFETCH(QByteArray, report);
    QFETCH(QString, line);
    const int before = m_link->received;
    QVERIFY(sim().sendRaw(report));
    // A good report with value 2 follows every bad one. The count rising by exactly one shows the
    // bad report was not counted and the thread kept reading.
    QVERIFY(sim().sendParamReport(0x07010101, QByteArray::fromHex("02000000")));
    QTRY_COMPARE_WITH_TIMEOUT(m_link->received, before + 1, LONG_WAIT_MS);
    if (!line.isEmpty())
        QCOMPARE(m_log->count(line), 1);
    QCOMPARE(m_log->count("Recv wrong packet"), line.isEmpty() ? 0 : 1);
    const QList<QByteArray> packets = drain(m_link->thread()->recvBuffer());
    QCOMPARE(packets.size(), 1);
    // Offset 4 + 7 is the first value byte, so the one ring element is the good report, not the
    // bad one.
    QCOMPARE(packets.first().at(4 + 7), char(2));
}

void TestDeviceThread::failedWriteGoesAgainWithNextMessage()
{
    // Without keep-alive traffic, no extra writes can carry the pending packet, and the simulator
    // sees only the test's messages.
    g_linkOptions.shakeHandEnable = false;
    sim().setFailure(SimOp::Write, SimFailure::Once);
    sendGetParam(0x10000500);
    // The packer takes the message from the send ring even though the write fails.
    QTRY_COMPARE_WITH_TIMEOUT(m_link->thread()->sendBuffer().count(), 0, LONG_WAIT_MS);
    // 50 ms without any write shows the failed packet is not retried on its own.
    QTest::qWait(50);
    QCOMPARE(sim().messages().size(), 0);
    sendGetParam(0x10000501);
    QTRY_COMPARE_WITH_TIMEOUT(sim().messages().size(), 2, LONG_WAIT_MS);
    const QVector<SimMessage> got = sim().messages();
    QCOMPARE(got[0].paramId(), 0x10000500u);
    QCOMPARE(got[1].paramId(), 0x10000501u);
    // Both messages arrived in the same report: the retried message travelled together with the
    // new one.
    QCOMPARE(got[0].report, got[1].report);
}

// Twelve set-parameter messages go out at once as the ticks would send them: packets of 5, 5
// and 2 in queue order.
void TestDeviceThread::sendNowWritesTheQueueAsTheTickPacksIt()
{
    // Keep-alive messages would otherwise land between the twelve and shift the packet boundaries.
    g_linkOptions.shakeHandEnable = false;
    // Queued behind a closed gate, so no tick packs a part of them before all twelve are there.
    g_linkGate = false;
    for (int i = 0; i < 12; ++i)
        sendSetParamInt(0x05010100 + quint32(i), i);
    QCOMPARE(m_link->thread()->sendBuffer().count(), 12);
    g_linkGate = true;
    m_link->thread()->sendNow();
    QTRY_COMPARE_WITH_TIMEOUT(sim().messages().size(), 12, LONG_WAIT_MS);
    const QVector<SimMessage> got = sim().messages();
    // 5 × 11 = 55 bytes fit in a 60-byte payload and six (66) do not, so twelve messages split 5,
    // 5, 2.
    const int sizes[] = {5, 5, 2};
    int i = 0;
    for (int packet = 0; packet < 3; ++packet) {
        for (int n = 0; n < sizes[packet]; ++n, ++i) {
            QCOMPARE(got[i].report, packet);
            QCOMPARE(got[i].paramId(), 0x05010100u + quint32(i));
            // Sequence numbers run 1 to 12 across packet boundaries.
            QCOMPARE(got[i].seq(), quint8(i + 1));
        }
    }
}

void TestDeviceThread::sendNowLeavesTheThreadFreeWhenWritesFail_data()
{
    QTest::addColumn<SimFailure>("failure");
    QTest::newRow("one write fails") << SimFailure::Once;
    // Covers both a single failed write and a device that refuses every write until the failure is
    // cleared.
    QTest::newRow("every write fails") << SimFailure::UntilCleared;
}

// A failed write ends the send: the thread goes on handling its events, and the pending packet
// goes again together with the next message once writes succeed.
void TestDeviceThread::sendNowLeavesTheThreadFreeWhenWritesFail()
{
    QFETCH(SimFailure, failure);
    g_linkOptions.shakeHandEnable = false;
    sim().setFailure(SimOp::Write, failure);
    sendGetParam(0x10000500);
    m_link->thread()->sendNow();
    // The send ring empties even while writes fail, because the packer holds the pending packet
    // itself.
    QTRY_COMPARE_WITH_TIMEOUT(m_link->thread()->sendBuffer().count(), 0, LONG_WAIT_MS);
    bool handled = false;
    // A lambda queued to the device thread runs only if its event loop is free and not stuck
    // retrying the write.
    QMetaObject::invokeMethod(m_link->thread(), [&handled] { handled = true; }, Qt::QueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(handled, LONG_WAIT_MS);
    QCOMPARE(sim().messages().size(), 0);

    sim().setFailure(SimOp::Write, SimFailure::None);
    sendGetParam(0x10000501);
    m_link->thread()->sendNow();
    QTRY_COMPARE_WITH_TIMEOUT(sim().messages().size(), 2, LONG_WAIT_MS);
    const QVector<SimMessage> got = sim().messages();
    QCOMPARE(got[0].paramId(), 0x10000500u);
    QCOMPARE(got[1].paramId(), 0x10000501u);
    // In both rows the held packet and the new message share one report.
    QCOMPARE(got[0].report, got[1].report);
}

void TestDeviceThread::awaitReplyTakesTheOwedAnswer_data()
{
    QTest::addColumn<bool>("silent");
    QTest::newRow("device answers") << false;
    QTest::newRow("device stays silent") << true;
}

// Waiting for an answer delivers it to the receive ring; one that never comes holds nothing
// up, and later traffic still flows.
void TestDeviceThread::awaitReplyTakesTheOwedAnswer()
{
    QFETCH(bool, silent);
    g_linkOptions.shakeHandEnable = false;
    sim().setSilent(silent);
    const int before = m_link->received;
    sendGetParam(0x10000500);
    m_link->thread()->sendNow();
    m_link->thread()->awaitReply();
    m_link->thread()->awaitReply();
    QTRY_COMPARE_WITH_TIMEOUT(sim().messages().size(), 1, LONG_WAIT_MS);
    if (!silent)
        QTRY_COMPARE_WITH_TIMEOUT(m_link->received, before + 1, LONG_WAIT_MS);

    // With the device answering again, the second request gets its answer.
    sim().setSilent(false);
    sendGetParam(0x10000501);
    m_link->thread()->sendNow();
    QTRY_COMPARE_WITH_TIMEOUT(sim().messages().size(), 2, LONG_WAIT_MS);
    // A silent device answered nothing to the first request, so only one answer arrives in that
    // row; otherwise both do.
    const int answers = silent ? 1 : 2;
    QTRY_COMPARE_WITH_TIMEOUT(m_link->received, before + answers, LONG_WAIT_MS);
    QCOMPARE(drain(m_link->thread()->recvBuffer()).size(), answers);
}

void TestDeviceThread::loneSetParamIsHeldBack()
{
    g_linkOptions.shakeHandEnable = false;
    sendSetParamInt(0x05010101, 1);
    QTRY_COMPARE_WITH_TIMEOUT(sim().messages().size(), 1, LONG_WAIT_MS);
    sendSetParamInt(0x05010201, 1);
    QTRY_COMPARE_WITH_TIMEOUT(sim().messages().size(), 2, LONG_WAIT_MS);
    const QVector<SimMessage> got = sim().messages();
    // The second lone set-parameter message goes out at least 95 ms after the first. This matches
    // the 100 ms hold in TestPacker::loneSetParamWaitsAfterSetParamSend, less some slack for
    // timers.
    QVERIFY2(got[1].timeMs - got[0].timeMs >= 95, qPrintable(QString::number(got[1].timeMs - got[0].timeMs)));
}

void TestDeviceThread::closedOrFailingWrite()
{
    // The report is a zero byte followed by the 64-byte packet.
    const QByteArray packet = packetOf(QByteArray::fromHex("030102"), 1);
    quint8 report[REPORT_SIZE] = {0};
    std::memcpy(report + 1, packet.constData(), PACKET_SIZE);
    // The constructor argument is the same flag that sendChecksLogBadPackets passes as
    // `packetLogs`.
    CUSBConnect connection(true);
    // Writing before open returns -2, and nothing reaches the device.
    QCOMPARE(connection.writePacket(report), -2);
    QCOMPARE(sim().reportCount(), 0);
    QVERIFY(connection.open());
    QCOMPARE(connection.writePacket(report), 0);
    sim().setFailure(SimOp::Write, SimFailure::Once);
    // An injected write failure surfaces as -4.
    QCOMPARE(connection.writePacket(report), -4);
    QCOMPARE(connection.close(), 0);
    // Closing an already closed connection still returns 0.
    QCOMPARE(connection.close(), 0);
    // Only the one successful write reached the simulator.
    QCOMPARE(sim().reportCount(), 1);
}

void TestDeviceThread::keepAliveAboutEverySecond()
{
    sim().clearRecords();
    // Over 4.5 s, a keep-alive about every second gives roughly four. The bounds of 2 to 6 leave
    // room for timer jitter.
    QTest::qWait(4500);
    const int count = sim().messagesOf(CMD_SHAKE_HAND).size();
    QVERIFY2(count >= 2 && count <= 6, qPrintable(QString::number(count)));
    // Keep-alive messages are the only traffic on an idle link.
    QCOMPARE(sim().messages().size(), count);
    QCOMPARE(m_link->removed, 0);
}

void TestDeviceThread::silentDeviceIsDropped()
{
    const int before = m_link->removed;
    const int detected = m_link->detected;
    // Two timers run while the device is open: the presence check and the poll.
    QCOMPARE(runningTimers(m_link->thread()), 2);
    sim().setSilent(true);
    QElapsedTimer timer;
    timer.start();
    QTRY_COMPARE_WITH_TIMEOUT(m_link->removed, before + 1, LONG_WAIT_MS);
    // Removal comes no sooner than 4.9 s after the device falls silent.
    QVERIFY2(timer.elapsed() >= 4900, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(m_log->count("Not recv SHAKE_HAND!"), 1);
    // The dropped device is polled no more.
    QCOMPARE(runningTimers(m_link->thread()), 1);
    // Still plugged in, it is announced again by the next presence check.
    QTRY_COMPARE_WITH_TIMEOUT(m_link->detected, detected + 1, LONG_WAIT_MS);
    // Re-detection alone does not start the poll again.
    QCOMPARE(runningTimers(m_link->thread()), 1);
}

void TestDeviceThread::silentDeviceStaysWithoutShakeHand()
{
    g_linkOptions.shakeHandEnable = false;
    const int before = m_link->removed;
    sim().setSilent(true);
    // Seven seconds of silence, well past the 4.9 s after which keep-alive drops a device, does
    // not drop the device when keep-alive is off.
    QTest::qWait(7000);
    QCOMPARE(m_link->removed, before);
    // With keep-alive off, an idle link writes nothing.
    QCOMPARE(sim().messages().size(), 0);
    sendGetParam(0x10000500);
    QTRY_COMPARE_WITH_TIMEOUT(sim().messages().size(), 1, LONG_WAIT_MS);
}

// A login opens the gate before the device thread opens the device; nothing runs on the closed
// device meanwhile: the silence since the last session is not judged and a queued message waits
// in the ring.
void TestDeviceThread::gateOpenedBeforeTheDevice()
{
    const int removed = m_link->removed;
    m_link->disconnectDevice();
    // The wait runs past the silence that would drop an open device.
    QTest::qWait(5500);
    g_linkGate = true;
    sendGetParam(0x10000500);
    QTest::qWait(300);
    QCOMPARE(m_log->count("Not recv SHAKE_HAND!"), 0);
    // The queued message stays in the ring while the device is closed.
    QCOMPARE(m_link->thread()->sendBuffer().count(), 1);
    QCOMPARE(m_link->removed, removed);
    // connectDevice empties the rings, as reconnectRestartsSequenceAndEmptiesRings shows. The
    // count below therefore reaches one with only the new request.
    QVERIFY(m_link->connectDevice());
    sim().clearRecords();
    sendGetParam(0x10000500);
    QTRY_COMPARE_WITH_TIMEOUT(sim().messagesOf(CMD_GET_PARAM).size(), 1, LONG_WAIT_MS);
    QCOMPARE(m_link->removed, removed);
}

void TestDeviceThread::unplugRemovesTheDevice()
{
    const int removed = m_link->removed;
    const int detected = m_link->detected;
    QCOMPARE(runningTimers(m_link->thread()), 2);
    // An unplugged device is removed, its handle is closed and its poll stops; plugging it back in
    // gets it detected again.
    sim().unplug();
    QTRY_COMPARE_WITH_TIMEOUT(m_link->removed, removed + 1, LONG_WAIT_MS);
    QCOMPARE(m_log->count("USB Device is Not detected!"), 1);
    QCOMPARE(sim().openHandleCount(), 0);
    QCOMPARE(runningTimers(m_link->thread()), 1);
    sim().plug();
    QTRY_COMPARE_WITH_TIMEOUT(m_link->detected, detected + 1, LONG_WAIT_MS);
}

void TestDeviceThread::failedOpenSaysWhy()
{
    m_link->disconnectDevice();
    const int removed = m_link->removed;
    const int detected = m_link->detected;
    // The open fails once only, so the presence check and the later connectDevice can both
    // succeed.
    sim().setFailure(SimOp::Open, SimFailure::Once);
    // Posting the connect event directly makes the device thread attempt the open itself.
    m_link->thread()->post(EVENT_DEVICE_CONNECT);
    QTRY_COMPARE_WITH_TIMEOUT(m_link->removed, removed + 1, LONG_WAIT_MS);
    QCOMPARE(m_log->count("USB Device is disconnected!"), 1);
    // The warning carries the simulator's reason for the failed open.
    QCOMPARE(m_log->count(" Warning: USB Device is present but cannot be opened: Failed to open a device with path "
                          "'sim:tl450': Permission denied"),
             1);
    QTRY_COMPARE_WITH_TIMEOUT(m_link->detected, detected + 1, LONG_WAIT_MS);  // it counted as gone
    QVERIFY(m_link->connectDevice());
}

void TestDeviceThread::packetLogsMaskPasswords()
{
    g_linkOptions.logSentPacket = true;
    g_linkOptions.logRecvedPacket = true;
    g_linkOptions.logSentMsg = true;
    // Two secrets: a 6-byte password and, below, ten bytes at offset 4 of a 52-byte device
    // setting.
    const QByteArray password = QByteArray::fromHex("E1E2E3E4E5E6");
    sendSystemPassword(reinterpret_cast<const quint8 *>(password.constData()));
    QByteArray setting(52, char(0x11));
    setting.replace(4, 10, QByteArray::fromHex("B1B2B3B4B5B6C1C2C3C4"));
    sendSetLongParamData(LONG_PARAM_ID_TL450_DEVICE_SETTING, 0, setting.constData(), setting.size());
    // The device's acknowledgement echoes the setting, so the receive log has to mask it as well.
    QByteArray ack = QByteArray::fromHex("3B0113 0001 0000") + setting;
    QVERIFY(sim().sendRaw(packetOf(ack, 1)));
    QTRY_VERIFY_WITH_TIMEOUT(m_log->count("Recv packet (1 app message =  15 Bytes): ") == 1, LONG_WAIT_MS);
    QTRY_VERIFY_WITH_TIMEOUT(m_log->count("Recv packet (1 app message =  63 Bytes): ") == 1, LONG_WAIT_MS);
    QCOMPARE(m_log->count("Send packet (1 app message =  13 Bytes): 00 DB 13 "), 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_log->count("Send packet (1 app message =  59 Bytes): 00 DB 13 "), 1, LONG_WAIT_MS);
    QCOMPARE(m_log->count("Send msg "), 2);
    for (const QString &line : m_log->lines()) {
        // The pairs cover both ends of each secret, in the spaced hex form the logs use.
        for (const char *secret : {"E1 E2", "E3 E4", "E5 E6", "B1 B2", "B5 B6", "C1 C2", "C3 C4"})
            QVERIFY2(!line.contains(QLatin1String(secret)), qPrintable(line));
    }
    // Three log lines carry the ten-byte mask.
    QCOMPARE(m_log->count("** ** ** ** ** ** ** ** ** ** "), 3);
}

// A short message after the 13-byte login takes a new packet whose bytes behind the payload
// are zero, on the wire and in the sent-packet log.
void TestDeviceThread::passwordLeavesNoTraceInLaterPackets()
{
    g_linkOptions.checkSendPacketCheckSum = true;
    g_linkOptions.checkSendPacketLength = true;
    g_linkOptions.logSentPacket = true;
    g_linkOptions.logRecvedPacket = true;
    g_linkOptions.logSentMsg = true;
    g_linkOptions.logRecvedMsg = true;
    g_linkOptions.logRecvedDebugMsg = true;
    // The digits must appear only in the login's report and never in any log line.
    const QByteArray password("987654");
    sendSetParamData(PARAM_ID_SYSTEM_LOGIN, password.constData(), password.size());
    QTRY_COMPARE_WITH_TIMEOUT(sim().messagesOf(CMD_SET_PARAM).size(), 1, LONG_WAIT_MS);
    sendGetParam(0x1000000A);
    QTRY_COMPARE_WITH_TIMEOUT(sim().messagesOf(CMD_GET_PARAM).size(), 1, LONG_WAIT_MS);
    QTRY_COMPARE_WITH_TIMEOUT(m_log->count("Send packet (1 app message =  7 Bytes): 00 DB 13 "), 1, LONG_WAIT_MS);

    // Keep-alive reports may come in between; only the login's report holds the digits.
    int gets = 0;
    for (const QByteArray &r : sim().reports()) {
        QCOMPARE(r.size(), 65);
        // Report byte 5 is the first message's length, and bytes 7 onward hold its command and
        // parameter id; together they pick out the login's report.
        const bool login = quint8(r[5]) == 13 && r.mid(7, 5) == QByteArray::fromHex("0400000010");
        QVERIFY(login || !r.contains(password));
        if (quint8(r[7]) == CMD_GET_PARAM) {
            ++gets;
            // The 7-byte get-parameter message ends at offset 12. All 53 bytes after it up to the
            // 65-byte report must be zero, so no leftover login bytes remain.
            QCOMPARE(r.mid(5 + 7), QByteArray(65 - 5 - 7, '\0'));
        }
    }
    QCOMPARE(gets, 1);
    for (const QString &line : m_log->lines())
        QVERIFY2(!line.contains(QLatin1String("39 38 37 36 35 34")) && !line.contains(QLatin1String("987654")), qPrintable(line));
}

void TestDeviceThread::sendChecksLogNothingForGoodPackets()
{
    g_linkOptions.checkSendPacketCheckSum = true;
    g_linkOptions.checkSendPacketLength = true;
    g_linkOptions.logSentPacket = true;
    for (int i = 0; i < 12; ++i)
        sendSetParamInt(0x05010101 + quint32(i << 8), i);
    QTRY_COMPARE_WITH_TIMEOUT(sim().messagesOf(CMD_SET_PARAM).size(), 12, LONG_WAIT_MS);
    // Twelve 11-byte messages need at least three packets.
    QTRY_VERIFY_WITH_TIMEOUT(m_log->count("Send packet (") >= 3, LONG_WAIT_MS);
    // "Send packet : " starts only the fault lines, so good packets produce none.
    QCOMPARE(m_log->count("Send packet : "), 0);
    // With only sent-packet logging on, every captured line is a sent-packet line.
    QCOMPARE(m_log->count("Send packet ("), m_log->lines().size());
}

void TestDeviceThread::sendChecksLogBadPackets_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<bool>("packetLogs");
    QTest::addColumn<QStringList>("lines");

    // The leading zero byte is the report id that comes before the packet.
    const auto reportOf = [](const QByteArray &packet) { return QByteArray(1, '\0') + packet; };
    const QByteArray good = reportOf(packetOf(QByteArray::fromHex("030102"), 1));
    QByteArray badSum = good;
    // Report byte 3 is packet byte 2, the checksum.
    badSum[3] = char(badSum[3] ^ 0x40);
    const QString sumLine = "Send packet : (invalid checkSum) 00 DB 13 ";
    const QString lengthLine = "Send packet : (invalid packet length) 00 DB ";
    QTest::newRow("good") << good << true << QStringList{"Send packet (1 app message =  3 Bytes): 00 DB 13 "};
    // The check failure is logged, and the packet is still written and logged as usual.
    QTest::newRow("checksum") << badSum << true
                              << QStringList{sumLine, "Send packet (1 app message =  3 Bytes): 00 DB 13 "};
    // A 3-byte message followed by two zero bytes leaves the lengths 2 short of L = 5.
    QTest::newRow("lengths short of L") << reportOf(packetOf(QByteArray::fromHex("0301020000"), 1)) << true
                                        << QStringList{lengthLine, "Send packet (1 app message =  5 Bytes): "};
    // The second length byte would lie behind the report: a mismatch although the first adds up to L.
    QTest::newRow("walk leaves the report") << reportOf(packetOf(QByteArray(60, char(60)), 2)) << true
                                            << QStringList{lengthLine, "Send packet (2 app message =  60 Bytes): "};
    // The lengths add up to L, short as the messages are.
    QTest::newRow("short messages adding up to L") << reportOf(packetOf(QByteArray::fromHex("0101"), 2)) << true
                                                   << QStringList{"Send packet (2 app message =  2 Bytes): "};
    // Only the four bytes of the value behind the short message are masked.
    QTest::newRow("password behind a short message")
        << reportOf(packetOf(QByteArray::fromHex("02010B02040400001031323334"), 2)) << true
        << QStringList{" 02 01 0B 02 04 04 00 00 10 ** ** ** ** "};
    // With the flag off, not even a bad packet is logged.
    QTest::newRow("without packet logs") << badSum << false << QStringList();
}

void TestDeviceThread::sendChecksLogBadPackets()
{
    QFETCH(QByteArray, report);
    QFETCH(bool, packetLogs);
    QFETCH(QStringList, lines);
    g_linkOptions.checkSendPacketCheckSum = true;
    g_linkOptions.checkSendPacketLength = true;
    g_linkOptions.logSentPacket = true;
    // Closes the harness's connection so this test opens the simulator through its own
    // CUSBConnect.
    m_link->disconnectDevice();
    // Clearing the log leaves only this write's lines to compare.
    m_log->clear();
    CUSBConnect connection(packetLogs);
    QVERIFY(connection.open());
    QCOMPARE(connection.writePacket(reinterpret_cast<const quint8 *>(report.constData())), 0);
    connection.close();
    sim().clearRecords();  // the device saw the bad reports
    const QStringList logged = m_log->lines().filter("Send packet");
    // The lines are compared in order, so a fault line must come before its packet line.
    QVERIFY2(logged.size() == lines.size(), qPrintable(logged.join('\n')));
    for (int i = 0; i < lines.size(); ++i)
        QVERIFY2(logged[i].contains(lines[i]), qPrintable(logged[i]));
}

// A GUI-less main still provides the event loop that the device thread's timers and queued calls
// need.
QTEST_GUILESS_MAIN(TestDeviceThread)
#include "tst_devicethread.moc"

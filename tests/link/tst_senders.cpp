/*
 * Checks the send functions byte for byte as they land in the send ring of the DeviceManagerThread
 * singleton, which only the tests drain. Cases cover each message layout, the largest data
 * payload, size refusals and the sequence number those refusals still use up, coalescing of a
 * repeated parameter, the sequence wrapping past 255, and when a sent message is logged under
 * logSentMsg and under the updater profile. The ring and the counter are shared by every test, so
 * init empties the ring and turns logging off first.
 */
#include "AppMessage.h"
#include "DeviceManagerThread.h"
#include "LinkOptions.h"
#include "LinkTestUtil.h"
#include "LogCapture.h"
#include "Protocol.h"
#include "Senders.h"

#include <QtTest>

#include <functional>

using Sender = std::function<void()>;
// Lets a lambda that calls one sender be passed as a column of test data.
Q_DECLARE_METATYPE(Sender)

namespace {

// Returns n bytes counting up from first; for example, counting(3) is 01 02 03, which makes
// payloads easy to recognise.
QByteArray counting(int n, int first = 1)
{
    QByteArray out;
    for (int i = 0; i < n; ++i)
        out += char(first + i);
    return out;
}

const quint8 *bytes(const QByteArray &a)
{
    return reinterpret_cast<const quint8 *>(a.constData());
}

RingBuffer &sendRing()
{
    return DeviceManagerThread::instance()->sendBuffer();
}

QList<QByteArray> drain()
{
    return drain(sendRing());
}

} // namespace

// The senders queue into the (not started) device thread's send ring.
class TestSenders : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void messageBytes_data();
    void messageBytes();
    void largestDataMessage();
    void tooMuchDataIsRefused_data();
    void tooMuchDataIsRefused();
    void tooLongMessageIsRefused();
    void sameParameterTwiceLeavesTheSecond();
    void sequenceWraps();
    void sentMessageLog();
    void updaterLogsEveryMessage();
};

// Earlier tests can leave messages in the shared ring, and draining here keeps each test's counts
// its own.
void TestSenders::init()
{
    drain();
    g_linkOptions.logSentMsg = false;
}

void TestSenders::messageBytes_data()
{
    QTest::addColumn<Sender>("send");
    QTest::addColumn<QByteArray>("msg");  // with the sequence number as 00

    // Multi-byte fields are little-endian: id 0x00010000 becomes 00 00 01 00 and 1.0f becomes 00
    // 00 80 3F. The length 0x0B is 3 header bytes plus 4 id bytes plus 4 value bytes.
    QTest::newRow("float") << Sender([] { sendSetParamFloat(0x00010000, 1.0f); })
                           << QByteArray::fromHex("0B0004 00000100 0000803F");
    QTest::newRow("int") << Sender([] { sendSetParamInt(0x07010101, -2); }) << QByteArray::fromHex("0B0004 01010107 FEFFFFFF");
    QTest::newRow("get") << Sender([] { sendGetParam(0x10000500); }) << QByteArray::fromHex("070006 00050010");
    QTest::newRow("shake hand") << Sender([] { sendShakeHand(); }) << QByteArray::fromHex("030002");
    QTest::newRow("data") << Sender([] { sendSetParamData(0x10000401, "ABC", 3); })
                          << QByteArray::fromHex("0A0004 01040010 414243");
    // With no data the message is only the header and the id, so its length drops to 07.
    QTest::newRow("no data") << Sender([] { sendSetParamData(0x10000401, nullptr, 0); })
                             << QByteArray::fromHex("070004 01040010");
    // 26 payload bytes give 7 + 26 = 33, which is the 0x21 in front.
    QTest::newRow("remote") << Sender([] { sendExternalRemoter(bytes(counting(26))); })
                            << QByteArray::fromHex("210004 06000010") + counting(26);
    QTest::newRow("password") << Sender([] { sendSystemPassword(bytes(counting(6))); })
                              << QByteArray::fromHex("0D0004 01000010 010203040506");
    QTest::newRow("volume setting") << Sender([] { sendVolumeSetting(bytes(counting(24, 0x30))); })
                                    << QByteArray::fromHex("1F0004 02000010") + counting(24, 0x30);
    QTest::newRow("autolock flag") << Sender([] { sendAutolockFlag(1); }) << QByteArray::fromHex("0B0004 03000010 01000000");
    QTest::newRow("autolock timeout") << Sender([] { sendAutolockTimeout(200); })
                                      << QByteArray::fromHex("0B0004 05000010 C8000000");
    QTest::newRow("initial preset") << Sender([] { sendInitialPreset(3); }) << QByteArray::fromHex("0B0004 0B000010 03000000");
    QTest::newRow("load preset") << Sender([] { sendLoadPresetToCurrent(15); })
                                 << QByteArray::fromHex("0B0004 00010010 0F000000");
    // Long-parameter messages use a 2-byte id. Set long start adds a 4-byte value (720 = 0x2D0,
    // written D0 02 00 00), and the data messages add a 2-byte index before the payload.
    QTest::newRow("get long start") << Sender([] { sendGetLongParamStart(0x0100); }) << QByteArray::fromHex("050010 0001");
    QTest::newRow("set long start") << Sender([] { sendSetLongParamStart(0x002B, 720); })
                                    << QByteArray::fromHex("090014 2B00 D0020000");
    QTest::newRow("get long data") << Sender([] { sendGetLongParamData(0x0010, 39); })
                                   << QByteArray::fromHex("070012 1000 2700");
    QTest::newRow("set long data") << Sender([] { sendSetLongParamData(0x0020, 2, "\xAA\xBB\xCC", 3); })
                                   << QByteArray::fromHex("0A0016 2000 0200 AABBCC");
}

void TestSenders::messageBytes()
{
    QFETCH(Sender, send);
    QFETCH(QByteArray, msg);
    send();
    const QList<QByteArray> queued = drain();
    QCOMPARE(queued.size(), 1);
    QByteArray got = queued.first();
    // The sequence byte changes with every send, so it is zeroed before the compare.
    got[1] = 0;
    QCOMPARE(got.toHex(' '), msg.toHex(' '));
}

void TestSenders::largestDataMessage()
{
    // 53 bytes is the largest payload accepted here: 7 header bytes plus 53 make the 60-byte
    // messages checked below, and tooMuchDataIsRefused shows 54 is refused.
    const QByteArray data = counting(53);
    sendSetParamData(0x10000401, data.constData(), data.size());
    sendSetLongParamData(0x0100, 1, data.constData(), data.size());
    const QList<QByteArray> queued = drain();
    QCOMPARE(queued.size(), 2);
    QCOMPARE(queued[0].size(), 60);
    QCOMPARE(queued[0].mid(7), data);
    QCOMPARE(queued[1].size(), 60);
    QCOMPARE(queued[1].mid(7), data);
}

void TestSenders::tooMuchDataIsRefused_data()
{
    QTest::addColumn<bool>("longData");
    QTest::addColumn<int>("count");
    QTest::newRow("set 54") << false << 54;
    QTest::newRow("set 200") << false << 200;
    QTest::newRow("set -1") << false << -1;
    QTest::newRow("long data 54") << true << 54;
}

void TestSenders::tooMuchDataIsRefused()
{
    QFETCH(bool, longData);
    QFETCH(int, count);
    // qMax keeps the array size non-negative for the -1 row, while the sender is still given -1.
    const QByteArray data(qMax(count, 0), char(0x42));
    LogCapture log;
    const quint8 before = DeviceManagerThread::instance()->nextSeq();
    if (longData)
        sendSetLongParamData(0x0100, 0, data.constData(), count);
    else
        sendSetParamData(0x10000401, data.constData(), count);
    QCOMPARE(sendRing().count(), 0);
    // The logged size is always 7 plus count, so 54 logs 61, 200 logs 207 and -1 logs 6.
    QCOMPARE(log.count(QStringLiteral("sendAppMsg failed for size is too big, size = %1").arg(7 + count)), 1);
    // A refused message still uses up one sequence number.
    QCOMPARE(DeviceManagerThread::instance()->nextSeq(), quint8(before + 1));
}

void TestSenders::tooLongMessageIsRefused()
{
    // sendAppMsg is called directly. Length 61 is refused before it reaches the ring, while length
    // 0 passes that check and is refused by the ring's own length rule; each refusal has its own
    // log line.
    APP_MESSAGE msg{};
    msg.len = 61;
    msg.cmd = CMD_SET_PARAM;
    LogCapture log;
    sendAppMsg(&msg);
    msg.len = 0;
    sendAppMsg(&msg);
    QCOMPARE(sendRing().count(), 0);
    QCOMPARE(log.count("sendAppMsg failed for size is too big, size = 61"), 1);
    QCOMPARE(log.count("Put RingBuffer error: length exceed, len = 0"), 1);
}

void TestSenders::sameParameterTwiceLeavesTheSecond()
{
    // Both sets target the same parameter, so the second replaces the first in the ring.
    sendSetParamInt(0x05010101, 1);
    sendSetParamInt(0x05010101, 2);
    const QList<QByteArray> queued = drain();
    QCOMPARE(queued.size(), 1);
    // Byte 7 is the value's low byte. Byte 1 shows that the kept message carries the second send's
    // sequence number, the last one issued.
    QCOMPARE(queued[0][7], char(2));
    QCOMPARE(quint8(queued[0][1]), quint8(DeviceManagerThread::instance()->nextSeq() - 1));
}

void TestSenders::sequenceWraps()
{
    quint8 previous = DeviceManagerThread::instance()->nextSeq();
    bool wrapped = false;
    // 300 sends use more than 256 numbers, so the counter must step from 255 to 0 at least once,
    // and each step must be exactly one.
    for (int i = 0; i < 300; ++i) {
        sendShakeHand();
        const quint8 seq = quint8(drain().first()[1]);
        QCOMPARE(seq, quint8(previous + 1));
        wrapped = wrapped || (previous == 255 && seq == 0);
        previous = seq;
    }
    QVERIFY(wrapped);
}

void TestSenders::sentMessageLog()
{
    LogCapture log;
    sendGetParam(0x10000500);
    QCOMPARE(log.count("Send msg "), 0);
    g_linkOptions.logSentMsg = true;
    sendShakeHand();
    // A shake hand is not logged even with the option on.
    QCOMPARE(log.count("Send msg "), 0);
    sendGetParam(0x10000500);
    sendSystemPassword(bytes(QByteArray("\x31\x32\x33\x34\x35\x36")));
    const QStringList lines = log.lines();
    // Only the get and the password sends log a line.
    QCOMPARE(lines.size(), 2);
    const QList<QByteArray> queued = drain();
    // The ring still holds the two earlier messages, so the logged get and password are elements 2
    // and 3.
    const int getSeq = quint8(queued[2][1]);
    const int seq = quint8(queued[3][1]);
    // The sequence number appears twice: as an upper-case two-digit hex byte in the dump, and in
    // decimal after Seq.
    QVERIFY(lines[0].endsWith(QStringLiteral("Send msg 7 Bytes, APP_MESSAGE = 07 %1 06 00 05 00 10 => Seq: %2, "
                                             "CMD: CMD_GET_PARAM, PARAM_ID = PARAM_ID_MCU_SOFTWARE_VERSION")
                                  .arg(QString::number(getSeq, 16).rightJustified(2, '0').toUpper()).arg(getSeq)));
    // The six password bytes are masked as ** in the dump.
    QVERIFY(lines[1].contains(QStringLiteral("Send msg 13 Bytes, APP_MESSAGE = 0D %1 04 01 00 00 10 ** ** ** ** ** ** => ")
                                  .arg(QString::number(seq, 16).rightJustified(2, '0').toUpper())));
    QVERIFY(lines[1].endsWith("PARAM_ID = PARAM_ID_SYSTEM_PASSWORD ()"));
}

void TestSenders::updaterLogsEveryMessage()
{
    // Replaces the singleton with one built for the updater profile; its new counter makes the
    // first sequence number 1.
    delete DeviceManagerThread::instance();
    DeviceManagerThread::instance(LinkProfile::updater());
    LogCapture log;
    sendShakeHand();
    sendSetParamInt(0x10000500, 1);
    const QStringList lines = log.lines();
    QCOMPARE(lines.size(), 2);
    // Under this profile the shake hand is logged as well, even though init left logSentMsg off.
    QVERIFY(lines[0].endsWith("Send msg 3 Bytes, APP_MESSAGE = 03 01 02 => Seq: 1, CMD: CMD_SHAKE_HAND"));
    QVERIFY(lines[1].endsWith("=> Seq: 2, CMD: CMD_SET_PARAM, PARAM_ID_MCU_SOFTWARE_VERSION (presetIndex = 0x1)"));
    QCOMPARE(drain().size(), 2);
    // Deleted so that the updater-profile instance does not outlive this test.
    delete DeviceManagerThread::instance();
}

QTEST_GUILESS_MAIN(TestSenders)
#include "tst_senders.moc"

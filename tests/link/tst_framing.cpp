/*
 * Unit tests for packet framing. They check that checkPacket accepts valid packets, names the
 * first failing check for bad ones and reports how far its walk went. They also check that
 * drainAppMessages splits ring elements into messages and stops an element at its first bad
 * message. Small tests cover xorChecksum and hexDump on empty, negative and oversized input.
 */
#include "AppMessage.h"
#include "HexDump.h"
#include "LogCapture.h"
#include "MessageDrain.h"
#include "Packet.h"
#include "RingBuffer.h"

#include <QtTest>

#include <cstring>

// Builds a 64-byte packet: header with count/type byte and L, the payload, filler after it, and
// the checksum that makes the XOR of bytes 0 to 3 + L zero (unless a checksum is forced).
static QByteArray makePacket(quint8 countType, quint8 len, const QByteArray &payload, int checksum = -1)
{
    // Filler bytes of 0x5A after the payload show that bytes beyond 4 + L are left unchecked.
    QByteArray p(PACKET_SIZE, char(0x5A));
    p[0] = char(PACKET_MAGIC);
    p[1] = char(countType);
    p[2] = 0;
    p[3] = char(len);
    p.replace(4, payload.size(), payload);
    // Capped for the L-of-61 rows, where 4 + 61 = 65 would run one byte past the 64-byte packet.
    const int covered = qMin(4 + len, int(PACKET_SIZE));
    // Byte 2 is still zero here, so the computed XOR, stored there, brings the whole covered range
    // to zero.
    p[2] = char(checksum >= 0 ? checksum : xorChecksum(reinterpret_cast<const quint8 *>(p.constData()), covered));
    return p;
}

static QByteArray messages(std::initializer_list<int> lengths)
{
    QByteArray out;
    for (int len : lengths) {
        QByteArray msg(len, char(0x11));
        // Each message starts with its own length; the remaining bytes are filler.
        msg[0] = char(len);
        out += msg;
    }
    return out;
}

class TestFraming : public QObject
{
    Q_OBJECT

private slots:
    void checkPacket_data();
    void checkPacket();
    void drainEndsAPacketAtABadMessage_data();
    void drainEndsAPacketAtABadMessage();
    void xorChecksumOfNothing();
    void hexDumpText();
    void hexDumpStopsAt166Bytes();
};

void TestFraming::checkPacket_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<QByteArray>("line");  // empty for a valid packet
    const QByteArray magic = "Recv wrong packet: Invalid MAGIC Number";
    const QByteArray checksum = "Recv wrong packet: Invalid Checksum";
    const QByteArray messageLen = "Recv wrong packet: Invalid app message Len";
    const QByteArray packetLen = "Recv wrong packet: Invalid packet len";

    QByteArray setMusic = QByteArray::fromHex("DB1373 0B 0B01040000010000 00803F");
    setMusic += QByteArray(49, char(0x77));
    QTest::newRow("set-parameter packet") << setMusic << QByteArray();
    QTest::newRow("empty packet") << makePacket(0x03, 0, {}) << QByteArray();
    // Count 15 in the high nibble, with fifteen 3-byte messages filling 45 bytes.
    QTest::newRow("fifteen messages") << makePacket(0xF3, 45, messages({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}))
                                      << QByteArray();
    // Two 30-byte messages fill the whole 60-byte payload.
    QTest::newRow("full payload") << makePacket(0x23, 60, messages({30, 30})) << QByteArray();

    QByteArray badMagic = setMusic;
    badMagic[0] = char(0xDA);
    QTest::newRow("wrong magic") << badMagic << magic;
    QTest::newRow("type 4") << makePacket(0x14, 11, messages({11})) << magic;
    QByteArray badSum = setMusic;
    badSum[2] = char(0x74);
    QTest::newRow("wrong checksum") << badSum << checksum;
    // 30 + 40 = 70 runs past the 60-byte payload.
    QTest::newRow("lengths run past the packet") << makePacket(0x23, 60, messages({30, 40})) << messageLen;
    // A 60-byte message leaves no byte for the second message's length.
    QTest::newRow("no length byte left") << makePacket(0x23, 60, messages({60})) << messageLen;
    // A message shorter than its head ends the walk: its lengths do not fill the payload.
    QTest::newRow("message shorter than 3") << makePacket(0x13, 2, messages({2})) << packetLen;
    QTest::newRow("zero-length messages") << makePacket(0xF3, 0, QByteArray(15, '\0')) << packetLen;
    QTest::newRow("zero-length message after a whole one")
        << makePacket(0x23, 11, messages({11}) + QByteArray(1, '\0')) << packetLen;
    QTest::newRow("short message before one running past")
        << makePacket(0x23, 60, messages({2}) + QByteArray(1, char(100))) << packetLen;
    // An 11-byte message leaves one byte of L = 12 unaccounted for.
    QTest::newRow("lengths short of L") << makePacket(0x13, 12, messages({11})) << packetLen;
    // L can be at most 60 even with no messages in the payload.
    QTest::newRow("L of 61") << makePacket(0x03, 61, {}) << packetLen;
    QTest::newRow("L of 61 in one message") << makePacket(0x13, 61, messages({61})) << messageLen;
    // The first failing check names the packet.
    QByteArray badMagicAndSum = badSum;
    badMagicAndSum[0] = char(0xDA);
    QTest::newRow("magic before checksum") << badMagicAndSum << magic;
    // A forced checksum of zero fails before the lengths are checked.
    QTest::newRow("checksum before lengths") << makePacket(0x23, 60, messages({30, 40}), 0x00) << checksum;
    // The second message runs past the packet, and that is reported before the mismatch with L =
    // 40.
    QTest::newRow("message length before L") << makePacket(0x23, 40, messages({30, 40})) << messageLen;
    // A 2-byte message at offset 59 runs past the payload, and that is reported ahead of it being
    // too short.
    QTest::newRow("running past before short") << makePacket(0x23, 60, messages({59}) + QByteArray(1, char(2)))
                                               << messageLen;
}

void TestFraming::checkPacket()
{
    QFETCH(QByteArray, packet);
    int walked = 0;
    // `walked` receives the offset where the walk ended.
    const PacketFault result = ::checkPacket(reinterpret_cast<const quint8 *>(packet.constData()), &walked);
    QFETCH(QByteArray, line);
    QCOMPARE(QByteArray(packetFaultText(result)), line);
    QCOMPARE(result == PacketFault::None, line.isEmpty());
    if (line.isEmpty())
        QCOMPARE(walked, 4 + quint8(packet[3]));
}

// A ring element as the reader stores it: header and the payload bytes, all of them XOR to zero.
static QByteArray ringPacket(int count, const QByteArray &payload)
{
    QByteArray p = QByteArray::fromHex("DB000000") + payload;
    // The message count goes in the high nibble and the packet type in the low one.
    p[1] = char(count << 4 | PACKET_TYPE);
    p[3] = char(payload.size());
    // Byte 2 is zero at this point, so storing the XOR of the whole element makes the element XOR
    // to zero.
    p[2] = char(xorChecksum(reinterpret_cast<const quint8 *>(p.constData()), p.size()));
    return p;
}

void TestFraming::drainEndsAPacketAtABadMessage_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<QByteArrayList>("dispatched");
    QTest::addColumn<bool>("logged");

    const QByteArray first = QByteArray::fromHex("0701060100000B");
    const QByteArray second = QByteArray::fromHex("030203");
    QTest::newRow("whole messages") << ringPacket(2, first + second) << QByteArrayList{first, second} << false;
    QTest::newRow("no messages") << ringPacket(0, {}) << QByteArrayList{} << false;
    // The 2-byte message ends the element, so the message after it is never dispatched.
    QTest::newRow("short message") << ringPacket(3, first + QByteArray::fromHex("0203") + second)
                                   << QByteArrayList{first} << true;
    QTest::newRow("zero length") << ringPacket(2, first + QByteArray(1, '\0')) << QByteArrayList{first} << true;
    // The message claims 11 bytes but only 3 remain in the element.
    QTest::newRow("message leaves the packet") << ringPacket(2, first + QByteArray::fromHex("0B0104")) << QByteArrayList{first}
                                               << true;
    // Both real messages are dispatched; a count larger than the messages present is still logged.
    QTest::newRow("count past the messages") << ringPacket(3, first + second) << QByteArrayList{first, second} << true;
}

void TestFraming::drainEndsAPacketAtABadMessage()
{
    QFETCH(QByteArray, packet);
    QFETCH(QByteArrayList, dispatched);
    QFETCH(bool, logged);
    RingBuffer ring;
    // A good element after the one under test shows draining carries on past a bad element.
    const QByteArray next = ringPacket(1, QByteArray::fromHex("030904"));
    ring.put(reinterpret_cast<const quint8 *>(packet.constData()), packet.size(), false);
    ring.put(reinterpret_cast<const quint8 *>(next.constData()), next.size(), false);
    LogCapture log;
    QByteArrayList seen;
    drainAppMessages(ring, [&seen](APP_MESSAGE *msg) {
        const char *bytes = reinterpret_cast<const char *>(msg);
        // Each dispatched message is copied by its own length byte.
        seen << QByteArray(bytes, quint8(bytes[0]));
    });
    // The packet after it is drained as usual.
    QCOMPARE(seen, dispatched + QByteArrayList{next.mid(PACKET_HEADER_SIZE)});
    QCOMPARE(log.unstampedLines(), logged ? QStringList{" Warning: Transfer wrong packet: Invalid app message Len"}
                                          : QStringList());
}

void TestFraming::xorChecksumOfNothing()
{
    const quint8 bytes[] = {0xDB, 0x03};
    QCOMPARE(xorChecksum(bytes, 0), quint8(0));
    // A zero or negative length yields 0 without reading any bytes.
    QCOMPARE(xorChecksum(bytes, -3), quint8(0));
    // 0xDB ^ 0x03 = 0xD8.
    QCOMPARE(xorChecksum(bytes, 2), quint8(0xD8));
}

void TestFraming::hexDumpText()
{
    const quint8 bytes[] = {0x00, 0x0A, 0xFF, 0x3F};
    char text[HEX_DUMP_TEXT_SIZE];
    hexDump(text, bytes, 4);
    // Each byte becomes two upper-case hex digits followed by a space.
    QCOMPARE(QByteArray(text), QByteArray("00 0A FF 3F "));
    hexDump(text, bytes, 0);
    QCOMPARE(QByteArray(text), QByteArray());
    hexDump(text, bytes, -1);
    QCOMPARE(QByteArray(text), QByteArray());
}

void TestFraming::hexDumpStopsAt166Bytes()
{
    quint8 bytes[200];
    for (int i = 0; i < 200; ++i)
        bytes[i] = quint8(i);
    char text[HEX_DUMP_TEXT_SIZE + 16];
    std::memset(text, '#', sizeof text);
    hexDump(text, bytes, 200);
    // 166 bytes at three characters each give 498 characters; bytes 164 and 165 are 0xA4 and 0xA5.
    QCOMPARE(int(std::strlen(text)), 498);
    QVERIFY(QByteArray(text).endsWith("A4 A5 "));
    // Byte 498 holds the terminator and byte 499 keeps its fill, so nothing is written past the
    // terminator.
    QCOMPARE(text[499], '#');
}

QTEST_APPLESS_MAIN(TestFraming)
#include "tst_framing.moc"

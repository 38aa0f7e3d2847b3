/*
 * Tests PacketPacker's two steps. `due` decides whether a tick writes at all, and `send` packs
 * queued ring messages into a report and hands it to a writer. The Link struct drives these steps
 * by hand with a clock value and a write result of the test's choice. Every written report is
 * validated with checkPacket, and its messages are decoded for comparison. The tl450 and updater
 * profiles differ in holding back lone set-parameter messages and in retrying failed writes.
 */
#include "PacketPacker.h"
#include "RingBuffer.h"

#include <QtTest>

namespace {

QByteArray setParam(quint8 item, quint8 value = 0)
{
    // An 11-byte message whose byte 2 is 0x04, the byte Link::queue treats as marking a
    // set-parameter message. The item and value bytes make messages tell apart.
    return QByteArray::fromHex("0B0004") + QByteArray(1, '\0') + QByteArray(1, char(item))
           + QByteArray::fromHex("0101") + QByteArray(1, char(value)) + QByteArray(3, '\0');
}

QByteArray shakeHand()
{
    return QByteArray::fromHex("030002");
}

QByteArray getParam(quint8 item)
{
    // A 7-byte message built the same way with a different third byte, so it is never flagged.
    return QByteArray::fromHex("070006") + QByteArray(1, '\0') + QByteArray(1, char(item)) + QByteArray::fromHex("0101");
}

// The send step of the poll tick driven by hand, with a clock and write results of the test's choice.
struct Link
{
    explicit Link(const LinkProfile &profile)
        : packer(profile)
    {
    }

    void queue(const QByteArray &msg)
    {
        // The size check keeps a one- or two-byte message from being read past its end.
        ring.put(reinterpret_cast<const quint8 *>(msg.constData()), msg.size(), msg.size() > 2 && msg[2] == char(0x04));
    }

    // Returns the messages of the report written at this tick (empty when none was).
    QList<QByteArray> tick(qint64 now, int writeResult = 0)
    {
        QList<QByteArray> sent;
        if (!packer.due(ring, now))
            return sent;
        packer.send(ring, [&](const quint8 *report) {
            int walked = 0;
            // The report's byte 0 is the report id, so the packet starts at byte 1.
            if (checkPacket(report + 1, &walked) != PacketFault::None)
                qFatal("packer wrote an invalid packet");
            // Takes the message count from the high nibble of packet byte 1. Messages start at
            // report offset 5, and the walk steps by each message's length byte.
            for (int p = 5, count = report[2] >> 4; count > 0; --count, p += report[p])
                sent << QByteArray(reinterpret_cast<const char *>(report + p), report[p]);
            // 0 is a successful write; the tests use -4 as a failure.
            return writeResult;
        });
        return sent;
    }

    RingBuffer ring;
    PacketPacker packer;
};

QList<int> packetSizes(Link &link, qint64 from, int ticks)
{
    QList<int> sizes;
    for (int t = 0; t < ticks; ++t) {
        // Only ticks that wrote something add an entry.
        const int n = link.tick(from + t).size();
        if (n)
            sizes << n;
    }
    return sizes;
}

} // namespace

class TestPacker : public QObject
{
    Q_OBJECT

private slots:
    void packsWhatFits_data();
    void packsWhatFits();
    void loneSetParamWaitsAfterSetParamSend();
    void secondMessageLiftsTheHold();
    void noHoldAfterOtherCommands();
    void failedWriteGoesAgainWithNextMessage();
    void messageWithoutCommandIsNoSetParam();
    void updaterSendsAtOnce();
    void updaterRetriesOnNextTick();
};

void TestPacker::packsWhatFits_data()
{
    QTest::addColumn<QList<QByteArray>>("queued");
    QTest::addColumn<QList<int>>("sizes");

    QList<QByteArray> twelve;
    for (int i = 0; i < 12; ++i)
        twelve << setParam(quint8(i));
    // Five 11-byte messages (55 bytes) fit in a packet: 5, 5, 2.
    QTest::newRow("twelve 11-byte") << twelve << QList<int>{5, 5, 2};
    // Fifteen is the most messages the count nibble can hold; 15 × 3 = 45 bytes, and one message
    // is left over.
    QTest::newRow("sixteen 3-byte") << QVector<QByteArray>(16, shakeHand()).toList() << QList<int>{15, 1};
    // 7 + 11 + 3 + 7 = 28 bytes fit in one packet.
    QTest::newRow("mixed") << QList<QByteArray>{getParam(1), setParam(1), shakeHand(), getParam(2)} << QList<int>{4};
}

void TestPacker::packsWhatFits()
{
    QFETCH(QList<QByteArray>, queued);
    QFETCH(QList<int>, sizes);
    auto link = std::make_unique<Link>(LinkProfile::tl450());
    for (const QByteArray &msg : queued)
        link->queue(msg);
    QList<QByteArray> all;
    QList<int> got;
    for (int t = 0; t < 5; ++t) {
        const QList<QByteArray> sent = link->tick(1000 + t);
        if (!sent.isEmpty())
            got << sent.size();
        all += sent;
    }
    QCOMPARE(got, sizes);
    // The messages come out in queue order.
    QCOMPARE(all, queued);
}

void TestPacker::loneSetParamWaitsAfterSetParamSend()
{
    auto link = std::make_unique<Link>(LinkProfile::tl450());
    link->queue(setParam(1));
    QCOMPARE(link->tick(1000).size(), 1);
    link->queue(setParam(2, 1));
    // For 100 ms after a set-parameter send, a lone set-parameter message is held: nothing goes
    // out from 1030 to 1099, and it is sent at 1100.
    for (qint64 t = 1030; t < 1100; ++t)
        QVERIFY2(link->tick(t).isEmpty(), qPrintable(QString::number(t)));
    link->queue(setParam(2, 7));  // a newer value replaces the waiting one
    QCOMPARE(link->tick(1100), QList<QByteArray>{setParam(2, 7)});
}

void TestPacker::secondMessageLiftsTheHold()
{
    auto link = std::make_unique<Link>(LinkProfile::tl450());
    link->queue(setParam(1));
    QCOMPARE(link->tick(1000).size(), 1);
    link->queue(setParam(2));
    QVERIFY(link->tick(1030).isEmpty());
    link->queue(getParam(3));
    // A second queued message lifts the hold, and both go in one packet.
    QCOMPARE(link->tick(1031), (QList<QByteArray>{setParam(2), getParam(3)}));
}

void TestPacker::noHoldAfterOtherCommands()
{
    auto link = std::make_unique<Link>(LinkProfile::tl450());
    link->queue(getParam(1));
    QCOMPARE(link->tick(1000).size(), 1);
    link->queue(setParam(2));
    // Only a set-parameter send starts the hold.
    QCOMPARE(link->tick(1001).size(), 1);
}

void TestPacker::failedWriteGoesAgainWithNextMessage()
{
    auto link = std::make_unique<Link>(LinkProfile::tl450());
    link->queue(getParam(1));
    // The failed attempt still reports the messages it tried to write.
    QCOMPARE(link->tick(1000, -4).size(), 1);
    // Fifty further ticks bring no retry on its own.
    QCOMPARE(packetSizes(*link, 1001, 50), QList<int>{});
    link->queue(getParam(2));
    // The held packet goes out together with the next message.
    QCOMPARE(link->tick(1100), (QList<QByteArray>{getParam(1), getParam(2)}));
    link->queue(getParam(3));
    // After a successful write, the old message is not sent again.
    QCOMPARE(link->tick(1101), QList<QByteArray>{getParam(3)});
}

void TestPacker::messageWithoutCommandIsNoSetParam()
{
    auto link = std::make_unique<Link>(LinkProfile::tl450());
    // 7 + 19 = 26 bytes (0x1A). With the three 11-byte messages and the one-byte message, 33 + 26
    // + 1 = 60 fills the payload exactly.
    QByteArray data = QByteArray::fromHex("1A0004 00090101") + QByteArray(19, char(0x55));
    for (const QByteArray &msg : {setParam(1), setParam(2), setParam(3), data, QByteArray(1, char(0x01))})
        link->queue(msg);
    QVERIFY(link->packer.due(link->ring, 1000));
    QByteArray written;
    link->packer.send(link->ring, [&](const quint8 *report) {
        written = QByteArray(reinterpret_cast<const char *>(report), REPORT_SIZE);
        return 0;
    });
    // 0x53 is a count of 5 with type 3.
    QCOMPARE(quint8(written[2]), quint8(0x53));  // five messages
    QCOMPARE(quint8(written[4]), quint8(60));
    // The data message's last filler byte, followed by the one-byte message.
    QCOMPARE(written.right(2).toHex(' '), QByteArray("55 01"));
    // The one-byte message was packed last: a lone set-parameter message is not held back.
    link->queue(setParam(4));
    QCOMPARE(link->tick(1030), QList<QByteArray>{setParam(4)});
}

void TestPacker::updaterSendsAtOnce()
{
    auto link = std::make_unique<Link>(LinkProfile::updater());
    link->queue(setParam(1));
    QCOMPARE(link->tick(1000).size(), 1);
    link->queue(setParam(2));
    QCOMPARE(link->tick(1001).size(), 1);
    link->queue(setParam(3));
    link->queue(setParam(4));  // queued 1 ms later, before the next tick
    // With the updater profile there is no hold, and two messages queued before a tick go out
    // together.
    QCOMPARE(link->tick(1003), (QList<QByteArray>{setParam(3), setParam(4)}));
}

void TestPacker::updaterRetriesOnNextTick()
{
    auto link = std::make_unique<Link>(LinkProfile::updater());
    link->queue(getParam(1));
    QCOMPARE(link->tick(1000, -4).size(), 1);
    // With the updater profile, the failed packet is retried on the very next tick without waiting
    // for a new message; it is not sent again once the write succeeds.
    QCOMPARE(link->tick(1001), QList<QByteArray>{getParam(1)});
    QVERIFY(link->tick(1002).isEmpty());
}

QTEST_APPLESS_MAIN(TestPacker)
#include "tst_packer.moc"

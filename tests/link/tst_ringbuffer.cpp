/*
 * Exercises RingBuffer as a queue of whole messages: how many it holds and which one it drops when
 * full, when a put replaces the newest element instead of adding one, what get does when the
 * buffer is too small for the next element, which lengths put refuses, and that reset leaves it
 * empty and usable. The messages are raw bytes. The first byte is the total length, the second is
 * the sequence number (zero here) and the third is the command. drain empties the ring into a
 * list.
 */
#include "LinkTestUtil.h"
#include "LogCapture.h"

#include <QtTest>

namespace {

// Builds an 11-byte set message: 3 header bytes, a 4-byte parameter id with only its low byte set,
// and a 4-byte value with only its low byte set, so the leading 0x0B matches its size.
QByteArray setParam(quint8 id, quint8 value)
{
    return QByteArray::fromHex("0B0004") + QByteArray(1, char(id)) + QByteArray::fromHex("000000")
           + QByteArray(1, char(value)) + QByteArray(3, '\0');
}

// Builds a 7-byte get message with the same header layout; each id gives a message that can be
// told apart from the others.
QByteArray getParam(quint8 id)
{
    return QByteArray::fromHex("070006") + QByteArray(1, char(id)) + QByteArray(3, '\0');
}

void put(RingBuffer &ring, const QByteArray &msg, bool coalesce = true)
{
    ring.put(reinterpret_cast<const quint8 *>(msg.constData()), msg.size(), coalesce);
}

} // namespace

class TestRingBuffer : public QObject
{
    Q_OBJECT

private slots:
    void fullRingDropsTheNewest();
    void coalescing_data();
    void coalescing();
    void getWithTooLittleRoomKeepsTheElement();
    void lengthOutOfRangeIsRefused_data();
    void lengthOutOfRangeIsRefused();
    void resetEmpties();
};

void TestRingBuffer::fullRingDropsTheNewest()
{
    LogCapture log;
    auto ring = std::make_unique<RingBuffer>();
    // With coalescing off, all 300 puts try to add an element: 255 fit and each of the other 45
    // logs one error.
    for (int i = 0; i < 300; ++i)
        put(*ring, getParam(quint8(i)), false);
    QCOMPARE(ring->count(), 255);
    QCOMPARE(log.count("the RingBuffer is already full!"), 45);
    QVERIFY(log.lines().first().contains(" Error: "));
    const QList<QByteArray> kept = drain(*ring);
    QCOMPARE(kept.size(), 255);
    // The oldest 255 survive (ids 0 to 254), so a full ring refuses the incoming message rather
    // than overwriting the oldest.
    QCOMPARE(kept.first(), getParam(0));
    QCOMPARE(kept.last(), getParam(254));
    QCOMPARE(ring->count(), 0);
}

void TestRingBuffer::coalescing_data()
{
    QTest::addColumn<QList<QByteArray>>("puts");
    QTest::addColumn<bool>("coalesce");
    QTest::addColumn<QList<QByteArray>>("kept");

    // Only a put whose parameter matches the newest element replaces it; a different message in
    // between, or a match further back, keeps all three.
    QTest::newRow("same parameter three times") << QList<QByteArray>{setParam(1, 1), setParam(1, 2), setParam(1, 3)}
                                                << true << QList<QByteArray>{setParam(1, 3)};
    QTest::newRow("get in between") << QList<QByteArray>{setParam(1, 1), getParam(1), setParam(1, 3)} << true
                                    << QList<QByteArray>{setParam(1, 1), getParam(1), setParam(1, 3)};
    QTest::newRow("older element matches") << QList<QByteArray>{setParam(1, 1), setParam(2, 2), setParam(1, 3)} << true
                                           << QList<QByteArray>{setParam(1, 1), setParam(2, 2), setParam(1, 3)};
    QTest::newRow("without the flag") << QList<QByteArray>{setParam(1, 1), setParam(1, 2)} << false
                                      << QList<QByteArray>{setParam(1, 1), setParam(1, 2)};
}

void TestRingBuffer::coalescing()
{
    QFETCH(QList<QByteArray>, puts);
    QFETCH(bool, coalesce);
    QFETCH(QList<QByteArray>, kept);
    auto ring = std::make_unique<RingBuffer>();
    for (const QByteArray &msg : puts)
        put(*ring, msg, coalesce);
    QCOMPARE(drain(*ring), kept);
}

void TestRingBuffer::getWithTooLittleRoomKeepsTheElement()
{
    auto ring = std::make_unique<RingBuffer>();
    put(*ring, setParam(1, 1));
    quint8 buf[RingBuffer::SLOT_SIZE];
    // setParam is 11 bytes, so 10 bytes of room returns 0 and leaves the element queued, while 11
    // takes it whole.
    QCOMPARE(ring->get(buf, 10), 0);
    QCOMPARE(ring->count(), 1);
    QCOMPARE(ring->get(buf, 11), 11);
    QCOMPARE(ring->count(), 0);
}

void TestRingBuffer::lengthOutOfRangeIsRefused_data()
{
    QTest::addColumn<int>("len");
    QTest::newRow("0") << 0;
    QTest::newRow("65") << 65;
    QTest::newRow("negative") << -1;
}

void TestRingBuffer::lengthOutOfRangeIsRefused()
{
    QFETCH(int, len);
    LogCapture log;
    auto ring = std::make_unique<RingBuffer>();
    // The 80 bytes are more than any tested length, so the pointer always covers len and the
    // refusal rests on len alone.
    const QByteArray bytes(80, char(0x0B));
    ring->put(reinterpret_cast<const quint8 *>(bytes.constData()), len, false);
    QCOMPARE(ring->count(), 0);
    QCOMPARE(log.count(QStringLiteral(" Error: Put RingBuffer error: length exceed, len = %1").arg(len)), 1);
}

void TestRingBuffer::resetEmpties()
{
    auto ring = std::make_unique<RingBuffer>();
    put(*ring, setParam(1, 1));
    put(*ring, getParam(2));
    // Reset happens with two elements queued; the later put and drain show the ring still works
    // afterwards.
    ring->reset();
    QCOMPARE(ring->count(), 0);
    QVERIFY(drain(*ring).isEmpty());
    put(*ring, setParam(1, 1));
    QCOMPARE(drain(*ring), QList<QByteArray>{setParam(1, 1)});
}

QTEST_GUILESS_MAIN(TestRingBuffer)
#include "tst_ringbuffer.moc"

/*
 * Exercises the simulated device through the hidapi calls a program would make. hid_open with the
 * device's vendor and product reaches the SimDevice singleton, hid_write takes 65-byte output
 * reports and hid_read returns 64-byte input packets. The helpers frame messages into reports and
 * unpack the device's packets after checking header and checksum, so tests compare whole messages.
 * Each test starts from reset() with one open handle, which cleanup closes. Beside the traffic,
 * tests use the control API directly to plug, unplug, inject faults, preset values and inspect
 * recorded messages, violations, parameters and long-parameter blocks.
 */
#include "SimDevice.h"
#include "SimLongParam.h"
#include "SimProtocol.h"

#include <hidapi.h>

#include <QElapsedTimer>
#include <QtTest>

#include <future>
#include <thread>

using namespace SimProtocol;

// Registered so the enums can serve as QTest data columns.
Q_DECLARE_METATYPE(SimOp)
Q_DECLARE_METATYPE(SimFailure)
Q_DECLARE_METATYPE(SimReplyFault)

namespace {

constexpr quint32 kMusicVolume = 0x00010000;

// Each int is truncated to one char, so values 0 to 255 stand for byte values.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

QByteArray message(quint8 seq, quint8 cmd, const QByteArray &payload = {})
{
    return SimMessage::build(seq, cmd, payload);
}

QByteArray getParam(quint8 seq, quint32 id)
{
    return message(seq, CMD_GET_PARAM, SimMessage::u32Bytes(id));
}

// The value's length is not checked here, so tests can send sets of any size, wrong ones included.
QByteArray setParam(quint8 seq, quint32 id, const QByteArray &value)
{
    return message(seq, CMD_SET_PARAM, SimMessage::u32Bytes(id) + value);
}

// A 65-byte output report with the given header fields and payload; the checksum is made
// right unless told otherwise.
QByteArray rawReport(int count, int type, int length, const QByteArray &payload, bool fixChecksum = true)
{
    // Index 0 is the report identifier, left 0; the packet proper starts at index 1 with the magic
    // byte 0xDB.
    QByteArray r(65, 0);
    r[1] = char(0xDB);
    // Message count in the high nibble, packet type in the low one; report() always uses type 3.
    r[2] = char((count << 4) | type);
    r[4] = char(length);
    // At most 60 payload bytes are copied even when length claims more, as the 61-byte row needs.
    r.replace(5, qMin(payload.size(), 60), payload.left(60));
    if (fixChecksum) {
        quint8 x = 0;
        // The checksum byte at index 3 is still zero while it is XORed in, so storing x makes the
        // XOR of bytes 1 to 4 + length come to zero. Example: length 3 covers bytes 1 to 7.
        for (int i = 1; i < 1 + 4 + qMin(length, 60); ++i)
            x ^= quint8(r[i]);
        r[3] = char(x);
    }
    return r;
}

QByteArray report(const QVector<QByteArray> &messages)
{
    QByteArray payload;
    for (const QByteArray &m : messages)
        payload += m;
    // Count and length follow the messages given, so correct messages give a well-formed report.
    return rawReport(messages.size(), 3, payload.size(), payload);
}

// The messages of a device packet, after checking its header and checksum.
QVector<QByteArray> messagesOf(const QByteArray &packet)
{
    QVector<QByteArray> found;
    // Input packets have no identifier byte: magic at 0, count and type at 1, checksum at 2,
    // length at 3 and messages from 4. Anything not 64 bytes long, not 0xDB or not type 3 yields
    // no messages.
    if (packet.size() != 64 || quint8(packet[0]) != 0xDB || (packet[1] & 0x0F) != 3)
        return found;
    const int length = quint8(packet[3]);
    quint8 x = 0;
    // A correct packet XORs to zero over its header and payload, checksum included.
    for (int i = 0; i < 4 + length; ++i)
        x ^= quint8(packet[i]);
    if (length > 60 || x != 0)
        return found;
    int pos = 4;
    // Each message starts with its own length byte; the walk ends at the header's count or at the
    // payload's end, whichever comes first.
    for (int i = 0; i < (quint8(packet[1]) >> 4) && pos < 4 + length; ++i) {
        found.append(packet.mid(pos, quint8(packet[pos])));
        pos += quint8(packet[pos]);
    }
    return found;
}

}

class TestSimDevice : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void validReportIsAnsweredAndRecorded();
    void parameterStore_data();
    void parameterStore();
    void malformedReportIsViolation_data();
    void malformedReportIsViolation();
    void handleMisuseIsViolation();
    void writesTakeOneFrameEach();
    void repliesBecomeReadableOnePerFrame();
    void readHonoursItsTimeout();
    void blockedReadWakesOnReportAndOnRemoval();
    void unplugAndReplug();
    void failureInjection_data();
    void failureInjection();
    void silentDeviceTakesButDoesNotAnswer();
    void replyFaultHitsOnlyTheNextPacket_data();
    void replyFaultHitsOnlyTheNextPacket();
    void repliesArePacked_data();
    void repliesArePacked();
    void deviceStartedTraffic();
    void deviceSendsAnyCommandsPacked();
    void freshDeviceDefaults();
    void login_data();
    void login();
    void passwordChangeMovesTheLogin();
    void settingParametersFoldIntoTheBlock_data();
    void settingParametersFoldIntoTheBlock();
    void copyCommands_data();
    void copyCommands();
    void copyCommandRefusesIndexOutsideItsList_data();
    void copyCommandRefusesIndexOutsideItsList();
    void writtenSettingBlockHoldsTheLogin();
    void longFaultForOneTransfer_data();
    void longFaultForOneTransfer();
    void resetRestoresAFreshDevice();
    void concurrentDeviceThreadAndTestThread();

private:
    // Sends one message and returns the device's answer to it.
    QVector<QByteArray> exchange(const QByteArray &msg);
    // The setting block is long parameter 0x100; a fresh device holds 560 bytes there.
    QByteArray settingBlock() const { return m_sim.longParams().block(0x100); }
    // Returns hid_write's count: 65 for an accepted report, -1 once the device is gone.
    int write(const QByteArray &r) { return hid_write(m_dev, reinterpret_cast<const unsigned char *>(r.constData()), size_t(r.size())); }
    // Returns the packet, or an empty array on timeout or error; dev overrides m_dev for a second
    // handle.
    QByteArray read(int timeoutMs = 1000, hid_device *dev = nullptr);

    // The singleton outlives every test, so init resets it before anything else.
    SimDevice &m_sim = SimDevice::instance();
    hid_device *m_dev = nullptr;
};

void TestSimDevice::init()
{
    // Reset first, so the previous test's unplug, faults and records are gone before hid_open
    // looks for the device.
    m_sim.reset();
    QCOMPARE(hid_init(), 0);
    m_dev = hid_open(0x5A3E, 0x0042, nullptr);
    QVERIFY(m_dev);
}

void TestSimDevice::cleanup()
{
    // Closes whatever m_dev holds at this point, which tests that reopen the device have swapped
    // for their fresh handle.
    hid_close(m_dev);
    m_dev = nullptr;
    QCOMPARE(hid_exit(), 0);
}

QByteArray TestSimDevice::read(int timeoutMs, hid_device *dev)
{
    unsigned char buf[64];
    // A negative timeout blocks and 0 only polls; the 64-byte buffer fits one input packet.
    const int n = hid_read_timeout(dev ? dev : m_dev, buf, sizeof buf, timeoutMs);
    return n > 0 ? QByteArray(reinterpret_cast<const char *>(buf), n) : QByteArray();
}

void TestSimDevice::validReportIsAnsweredAndRecorded()
{
    // One set-parameter message: music volume to 1.0, as the first message after an open.
    QByteArray r(65, 0);
    r.replace(1, 15, bytes({0xDB, 0x13, 0x73, 0x0B, 0x0B, 0x01, 0x04, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x80, 0x3F}));
    QCOMPARE(write(r), 65);

    const QByteArray packet = read();
    QCOMPARE(packet.size(), 64);
    // Compared with the 15 bytes written from index 1, because the packet lacks the identifier
    // byte; the device answers the set with an acknowledgement of the same parameter and value.
    QCOMPARE(packet.left(15), bytes({0xDB, 0x13, 0x72, 0x0B, 0x0B, 0x01, 0x05, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x80, 0x3F}));
    QCOMPARE(m_sim.param(kMusicVolume), SimMessage::floatBytes(1.0f));

    QCOMPARE(write(report({message(2, CMD_SHAKE_HAND)})), 65);
    // A keep-alive's acknowledgement is three bytes: length 3, the request's sequence number 2,
    // then the command.
    QCOMPARE(messagesOf(read()), QVector<QByteArray>{bytes({3, 2, CMD_SHAKE_HAND_ACK})});

    // messages() records what the PC sent, in order, with report set to the zero-based index of
    // the report that carried it.
    const QVector<SimMessage> sent = m_sim.messages();
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent[0].seq(), quint8(1));
    QCOMPARE(sent[0].cmd(), quint8(CMD_SET_PARAM));
    QCOMPARE(sent[0].paramId(), kMusicVolume);
    QCOMPARE(sent[0].report, 0);
    QCOMPARE(sent[1].seq(), quint8(2));
    QCOMPARE(sent[1].cmd(), quint8(CMD_SHAKE_HAND));
    QCOMPARE(sent[1].report, 1);
    QCOMPARE(m_sim.messagesOf(CMD_SHAKE_HAND).size(), 1);
    QCOMPARE(m_sim.reportCount(), 2);
    QCOMPARE(m_sim.violations(), QStringList());
}

void TestSimDevice::parameterStore_data()
{
    QTest::addColumn<QByteArray>("preset");   // set by the test; null for none
    QTest::addColumn<QByteArray>("pcValue");  // set by the PC; null for none
    QTest::addColumn<QByteArray>("setAck");   // value in the set acknowledgement
    QTest::addColumn<QByteArray>("stored");   // value the get acknowledgement carries

    // A null QByteArray means the step is skipped, as opposed to an empty one.
    const QByteArray none;
    const QByteArray record = QByteArray(20, 'v');
    // An unset parameter reads back as four zero bytes.
    QTest::newRow("never set") << none << none << none << QByteArray(4, 0);
    QTest::newRow("preset 20 bytes") << record << none << none << record;
    QTest::newRow("PC sets an int") << none << SimMessage::u32Bytes(7) << SimMessage::u32Bytes(7) << SimMessage::u32Bytes(7);
    // Six bytes are stored whole, but the set acknowledgement shows only the first four.
    QTest::newRow("PC sets 6 bytes") << none << QByteArray("123456") << QByteArray("1234") << QByteArray("123456");
    // Two bytes come back in the acknowledgement padded with zeros to four, while the store keeps
    // just the two.
    QTest::newRow("PC sets 2 bytes") << none << QByteArray("ab") << bytes({'a', 'b', 0, 0}) << QByteArray("ab");
    QTest::newRow("PC overrides preset") << record << SimMessage::u32Bytes(9) << SimMessage::u32Bytes(9) << SimMessage::u32Bytes(9);
}

void TestSimDevice::parameterStore()
{
    QFETCH(QByteArray, preset);
    QFETCH(QByteArray, pcValue);
    QFETCH(QByteArray, setAck);
    QFETCH(QByteArray, stored);
    const quint32 id = 0x01020201;

    if (!preset.isNull())
        QVERIFY(m_sim.setParam(id, preset));
    if (!pcValue.isNull()) {
        QCOMPARE(write(report({setParam(1, id, pcValue)})), 65);
        QCOMPARE(messagesOf(read()), QVector<QByteArray>{message(1, CMD_SET_PARAM_ACK, SimMessage::u32Bytes(id) + setAck)});
    }
    QCOMPARE(write(report({getParam(2, id)})), 65);
    QCOMPARE(messagesOf(read()), QVector<QByteArray>{message(2, CMD_GET_PARAM_ACK, SimMessage::u32Bytes(id) + stored)});
    QCOMPARE(m_sim.param(id), stored);
    // The control API refuses a 54-byte value, leaving the stored one as it was.
    QVERIFY(!m_sim.setParam(id, QByteArray(54, 0)));
    QCOMPARE(m_sim.violations(), QStringList());
}

void TestSimDevice::malformedReportIsViolation_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("recorded");

    const QByteArray good = report({message(1, CMD_SHAKE_HAND)});
    QByteArray badChecksum = good;
    // Flipping one bit of the checksum byte is enough to break the XOR check.
    badChecksum[3] = char(badChecksum[3] ^ 1);
    QByteArray reportId = good;
    reportId[0] = 1;

    QTest::newRow("64 bytes") << good.left(64) << "report of 64 bytes" << 0;
    QTest::newRow("66 bytes") << good + '\0' << "report of 66 bytes" << 0;
    QTest::newRow("report id 1") << reportId << "report identifier 1" << 0;
    QTest::newRow("bad magic") << rawReport(1, 3, 3, message(1, CMD_SHAKE_HAND)).replace(1, 1, "\xDA") << "magic 0xda" << 0;
    QTest::newRow("type 4") << rawReport(1, 4, 3, message(1, CMD_SHAKE_HAND)) << "packet type 4" << 0;
    QTest::newRow("bad checksum") << badChecksum << "bad checksum" << 0;
    QTest::newRow("length 61") << rawReport(1, 3, 61, QByteArray(60, 3)) << "payload length 61" << 0;
    QTest::newRow("empty") << rawReport(0, 3, 0, {}) << "no message" << 0;
    QTest::newRow("count 0 with payload") << rawReport(0, 3, 3, message(1, CMD_SHAKE_HAND)) << "message count 0" << 0;
    // One message whose length byte says 2, less than the three bytes of length, sequence and
    // command.
    QTest::newRow("message of 2 bytes") << rawReport(1, 3, 2, bytes({2, 1})) << "length 2" << 0;
    // Two messages of 30 and 40 bytes claimed in a 60-byte payload, so the second runs past its
    // end.
    QTest::newRow("lengths run past") << rawReport(2, 3, 60, bytes({30}) + QByteArray(29, 0) + bytes({40}) + QByteArray(29, 0))
                                      << "runs past" << 0;
    // An 11-byte set message plus one stray byte: the lengths add up to 11 while the header says
    // 12.
    QTest::newRow("lengths short of L") << rawReport(1, 3, 12, setParam(1, kMusicVolume, SimMessage::u32Bytes(0)) + '\0')
                                        << "add up to 11" << 0;
    // A count of 2 with only one three-byte message present.
    QTest::newRow("count beyond messages") << rawReport(2, 3, 3, message(1, CMD_SHAKE_HAND)) << "lies past" << 0;
    // From here on the framing is right and only the message is wrong, so the message is still
    // recorded, hence 1 in the last column.
    QTest::newRow("unknown command") << report({message(1, 0x09)}) << "command 0x09" << 1;
    QTest::newRow("device's command") << report({message(1, CMD_SET_PARAM_ACK, QByteArray(8, 0))}) << "command 0x05" << 1;
    // A keep-alive with one payload byte becomes a 4-byte message.
    QTest::newRow("long keep-alive") << report({message(1, CMD_SHAKE_HAND, "x")}) << "CMD_SHAKE_HAND of 4 bytes" << 1;
    QTest::newRow("long get") << report({message(1, CMD_GET_PARAM, SimMessage::u32Bytes(kMusicVolume) + 'x')}) << "CMD_GET_PARAM of 8 bytes" << 1;
    QTest::newRow("short set") << report({message(1, CMD_SET_PARAM, "abc")}) << "CMD_SET_PARAM of 6 bytes" << 1;
    QTest::newRow("53-byte frame") << report({message(1, CMD_SET_LONG_PARAM_DATA, QByteArray(57, 0))})
                                   << "CMD_SET_LONG_PARAM_DATA of 60 bytes" << 1;
}

void TestSimDevice::malformedReportIsViolation()
{
    QFETCH(QByteArray, report);
    QFETCH(QString, reason);
    QFETCH(int, recorded);

    // Even a malformed report is taken whole by hid_write; the fault shows only as a violation.
    QCOMPARE(write(report), report.size());
    const QStringList violations = m_sim.violations();
    QCOMPARE(violations.size(), 1);
    // Each violation names the zero-based report it came from.
    QVERIFY2(violations[0].startsWith("report 0: ") && violations[0].contains(reason), qPrintable(violations[0]));
    QCOMPARE(m_sim.messages().size(), recorded);
    // A rejected report gets no reply packet.
    QCOMPARE(read(30), QByteArray());
}

void TestSimDevice::handleMisuseIsViolation()
{
    hid_device *other = hid_open(0x5A3E, 0x0042, nullptr);
    QVERIFY(other);
    // Two handles are open at once, m_dev and other.
    QCOMPARE(m_sim.openHandleCount(), 2);
    hid_close(other);
    // Closing the same handle twice counts it off only once and leaves one violation naming
    // hid_close.
    hid_close(other);
    QCOMPARE(m_sim.openHandleCount(), 1);
    QCOMPARE(m_sim.violations().size(), 1);
    QVERIFY(m_sim.violations()[0].contains("hid_close"));
    // A wrong product id, or a serial number the device lacks, opens nothing.
    QVERIFY(!hid_open(0x5A3E, 0x0043, nullptr));
    QVERIFY(!hid_open(0x5A3E, 0x0042, L"other serial"));
}

void TestSimDevice::writesTakeOneFrameEach()
{
    const int n = 50;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < n; ++i)
        QCOMPARE(write(report({message(quint8(i), CMD_SHAKE_HAND)})), 65);
    // Fifty writes must take at least 45 ms, about a millisecond each with five of slack; the
    // 10-second ceiling only catches a hang.
    QVERIFY2(timer.elapsed() >= n - 5, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(timer.elapsed() < 10000);
    // Each write's reply is waiting as one packet.
    for (int i = 0; i < n; ++i)
        QCOMPARE(messagesOf(read()).size(), 1);
    QCOMPARE(m_sim.reportCount(), n);
    QCOMPARE(m_sim.messages().size(), n);
    QCOMPARE(m_sim.violations(), QStringList());
}

void TestSimDevice::repliesBecomeReadableOnePerFrame()
{
    const int n = 50;
    QElapsedTimer timer;
    timer.start();
    // All fifty texts are queued at once; the timing below shows they still leave one per frame.
    for (int i = 0; i < n; ++i)
        QVERIFY(m_sim.sendDebugText("tick"));
    for (int i = 0; i < n; ++i)
        QCOMPARE(read().size(), 64);
    QVERIFY2(timer.elapsed() >= n - 5, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(timer.elapsed() < 10000);
    // A poll after fifty reads finds the queue empty.
    QCOMPARE(read(0), QByteArray());
}

void TestSimDevice::readHonoursItsTimeout()
{
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(read(100), QByteArray());
    // The 100 ms timeout must be waited almost in full before the empty result comes back.
    QVERIFY(timer.elapsed() >= 95);
    QVERIFY(timer.elapsed() < 10000);
    timer.restart();
    // A zero timeout only polls and returns at once.
    QCOMPARE(read(0), QByteArray());
    QVERIFY(timer.elapsed() < 1000);
}

void TestSimDevice::blockedReadWakesOnReportAndOnRemoval()
{
    unsigned char buf[64];
    // Timeout -1 blocks until a packet comes; the 30 ms wait shows it has not returned on its own.
    auto reader = std::async(std::launch::async, [&] { return hid_read_timeout(m_dev, buf, sizeof buf, -1); });
    QCOMPARE(reader.wait_for(std::chrono::milliseconds(30)), std::future_status::timeout);
    QVERIFY(m_sim.sendDebugText("wake"));
    QCOMPARE(reader.get(), 64);
    // Index 7 is the first text byte: four header bytes, then the message's length, sequence and
    // command.
    QCOMPARE(int(buf[7]), int('w'));

    auto removed = std::async(std::launch::async, [&] { return hid_read(m_dev, buf, sizeof buf); });
    QCOMPARE(removed.wait_for(std::chrono::milliseconds(30)), std::future_status::timeout);
    m_sim.unplug();
    // Unplugging wakes the blocked hid_read, which then returns -1.
    QCOMPARE(removed.get(), -1);
}

void TestSimDevice::unplugAndReplug()
{
    hid_device_info *found = hid_enumerate(0x5A3E, 0x0042);
    QVERIFY(found);
    QCOMPARE(int(found->vendor_id), 0x5A3E);
    QCOMPARE(int(found->product_id), 0x0042);
    // Exactly one matching device is listed.
    QVERIFY(!found->next);
    hid_free_enumeration(found);
    QVERIFY(!hid_enumerate(0x5A3E, 0x0043));

    QVERIFY(m_sim.sendDebugText("lost"));
    m_sim.unplug();
    QVERIFY(!m_sim.isPlugged());
    QVERIFY(!hid_enumerate(0x5A3E, 0x0042));
    QVERIFY(!hid_open(0x5A3E, 0x0042, nullptr));
    // With the device gone, writes and reads on the old handle fail with -1, hid_error reports an
    // error, and the device cannot send either.
    QCOMPARE(write(report({message(1, CMD_SHAKE_HAND)})), -1);
    unsigned char buf[64];
    QCOMPARE(hid_read_timeout(m_dev, buf, sizeof buf, 0), -1);
    QVERIFY(QString::fromWCharArray(hid_error(m_dev)) != "Success");
    QVERIFY(!m_sim.sendDebugText("nobody"));

    m_sim.plug();
    found = hid_enumerate(0, 0);
    QVERIFY(found);
    hid_free_enumeration(found);
    // Plugging back in does not revive the old handle; only a fresh hid_open reaches the device.
    QCOMPARE(hid_read_timeout(m_dev, buf, sizeof buf, 0), -1);
    hid_device *fresh = hid_open(0x5A3E, 0x0042, nullptr);
    QVERIFY(fresh);
    // The fresh handle starts with nothing queued; the text sent before the unplug is gone.
    QCOMPARE(read(0, fresh), QByteArray());
    hid_close(m_dev);
    // The old handle is closed and replaced, so cleanup closes the fresh one.
    m_dev = fresh;
    QCOMPARE(write(report({message(2, CMD_SHAKE_HAND)})), 65);
    QCOMPARE(messagesOf(read()).size(), 1);
    // Only the keep-alive after replugging is recorded; the write made while unplugged left
    // nothing.
    QCOMPARE(m_sim.messages().size(), 1);
    QCOMPARE(m_sim.violations(), QStringList());
}

void TestSimDevice::failureInjection_data()
{
    QTest::addColumn<SimOp>("op");
    QTest::addColumn<SimFailure>("failure");
    QTest::addColumn<int>("failures");  // attempts that fail before the fault is cleared

    // Once fails a single attempt; UntilCleared fails every attempt until setFailure is called
    // with None, here three attempts.
    QTest::newRow("open once") << SimOp::Open << SimFailure::Once << 1;
    QTest::newRow("open until cleared") << SimOp::Open << SimFailure::UntilCleared << 3;
    QTest::newRow("write once") << SimOp::Write << SimFailure::Once << 1;
    QTest::newRow("write until cleared") << SimOp::Write << SimFailure::UntilCleared << 3;
    QTest::newRow("read once") << SimOp::Read << SimFailure::Once << 1;
    QTest::newRow("read until cleared") << SimOp::Read << SimFailure::UntilCleared << 3;
}

void TestSimDevice::failureInjection()
{
    QFETCH(SimOp, op);
    QFETCH(SimFailure, failure);
    QFETCH(int, failures);

    int writes = 0;
    // One attempt at the operation under test, true when it succeeds.
    auto attempt = [&]() -> bool {
        switch (op) {
        case SimOp::Open: {
            hid_device *dev = hid_open(0x5A3E, 0x0042, nullptr);
            hid_close(dev);
            return dev != nullptr;
        }
        case SimOp::Write:
            // The counter gives each written keep-alive its own sequence number.
            return write(report({message(quint8(++writes), CMD_SHAKE_HAND)})) == 65;
        case SimOp::Read:
            // A queued text gives a working read something to return within its timeout.
            m_sim.sendDebugText("x");
            return read().size() == 64;
        }
        return false;
    };

    m_sim.setFailure(op, failure);
    for (int i = 0; i < failures; ++i) {
        QVERIFY(!attempt());
        // Open errors are read with a null handle, the others through m_dev; either must say
        // something other than Success.
        QVERIFY(QString::fromWCharArray(hid_error(op == SimOp::Open ? nullptr : m_dev)) != "Success");
    }
    m_sim.setFailure(op, SimFailure::None);
    // Two successes in a row show that a cleared fault does not come back.
    QVERIFY(attempt());
    QVERIFY(attempt());
    // Only the two successful writes were recorded; the failed ones left no message.
    if (op == SimOp::Write)
        QCOMPARE(m_sim.messages().size(), 2);
    QCOMPARE(m_sim.violations(), QStringList());
}

void TestSimDevice::silentDeviceTakesButDoesNotAnswer()
{
    m_sim.setSilent(true);
    QCOMPARE(write(report({setParam(1, kMusicVolume, SimMessage::floatBytes(2.0f)), message(2, CMD_SHAKE_HAND)})), 65);
    QCOMPARE(read(50), QByteArray());
    // A silent device records both messages but neither stores the set value nor answers.
    QCOMPARE(m_sim.messages().size(), 2);
    QCOMPARE(m_sim.param(kMusicVolume), QByteArray(4, 0));

    m_sim.setSilent(false);
    QCOMPARE(write(report({message(3, CMD_SHAKE_HAND)})), 65);
    QCOMPARE(messagesOf(read()), QVector<QByteArray>{bytes({3, 3, CMD_SHAKE_HAND_ACK})});
    QCOMPARE(m_sim.violations(), QStringList());
}

void TestSimDevice::replyFaultHitsOnlyTheNextPacket_data()
{
    QTest::addColumn<SimReplyFault>("fault");
    QTest::newRow("drop") << SimReplyFault::Drop;
    QTest::newRow("bad checksum") << SimReplyFault::BadChecksum;
    QTest::newRow("bad magic") << SimReplyFault::BadMagic;
}

void TestSimDevice::replyFaultHitsOnlyTheNextPacket()
{
    QFETCH(SimReplyFault, fault);

    m_sim.setNextReplyFault(fault);
    QCOMPARE(write(report({message(1, CMD_SHAKE_HAND)})), 65);
    // A dropped reply never comes, so a short wait is used; the other faults still deliver a
    // packet to check.
    const QByteArray bad = read(fault == SimReplyFault::Drop ? 50 : 1000);
    switch (fault) {
    case SimReplyFault::Drop:
        QCOMPARE(bad, QByteArray());
        break;
    case SimReplyFault::BadChecksum:
        QCOMPARE(quint8(bad[0]), quint8(0xDB));
        // The bad checksum keeps the magic byte, but messagesOf rejects the packet.
        QCOMPARE(messagesOf(bad), QVector<QByteArray>());
        break;
    case SimReplyFault::BadMagic:
        QVERIFY(quint8(bad[0]) != 0xDB);
        break;
    case SimReplyFault::None:
        break;
    }
    // The next exchange is answered normally, so the fault lasted exactly one packet.
    QCOMPARE(write(report({message(2, CMD_SHAKE_HAND)})), 65);
    QCOMPARE(messagesOf(read()), QVector<QByteArray>{bytes({3, 2, CMD_SHAKE_HAND_ACK})});
}

void TestSimDevice::repliesArePacked_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QVector<int>>("perPacket");

    // A get acknowledgement is 11 bytes: three header bytes, the 4-byte id and four value bytes.
    // Five make 55 of the 60 payload bytes and a sixth would make 66, so eight replies split into
    // 5 and 3.
    QTest::newRow("5 gets fill one packet") << int(CMD_GET_PARAM) << 5 << QVector<int>{5};
    QTest::newRow("8 gets need two") << int(CMD_GET_PARAM) << 8 << QVector<int>{5, 3};
    // Fifteen three-byte acknowledgements use only 45 bytes; fifteen is also the most the 4-bit
    // count holds.
    QTest::newRow("15 keep-alives in one") << int(CMD_SHAKE_HAND) << 15 << QVector<int>{15};
}

void TestSimDevice::repliesArePacked()
{
    QFETCH(int, cmd);
    QFETCH(int, requests);
    QFETCH(QVector<int>, perPacket);

    QVector<QByteArray> sent;
    for (int i = 0; i < requests; ++i) {
        const quint8 seq = quint8(i + 1);
        // Gets ask for consecutive ids from kMusicVolume on; sequence numbers start at 1.
        sent.append(cmd == CMD_GET_PARAM ? getParam(seq, kMusicVolume + i) : message(seq, CMD_SHAKE_HAND));
    }
    QCOMPARE(write(report(sent)), 65);

    QVector<int> counts;
    QVector<quint8> seqs;
    for (int i = 0; i < perPacket.size(); ++i) {
        const QVector<QByteArray> replies = messagesOf(read());
        counts.append(replies.size());
        for (const QByteArray &r : replies)
            seqs.append(quint8(r[1]));
    }
    QCOMPARE(counts, perPacket);
    // No further packet follows the expected ones.
    QCOMPARE(read(20), QByteArray());
    for (int i = 0; i < requests; ++i)
        QCOMPARE(seqs.value(i), quint8(i + 1));
    QCOMPARE(m_sim.violations(), QStringList());
}

void TestSimDevice::deviceStartedTraffic()
{
    const quint32 id = 0x01010100;
    // sendParamReport both sends the value as an 11-byte set message and stores it.
    QVERIFY(m_sim.sendParamReport(id, SimMessage::floatBytes(-3.5f)));
    QVector<QByteArray> got = messagesOf(read());
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0].size(), 11);
    QCOMPARE(quint8(got[0][2]), quint8(CMD_SET_PARAM));
    QCOMPARE(got[0].mid(3), SimMessage::u32Bytes(id) + SimMessage::floatBytes(-3.5f));
    QCOMPARE(m_sim.param(id), SimMessage::floatBytes(-3.5f));

    QVERIFY(m_sim.sendDebugText("hello"));
    got = messagesOf(read());
    QCOMPARE(got.size(), 1);
    // A debug message carries the text with a closing zero byte.
    QCOMPARE(got[0].mid(2), bytes({CMD_DEBUG, 'h', 'e', 'l', 'l', 'o', 0}));
    QVERIFY(m_sim.sendDebugText(QByteArray(56, 't')));
    // 56 characters, plus the zero and three header bytes, make 60, the longest payload; 57 would
    // make 61 and is refused.
    QCOMPARE(quint8(read()[3]), quint8(60));
    QVERIFY(!m_sim.sendDebugText(QByteArray(57, 't')));
    // Likewise three header bytes, a 4-byte id and 54 value bytes make 61, too long to send.
    QVERIFY(!m_sim.sendParamReport(id, QByteArray(54, 0)));

    const QByteArray raw = bytes({0xDB, 0x13, 0x00, 0x30, 1, 2, 3, 4, 5, 6});
    // sendRaw passes the bytes through unchecked and unpadded, so the read returns exactly those
    // ten.
    QVERIFY(m_sim.sendRaw(raw));
    QCOMPARE(read(), raw);
    QVERIFY(!m_sim.sendRaw({}));
    // An empty packet and a 65-byte one are both refused.
    QVERIFY(!m_sim.sendRaw(QByteArray(65, 0)));
    QCOMPARE(read(20), QByteArray());
}

QVector<QByteArray> TestSimDevice::exchange(const QByteArray &msg)
{
    // Each message goes in its own report; a failed write yields no messages, and only the first
    // reply packet is read.
    if (write(report({msg})) != 65)
        return {};
    return messagesOf(read());
}

void TestSimDevice::deviceSendsAnyCommandsPacked()
{
    const QByteArray param = SimMessage::u32Bytes(kMusicVolume) + SimMessage::floatBytes(2.0f);
    // Sequence numbers are assigned from 1, and even a command the device does not know is sent.
    QVERIFY(m_sim.sendCommands({{CMD_SET_PARAM, param}, {CMD_DEBUG, QByteArray("hi\0", 3)}, {0x09, {}}}));
    QCOMPARE(messagesOf(read()), QVector<QByteArray>({message(1, CMD_SET_PARAM, param),
                                                     message(2, CMD_DEBUG, QByteArray("hi\0", 3)),
                                                     message(3, 0x09)}));
    // Sixteen messages take two packets; the sequence numbers go on.
    QVector<SimOutgoing> many(16, SimOutgoing{CMD_SHAKE_HAND_ACK, {}});
    QVERIFY(m_sim.sendCommands(many));
    // Sixteen exceed the 15 a packet's count holds: 15 go first, then one with sequence 19, after
    // the three earlier messages and sixteen here.
    QCOMPARE(messagesOf(read()).size(), 15);
    QCOMPARE(messagesOf(read()), QVector<QByteArray>{message(19, CMD_SHAKE_HAND_ACK)});
    // A 58-byte debug payload makes a 61-byte message and is refused; so is an empty list.
    QVERIFY(!m_sim.sendCommands({{CMD_DEBUG, QByteArray(58, 'x')}}));
    QVERIFY(!m_sim.sendCommands({}));
    // Unlike sendParamReport, sendCommands leaves the stored value alone.
    QCOMPARE(m_sim.param(kMusicVolume), QByteArray(4, 0));
}

void TestSimDevice::freshDeviceDefaults()
{
    QCOMPARE(exchange(getParam(1, 0x1000000C)),
             QVector<QByteArray>{message(1, CMD_GET_PARAM_ACK, SimMessage::u32Bytes(0x1000000C) + bytes({0x11, 0x01, 0x01, 0x02}))});
    const QVector<QByteArray> volume = exchange(getParam(2, 0x1000000A));
    QCOMPARE(volume.size(), 1);
    // 27 bytes: length, sequence, command and the 4-byte id take 7, leaving a 20-byte record.
    QCOMPARE(volume[0].size(), 27);
    const QByteArray record = volume[0].mid(7);
    QCOMPARE(record.left(12), SimMessage::floatBytes(-6.0f).repeated(3));
    QCOMPARE(record.mid(16, 2), bytes({1, 0}));  // playing VOD, preset 1 current

    const QByteArray block = settingBlock();
    QCOMPARE(block.size(), 560);
    QCOMPARE(block.left(16), QByteArray("VER\x02" "739258" "5907\x01\x1e", 16));
    QCOMPARE(block.mid(0x040, 24), SimMessage::u32Bytes(5) + SimMessage::u32Bytes(quint32(-6)) + SimMessage::u32Bytes(5)
                                       + SimMessage::u32Bytes(quint32(-6)) + SimMessage::u32Bytes(5) + SimMessage::u32Bytes(quint32(-6)));
    QCOMPARE(block.mid(0x060, 4), bytes({0x00, 0x00, 0x80, 0xFF}));
    QCOMPARE(m_sim.violations(), QStringList());
}

void TestSimDevice::login_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<int>("forced");  // SimSettingsPeer::LoginVerdict
    QTest::addColumn<quint32>("verdict");

    const int compare = int(SimSettingsPeer::LoginVerdict::Compare);
    // With Compare, only the password held in the setting block is accepted; a verdict of 0
    // accepts and 1 refuses.
    QTest::newRow("right") << QByteArray("739258") << compare << 0u;
    QTest::newRow("wrong") << QByteArray("739259") << compare << 1u;
    QTest::newRow("forced accept") << QByteArray("111111") << int(SimSettingsPeer::LoginVerdict::Accept) << 0u;
    QTest::newRow("forced refuse") << QByteArray("739258") << int(SimSettingsPeer::LoginVerdict::Refuse) << 1u;
}

void TestSimDevice::login()
{
    QFETCH(QByteArray, password);
    QFETCH(int, forced);
    QFETCH(quint32, verdict);

    // A forced verdict overrides the comparison either way.
    m_sim.setLoginVerdict(SimSettingsPeer::LoginVerdict(forced));
    QCOMPARE(exchange(setParam(1, 0x10000000, password)),
             QVector<QByteArray>{message(1, CMD_SET_PARAM_ACK, SimMessage::u32Bytes(0x10000000) + SimMessage::u32Bytes(verdict))});
    // logins() records each attempt's outcome, true for accepted.
    QCOMPARE(m_sim.logins(), QVector<bool>{verdict == 0});
    // The attempt is kept nowhere.
    QCOMPARE(m_sim.param(0x10000000), QByteArray(4, 0));
    // The stored password, six bytes at offset 4 of the setting block, is left unchanged by a
    // login attempt.
    QCOMPARE(settingBlock().mid(4, 6), QByteArray("739258"));
    QCOMPARE(m_sim.violations(), QStringList());
}

void TestSimDevice::passwordChangeMovesTheLogin()
{
    // Setting the system password rewrites offsets 4 to 9 of the setting block, and later logins
    // compare against the new value.
    QCOMPARE(exchange(setParam(1, 0x10000001, "123456")).size(), 1);
    QCOMPARE(settingBlock().mid(4, 6), QByteArray("123456"));
    const QByteArray loginAck = message(2, CMD_SET_PARAM_ACK, SimMessage::u32Bytes(0x10000000) + SimMessage::u32Bytes(0));
    QCOMPARE(exchange(setParam(2, 0x10000000, "123456")), QVector<QByteArray>{loginAck});
    const QByteArray refused = message(3, CMD_SET_PARAM_ACK, SimMessage::u32Bytes(0x10000000) + SimMessage::u32Bytes(1));
    // The old password is now refused, so the recorded logins are one accept then one refusal.
    QCOMPARE(exchange(setParam(3, 0x10000000, "739258")), QVector<QByteArray>{refused});
    QCOMPARE(m_sim.logins(), QVector<bool>({true, false}));
    QCOMPARE(m_sim.violations(), QStringList());
}

void TestSimDevice::settingParametersFoldIntoTheBlock_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("stored");

    // Names are 13 bytes, padded with zeros.
    const QByteArray name = QByteArray("Club").leftJustified(13, '\0');
    QTest::newRow("system password") << 0x10000001u << QByteArray("123456") << 0x004 << QByteArray("123456");
    QTest::newRow("auto-lock password") << 0x10000004u << QByteArray("0042") << 0x00A << QByteArray("0042");
    // Four-byte values land in their field's width: the flag and the time-out as one byte, the
    // lock words as four little-endian bytes.
    QTest::newRow("auto-lock flag") << 0x10000003u << SimMessage::u32Bytes(0) << 0x00E << bytes({0});
    QTest::newRow("auto-lock time-out") << 0x10000005u << SimMessage::u32Bytes(200) << 0x00F << bytes({200});
    QTest::newRow("remote codes") << 0x10000006u << QByteArray(26, 'r') << 0x024 << QByteArray(26, 'r');
    QTest::newRow("volume setting") << 0x10000002u << QByteArray(24, 'v') << 0x040 << QByteArray(24, 'v');
    QTest::newRow("mic lock") << 0x10000007u << SimMessage::u32Bytes(0x000FFC00) << 0x058 << bytes({0x00, 0xFC, 0x0F, 0x00});
    QTest::newRow("speaker lock") << 0x10000008u << SimMessage::u32Bytes(0x3FF) << 0x05C << bytes({0xFF, 0x03, 0, 0});
    QTest::newRow("preset setting") << 0x10000009u << SimMessage::u32Bytes(0xFFC00001) << 0x060 << bytes({0x01, 0x00, 0xC0, 0xFF});
    QTest::newRow("mic name 1") << 0x10000201u << name << 0x064 << name;
    // Names sit in rows of 13 bytes from a list's base, so name 10 of the mic list starts at 0x064
    // + 9 * 13 = 0x0D9.
    QTest::newRow("mic name 10") << 0x1000020Au << name << 0x064 + 9 * 13 << name;
    QTest::newRow("speaker name 3") << 0x10000303u << name << 0x0E6 + 2 * 13 << name;
    QTest::newRow("preset name 5") << 0x10000405u << name << 0x168 + 4 * 13 << name;
    QTest::newRow("preset name 15") << 0x1000040Fu << name << 0x168 + 14 * 13 << name;
    QTest::newRow("initial preset") << 0x1000000Bu << SimMessage::u32Bytes(14) << 0x22E << bytes({14});
}

void TestSimDevice::settingParametersFoldIntoTheBlock()
{
    QFETCH(quint32, id);
    QFETCH(QByteArray, value);
    QFETCH(int, offset);
    QFETCH(QByteArray, stored);

    const QByteArray before = settingBlock();
    QCOMPARE(exchange(setParam(1, id, value)).size(), 1);
    QByteArray expected = before;
    expected.replace(offset, stored.size(), stored);
    QCOMPARE(settingBlock(), expected);
    // The raw value is also kept as the parameter itself.
    QCOMPARE(m_sim.param(id), value);
    QCOMPARE(m_sim.violations(), QStringList());

    // A value of the wrong size is the PC's fault and changes nothing.
    QCOMPARE(exchange(setParam(2, id, value + 'x')).size(), 1);
    // The oversized value was still acknowledged; the one violation it records is then cleared
    // with the other records.
    QCOMPARE(settingBlock(), expected);
    QCOMPARE(m_sim.violations().size(), 1);
    m_sim.clearRecords();
}

void TestSimDevice::copyCommands_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("settingByte");  // where the block notes the index, -1 nowhere

    // from and to are block ids; loads into the microphone and speaker slots also note the type
    // index in the setting block.
    QTest::newRow("load preset 3 to current") << 0x10000100u << 2 << 0x03 << 0x00 << -1;
    QTest::newRow("save mic A to type 10") << 0x10000101u << 9 << 0x10 << 0x1B << -1;
    QTest::newRow("save mic B to type 1") << 0x10000102u << 0 << 0x11 << 0x12 << -1;
    QTest::newRow("save speaker to type 4") << 0x10000103u << 3 << 0x20 << 0x24 << -1;
    QTest::newRow("save current to preset 15") << 0x10000104u << 14 << 0x00 << 0x0F << -1;
    QTest::newRow("load type 2 to mic A") << 0x10000105u << 1 << 0x13 << 0x10 << 0x22B;
    QTest::newRow("load type 10 to mic B") << 0x10000106u << 9 << 0x1B << 0x11 << 0x22C;
    QTest::newRow("load type 7 to speaker") << 0x10000107u << 6 << 0x27 << 0x20 << 0x22D;
}

void TestSimDevice::copyCommands()
{
    QFETCH(quint32, id);
    QFETCH(int, index);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, settingByte);

    SimLongParam &blocks = m_sim.longParams();
    // The source is filled to its block's fixed size so the copy can be compared whole.
    const QByteArray content(SimLongParam::fixedSize(quint16(from)), 'c');
    blocks.setBlock(quint16(from), content);
    const QByteArray setting = settingBlock();
    // The acknowledgement echoes the id and the index.
    QCOMPARE(exchange(setParam(1, id, SimMessage::u32Bytes(quint32(index)))),
             QVector<QByteArray>{message(1, CMD_SET_PARAM_ACK, SimMessage::u32Bytes(id) + SimMessage::u32Bytes(quint32(index)))});
    QCOMPARE(blocks.block(quint16(to)), content);
    // Copying leaves the source as it was.
    QCOMPARE(blocks.block(quint16(from)), content);
    QByteArray expected = setting;
    if (settingByte >= 0)
        expected[settingByte] = char(index);
    QCOMPARE(settingBlock(), expected);
    // Loading a preset makes it the current one in the volume record.
    QCOMPARE(m_sim.param(0x1000000A).at(17), char(id == 0x10000100u ? index : 0));
    QCOMPARE(m_sim.violations(), QStringList());
}

void TestSimDevice::copyCommandRefusesIndexOutsideItsList_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<qint32>("index");

    // Presets take indices 0 to 14 and types 0 to 9, so 15, 10 and -1 fall outside.
    QTest::newRow("preset 16 to current") << 0x10000100u << 15;
    QTest::newRow("mic A to type 11") << 0x10000101u << 10;
    QTest::newRow("mic B to type -1") << 0x10000102u << -1;
    QTest::newRow("speaker to type 11") << 0x10000103u << 10;
    QTest::newRow("current to preset 16") << 0x10000104u << 15;
    QTest::newRow("type 11 to mic A") << 0x10000105u << 10;
    QTest::newRow("type 11 to mic B") << 0x10000106u << 10;
    QTest::newRow("type 11 to speaker") << 0x10000107u << 10;
}

void TestSimDevice::copyCommandRefusesIndexOutsideItsList()
{
    QFETCH(quint32, id);
    QFETCH(qint32, index);

    SimLongParam &blocks = m_sim.longParams();
    QHash<quint16, QByteArray> before;
    // Each block is filled with the low byte of its own id, so any copy between them would show.
    for (quint16 b : {0x00, 0x01, 0x0F, 0x10, 0x11, 0x12, 0x1B, 0x20, 0x21, 0x2A, 0x100}) {
        blocks.setBlock(b, QByteArray(SimLongParam::fixedSize(b), char(b)));
        before.insert(b, blocks.block(b));
    }
    // The refused command is still acknowledged, changes no block and records one violation naming
    // the index.
    QCOMPARE(exchange(setParam(1, id, SimMessage::u32Bytes(quint32(index)))).size(), 1);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(blocks.block(it.key()), it.value());
    QCOMPARE(m_sim.violations().size(), 1);
    QVERIFY2(m_sim.violations().first().contains(QStringLiteral("index %1").arg(index)), qPrintable(m_sim.violations().first()));
    m_sim.clearRecords();
}

void TestSimDevice::writtenSettingBlockHoldsTheLogin()
{
    // A device file or a factory restore writes the whole setting block.
    QByteArray block = settingBlock();
    block.replace(4, 6, "246813");
    // Writing the block directly changes the password logins compare against.
    m_sim.longParams().setBlock(0x100, block);
    QCOMPARE(exchange(setParam(1, 0x10000000, "246813")).value(0).mid(7), SimMessage::u32Bytes(0));
    QCOMPARE(exchange(setParam(2, 0x10000000, "739258")).value(0).mid(7), SimMessage::u32Bytes(1));
}

void TestSimDevice::longFaultForOneTransfer_data()
{
    QTest::addColumn<int>("transfer");
    QTest::addColumn<int>("id");
    QTest::addColumn<QVector<int>>("dropped");  // which of the four starts go unanswered

    // transfer counts starts from 1; id -1 counts every start, otherwise only starts of that id.
    // Example: the second start of 0x21 is the fourth start, index 3.
    QTest::newRow("next transfer") << 1 << -1 << QVector<int>{0};
    QTest::newRow("third transfer") << 3 << -1 << QVector<int>{2};
    QTest::newRow("first of 0x21") << 1 << 0x21 << QVector<int>{1};
    QTest::newRow("second of 0x21") << 2 << 0x21 << QVector<int>{3};
}

void TestSimDevice::longFaultForOneTransfer()
{
    QFETCH(int, transfer);
    QFETCH(int, id);
    QFETCH(QVector<int>, dropped);

    SimLongFault fault;
    fault.kind = SimLongFault::Drop;
    fault.transfer = transfer;
    fault.id = id;
    m_sim.longParams().setFault(fault);
    // Alternating ids, so a fault bound to 0x21 skips the starts of 0x20.
    const quint16 ids[] = {0x20, 0x21, 0x20, 0x21};
    for (int i = 0; i < 4; ++i) {
        const QVector<QByteArray> got = exchange(message(quint8(i), CMD_GET_LONG_PARAM_START, SimMessage::u16Bytes(ids[i])));
        // Only the chosen start gets no reply; the fault covers one transfer.
        QCOMPARE(got.isEmpty(), dropped.contains(i));
    }
}

void TestSimDevice::resetRestoresAFreshDevice()
{
    // Leaves a stored value, a violation, silence, a read fault, a reply fault and an unplug for
    // reset to undo.
    QCOMPARE(write(report({setParam(1, kMusicVolume, SimMessage::u32Bytes(5))})), 65);
    QCOMPARE(write(report({message(1, 0x09)})), 65);
    m_sim.setSilent(true);
    m_sim.setFailure(SimOp::Read, SimFailure::UntilCleared);
    m_sim.setNextReplyFault(SimReplyFault::Drop);
    m_sim.unplug();

    m_sim.reset();
    QVERIFY(m_sim.isPlugged());
    QCOMPARE(m_sim.messages().size(), 0);
    QCOMPARE(m_sim.violations(), QStringList());
    QCOMPARE(m_sim.reportCount(), 0);
    QCOMPARE(m_sim.param(kMusicVolume), QByteArray(4, 0));
    // The handle opened before reset stays dead; a new one must be opened.
    QCOMPARE(write(report({message(1, CMD_SHAKE_HAND)})), -1);

    hid_close(m_dev);
    m_dev = hid_open(0x5A3E, 0x0042, nullptr);
    QVERIFY(m_dev);
    QCOMPARE(write(report({message(1, CMD_SHAKE_HAND)})), 65);
    // Answered, with no reply fault left and the device no longer silent.
    QCOMPARE(messagesOf(read()), QVector<QByteArray>{bytes({3, 1, CMD_SHAKE_HAND_ACK})});
    QCOMPARE(m_sim.violations(), QStringList());
}

void TestSimDevice::concurrentDeviceThreadAndTestThread()
{
    // A device thread writes and reads while the test thread drives the control API.
    const int requests = 200;
    const int texts = 50;
    auto deviceThread = std::async(std::launch::async, [&] {
        int acks = 0, debug = 0, written = 0;
        QElapsedTimer timer;
        timer.start();
        // Loops until all acknowledgements and texts have come, giving up after 20 s.
        while ((acks < requests || debug < texts) && timer.elapsed() < 20000) {
            // A write that fails is tried again on the next turn.
            if (written < requests && write(report({message(quint8(written), CMD_SHAKE_HAND)})) == 65)
                ++written;
            // Polls while writes remain, then waits up to 5 ms per read; byte 2 of each message is
            // its command, which tells acknowledgements from debug texts.
            for (const QByteArray &m : messagesOf(read(written < requests ? 0 : 5)))
                ++(quint8(m[2]) == CMD_SHAKE_HAND_ACK ? acks : debug);
        }
        return std::make_pair(acks, debug);
    });
    for (int i = 0; i < texts; ++i) {
        QVERIFY(m_sim.sendDebugText("concurrent"));
        QVERIFY(m_sim.setParam(kMusicVolume, SimMessage::u32Bytes(quint32(i))));
        // The test thread reads the records while the device thread is still adding to them.
        QVERIFY(m_sim.messages().size() <= requests);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const std::pair<int, int> counts = deviceThread.get();
    // Every request was answered and every text arrived, none lost to the other thread.
    QCOMPARE(counts.first, requests);
    QCOMPARE(counts.second, texts);
    QCOMPARE(m_sim.messages().size(), requests);
    QCOMPARE(m_sim.violations(), QStringList());
}

QTEST_GUILESS_MAIN(TestSimDevice)
#include "tst_simdevice.moc"

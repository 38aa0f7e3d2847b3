/*
 * Tests ParamDialog, which runs a list of tasks and returns 1 when all of them succeed and 0
 * otherwise. A task is a get or set of a parameter, a get or set of a long parameter in 52-byte
 * frames, or a wait. The device is SimDevice behind a SimLink opened with the TL450 profile; a
 * dialog built with the updater profile follows that profile's limits and checks. Each test builds
 * its tasks with TaskList, attaches the dialog to the link's receive drain and runs it hidden or
 * shown. It then checks the result, the log lines, the bytes moved, the guard bytes, the reported
 * percentages and the messages the simulator recorded. cleanup fails any test after which the
 * simulator recorded a breach of the transfer rules.
 */
#include "AppMessage.h"
#include "DeviceManagerThread.h"
#include "LinkOptions.h"
#include "LogCapture.h"
#include "ParamDialog.h"
#include "Protocol.h"
#include "SimDevice.h"
#include "SimFraming.h"
#include "SimLink.h"
#include "SimLongParam.h"
#include "ShownWindowWatch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QtTest>

#include <hidapi.h>

#include <deque>
#include <memory>

namespace {

constexpr quint32 kParamA = 0x00010000;
constexpr quint32 kParamB = 0x00020100;
constexpr int kGuard = 16;  // bytes after every buffer that nothing may touch
constexpr char kGuardByte = char(0xA5);

// Holds the fields of one addTask call. A size of -1 asks the device for a long parameter's size,
// and capacity then gives the room of the buffer.
struct TaskSpec
{
    int type;
    int id;
    int size;
    int timeout;
    int capacity;
};

// Time-outs default to 5; only getLong takes a capacity, and the other makers pass 0.
TaskSpec getParam(quint32 id, int size, int timeout = 5)
{
    return {PARAM_TASK_GET_PARAM, int(id), size, timeout, 0};
}
TaskSpec setParam(quint32 id, int size, int timeout = 5)
{
    return {PARAM_TASK_SET_PARAM, int(id), size, timeout, 0};
}
TaskSpec getLong(int id, int size, int timeout = 5, int capacity = 0)
{
    return {PARAM_TASK_GET_LONG_PARAM, id, size, timeout, capacity};
}
TaskSpec setLong(int id, int size, int timeout = 5)
{
    return {PARAM_TASK_SET_LONG_PARAM, id, size, timeout, 0};
}

// Produces deterministic bytes that vary with index, seed and 52-byte frame. For example,
// pattern(4, 2) is 0x3E 0x45 0x4C 0x53: it starts at 2 × 31 = 62 and adds 7 for each byte.
QByteArray pattern(int size, int seed)
{
    QByteArray b(size, 0);
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 7 + seed * 31 + i / 52) & 0xFF);
    return b;
}

SimDevice &sim()
{
    return SimDevice::instance();
}

// A list of tasks with their buffers (each followed by guard bytes), the sim's blocks and
// values preset so every get has something to read.
class TaskList
{
public:
    explicit TaskList(const QVector<TaskSpec> &specs)
        : m_specs(specs)
    {
        // One running seed numbers every pattern in task order: each set's buffer takes one, and
        // each get's simulator value takes one. For the list get, set, set-long, get-long, these
        // seeds are 1, 2, 3 and 4.
        int seed = 1;
        for (const TaskSpec &s : specs) {
            // A get-long of size -1 gets a buffer of its capacity, and nothing is seeded for it,
            // so the test must set the device's block itself.
            const int room = s.size >= 0 ? s.size : s.capacity;
            QByteArray buffer = s.type == PARAM_TASK_SET_PARAM || s.type == PARAM_TASK_SET_LONG_PARAM
                ? pattern(room, seed++)
                : QByteArray(room, 0);
            // The guard follows the task's room; the dialog is given only the pointer to the
            // start.
            buffer.append(QByteArray(kGuard, kGuardByte));
            m_buffers.push_back(buffer);
            if (s.type == PARAM_TASK_GET_LONG_PARAM && s.size > 0)
                sim().longParams().setBlock(quint16(s.id), pattern(s.size, seed++));
            if (s.type == PARAM_TASK_GET_PARAM && s.size > 0)
                sim().setParam(quint32(s.id), pattern(s.size, seed++));
        }
    }

    void addTo(ParamDialog &dialog)
    {
        for (int i = 0; i < m_specs.size(); ++i) {
            const TaskSpec &s = m_specs.at(i);
            // A failing QVERIFY here ends addTo only, not the calling test, though the failure is
            // still recorded. The buffers must outlive the run, because the dialog writes into
            // them.
            QVERIFY(dialog.addTask({QStringLiteral("Task %1").arg(i + 1), s.type, s.id, m_buffers[size_t(i)].data(),
                                    s.size, s.timeout, s.capacity}));
        }
    }

    QByteArray data(int i) const
    {
        const QByteArray &b = m_buffers[size_t(i)];
        return b.left(b.size() - kGuard);
    }

    bool guardsIntact() const
    {
        return std::all_of(m_buffers.cbegin(), m_buffers.cend(),
                           [](const QByteArray &b) { return b.right(kGuard) == QByteArray(kGuard, kGuardByte); });
    }

    // Every task's bytes arrived where they belong.
    void verifyMoved() const
    {
        for (int i = 0; i < m_specs.size(); ++i) {
            const TaskSpec &s = m_specs.at(i);
            switch (s.type) {
            case PARAM_TASK_GET_PARAM:
            case PARAM_TASK_SET_PARAM:
                // After a get or a set of a parameter, the buffer and the simulator's value must
                // be equal.
                QCOMPARE(data(i), sim().param(quint32(s.id)));
                break;
            case PARAM_TASK_GET_LONG_PARAM: {
                const QByteArray block = sim().longParams().block(quint16(s.id));
                // A get-long's buffer may be larger than the block (size -1 with a capacity), so
                // only its first block.size() bytes are compared.
                QCOMPARE(data(i).left(block.size()), block);
                break;
            }
            case PARAM_TASK_SET_LONG_PARAM:
                QCOMPARE(sim().longParams().block(quint16(s.id)), data(i));
                break;
            default:
                break;
            }
        }
    }

private:
    QVector<TaskSpec> m_specs;
    std::deque<QByteArray> m_buffers;
};

// Percentages of one run, in order.
class PercentLog : public QObject
{
public:
    // Collects every onSetPercent value; inRange requires that they never go down and stay within
    // 0..100.
    explicit PercentLog(ParamDialog &dialog)
    {
        connect(&dialog, &ParamDialog::onSetPercent, this, [this](int p) { values.append(p); });
    }
    bool inRange() const
    {
        return std::is_sorted(values.cbegin(), values.cend())
            && std::all_of(values.cbegin(), values.cend(), [](int p) { return p >= 0 && p <= 100; });
    }
    QVector<int> values;
};

// Answers the next message of a command the PC sends with one raw packet, as a device would.
void answerWhenSent(QObject *context, quint8 cmd, std::function<QByteArray(const SimMessage &)> answer)
{
    // Polls the simulator's record every 2 ms. Once a message of cmd is there, the first one is
    // answered with a reply packed by SimFraming and sent raw, and the timer deletes itself.
    // Because it is parented to context, the timer is destroyed with it if nothing is ever sent.
    auto *timer = new QTimer(context);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, cmd, answer] {
        const QVector<SimMessage> sent = sim().messagesOf(cmd);
        if (sent.isEmpty())
            return;
        for (const QByteArray &packet : SimFraming::pack({answer(sent.first())}))
            sim().sendRaw(packet);
        timer->deleteLater();
    });
    timer->start(2);
}

// QByteArray::fromHex skips characters that are not hex digits, so the spaces in the tables only
// group the bytes.
QByteArray hex(const char *digits)
{
    return QByteArray::fromHex(digits);
}

QVector<int> framesOf(quint8 cmd)
{
    QVector<int> frames;
    // The frame number is the 16-bit value read at offset 5 of each message.
    for (const SimMessage &m : sim().messagesOf(cmd))
        frames.append(m.u16(5));
    return frames;
}

QVector<int> counting(int n)
{
    // For example, counting(3) is 0, 1, 2.
    QVector<int> v(n);
    std::iota(v.begin(), v.end(), 0);
    return v;
}

} // namespace

// Lets QFETCH carry these types as test data.
Q_DECLARE_METATYPE(TaskSpec)
Q_DECLARE_METATYPE(SimLongFault)
Q_DECLARE_METATYPE(QVector<QVector<QByteArray>>)

class TestParamDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void transfer_data();
    void transfer();
    void longFramesOnTheWire_data();
    void longFramesOnTheWire();
    void messagesOnTheWire_data();
    void messagesOnTheWire();
    void setAcknowledgement_data();
    void setAcknowledgement();
    void silenceTimesOutInRealTime();
    void linkDropsDuringRun();
    void waitTask_data();
    void waitTask();
    void taskLimit_data();
    void taskLimit();
    void lateReplyIsIgnored();
    void progress_data();
    void progress();
    void unexpectedLongAck_data();
    void unexpectedLongAck();
    void shownRunIsModalWithProgress();
    void quitAppCancelsShownRun();
    void updaterFinishFlagAndReset();
    void simRecordsBreachesOfTheTransfer_data();
    void simRecordsBreachesOfTheTransfer();

private:
    bool logged(const QString &text) const { return m_log->count(text) > 0; }
    QString logText() const { return m_log->lines().join('\n'); }

    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<SimLink> m_link;
};

// One link and one log capture serve all tests; init opens the link and cleanup closes it.
void TestParamDialog::initTestCase()
{
    m_log = std::make_unique<LogCapture>();
    m_link = std::make_unique<SimLink>(LinkProfile::tl450());
}

void TestParamDialog::init()
{
    QVERIFY(m_link->open());
    m_log->clear();
    // Globals that the dialog sets are reset, so each test sees only its own run.
    g_dspLogSize = 0;
    finishCommandSent = false;
}

void TestParamDialog::cleanup()
{
    // Breaches are read before the link closes, and the link closes even when some were found.
    const QStringList violations = sim().violations();
    m_link->close();
    QVERIFY2(violations.isEmpty(), qPrintable(violations.join('\n')));
}

void TestParamDialog::cleanupTestCase()
{
    m_link.reset();
    m_log.reset();
}

void TestParamDialog::transfer_data()
{
    QTest::addColumn<QVector<TaskSpec>>("tasks");
    QTest::addColumn<bool>("updater");
    QTest::addColumn<SimLongFault>("fault");
    QTest::addColumn<int>("dspLogSize");  // -1: the device's own log
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("logLine");

    const SimLongFault none;
    using F = SimLongFault;
    const int preset1 = LONG_PARAM_ID_TL450_PRESET1;
    const int dspLog = LONG_PARAM_ID_DSP_LOG;
    const QVector<TaskSpec> getPreset{getLong(preset1, 2036)};
    const QVector<TaskSpec> setPreset{setLong(preset1, 2036)};

    QTest::newRow("get and set parameter") << QVector<TaskSpec>{getParam(kParamA, 4), setParam(kParamB, 4)} << false
                                           << none << -1 << 1 << QString();
    QTest::newRow("get 53-byte parameter") << QVector<TaskSpec>{getParam(kParamA, 53)} << false << none << -1 << 1
                                           << QString();
    // 2036 bytes make 40 frames: 39 of 52 bytes and a last one of 8 (39 × 52 = 2028).
    QTest::newRow("get 2036 bytes") << getPreset << false << none << -1 << 1 << QString();
    QTest::newRow("set 2036 bytes") << setPreset << false << none << -1 << 1 << QString();
    // A set of time-out 0 does not hold up the long get behind it.
    QTest::newRow("set of time-out 0, then a block") << QVector<TaskSpec>{setParam(kParamA, 4, 0), getLong(preset1, 2036)}
                                                     << false << none << -1 << 1 << QString();
    QTest::newRow("whole device images")
        << QVector<TaskSpec>{setLong(0x2B, 720), setLong(LONG_PARAM_ID_TL450_DEVICE_SETTING, 560), getLong(0x12, 276),
                             getLong(0x21, 164)}
        << false << none << -1 << 1 << QString();
    // With size -1 the dialog takes the size the device reports; a capacity of 32768 holds 1000, 5
    // and 0 bytes alike.
    QTest::newRow("size -1 adopted") << QVector<TaskSpec>{getLong(dspLog, -1, 5, 32768)} << false << none << 1000 << 1
                                     << "set long parameter size to: 1000";
    QTest::newRow("size -1, one frame") << QVector<TaskSpec>{getLong(dspLog, -1, 5, 32768)} << false << none << 5 << 1
                                        << "set long parameter size to: 5";

    QTest::newRow("size -1, device reports 0") << QVector<TaskSpec>{getLong(dspLog, -1, 5, 32768)} << false << none
                                               << 0 << 1 << "set long parameter size to: 0";
    // A reported size larger than the capacity fails the list. Under the updater profile the
    // reported size is compared with -1, so the list fails there too.
    QTest::newRow("size -1 beyond the buffer") << QVector<TaskSpec>{getLong(dspLog, -1, 5, 999)} << false << none
                                               << 1000 << 0 << "Invalid long Param Size: 1000 does not fit the buffer of 999 bytes";
    QTest::newRow("size -1 refused by the updater") << QVector<TaskSpec>{getLong(dspLog, -1, 5, 32768)} << true << none
                                                    << 1000 << 0 << "Invalid long Param Size: m_blockParamSize -1 != 1000";
    // A fault gives its kind, the frame it hits (-1 marks the start exchange in these rows) and,
    // for a refusal, the error code.
    QTest::newRow("set-start refused with 3") << setPreset << false << F{F::Refuse, -1, 3} << -1 << 0
                                              << "MCU refuse to set long param. Param ID = 1, Error Code = 3";
    QTest::newRow("set of a size the device refuses") << QVector<TaskSpec>{setLong(preset1, 2035)} << false << none << -1
                                                      << 0 << "MCU refuse to set long param. Param ID = 1, Error Code = 1";
    // Reordered, misnamed, missized and misnumbered replies are each caught by a check whose line
    // names the expected and the received value.
    QTest::newRow("get frames out of order") << getPreset << false << F{F::Reorder, 0} << -1 << 0 << "Invalid frameID: 0 != 1";
    QTest::newRow("set acks out of order") << setPreset << false << F{F::Reorder, 4} << -1 << 0 << "Invalid Frame ID: 4 != 5";
    QTest::newRow("get start names another id") << getPreset << false << F{F::WrongId, -1} << -1 << 0
                                                << "Invalid long Param ID: 1 != 2";
    QTest::newRow("get data names another id") << getPreset << false << F{F::WrongId, 9} << -1 << 0
                                               << "Invalid long Param ID: 1 != 2";
    QTest::newRow("set ack names another id") << setPreset << false << F{F::WrongId, 3} << -1 << 0
                                              << "Invalid long Param ID: 1 != 2";
    QTest::newRow("get start reports another size") << getPreset << false << F{F::WrongSize, -1} << -1 << 0
                                                    << "Invalid long Param Size: m_blockParamSize 2036 != 2037";
    QTest::newRow("get frame number wrong") << getPreset << false << F{F::WrongFrame, 3} << -1 << 0
                                            << "Invalid frameID: 3 != 4";
    QTest::newRow("set frame number wrong") << setPreset << false << F{F::WrongFrame, 0} << -1 << 0
                                            << "Invalid Frame ID: 0 != 1";
    // A start acknowledgement that is too short fails, while a longer one passes (see the rows
    // below); a set-data acknowledgement must be exactly 7 bytes.
    QTest::newRow("get start ack short") << getPreset << false << F{F::Short, -1} << -1 << 0
                                         << "Invalid CMD_GET_LONG_PARAM_START_ACK: MSG Len = 8 < 9";
    QTest::newRow("set start ack short") << setPreset << false << F{F::Short, -1} << -1 << 0
                                         << "Invalid CMD_SET_LONG_PARAM_START_ACK: MSG Len = 5 < 6";
    QTest::newRow("set data ack short") << setPreset << false << F{F::Short, 2} << -1 << 0
                                        << "Invalid CMD_SET_LONG_PARAM_DATA_ACK: MSG Len = 6 != 7";
    QTest::newRow("set data ack long") << setPreset << false << F{F::Long, 2} << -1 << 0
                                       << "Invalid CMD_SET_LONG_PARAM_DATA_ACK: MSG Len = 8 != 7";
    QTest::newRow("get start ack long") << getPreset << false << F{F::Long, -1} << -1 << 1 << QString();
    QTest::newRow("set start ack long") << setPreset << false << F{F::Long, -1} << -1 << 1 << QString();
    // Of 2036 bytes, frame 5 must carry 52 and frame 39 the remaining 8.
    QTest::newRow("get frame short") << getPreset << false << F{F::Short, 5} << -1 << 0
                                     << "Invalid long Param frame: frame 5 carries 51 bytes, expected 52";
    QTest::newRow("get last frame too long") << getPreset << false << F{F::Long, 39} << -1 << 0
                                             << "Invalid long Param frame: frame 39 carries 9 bytes, expected 8";
    // The set stores a 4-byte value, so asking for 8 bytes of it fails.
    QTest::newRow("get param of another length") << QVector<TaskSpec>{setParam(kParamA, 4), getParam(kParamA, 8)}
                                                 << false << none << -1 << 0 << "Invalid Param Size: 8 != 4";
    // With a time-out of 1, a dropped reply ends the list through the time-out, without a log
    // line.
    QTest::newRow("get start dropped") << QVector<TaskSpec>{getLong(preset1, 2036, 1)} << false << F{F::Drop, -1} << -1
                                       << 0 << QString();
    QTest::newRow("get last frame dropped") << QVector<TaskSpec>{getLong(preset1, 2036, 1)} << false << F{F::Drop, 39}
                                            << -1 << 0 << QString();
    // At the default time-out, frame 8 arrives while frame 7 is still awaited, and the list fails
    // on the mismatch.
    QTest::newRow("get frame dropped mid-block") << getPreset << false << F{F::Drop, 7} << -1 << 0
                                                 << "Invalid frameID: 7 != 8";
    QTest::newRow("set ack dropped") << QVector<TaskSpec>{setLong(preset1, 2036, 1)} << false << F{F::Drop, 39} << -1
                                     << 0 << QString();
}

// Hidden runs through the device thread against the simulated device: the result, the log
// line, the bytes where they belong and nothing written beyond any buffer.
void TestParamDialog::transfer()
{
    QFETCH(QVector<TaskSpec>, tasks);
    QFETCH(bool, updater);
    QFETCH(SimLongFault, fault);
    QFETCH(int, dspLogSize);
    QFETCH(int, result);
    QFETCH(QString, logLine);

    // A dspLogSize of 0 or more replaces the device's DSP log, so a size -1 get reads a block of
    // that length.
    if (dspLogSize >= 0)
        sim().longParams().setBlock(LONG_PARAM_ID_DSP_LOG, pattern(dspLogSize, 9));
    TaskList list(tasks);
    // The fault is set after TaskList has seeded the blocks and before the run starts.
    sim().longParams().setFault(fault);

    ParamDialog dialog(updater ? LinkProfile::updater() : LinkProfile::tl450(), nullptr);
    PercentLog percents(dialog);
    list.addTo(dialog);
    // The drain routes incoming messages to the dialog only between attach and detach.
    m_link->drain().attach(&dialog);
    QCOMPARE(dialog.run(false), result);
    m_link->drain().detach(&dialog);

    if (!logLine.isEmpty())
        QVERIFY2(logged(logLine), qPrintable(logText()));
    QVERIFY(list.guardsIntact());
    QVERIFY(percents.inRange());
    // Only a successful run must have moved the bytes, logged no Warning and ended at 100 %.
    if (result == 1) {
        QVERIFY(!logged(QStringLiteral("Warning")));
        list.verifyMoved();
        QCOMPARE(percents.values.last(), 100);
        // For a size -1 get, the dialog publishes the adopted size in g_dspLogSize.
        if (tasks.first().size == -1)
            QCOMPARE(g_dspLogSize, dspLogSize);
    }
}

void TestParamDialog::longFramesOnTheWire_data()
{
    QTest::addColumn<TaskSpec>("task");
    QTest::addColumn<QVector<int>>("frameBytes");  // data bytes of each set frame

    QTest::newRow("get 2036") << getLong(LONG_PARAM_ID_TL450_PRESET1, 2036) << QVector<int>();
    QTest::newRow("set 52") << setLong(LONG_PARAM_ID_DSP_FIRMWARE, 52) << QVector<int>{52};
    QTest::newRow("set 53") << setLong(LONG_PARAM_ID_DSP_FIRMWARE, 53) << QVector<int>{52, 1};
}

// The frames the PC sends: each once, in order, two in flight; a get asks for all 40 frames
// of 2036 bytes, a set sends 52 bytes a frame and the rest last.
void TestParamDialog::longFramesOnTheWire()
{
    QFETCH(TaskSpec, task);
    QFETCH(QVector<int>, frameBytes);

    const bool writing = task.type == PARAM_TASK_SET_LONG_PARAM;
    // Clearing the block first means verifyMoved proves that the set wrote it.
    if (writing)
        sim().longParams().setBlock(quint16(task.id), {});
    TaskList list({task});
    ParamDialog dialog(nullptr);
    PercentLog percents(dialog);
    list.addTo(dialog);
    m_link->drain().attach(&dialog);
    QCOMPARE(dialog.run(false), 1);
    list.verifyMoved();

    // The frame count rounds up: 2036 bytes give 40 frames, 52 give 1 and 53 give 2.
    const int frames = (task.size + 51) / 52;
    // There is one percentage per frame plus one for the start; for 53 bytes that makes 3.
    QCOMPARE(percents.values.size(), frames + 1);
    if (writing) {
        QVector<int> sizes;
        // A set frame's data bytes are its message length less the 7 leading bytes, so 53 bytes
        // give frames of 52 and 1.
        for (const SimMessage &m : sim().messagesOf(CMD_SET_LONG_PARAM_DATA))
            sizes.append(m.bytes.size() - 7);
        QCOMPARE(sizes, frameBytes);
        // Frame numbers run 0, 1, … once each, so no frame was repeated or skipped.
        QCOMPARE(framesOf(CMD_SET_LONG_PARAM_DATA), counting(frames));
    } else {
        QCOMPARE(framesOf(CMD_GET_LONG_PARAM_DATA), counting(frames));
    }
}

void TestParamDialog::messagesOnTheWire_data()
{
    QTest::addColumn<bool>("updater");
    QTest::addColumn<bool>("show");

    QTest::newRow("control program, hidden") << false << false;
    QTest::newRow("control program, shown") << false << true;
    QTest::newRow("updater, hidden") << true << false;
}

// A list of a get, a set of time-out 0, a 53-byte set-long and a 60-byte get-long puts exactly
// these messages on the wire, each once and in this order, their sequence numbers counting up
// from 1 (keep-alive messages may come in between).
void TestParamDialog::messagesOnTheWire()
{
    QFETCH(bool, updater);
    QFETCH(bool, show);

    TaskList list({getParam(kParamA, 4), setParam(kParamB, 4, 0), setLong(LONG_PARAM_ID_DSP_FIRMWARE, 53),
                   getLong(LONG_PARAM_ID_DSP_LOG, 60)});
    ParamDialog dialog(updater ? LinkProfile::updater() : LinkProfile::tl450(), nullptr);
    list.addTo(dialog);
    m_link->drain().attach(&dialog);
    QCOMPARE(dialog.run(show), 1);
    list.verifyMoved();

    // The set-long's buffer holds pattern(53, 3) and the set's buffer holds pattern(4, 2),
    // following TaskList's seed order; the get's simulator value took seed 1.
    const QByteArray firmware = pattern(53, 3);
    const QVector<QByteArray> expected{
        hex("070006 00000100"),
        hex("0b0004 00010200") + pattern(4, 2),
        hex("090014 3100 35000000"),
        hex("3b0016 3100 0000") + firmware.left(52),
        hex("080016 3100 0100") + firmware.mid(52),
        hex("050010 3200"),
        hex("070012 3200 0000"),
        hex("070012 3200 0100"),
    };
    QVector<QByteArray> sent;
    // seq starts at 0, so the first message must be numbered 1; keep-alive messages count in the
    // numbering but are left out of the comparison.
    quint8 seq = 0;
    for (const SimMessage &m : sim().messages()) {
        QCOMPARE(int(m.seq()), seq + 1);
        seq = m.seq();
        if (m.cmd() == CMD_SHAKE_HAND)
            continue;
        QByteArray bytes = m.bytes;
        // Byte 1 is blanked in every compared message, as in the expected table; the numbering is
        // checked through seq() above.
        bytes[1] = 0;
        sent.append(bytes);
    }
    QCOMPARE(sent, expected);
}

void TestParamDialog::setAcknowledgement_data()
{
    QTest::addColumn<QByteArray>("ackValue");
    QTest::addColumn<int>("result");

    QTest::newRow("value written back") << QByteArray("\x11\x22\x33\x44", 4) << 1;
    QTest::newRow("ack of 10 bytes") << QByteArray("\x11\x22\x33", 3) << 0;
}

// The device's acknowledgement of a set carries the value it took; it replaces the first four
// bytes of the task's data. An acknowledgement of another length than 11 fails the list.
void TestParamDialog::setAcknowledgement()
{
    QFETCH(QByteArray, ackValue);
    QFETCH(int, result);

    // The silent simulator does not answer by itself; the only acknowledgement is the one
    // answerWhenSent builds, using the sent message's number.
    sim().setSilent(true);
    QByteArray data = pattern(6, 3);
    ParamDialog dialog(nullptr);
    dialog.addTask({QStringLiteral("Set"), PARAM_TASK_SET_PARAM, int(kParamB), data.data(), 6, 5, 0});
    answerWhenSent(&dialog, CMD_SET_PARAM, [&](const SimMessage &sent) {
        // The acknowledgement carries the parameter id as 4 bytes, then ackValue: a 4-byte value
        // makes the valid length of 11, and a 3-byte value makes 10.
        return SimMessage::build(sent.seq(), CMD_SET_PARAM_ACK, SimMessage::u32Bytes(kParamB) + ackValue);
    });
    m_link->drain().attach(&dialog);
    QCOMPARE(dialog.run(false), result);

    // The device received all 6 bytes of the task, starting at offset 7.
    QCOMPARE(sim().messagesOf(CMD_SET_PARAM).first().bytes.mid(7), pattern(6, 3));
    // On success the buffer reads 11 22 33 44, followed by the task's own bytes 4 and 5.
    if (result == 1)
        QCOMPARE(data, ackValue + pattern(6, 3).mid(4));
    else
        QVERIFY(logged(QStringLiteral("Invalid Param Size: MSG Len = 10 != 11")));
}

// A silent device: the list fails on the time-out-th tick after the request, with no log line.
void TestParamDialog::silenceTimesOutInRealTime()
{
    sim().setSilent(true);
    TaskList list({getLong(LONG_PARAM_ID_TL450_PRESET1, 2036, 2)});
    ParamDialog dialog(nullptr);
    list.addTo(dialog);
    m_link->drain().attach(&dialog);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(dialog.run(false), 0);
    // With a time-out of 2, the run takes at least 900 ms and well under 10 s.
    QVERIFY(clock.elapsed() >= 900);
    QVERIFY(clock.elapsed() < 10000);
    QVERIFY(!logged(QStringLiteral("Warning")));
}

// The device leaves the bus in the middle of a block: the presence check drops it, the gate
// closes and the list fails.
void TestParamDialog::linkDropsDuringRun()
{
    TaskList list({getLong(LONG_PARAM_ID_TL450_PRESET1, 2036, 30), getLong(2, 2036, 30), getLong(3, 2036, 30)});
    ParamDialog dialog(nullptr);
    list.addTo(dialog);
    // Polled every millisecond: after ten frame requests the device is unplugged, in the middle of
    // the first block.
    auto *watch = new QTimer(&dialog);
    connect(watch, &QTimer::timeout, watch, [watch] {
        if (sim().messagesOf(CMD_GET_LONG_PARAM_DATA).size() >= 10) {
            sim().unplug();
            watch->stop();
        }
    });
    watch->start(1);
    m_link->drain().attach(&dialog);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(dialog.run(false), 0);
    QVERIFY(clock.elapsed() < 10000);
    // The drop leaves the link gate closed.
    QVERIFY(!g_linkGate);
}

void TestParamDialog::waitTask_data()
{
    QTest::addColumn<bool>("updater");
    QTest::addColumn<int>("result");
    QTest::addColumn<QVector<int>>("percents");

    // The three steps of one wait report 33, 66 and 100.
    QTest::newRow("control program") << false << 1 << QVector<int>{33, 66, 100};
    QTest::newRow("updater has no waits") << true << 0 << QVector<int>();
}

// A wait of 3 s lasts three ticks and counts a step each; the updater knows no wait and fails
// it at its time-out.
void TestParamDialog::waitTask()
{
    QFETCH(bool, updater);
    QFETCH(int, result);
    QFETCH(QVector<int>, percents);

    ParamDialog dialog(updater ? LinkProfile::updater() : LinkProfile::tl450(), nullptr);
    PercentLog log(dialog);
    // A wait moves no data, so it has no id and no buffer, and its time-out is its length in
    // seconds.
    dialog.addTask({QStringLiteral("Saving Current Preset"), PARAM_TASK_WAIT, 0, nullptr, 0, 3, 0});
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(dialog.run(false), result);
    // Both rows last about the time-out: the wait runs out, or the updater fails at it.
    QVERIFY(clock.elapsed() >= 1900);
    QCOMPARE(log.values, percents);
}

void TestParamDialog::taskLimit_data()
{
    QTest::addColumn<bool>("updater");
    QTest::addColumn<int>("tasks");
    QTest::addColumn<int>("result");

    // The counts sit on either side of each profile's limit.
    QTest::newRow("control program, 63") << false << 63 << 1;
    QTest::newRow("control program, 64") << false << 64 << 0;
    QTest::newRow("updater, 39") << true << 39 << 1;
    QTest::newRow("updater, 40") << true << 40 << 0;
}

// Sets of time-out 0 all go out at once and the list ends at once, shown or not; a task beyond
// the limit is refused and the run fails without sending anything.
void TestParamDialog::taskLimit()
{
    QFETCH(bool, updater);
    QFETCH(int, tasks);
    QFETCH(int, result);

    const LinkProfile profile = updater ? LinkProfile::updater() : LinkProfile::tl450();
    ParamDialog dialog(profile, nullptr);
    // Every task shares one 4-byte value; the ids kParamA + i keep the tasks apart.
    qint32 value = 7;
    for (int i = 0; i < tasks; ++i) {
        const bool added = dialog.addTask({QStringLiteral("Set %1").arg(i), PARAM_TASK_SET_PARAM,
                                           int(kParamA) + i, &value, 4, 0, 0});
        // Each add beyond maxParamTasks must return false.
        QCOMPARE(added, i < profile.maxParamTasks);
    }
    m_link->drain().attach(&dialog);
    QCOMPARE(dialog.run(true), result);
    if (result == 1) {
        // Sets of time-out 0 let the run return before the device has taken them all, so their
        // arrival is awaited.
        QVERIFY(waitFor([&] { return sim().messagesOf(CMD_SET_PARAM).size() == tasks; }, 5000));
    } else {
        QVERIFY(logged(QStringLiteral("the limit is %1 tasks").arg(profile.maxParamTasks)));
        // A short wait lets any stray send arrive before the test requires that there is none.
        QTest::qWait(100);
        QVERIFY(sim().messagesOf(CMD_SET_PARAM).isEmpty());
    }
}

// Once decided, the dialog ignores what still arrives.
void TestParamDialog::lateReplyIsIgnored()
{
    TaskList list({getLong(LONG_PARAM_ID_TL450_PRESET1, 2036)});
    ParamDialog dialog(nullptr);
    list.addTo(dialog);
    m_link->drain().attach(&dialog);
    QCOMPARE(dialog.run(false), 1);
    // The log is cleared so only what follows the decided run is checked.
    m_log->clear();

    // Builds a get-long start acknowledgement that no running task asked for.
    const QByteArray stray = SimMessage::build(1, CMD_GET_LONG_PARAM_START_ACK,
                                               SimMessage::u16Bytes(5) + SimMessage::u32Bytes(9));
    int delivered = 0;
    QObject watch;
    connect(&m_link->drain(), &RecvDrain::onRecvLongParamMsg, &watch, [&delivered] { ++delivered; });
    for (const QByteArray &packet : SimFraming::pack({stray}))
        sim().sendRaw(packet);
    // The drain still delivers it, because the dialog is still attached.
    QTRY_COMPARE(delivered, 1);
    g_linkGate = false;
    // A tick called by hand with the gate closed also leaves the result at 1 and logs nothing.
    dialog.onTimerOut();
    QCOMPARE(dialog.result(), 1);
    QVERIFY(m_log->lines().isEmpty());
}

void TestParamDialog::progress_data()
{
    QTest::addColumn<QVector<TaskSpec>>("tasks");
    QTest::addColumn<int>("totalSteps");
    QTest::addColumn<QVector<int>>("percents");

    // The size -1 get counts one step and the set another: 2 steps, reported as 50 and then 100.
    // The third value comes from a reply beyond the counted steps and stays at 100.
    QTest::newRow("size -1 counts its start only")
        << QVector<TaskSpec>{getLong(LONG_PARAM_ID_DSP_LOG, -1, 5, 32768), setParam(kParamA, 4)} << 2
        << QVector<int>{50, 100, 100};
    // A set of time-out 0 counts no step, so only the get does; the set's late acknowledgement
    // repeats 100.
    QTest::newRow("late acknowledgement of a set of time-out 0")
        << QVector<TaskSpec>{setParam(kParamA, 4, 0), getParam(kParamB, 4)} << 1 << QVector<int>{100, 100};
}

// The steps are counted when the tasks are added; replies beyond them keep the progress at 100 %.
void TestParamDialog::progress()
{
    QFETCH(QVector<TaskSpec>, tasks);
    QFETCH(int, totalSteps);
    QFETCH(QVector<int>, percents);

    sim().longParams().setBlock(LONG_PARAM_ID_DSP_LOG, pattern(5, 9));
    TaskList list(tasks);
    ParamDialog dialog(nullptr);
    PercentLog log(dialog);
    list.addTo(dialog);
    m_link->drain().attach(&dialog);
    QCOMPARE(dialog.run(false), 1);
    // Replies that arrive after the run returns still report, so the test waits until all expected
    // values are in.
    QVERIFY(waitFor([&] { return log.values.size() >= percents.size(); }, 5000));
    QCOMPARE(dialog.findChild<QProgressBar *>()->maximum(), totalSteps);
    QCOMPARE(log.values, percents);
}

void TestParamDialog::unexpectedLongAck_data()
{
    QTest::addColumn<TaskSpec>("task");
    QTest::addColumn<int>("request");  // the task's first message, answered with the acknowledgement
    QTest::addColumn<int>("ack");
    QTest::addColumn<QString>("logLine");  // empty: no warning at all

    const TaskSpec get = getLong(LONG_PARAM_ID_TL450_PRESET1, 2036);
    const TaskSpec set = setLong(LONG_PARAM_ID_TL450_PRESET1, 2036);
    // Each row answers the task's first request with the wrong acknowledgement; the set-data one
    // draws no log line.
    QTest::newRow("set start ack to a get") << get << int(CMD_GET_LONG_PARAM_START) << int(CMD_SET_LONG_PARAM_START_ACK)
                                            << "Invalid CMD_SET_LONG_PARAM_START_ACK!";
    QTest::newRow("set data ack to a get") << get << int(CMD_GET_LONG_PARAM_START) << int(CMD_SET_LONG_PARAM_DATA_ACK)
                                           << QString();
    QTest::newRow("get start ack to a set") << set << int(CMD_SET_LONG_PARAM_START) << int(CMD_GET_LONG_PARAM_START_ACK)
                                            << "Invalid CMD_GET_LONG_PARAM_START_ACK!";
    QTest::newRow("get data ack to a set") << set << int(CMD_SET_LONG_PARAM_START) << int(CMD_GET_LONG_PARAM_DATA_ACK)
                                           << "Invalid CMD_GET_LONG_PARAM_DATA_ACK!";
    QTest::newRow("set data ack to a get parameter") << getParam(kParamA, 4) << int(CMD_GET_PARAM)
                                                     << int(CMD_SET_LONG_PARAM_DATA_ACK) << QString();
}

// A long acknowledgement the current task cannot take fails the list; only the set-data one
// does so without a line.
void TestParamDialog::unexpectedLongAck()
{
    QFETCH(TaskSpec, task);
    QFETCH(int, request);
    QFETCH(int, ack);
    QFETCH(QString, logLine);

    sim().setSilent(true);
    TaskList list({task});
    ParamDialog dialog(nullptr);
    list.addTo(dialog);
    answerWhenSent(&dialog, quint8(request), [&](const SimMessage &sent) {
        // The forged acknowledgement carries the task's id and a 16-bit 0, numbered like the
        // request.
        return SimMessage::build(sent.seq(), quint8(ack), SimMessage::u16Bytes(quint16(task.id)) + SimMessage::u16Bytes(0));
    });
    m_link->drain().attach(&dialog);
    QCOMPARE(dialog.run(false), 0);
    if (logLine.isEmpty())
        QVERIFY2(!logged(QStringLiteral("Warning")), qPrintable(logText()));
    else
        QVERIFY2(logged(logLine), qPrintable(logText()));
}

// Shown, the dialog is the active modal window with the task's text and its progress range.
void TestParamDialog::shownRunIsModalWithProgress()
{
    TaskList list({getLong(LONG_PARAM_ID_TL450_PRESET1, 2036), getLong(2, 2036)});
    ParamDialog dialog(nullptr);
    list.addTo(dialog);
    bool seen = false;
    whenShown<ParamDialog>([&seen](ParamDialog *shown) {
        // Two 2036-byte gets count 41 steps each (40 frames and the start), so the maximum is 82.
        seen = QApplication::activeModalWidget() == shown && shown->findChild<QProgressBar *>()->maximum() == 82
            && shown->findChild<QLabel *>()->text().startsWith(QStringLiteral("Task "));
    });
    m_link->drain().attach(&dialog);
    QCOMPARE(dialog.run(true), 1);
    QVERIFY(seen);
    // The shown dialog keeps a fixed size of 340 × 50.
    QCOMPARE(dialog.size(), QSize(340, 50));
    list.verifyMoved();
}

// The window's quitApp rejects a running dialog.
void TestParamDialog::quitAppCancelsShownRun()
{
    // The silent device and a time-out of 30 leave quitApp as the only way the run can end within
    // 10 s.
    sim().setSilent(true);
    TaskList list({getLong(LONG_PARAM_ID_TL450_PRESET1, 2036, 30)});
    ParamDialog dialog(nullptr);
    list.addTo(dialog);
    // quitApp fires 50 ms into the run, from the drain.
    QTimer::singleShot(50, &m_link->drain(), &RecvDrain::quitApp);
    m_link->drain().attach(&dialog);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(dialog.run(true), 0);
    QVERIFY(clock.elapsed() < 10000);
}

// The updater's dialog flags a sent firmware-finish parameter, and can be emptied and run
// again; the control program's never raises the flag.
void TestParamDialog::updaterFinishFlagAndReset()
{
    const quint32 finish = 0x10000503;
    qint32 checksum = 0x12345678;
    ParamDialog control(nullptr);
    control.addTask({QStringLiteral("Finish"), PARAM_TASK_SET_PARAM, int(finish), &checksum, 4, 5, 0});
    m_link->drain().attach(&control);
    QCOMPARE(control.run(false), 1);
    m_link->drain().detach(&control);
    // The control program's dialog sends the same parameter, yet the flag stays false.
    QVERIFY(!finishCommandSent);

    ParamDialog dialog(LinkProfile::updater(), nullptr);
    TaskList image({setLong(LONG_PARAM_ID_MCU_FIRMWARE, 1000)});
    image.addTo(dialog);
    dialog.addTask({QStringLiteral("Finish"), PARAM_TASK_SET_PARAM, int(finish), &checksum, 4, 5, 0});
    m_link->drain().attach(&dialog);
    QCOMPARE(dialog.run(false), 1);
    // Under the updater profile the flag is raised once the firmware image and the parameter have
    // been sent.
    QVERIFY(finishCommandSent);
    image.verifyMoved();

    // resetTasks empties the list, and the same dialog then runs a new list to success.
    dialog.resetTasks();
    TaskList again({getParam(kParamA, 4)});
    again.addTo(dialog);
    QCOMPARE(dialog.run(false), 1);
    again.verifyMoved();
}

void TestParamDialog::simRecordsBreachesOfTheTransfer_data()
{
    using Reports = QVector<QVector<QByteArray>>;
    QTest::addColumn<Reports>("reports");  // each written a few milliseconds after the one before
    QTest::addColumn<QString>("violation");

    const auto msg = [](quint8 cmd, const QByteArray &payload) { return SimMessage::build(1, cmd, payload); };
    const auto u16 = &SimMessage::u16Bytes;
    // The get rows use id 1, and the set rows use id 0x31 with a start that announces 100 bytes;
    // the violation texts name these ids.
    const QByteArray getStart = msg(CMD_GET_LONG_PARAM_START, u16(1));
    const auto getData = [&](quint16 frame) { return msg(CMD_GET_LONG_PARAM_DATA, u16(1) + u16(frame)); };
    const QByteArray setStart = msg(CMD_SET_LONG_PARAM_START, u16(0x31) + SimMessage::u32Bytes(100));
    const auto setData = [&](quint16 frame, int n) {
        return msg(CMD_SET_LONG_PARAM_DATA, u16(0x31) + u16(frame) + QByteArray(n, 1));
    };

    // Frame 1 is asked for before frame 0.
    QTest::newRow("get frame out of turn") << Reports{{getStart}, {getData(1)}} << "frame 1 of 0x0001 out of turn";
    // Frames 0 and 1 may be in flight together, but a third may not.
    QTest::newRow("third get request in flight") << Reports{{getStart}, {getData(0), getData(1), getData(2)}}
                                                 << "frame 2 of 0x0001 with two requests in flight";
    // The start and frame 0 share one report, so the frame is requested before the start is
    // answered.
    QTest::newRow("get frame before the start is answered") << Reports{{getStart, getData(0)}}
                                                            << "frame 0 of 0x0001 with two requests in flight";
    // Of the 100 announced bytes, frame 0 must carry 52.
    QTest::newRow("set frame of 51 bytes") << Reports{{setStart}, {setData(0, 51)}} << "frame 0 of 0x0031 carries 51 bytes";
    // 48 is the right size for frame 1, but it comes before frame 0.
    QTest::newRow("set frame out of turn") << Reports{{setStart}, {setData(1, 48)}} << "frame 1 of 0x0031 out of turn";
}

// The long-parameter peer is strict: what the PC must not do within a transfer is recorded.
void TestParamDialog::simRecordsBreachesOfTheTransfer()
{
    QFETCH(QVector<QVector<QByteArray>>, reports);
    QFETCH(QString, violation);

    // The test talks to the simulator directly through hidapi, with no dialog, so only these raw
    // reports reach it.
    hid_device *dev = hid_open(SimDevice::VendorId, SimDevice::ProductId, nullptr);
    QVERIFY(dev);
    for (const QVector<QByteArray> &messages : reports) {
        // Each inner list is packed into one report, behind a leading zero report-id byte.
        const QByteArray report = '\0' + SimFraming::pack(messages).first();
        // The write covers 65 bytes: that leading byte and the 64-byte report.
        QCOMPARE(hid_write(dev, reinterpret_cast<const unsigned char *>(report.constData()), size_t(report.size())), 65);
        // The 5 ms pause keeps each report after the one before it.
        QTest::qWait(5);
    }
    hid_close(dev);
    const QStringList found = sim().violations();
    // There must be exactly one breach, and its text names the row's fault.
    QCOMPARE(found.size(), 1);
    QVERIFY2(found.first().contains(violation), qPrintable(found.first()));
    // The records are cleared so that cleanup, which fails on any recorded breach, passes.
    sim().clearRecords();
}

QTEST_MAIN(TestParamDialog)
#include "tst_paramdialog.moc"

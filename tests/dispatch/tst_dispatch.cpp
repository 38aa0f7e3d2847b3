/*
 * Tests AppMessageDispatcher, which takes the messages the device thread receives, checks each
 * one, and routes parameter reports through ParamUpdateSlots into the global device model. The
 * slots then ask a page host to refresh or select pages; here TestPages records those requests as
 * text. Replies are re-emitted as onRecvParamMsg and onRecvLongParamMsg for task runners such as
 * ParamDialog. deliver sends whole packets end to end through the simulated device and the real
 * device thread, while dispatch copies one message into an APP_MESSAGE and calls the dispatcher
 * directly. The cases cover length checks, float-to-int conversion and saturation, refused values,
 * page refresh and select rules, EQ selection, log texts, the receive log and a packet with a
 * wrong checksum.
 */
#include "AppMessage.h"
#include "AppMessageDispatcher.h"
#include "CurveTestSupport.h"
#include "DeviceManagerThread.h"
#include "LinkOptions.h"
#include "LogCapture.h"
#include "ParamUpdateSlots.h"
#include "SimDevice.h"
#include "SimLink.h"
#include "SimMessage.h"
#include "ParamDialog.h"
#include "ParamIds.h"
#include "SimLongParam.h"
#include "TL450Application.h"

#include <QDataStream>
#include <QSignalSpy>
#include <QTextStream>
#include <QtTest>

#include <cstring>
#include <limits>

// Lets APP_MESSAGE pointers travel through queued signals and QSignalSpy; initTestCase registers
// the type at run time.
Q_DECLARE_METATYPE(APP_MESSAGE *)

namespace {

// Indexed by int(Refresh), so the order must follow the Refresh values or the recorded refresh
// names will be wrong.
const char *const kRefreshNames[] = {"MusicVolume", "MusicMute", "MicVolume", "MicMute", "EffectVolume", "EffectMute",
                                     "SourceControls", "AFSControls", "Controls", "SDModeControls", "EQControls",
                                     "LevelMeter"};

// The main window's side of the seam: records what the slots ask of the pages.
class TestPages : public ReportPageHost
{
public:
    // Each test sets tab to choose which page counts as shown.
    int currentTab() const override { return tab; }
    // Changing tab as well as recording means that later requests in the same dispatch see the
    // selected page as shown.
    void selectTab(int t) override
    {
        calls << QStringLiteral("select %1").arg(t);
        tab = t;
    }
    // Recorded as "refresh <tab> <name>", for example "refresh 2 Controls".
    void refreshPage(int t, Refresh refresh) override
    {
        calls << QStringLiteral("refresh %1 %2").arg(t).arg(kRefreshNames[int(refresh)]);
    }
    // Hands back the real section EQ set, so EQ reports change the shared EQ data that the tests
    // then inspect.
    EQSet *pageEQSet(int t) override { return &sectionEQ(t); }
    void setMeterCount(int t, int meter, int count) override
    {
        calls << QStringLiteral("meter %1 %2 %3").arg(t).arg(meter).arg(count);
    }

    // Tests set tab before dispatching and compare calls afterwards; init resets both.
    int tab = 0;
    QStringList calls;
};

// The long-parameter identifier of the device setting.
const quint16 kDeviceSettingBlock = 0x0100;

// Builds a literal message from hex text; the comments next to each literal say what it carries.
QByteArray hex(const char *bytes)
{
    return QByteArray::fromHex(bytes);
}

// A parameter report carrying a float value, built with setParamFloat.
QByteArray report(quint32 id, float value)
{
    return setParamFloat(1, id, value);
}

QByteArray reportInt(quint32 id, qint32 value)
{
    return setParamInt(1, id, value);
}

// Passes a raw 32-bit pattern through the int builder, so NaN and infinity patterns reach the
// float slots unchanged.
QByteArray reportBits(quint32 id, quint32 bits)
{
    return setParamInt(1, id, qint32(bits));
}

// One packet from the device: magic, count and type, checksum, payload length, messages.
QByteArray packetOf(const QVector<QByteArray> &messages)
{
    // The payload is the messages joined in order.
    QByteArray payload;
    for (const QByteArray &m : messages)
        payload += m;
    // Header bytes: the magic 0xDB, then the message count in the high nibble with 3 in the low
    // nibble (two messages give 0x23), a checksum placeholder of 0, and the payload length in one
    // byte.
    QByteArray packet = QByteArray(1, char(0xDB)) + char(messages.size() << 4 | 3) + char(0) + char(payload.size());
    packet += payload;
    // XOR over the whole packet with the placeholder still 0; once this sum is stored in byte 2,
    // the XOR of every byte of the packet is 0.
    char sum = 0;
    for (char c : packet)
        sum ^= c;
    packet[2] = sum;
    return packet;
}

// The packet as the device sends it, in a 64-byte input report.
QByteArray reportOf(const QVector<QByteArray> &messages)
{
    // Padded with zeros to 64 bytes; leftJustified does not truncate, so a longer packet is
    // returned whole.
    return packetOf(messages).leftJustified(64, '\0');
}

// The model as bytes: the device-file body and the volume record.
QByteArray modelSnapshot()
{
    // The serialised device file plus the volume record's text, so that comparing two snapshots
    // shows whether a dispatch stored anything.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    g_pApp->deviceData.write(out);
    QString volume;
    QTextStream text(&volume);
    g_pApp->deviceData.volume.writeText(text);
    text.flush();
    return bytes + volume.toUtf8();
}

// A model field as a number, for the field table.
using FieldOf = double (*)(const DeviceData &);
#define FIELD(expr) [](const DeviceData &d) { return double(d.expr); }

// One slot's report: its id, whether it is sent as a float or an int, the value sent, how to read
// the field back, and the value expected there. For example, a music level of 3.5 is stored as 4,
// -7.5 as -7, and a mute of 5 as 1.
struct FieldRow
{
    quint32 id;
    bool isFloat;
    double value;
    FieldOf field;
    double expected;
};

// Every value slot's field, in the order the rows are reported (the sing/dance gain follows the
// mode reported before it).
const FieldRow kFieldRows[] = {
    {PARAM_ID_GENERAL_MUSIC_VOLUME, true, 3.5, FIELD(volume.musicLevel), 4},
    {PARAM_ID_GENERAL_MUSIC_MUTE, false, 5, FIELD(volume.mute[0]), 1},
    {PARAM_ID_GENERAL_MIC_VOLUME, true, -7.5, FIELD(volume.micLevel), -7},
    {PARAM_ID_GENERAL_MIC_MUTE, false, 2, FIELD(volume.mute[1]), 1},
    {PARAM_ID_GENERAL_EFFECT_VOLUME, true, 1.4, FIELD(volume.effectLevel), 1},
    {PARAM_ID_GENERAL_EFFECT_MUTE, false, 1, FIELD(volume.mute[2]), 1},
    {PARAM_ID_MUSIC_INITIAL_INPUT_SOURCE, false, 3, FIELD(setting.inputSource), 3},
    {PARAM_ID_MUSIC_CURRENT_INPUT_SOURCE, false, 2, FIELD(volume.inputSource), 2},
    {PARAM_ID_MUSIC_VOD_GAIN, true, 1.25, FIELD(setting.vodGainDb), 1.25},
    {PARAM_ID_MUSIC_COAXIAL_GAIN, true, -2.75, FIELD(setting.coaxialGainDb), -2.75},
    {PARAM_ID_MUSIC_OPTICAL_GAIN, true, 3.5, FIELD(setting.opticalGainDb), 3.5},
    {PARAM_ID_MIC_AFS_ACTIVE, false, 2, FIELD(current.t2_mic.afsLevel), 2},
    {PARAM_ID_ECHO_MIC_DRY_LEVEL, true, -3.5, FIELD(current.t3_echo.micDryLevel), -3},
    {PARAM_ID_ECHO_MIC_DRY_MUTE_FLAG, false, 7, FIELD(current.t3_echo.micDryMute), 1},
    {PARAM_ID_ECHO_ECHO_LEVEL, true, -9.6, FIELD(current.t3_echo.echoLevel), -10},
    {PARAM_ID_ECHO_ECHO_MUTE_FLAG, false, 1, FIELD(current.t3_echo.echoMute), 1},
    {PARAM_ID_ECHO_REPEAT, true, 0.25, FIELD(current.t3_echo.repeatPct), 25},
    {PARAM_ID_ECHO_PREDELAY_TIME, true, 99.9, FIELD(current.t3_echo.preDelayMs), 99},
    {PARAM_ID_ECHO_RCH_PREDELAY, true, 0.4, FIELD(current.t3_echo.rChPreDelayPct), 40},
    {PARAM_ID_ECHO_DELAY_TIME, true, 199.9, FIELD(current.t3_echo.delayTimeMs), 199},
    {PARAM_ID_ECHO_RCH_DELAY, true, -0.5, FIELD(current.t3_echo.rChDelayPct), -50},
    {PARAM_ID_REVERB_LEVEL, true, -1.6, FIELD(current.t4_reverb.revbLevel), -2},
    {PARAM_ID_REVERB_MUTE_FLAG, false, 1, FIELD(current.t4_reverb.revbMute), 1},
    {PARAM_ID_REVERB_MIC_DRY_LEVEL, true, -4.2, FIELD(current.t4_reverb.micDryLevel), -4},
    {PARAM_ID_REVERB_MIC_DRY_MUTE_FLAG, false, 1, FIELD(current.t4_reverb.micDryMute), 1},
    {PARAM_ID_REVERB_PREDELAY, true, 49.5, FIELD(current.t4_reverb.preDelayMs), 50},
    {PARAM_ID_REVERB_TIME, true, 2500.4, FIELD(current.t4_reverb.reverbTimeMs), 2500},
    {PARAM_ID_MAIN_MUSIC_LEVEL, true, -1.0, FIELD(current.t5_main.musicLevel), -1},
    {PARAM_ID_MAIN_MUSIC_MUTE, false, 5, FIELD(current.t5_main.musicMute), 1},
    {PARAM_ID_MAIN_MIC_DRY_LEVEL, true, -2.0, FIELD(current.t5_main.micDryLevel), -2},
    {PARAM_ID_MAIN_MIC_DRY_MUTE, false, 1, FIELD(current.t5_main.micDryMute), 1},
    {PARAM_ID_MAIN_ECHO_LEVEL, true, -3.0, FIELD(current.t5_main.echoLevel), -3},
    {PARAM_ID_MAIN_ECHO_MUTE, false, 1, FIELD(current.t5_main.echoMute), 1},
    {PARAM_ID_MAIN_REVERB_LEVEL, true, -4.0, FIELD(current.t5_main.revbLevel), -4},
    {PARAM_ID_MAIN_REVERB_MUTE, false, 1, FIELD(current.t5_main.revbMute), 1},
    {PARAM_ID_MAIN_BALANCE, true, 50.0, FIELD(current.t5_main.balance), 50},
    {PARAM_ID_MAIN_LDELAY, true, 11.5, FIELD(current.t5_main.lDelayMs), 12},
    {PARAM_ID_MAIN_RDELAY, true, 12.5, FIELD(current.t5_main.rDelayMs), 13},
    {PARAM_ID_MAIN_OUTPUT_LIMIT_THRESHOLD, true, -10.0, FIELD(current.t5_main.limiter.thresholdDb), -10},
    {PARAM_ID_MAIN_OUTPUT_LIMIT_ATTACK_TIME, true, 30.0, FIELD(current.t5_main.limiter.attackMs), 30},
    {PARAM_ID_MAIN_OUTPUT_LIMIT_RELEASE_TIME, true, 900.0, FIELD(current.t5_main.limiter.releaseMs), 900},
    {PARAM_ID_MAIN_OUTPUT_LIMIT_ENABLE, false, 0, FIELD(current.t5_main.limiter.enable), 0},
    {PARAM_ID_CENTER_MUSIC_LEVEL, true, -11.0, FIELD(current.t6_center.musicLevel), -11},
    {PARAM_ID_CENTER_MUSIC_MUTE, false, 1, FIELD(current.t6_center.musicMute), 1},
    {PARAM_ID_CENTER_MIC_DRY_LEVEL, true, -12.0, FIELD(current.t6_center.micDryLevel), -12},
    {PARAM_ID_CENTER_MIC_DRY_MUTE, false, 1, FIELD(current.t6_center.micDryMute), 1},
    {PARAM_ID_CENTER_ECHO_LEVEL, true, -13.0, FIELD(current.t6_center.echoLevel), -13},
    {PARAM_ID_CENTER_ECHO_MUTE, false, 1, FIELD(current.t6_center.echoMute), 1},
    {PARAM_ID_CENTER_REVERB_LEVEL, true, -14.0, FIELD(current.t6_center.revbLevel), -14},
    {PARAM_ID_CENTER_REVERB_MUTE, false, 1, FIELD(current.t6_center.revbMute), 1},
    {PARAM_ID_CENTER_DELAY, true, 7.0, FIELD(current.t6_center.delayMs), 7},
    {PARAM_ID_CENTER_OUTPUT_LIMIT_THRESHOLD, true, -15.0, FIELD(current.t6_center.limiter.thresholdDb), -15},
    {PARAM_ID_CENTER_OUTPUT_LIMIT_ATTACK_TIME, true, 31.0, FIELD(current.t6_center.limiter.attackMs), 31},
    {PARAM_ID_CENTER_OUTPUT_LIMIT_RELEASE_TIME, true, 901.0, FIELD(current.t6_center.limiter.releaseMs), 901},
    {PARAM_ID_CENTER_OUTPUT_LIMIT_ENABLE, false, 0, FIELD(current.t6_center.limiter.enable), 0},
    {PARAM_ID_SUB_MUSIC_LEVEL, true, -16.0, FIELD(current.t7_sub.musicLevel), -16},
    {PARAM_ID_SUB_MUSIC_MUTE, false, 1, FIELD(current.t7_sub.musicMute), 1},
    {PARAM_ID_SUB_MIC_DRY_LEVEL, true, -17.0, FIELD(current.t7_sub.micDryLevel), -17},
    {PARAM_ID_SUB_MIC_DRY_MUTE, false, 1, FIELD(current.t7_sub.micDryMute), 1},
    {PARAM_ID_SUB_DELAY_TIME, true, 8.0, FIELD(current.t7_sub.delayMs), 8},
    {PARAM_ID_SUB_DELAY_DISABLE, false, 0, FIELD(current.t7_sub.delayEnabled), 0},
    {PARAM_ID_SUB_OUTPUT_LIMIT_THRESHOLD, true, -18.0, FIELD(current.t7_sub.limiter.thresholdDb), -18},
    {PARAM_ID_SUB_OUTPUT_LIMIT_ATTACK_TIME, true, 32.0, FIELD(current.t7_sub.limiter.attackMs), 32},
    {PARAM_ID_SUB_OUTPUT_LIMIT_RELEASE_TIME, true, 902.0, FIELD(current.t7_sub.limiter.releaseMs), 902},
    {PARAM_ID_SUB_OUTPUT_LIMIT_ENABLE, false, 0, FIELD(current.t7_sub.limiter.enable), 0},
    {PARAM_ID_SUB_SD_MODE, false, 1, FIELD(current.t7_sub.sdMode), 1},
    {PARAM_ID_SUB_SD_GAIN, true, 4.5, FIELD(current.t7_sub.boostGainDb), 4.5},
    {PARAM_ID_SUB_SD_MODE, false, 2, FIELD(current.t7_sub.sdMode), 2},
    {PARAM_ID_SUB_SD_GAIN, true, -3.25, FIELD(current.t7_sub.reducedGainDb), -3.25},
    {PARAM_ID_SUR_MUSIC_LEVEL, true, -19.0, FIELD(current.t8_sur.musicLevel), -19},
    {PARAM_ID_SUR_MUSIC_MUTE, false, 1, FIELD(current.t8_sur.musicMute), 1},
    {PARAM_ID_SUR_MIC_DRY_LEVEL, true, -20.0, FIELD(current.t8_sur.micDryLevel), -20},
    {PARAM_ID_SUR_MIC_DRY_MUTE, false, 1, FIELD(current.t8_sur.micDryMute), 1},
    {PARAM_ID_SUR_ECHO_LEVEL, true, -21.0, FIELD(current.t8_sur.echoLevel), -21},
    {PARAM_ID_SUR_ECHO_MUTE, false, 1, FIELD(current.t8_sur.echoMute), 1},
    {PARAM_ID_SUR_REVERB_LEVEL, true, -22.0, FIELD(current.t8_sur.revbLevel), -22},
    {PARAM_ID_SUR_REVERB_MUTE, false, 1, FIELD(current.t8_sur.revbMute), 1},
    {PARAM_ID_SUR_BALANCE, true, 30.0, FIELD(current.t8_sur.balance), 30},
    {PARAM_ID_SUR_LEFT_DELAY, true, 3.0, FIELD(current.t8_sur.lDelayMs), 3},
    {PARAM_ID_SUR_RIGHT_DELAY, true, 4.0, FIELD(current.t8_sur.rDelayMs), 4},
    {PARAM_ID_SUR_OUTPUT_LIMIT_THRESHOLD, true, -23.0, FIELD(current.t8_sur.limiter.thresholdDb), -23},
    {PARAM_ID_SUR_OUTPUT_LIMIT_ATTACK_TIME, true, 33.0, FIELD(current.t8_sur.limiter.attackMs), 33},
    {PARAM_ID_SUR_OUTPUT_LIMIT_RELEASE_TIME, true, 903.0, FIELD(current.t8_sur.limiter.releaseMs), 903},
    {PARAM_ID_SUR_OUTPUT_LIMIT_ENABLE, false, 0, FIELD(current.t8_sur.limiter.enable), 0},
};

} // namespace

class TestDispatch : public QObject
{
    Q_OBJECT

private:
    // Sends the messages as one packet from the simulated device through the real device
    // thread and returns the log lines their dispatch wrote, once a marker sent after them
    // has been handled.
    QStringList deliver(const QVector<QByteArray> &messages)
    {
        // The marker goes up on each call, so a call waits for its own line and not one left from
        // an earlier delivery.
        static quint32 marker = 0xFEED0000;
        ++marker;
        // The dispatcher logs this warning for an incoming CMD_GET_PARAM, so a request carrying
        // the marker, sent after the packet, shows that the packet was handled.
        const QString done = QStringLiteral("Warning: Recv unexpect message: CMD_GET_PARAM for param ID:%1").arg(marker);
        // Started before sending, so that every line the delivered messages write is captured.
        LogCapture log;
        const QByteArray request = SimMessage::build(1, CMD_GET_PARAM, SimMessage::u32Bytes(marker));
        // The failing stage is returned as the line list, so the test's comparison shows where the
        // delivery stopped.
        if (!SimDevice::instance().sendRaw(reportOf(messages)) || !SimDevice::instance().sendRaw(reportOf({request})))
            return {QStringLiteral("not sent")};
        if (!waitFor([&] { return log.count(done) > 0; }, 5000))
            return {QStringLiteral("not dispatched")};
        // Only the dispatch's own lines remain once timestamps and the marker line are removed.
        QStringList lines = log.unstampedLines();
        lines.removeAll(done);
        return lines;
    }

    void dispatch(QByteArray message)
    {
        // The message must not be longer than APP_MESSAGE; bytes past the message stay zero.
        APP_MESSAGE msg{};
        std::memcpy(&msg, message.constData(), size_t(message.size()));
        // This skips the packet framing and the thread, so the handling finishes before dispatch
        // returns.
        m_dispatcher->dispatchAppMessage(&msg);
    }

    // Declared before m_slots, so it is constructed first and m_slots can use it from the start.
    TestPages m_pages;
    ParamUpdateSlots m_slots{m_pages};
    SimLink *m_pLink = nullptr;
    // Its parent is the test object, so Qt deletes it; only the link is deleted by hand.
    AppMessageDispatcher *m_dispatcher = nullptr;
    TestEQWidget *m_pCurve = nullptr;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<APP_MESSAGE *>();
        m_pLink = new SimLink(LinkProfile::tl450());
        // The dispatcher takes the place of the link's own drain.
        disconnect(m_pLink->thread(), nullptr, &m_pLink->drain(), nullptr);
        m_dispatcher = new AppMessageDispatcher(m_pLink->thread(), m_slots, this);
        // UniqueConnection keeps one connection even if the same one already exists.
        connect(m_pLink->thread(), &DeviceManagerThread::recvAppCommand, m_dispatcher,
                &AppMessageDispatcher::onRecvAppCommand, Qt::UniqueConnection);
        // Reports are routed to these slots before the link opens and traffic can start.
        g_pParamUpdateTarget = &m_slots;
        QVERIFY(m_pLink->open());
    }

    void cleanupTestCase()
    {
        delete m_pLink;
    }

    // Runs before every test. It resets the model, turns the debug-text log on and the full
    // receive log off (only receiveLog turns that on), shows page 2, and clears the recorded
    // calls. A fresh curve widget is bound to page 2's EQ so that refresh counts start again.
    void init()
    {
        resetModel(true);
        g_pApp->deviceData.volume = CurrentVolume();
        g_pApp->deviceData.setting = DeviceSetting();
        g_linkOptions.logRecvedDebugMsg = true;
        g_linkOptions.logRecvedMsg = false;
        m_pages.tab = 2;
        m_pages.calls.clear();
        delete m_pCurve;
        m_pCurve = new TestEQWidget(2, &sectionEQ(2));
    }

    // Reports, a debug text, an unknown command, a keep-alive reply and a task reply in one
    // packet: each handled in order, the reply reaching the signal a task runner connects to.
    void mixedPacket()
    {
        // Counts the replies passed on; only the set-parameter reply in this packet should be
        // emitted.
        QSignalSpy replies(m_dispatcher, &AppMessageDispatcher::onRecvParamMsg);
        const QStringList lines = deliver({
            hex("0b01040000010000" "0020c0"), // general music level -2.5
            hex("0b02040402010366" "e64743"), // echo delay 199.9
            hex("0603006869" "00"),           // debug text "hi"
            hex("030409"),                    // unknown command 9
            hex("0b050403010f0500" "509a44"), // main right PEQ 2 frequency 1234.5
            hex("030603"),                    // keep-alive reply
            hex("0b090501010107" "05000000"), // set-parameter reply
        });
        // The debug text and the unknown command each log one line, and the keep-alive reply is
        // handled without any log.
        QCOMPARE(lines, QStringList({"MCU Debug: hi", "Received unknown message: 9"}));
        // The two reports for page 2 refresh it; the main-page EQ report selects page 4.
        QCOMPARE(m_pages.calls, QStringList({"refresh 2 MusicVolume", "refresh 2 Controls", "select 4"}));
        // The level -2.5 is stored as -2, as the conversion rows also require.
        QCOMPARE(g_pApp->deviceData.volume.musicLevel, -2);
        QCOMPARE(g_pApp->deviceData.current.t3_echo.delayTimeMs, 199);
        QCOMPARE(g_pApp->deviceData.current.t5_main.eq.groups[1].filters[1].freq, 1234.5);
        QCOMPARE(replies.size(), 1);
    }

    // The two reply signals drive a running task list: a get, a set and a long read, through the
    // real device thread.
    void taskReplies()
    {
        // The device holds the bytes 04 03 02 01 for main balance, which the get task reads back
        // as 0x01020304.
        QVERIFY(SimDevice::instance().setParam(PARAM_ID_MAIN_BALANCE, hex("04030201")));
        // Filled with 0x55, so a read that wrote nothing would not match the device's block.
        QByteArray setting(DeviceData::SettingBlockSize, 0x55);
        quint32 balance = 0;
        float level = -3.0f;
        ParamDialog dialog(nullptr);
        connect(m_dispatcher, &AppMessageDispatcher::onRecvParamMsg, &dialog, &ParamDialog::onDispatchParamMsg);
        connect(m_dispatcher, &AppMessageDispatcher::onRecvLongParamMsg, &dialog, &ParamDialog::onDispatchLongParamMsg);
        QVERIFY(dialog.addTask({"Get", PARAM_TASK_GET_PARAM, int(PARAM_ID_MAIN_BALANCE), &balance, 4, 5, 0}));
        QVERIFY(dialog.addTask({"Set", PARAM_TASK_SET_PARAM, int(PARAM_ID_GENERAL_MUSIC_VOLUME), &level, 4, 5, 0}));
        QVERIFY(dialog.addTask({"Read", PARAM_TASK_GET_LONG_PARAM, kDeviceSettingBlock, setting.data(),
                                int(setting.size()), 5, 0}));
        // The get result and the long read are then checked against what the simulated device
        // holds.
        QCOMPARE(dialog.run(false), 1);
        QCOMPARE(balance, 0x01020304u);
        QCOMPARE(setting, SimDevice::instance().longParams().block(kDeviceSettingBlock));
    }

    // Each message's first byte is the length named in its row. The rows below full length log the
    // size each command needs: 7 for the parameter commands and 5 for the long-parameter start
    // reply. The last two rows are full length and show what passes: one reply signal, or a page
    // request.
    void shortMessages_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("replies");
        QTest::addColumn<QStringList>("calls");

        QTest::newRow("debug of 3") << hex("030100") << QStringList{"MCU Debug: "} << 0 << QStringList();
        QTest::newRow("debug of 4") << hex("04010041") << QStringList{"MCU Debug: "} << 0 << QStringList();
        QTest::newRow("report of 6") << hex("060104000001")
                                     << QStringList{" Warning: Dropped CMD_SET_PARAM of 6 bytes, it needs 7"} << 0 << QStringList();
        QTest::newRow("level report of 9") << hex("090104000001000000")
                                           << QStringList{" Warning: Parameter report of 9 bytes has no value, dropped, param ID: 0x10000"}
                                           << 0 << QStringList();
        QTest::newRow("EQ report of 10") << hex("0a010403010e03000000")
                                         << QStringList{" Warning: Parameter report of 10 bytes has no value, dropped, param ID: 0x30E0103"}
                                         << 0 << QStringList();
        QTest::newRow("set reply of 6") << hex("060105000001")
                                        << QStringList{" Warning: Dropped CMD_SET_PARAM_ACK of 6 bytes, it needs 7"} << 0 << QStringList();
        QTest::newRow("get reply of 5") << hex("0501070000")
                                        << QStringList{" Warning: Dropped CMD_GET_PARAM_ACK of 5 bytes, it needs 7"} << 0 << QStringList();
        QTest::newRow("get request of 4") << hex("04010600")
                                          << QStringList{" Warning: Dropped CMD_GET_PARAM of 4 bytes, it needs 7"} << 0 << QStringList();
        QTest::newRow("long reply of 4") << hex("04011100")
                                         << QStringList{" Warning: Dropped CMD_GET_LONG_PARAM_START_ACK of 4 bytes, it needs 5"} << 0
                                         << QStringList();
        QTest::newRow("set reply of 7") << hex("07010500000100") << QStringList() << 1 << QStringList();
        QTest::newRow("delete all of 7") << hex("070104010a0e01") << QStringList() << 0 << QStringList{"select 0"};
    }

    // Each read checks the message's length first; a message too short is logged, the model
    // stays, and nothing is passed on.
    void shortMessages()
    {
        QFETCH(QByteArray, message);
        QFETCH(QStringList, lines);
        QFETCH(int, replies);
        QFETCH(QStringList, calls);
        QSignalSpy paramReplies(m_dispatcher, &AppMessageDispatcher::onRecvParamMsg);
        QSignalSpy longReplies(m_dispatcher, &AppMessageDispatcher::onRecvLongParamMsg);
        // Taken before delivery, to prove that a dropped message stores nothing.
        const QByteArray before = modelSnapshot();
        QCOMPARE(deliver({message}), lines);
        QCOMPARE(paramReplies.size(), replies);
        QCOMPARE(longReplies.size(), 0);
        QCOMPARE(m_pages.calls, calls);
        // The model is compared only when no page request is expected, because the delete-all row
        // does change it.
        if (calls.isEmpty())
            QCOMPARE(modelSnapshot(), before);
    }

    // Levels round to the nearest integer with halves rounded up: -2.5 gives -2, 2.5 gives 3, -2.6
    // gives -3 and -0.4 gives 0. Repeat and R CH delay are scaled by 100, so 0.125 gives 13 and
    // -0.5 gives -50. Delay times truncate toward zero, so 199.9 gives 199 and -0.9 gives 0.
    // Results outside int saturate at its limits.
    void conversions_data()
    {
        QTest::addColumn<quint32>("id");
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("stored");

        QTest::newRow("level -2.5 rounds up") << PARAM_ID_GENERAL_MUSIC_VOLUME << -2.5f << -2;
        QTest::newRow("level 2.5") << PARAM_ID_GENERAL_MUSIC_VOLUME << 2.5f << 3;
        QTest::newRow("level -2.6") << PARAM_ID_GENERAL_MUSIC_VOLUME << -2.6f << -3;
        QTest::newRow("level -0.4") << PARAM_ID_GENERAL_MUSIC_VOLUME << -0.4f << 0;
        QTest::newRow("level 3e9 saturates") << PARAM_ID_GENERAL_MUSIC_VOLUME << 3e9f << std::numeric_limits<int>::max();
        QTest::newRow("level -3e9 saturates") << PARAM_ID_GENERAL_MUSIC_VOLUME << -3e9f << std::numeric_limits<int>::min();
        QTest::newRow("repeat 0.285 in single precision") << PARAM_ID_ECHO_REPEAT << 0.285f << 29;
        QTest::newRow("repeat 0.125") << PARAM_ID_ECHO_REPEAT << 0.125f << 13;
        QTest::newRow("R CH delay -0.5") << PARAM_ID_ECHO_RCH_DELAY << -0.5f << -50;
        // Times 100 these leave the single-precision range.
        QTest::newRow("R CH delay -1e37 saturates") << PARAM_ID_ECHO_RCH_DELAY << -1e37f << std::numeric_limits<int>::min();
        QTest::newRow("repeat 1e37 saturates") << PARAM_ID_ECHO_REPEAT << 1e37f << std::numeric_limits<int>::max();
        QTest::newRow("echo delay 199.9 truncates") << PARAM_ID_ECHO_DELAY_TIME << 199.9f << 199;
        QTest::newRow("echo pre-delay -0.9 truncates") << PARAM_ID_ECHO_PREDELAY_TIME << -0.9f << 0;
        QTest::newRow("echo delay 1e10 saturates") << PARAM_ID_ECHO_DELAY_TIME << 1e10f << std::numeric_limits<int>::max();
        QTest::newRow("reverb pre-delay 49.5") << PARAM_ID_REVERB_PREDELAY << 49.5f << 50;
        QTest::newRow("main balance 50") << PARAM_ID_MAIN_BALANCE << 50.0f << 50;
    }

    void conversions()
    {
        QFETCH(quint32, id);
        QFETCH(float, value);
        QFETCH(int, stored);
        dispatch(report(id, value));
        const DeviceData &d = g_pApp->deviceData;
        // Every id used in the conversion rows must have an entry here, or value() would return 0
        // and compare the wrong field.
        const QHash<quint32, qint32> fields = {
            {PARAM_ID_GENERAL_MUSIC_VOLUME, d.volume.musicLevel},
            {PARAM_ID_ECHO_REPEAT, d.current.t3_echo.repeatPct},
            {PARAM_ID_ECHO_RCH_DELAY, d.current.t3_echo.rChDelayPct},
            {PARAM_ID_ECHO_DELAY_TIME, d.current.t3_echo.delayTimeMs},
            {PARAM_ID_ECHO_PREDELAY_TIME, d.current.t3_echo.preDelayMs},
            {PARAM_ID_REVERB_PREDELAY, d.current.t4_reverb.preDelayMs},
            {PARAM_ID_MAIN_BALANCE, d.current.t5_main.balance},
        };
        QCOMPARE(fields.value(id), stored);
    }

    // Every value slot writes its own field.
    void modelFields()
    {
        // Rows are dispatched in table order and the model keeps every change. The SD gain row
        // after SD mode 1 fills boostGainDb, and the one after mode 2 fills reducedGainDb. A
        // failure message gives the id in hex.
        for (const FieldRow &row : kFieldRows) {
            dispatch(row.isFloat ? report(row.id, float(row.value)) : reportInt(row.id, qint32(row.value)));
            QVERIFY2(row.field(g_pApp->deviceData) == row.expected, qPrintable(QString::number(row.id, 16)));
        }
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("message");

        // These are IEEE-754 bit patterns: 0x7FC00000 is a NaN, 0x7F800000 is +infinity and
        // 0xFF800000 is -infinity. The other rows send sources 0 and 4 and EQ types 7 and -1,
        // which are refused.
        QTest::newRow("level NaN") << reportBits(PARAM_ID_GENERAL_MUSIC_VOLUME, 0x7FC00000);
        QTest::newRow("echo delay +inf") << reportBits(PARAM_ID_ECHO_DELAY_TIME, 0x7F800000);
        QTest::newRow("VOD gain -inf") << reportBits(PARAM_ID_MUSIC_VOD_GAIN, 0xFF800000);
        QTest::newRow("initial source 0") << reportInt(PARAM_ID_MUSIC_INITIAL_INPUT_SOURCE, 0);
        QTest::newRow("current source 4") << reportInt(PARAM_ID_MUSIC_CURRENT_INPUT_SOURCE, 4);
        QTest::newRow("EQ frequency NaN") << reportBits(PARAM_ID_ECHO_PEQ_FREQ_1, 0x7FC00000);
        QTest::newRow("EQ Q +inf") << reportBits(PARAM_ID_ECHO_PEQ_Q_1, 0x7F800000);
        QTest::newRow("EQ gain NaN") << reportBits(PARAM_ID_ECHO_PEQ_GAIN_1, 0xFFC00000);
        QTest::newRow("EQ type 7") << reportInt(PARAM_ID_ECHO_PEQ_TYPE_1, 7);
        QTest::newRow("EQ type -1") << reportInt(PARAM_ID_ECHO_PEQ_TYPE_1, -1);
    }

    // What the block loaders refuse is not stored either: one warning line, nothing shown.
    void refused()
    {
        QFETCH(QByteArray, message);
        const QByteArray before = modelSnapshot();
        LogCapture log;
        dispatch(message);
        // The model must be unchanged and exactly one line logged; a refused value also requests
        // no page.
        QCOMPARE(modelSnapshot(), before);
        QCOMPARE(log.lines().size(), 1);
        QVERIFY2(log.count(" Warning: Refused the reported value ") == 1, qPrintable(log.lines().join('\n')));
        QCOMPARE(m_pages.calls, QStringList());
    }

    void tabSwitch_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QStringList>("calls");

        // General values refresh the shown echo (2) or reverb (3) page, but select page 0 when
        // main (4) is shown.
        const QByteArray musicLevel = report(PARAM_ID_GENERAL_MUSIC_VOLUME, -2.5f);
        QTest::newRow("general level, echo shown") << 2 << musicLevel << QStringList{"refresh 2 MusicVolume"};
        QTest::newRow("general mute, reverb shown") << 3 << reportInt(PARAM_ID_GENERAL_EFFECT_MUTE, 1) << QStringList{"refresh 3 EffectMute"};
        QTest::newRow("general level, main shown") << 4 << musicLevel << QStringList{"select 0"};
        QTest::newRow("echo level, echo shown") << 2 << report(PARAM_ID_ECHO_MIC_DRY_LEVEL, -6.0f) << QStringList{"refresh 2 Controls"};
        QTest::newRow("echo level, music shown") << 0 << report(PARAM_ID_ECHO_MIC_DRY_LEVEL, -6.0f) << QStringList{"select 2"};
        QTest::newRow("source, music shown") << 0 << reportInt(PARAM_ID_MUSIC_CURRENT_INPUT_SOURCE, 2) << QStringList{"refresh 0 SourceControls"};
        QTest::newRow("gain, mic shown") << 1 << report(PARAM_ID_MUSIC_COAXIAL_GAIN, 1.0f) << QStringList{"select 0"};
        QTest::newRow("feedback suppression 0") << 1 << reportInt(PARAM_ID_MIC_AFS_ACTIVE, 0) << QStringList{"refresh 1 AFSControls"};
        QTest::newRow("sing/dance mode") << 6 << reportInt(PARAM_ID_SUB_SD_MODE, 2) << QStringList{"refresh 6 SDModeControls"};
        QTest::newRow("sub level") << 6 << report(PARAM_ID_SUB_MUSIC_LEVEL, 1.0f) << QStringList{"refresh 6 Controls"};
        QTest::newRow("sub gain, mode 0, main shown") << 4 << report(PARAM_ID_SUB_SD_GAIN, 3.0f) << QStringList{"select 6"};
        QTest::newRow("surround limiter") << 7 << reportInt(PARAM_ID_SUR_OUTPUT_LIMIT_ENABLE, 0) << QStringList{"refresh 7 Controls"};
        // Both meter words give the same four meter counts. A LevelMeter refresh follows only the
        // meters of the page shown, page 0 or page 1, and no word ever selects a page.
        QTest::newRow("meter word, echo shown") << 2 << reportBits(PARAM_ID_MIC_SIGNAL, 0x80B58092)
                                                << QStringList{"meter 0 0 1", "meter 0 1 3", "meter 1 0 2", "meter 1 1 5"};
        QTest::newRow("meter word, music shown")
            << 0 << reportBits(PARAM_ID_MIC_SIGNAL, 0x80B58092)
            << QStringList{"meter 0 0 1", "refresh 0 LevelMeter", "meter 0 1 3", "refresh 0 LevelMeter", "meter 1 0 2",
                           "meter 1 1 5"};
        QTest::newRow("meter word, mic shown")
            << 1 << reportBits(PARAM_ID_MIC_SIGNAL, 0x00350012)
            << QStringList{"meter 0 0 1", "meter 0 1 3", "meter 1 0 2", "refresh 1 LevelMeter", "meter 1 1 5",
                           "refresh 1 LevelMeter"};
        QTest::newRow("EQ frequency, page shown") << 4 << report(PARAM_ID_MAIN_LEFT_PEQ_FREQ_3, 500.0f) << QStringList{"refresh 4 EQControls"};
        QTest::newRow("EQ Q, page shown") << 4 << report(PARAM_ID_MAIN_LEFT_PEQ_Q_3, 2.0f) << QStringList{"refresh 4 EQControls"};
        // An EQ gain on the shown page requests nothing from the pages; on another page it selects
        // that page.
        QTest::newRow("EQ gain, page shown") << 4 << report(PARAM_ID_MAIN_LEFT_PEQ_GAIN_3, 3.0f) << QStringList();
        QTest::newRow("EQ gain, other page") << 2 << report(PARAM_ID_MAIN_LEFT_PEQ_GAIN_3, 3.0f) << QStringList{"select 4"};
        // A PEQ type equal to the stored one requests nothing even when another page is shown; a
        // changed type on the shown page refreshes its EQ controls.
        QTest::newRow("EQ type as stored") << 2 << reportInt(PARAM_ID_MAIN_LEFT_PEQ_TYPE_3, 0) << QStringList();
        QTest::newRow("EQ type changed") << 4 << reportInt(PARAM_ID_MAIN_LEFT_PEQ_TYPE_3, 1) << QStringList{"refresh 4 EQControls"};
        // Delete-all selects the echo page from main, and requests nothing while echo is shown.
        QTest::newRow("delete all, main shown") << 4 << reportInt(PARAM_ID_ECHO_DELETE_ALL, 0) << QStringList{"select 2"};
        QTest::newRow("delete all, echo shown") << 2 << reportInt(PARAM_ID_ECHO_DELETE_ALL, 9) << QStringList();
    }

    // The shown page refreshes, another page is brought to the front, the meter word never
    // switches; a value equal to the stored one still shows, a PEQ type equal to it does not.
    void tabSwitch()
    {
        QFETCH(int, shown);
        QFETCH(QByteArray, message);
        QFETCH(QStringList, calls);
        // Set before dispatching, since the slots read the shown page when they decide between
        // refreshing and selecting.
        m_pages.tab = shown;
        dispatch(message);
        QCOMPARE(m_pages.calls, calls);
    }

    // A shown page's EQ report selects the filter and refreshes the shared curve; a report of the
    // other group changes only that group.
    void eqSelection()
    {
        m_pages.tab = 4;
        EQSet &main = sectionEQ(4);
        main.editMode = 0;
        delete m_pCurve;
        // The curve widget is rebuilt on main's EQ so that its refresh count reflects reports for
        // page 4.
        m_pCurve = new TestEQWidget(4, &main);
        const double leftGain = main.groups[0].filters[1].gain;
        // The report for right PEQ 2 changes group 1's second filter and leaves group 0's gain
        // alone. The selection afterwards is read from group 0: curve 1 and band 1.
        dispatch(report(PARAM_ID_MAIN_RIGHT_PEQ_GAIN_2, 4.5f));
        QCOMPARE(main.groups[1].filters[1].gain, 4.5);
        QCOMPARE(main.groups[0].filters[1].gain, leftGain);
        QCOMPARE(main.groups[0].selectedCurve, 1);
        QCOMPARE(main.groups[0].currentPeq, 1);
        QCOMPARE(m_pCurve->m_refreshCount, 1);

        // The high-pass filter becomes the selected curve, not the current band.
        dispatch(report(PARAM_ID_MAIN_LEFT_HPF_FREQ, 120.0f));
        // The HPF is filter 8: it becomes the selected curve while the current band stays 1, and
        // the curve refreshes a second time.
        QCOMPARE(main.groups[0].filters[8].freq, 120.0);
        QCOMPARE(main.groups[0].selectedCurve, 8);
        QCOMPARE(main.groups[0].currentPeq, 1);
        QCOMPARE(m_pCurve->m_refreshCount, 2);
        // Only the HPF frequency report refreshes the page's EQ controls; the gain report
        // requested nothing, as in the "EQ gain, page shown" row.
        QCOMPARE(m_pages.calls, QStringList{"refresh 4 EQControls"});
    }

    // Delete-all clears the group whatever the value; reported while another page is shown.
    void deleteAll()
    {
        EQGroup &echo = sectionEQ(2).groups[0];
        // A nonzero, enabled filter 0 makes the clearing visible.
        echo.filters[0].gain = 5.0;
        echo.filters[0].enabled = true;
        m_pages.tab = 4;
        // The value is 123, not 0, to show that delete-all ignores it.
        dispatch(reportInt(PARAM_ID_ECHO_DELETE_ALL, 123));
        QCOMPARE(echo.filters[0].gain, 0.0);
        QCOMPARE(echo.filters[0].enabled, false);
        QCOMPARE(m_pages.calls, QStringList{"select 2"});
    }

    // The routing table's log texts.
    void logTexts_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QStringList>("lines");

        // The id in this line is printed in decimal.
        QTest::newRow("speaker mute, not in the table")
            << reportInt(PARAM_ID_MAIN_SPEAKER_MUTE, 1) << QStringList{"Warning: Can not find the recv dispatch function for param ID: 184745985"};
        QTest::newRow("row without a receive path")
            << report(PARAM_ID_MUSIC_PEQ_GAINFREQ_1, 1.0f) << QStringList{"Can not find the dispatch function for the message: PARAM_ID_MUSIC_PEQ_GAINFREQ_1"};
        // This row is known to the table and is handled without any log line or page request.
        QTest::newRow("sing/dance attack") << report(PARAM_ID_SUB_SD_ATTACK_TIME, 1.0f) << QStringList();
        QTest::newRow("get request") << hex("07010601000301") << QStringList{"Warning: Recv unexpect message: CMD_GET_PARAM for param ID:16973825"};
        QTest::newRow("keep-alive request") << hex("030102") << QStringList{"Received unknown message: 2"};
        QTest::newRow("long request") << hex("0501100000") << QStringList{"Received unknown message: 16"};
        QTest::newRow("keep-alive reply") << hex("030103") << QStringList();
    }

    void logTexts()
    {
        QFETCH(QByteArray, message);
        QFETCH(QStringList, lines);
        // No row here may change the model or request a page; only the log lines differ.
        const QByteArray before = modelSnapshot();
        LogCapture log;
        dispatch(message);
        QCOMPARE(log.unstampedLines(), lines);
        QCOMPARE(modelSnapshot(), before);
        QCOMPARE(m_pages.calls, QStringList());
    }

    // With the receive log on, a message is logged with its dump and description; the
    // keep-alive messages are not; the debug text needs its own flag.
    void receiveLog()
    {
        // Full receive logging is turned on and debug-text logging off, the reverse of init.
        g_linkOptions.logRecvedMsg = true;
        g_linkOptions.logRecvedDebugMsg = false;
        LogCapture log;
        dispatch(hex("0b050401010107" "05000000"));
        dispatch(hex("030103"));
        dispatch(hex("030102"));
        dispatch(hex("060300686900"));
        // The set-parameter message and the debug message each produce one dump line. The debug
        // text itself ("hi") is absent because its flag is off. The keep-alive reply writes
        // nothing, and the keep-alive request logs only its unknown-message line.
        QCOMPARE(log.unstampedLines(),
                 QStringList({"Recv msg 11 Bytes, APP_MESSAGE = 0B 05 04 01 01 01 07 05 00 00 00 <= Seq: 5, CMD: CMD_SET_PARAM, "
                              "PARAM_ID = PARAM_ID_SUB_MUSIC_MUTE (music mute = 5)",
                              "Received unknown message: 2",
                              "Recv msg 6 Bytes, APP_MESSAGE = 06 03 00 68 69 00 <= Seq: 3, CMD: CMD_DEBUG"}));
    }

    // Three packets, the second with a wrong checksum: the first and third are routed.
    void wrongChecksum()
    {
        // Packets are written straight into the device thread's receive buffer, skipping the
        // 64-byte report path that deliver uses.
        RingBuffer &ring = m_pLink->thread()->recvBuffer();
        QByteArray bad = packetOf({report(PARAM_ID_ECHO_MIC_DRY_LEVEL, -1.0f)});
        // Flipping the lowest bit of the stored checksum breaks the packet's zero XOR.
        bad[2] = char(bad[2] ^ 1);
        LogCapture log;
        for (const QByteArray &p : {packetOf({report(PARAM_ID_ECHO_MIC_DRY_LEVEL, -2.0f)}), bad, packetOf({report(PARAM_ID_ECHO_ECHO_LEVEL, -3.0f)}), packetOf({})})
            ring.put(reinterpret_cast<const quint8 *>(p.constData()), p.size(), false);
        // Draining the buffer directly handles every queued packet before the checks.
        m_dispatcher->onRecvAppCommand();
        QCOMPARE(log.unstampedLines(), QStringList{"Transfer wrong packet: Invalid Checksum"});
        // The bad packet carried -1 and came after the -2 packet, so -2 remaining shows that its
        // message was not stored.
        QCOMPARE(g_pApp->deviceData.current.t3_echo.micDryLevel, -2);
        QCOMPARE(g_pApp->deviceData.current.t3_echo.echoLevel, -3);
        // Only the two good reports refresh the shown page 2.
        QCOMPARE(m_pages.calls, QStringList({"refresh 2 Controls", "refresh 2 Controls"}));
    }
};

int main(int argc, char **argv)
{
    // No program look is applied here, unlike the dialog tests.
    TL450Application app(argc, argv);
    TestDispatch test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dispatch.moc"

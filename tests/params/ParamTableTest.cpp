/*
 * Checks the global parameter table g_paramTable and its receive handlers against fixed
 * expectations: row counts per kind and per module, unique names, how paramIndexOf resolves
 * repeated identifiers, exact format strings, and the equalizer routing fields derived from each
 * identifier. Handler tests build a CMD_SET_PARAM message with report() and call the row's handler
 * directly. They read what it dispatched from RecordingTarget, which init() installs as the
 * process-wide g_pParamUpdateTarget and cleanup() removes. Data-driven cases pair a _data() method
 * that fills columns with a test method that fetches them row by row.
 */
#include "AppMessage.h"
#include "ParamRecvHandlers.h"
#include "ParamTable.h"
#include "ParamUpdateTarget.h"

#include <QtEndian>
#include <QtTest>
#include <cstring>

namespace {

// One dispatch seen by RecordingTarget: the stringized method name and its argument, wrapped so
// the argument's C++ type stays visible through QVariant::userType().
struct SlotCall
{
    QByteArray slot;
    QVariant value;
};

// Recording update target: each overridden dispatch method only appends to calls, so tests see
// which method a handler chose and with which typed value, with no other side effect.
class RecordingTarget : public ParamUpdateTarget
{
public:
    // Appended in call order; callers clear it before each handler run, so its size shows how many
    // dispatches that one message caused.
    QVector<SlotCall> calls;

// Each expansion overrides one dispatch method with the given parameter type and records #slot,
// the method's own name as text, so a test can compare it against a QByteArray such as
// "onDispatchMainBalance".
#define RECORD(slot, Type) \
    void slot(Type value) override { calls.append({#slot, QVariant::fromValue(value)}); }
    RECORD(onDispatchMusicLevel, float)
    RECORD(onDispatchMusicMute, bool)
    RECORD(onDispatchMicLevel, float)
    RECORD(onDispatchMicMute, bool)
    RECORD(onDispatchEffectLevel, float)
    RECORD(onDispatchEffectMute, bool)
    RECORD(onDispatchMusicInitialInputSource, int)
    RECORD(onDispatchMusicCurrentInputSource, int)
    RECORD(onDispatchMusicVODGain, float)
    RECORD(onDispatchMusicCoaxialGain, float)
    RECORD(onDispatchMusicOpticalGain, float)
    RECORD(onDispatchMidControl, int)
    RECORD(onDispatchMicAFSBypass, int)
    RECORD(onDispatchEchoMicDryLevel, float)
    RECORD(onDispatchEchoMicMute, int)
    RECORD(onDispatchEchoEchoLevel, float)
    RECORD(onDispatchEchoEchoMute, int)
    RECORD(onDispatchEchoPreDelay, float)
    RECORD(onDispatchEchoRepeat, float)
    RECORD(onDispatchEchoDelay, float)
    RECORD(onDispatchEchoRCHPreDelay, float)
    RECORD(onDispatchEchoRCHDelay, float)
    RECORD(onDispatchReverbMicDryLevel, float)
    RECORD(onDispatchReverbMicDryMute, int)
    RECORD(onDispatchReverbReverbLevel, float)
    RECORD(onDispatchReverbReverbMute, int)
    RECORD(onDispatchReverbPreDelay, float)
    RECORD(onDispatchReverbTime, float)
    RECORD(onDispatchMainMusicMute, int)
    RECORD(onDispatchMainMicDryMute, int)
    RECORD(onDispatchMainEchoMute, int)
    RECORD(onDispatchMainReverbMute, int)
    RECORD(onDispatchMainOutputLimiterEnable, int)
    RECORD(onDispatchMainMusicLevel, float)
    RECORD(onDispatchMainMicDryLevel, float)
    RECORD(onDispatchMainEchoLevel, float)
    RECORD(onDispatchMainReverbLevel, float)
    RECORD(onDispatchMainBalance, float)
    RECORD(onDispatchMainLDelay, float)
    RECORD(onDispatchMainRDelay, float)
    RECORD(onDispatchMainOutputLimiterThreshold, float)
    RECORD(onDispatchMainOutputLimiterAttackTime, float)
    RECORD(onDispatchMainOutputLimiterReleaseTime, float)
    RECORD(onDispatchCenterMusicMute, int)
    RECORD(onDispatchCenterMicDryMute, int)
    RECORD(onDispatchCenterEchoMute, int)
    RECORD(onDispatchCenterReverbMute, int)
    RECORD(onDispatchCenterOutputLimiterEnable, int)
    RECORD(onDispatchCenterMusicLevel, float)
    RECORD(onDispatchCenterMicDryLevel, float)
    RECORD(onDispatchCenterEchoLevel, float)
    RECORD(onDispatchCenterReverbLevel, float)
    RECORD(onDispatchCenterDelayTime, float)
    RECORD(onDispatchCenterOutputLimiterThreshold, float)
    RECORD(onDispatchCenterOutputLimiterAttackTime, float)
    RECORD(onDispatchCenterOutputLimiterReleaseTime, float)
    RECORD(onDispatchSubMusicMute, int)
    RECORD(onDispatchSubMicDryMute, int)
    RECORD(onDispatchSubDelayEnable, int)
    RECORD(onDispatchSubOutputLimiterEnable, int)
    RECORD(onDispatchSubMusicLevel, float)
    RECORD(onDispatchSubMicDryLevel, float)
    RECORD(onDispatchSubDelayTime, float)
    RECORD(onDispatchSubOutputLimiterThreshold, float)
    RECORD(onDispatchSubOutputLimiterAttackTime, float)
    RECORD(onDispatchSubOutputLimiterReleaseTime, float)
    RECORD(onDispatchSubSDMode, int)
    RECORD(onDispatchSubGain, float)
    RECORD(onDispatchSurMusicMute, int)
    RECORD(onDispatchSurMicDryMute, int)
    RECORD(onDispatchSurEchoMute, int)
    RECORD(onDispatchSurReverbMute, int)
    RECORD(onDispatchSurOutputLimiterEnable, int)
    RECORD(onDispatchSurMusicLevel, float)
    RECORD(onDispatchSurMicDryLevel, float)
    RECORD(onDispatchSurEchoLevel, float)
    RECORD(onDispatchSurReverbLevel, float)
    RECORD(onDispatchSurBalance, float)
    RECORD(onDispatchSurLDelay, float)
    RECORD(onDispatchSurRDelay, float)
    RECORD(onDispatchSurOutputLimiterThreshold, float)
    RECORD(onDispatchSurOutputLimiterAttackTime, float)
    RECORD(onDispatchSurOutputLimiterReleaseTime, float)
#undef RECORD
};

// Puts the identifier in payload bytes 0 to 3 and the value word in bytes 4 to 7, both
// little-endian; the {} initializer zeroes everything else. The default length of 11 is one the
// handlers accept, while shortReportIsDropped passes 10, 7 and 3 and expects the report to be
// rejected even though the value bytes are filled in.
APP_MESSAGE report(quint32 id, quint32 word, quint8 len = 11)
{
    APP_MESSAGE msg = {};
    msg.len = len;
    msg.cmd = CMD_SET_PARAM;
    qToLittleEndian(id, msg.payload);
    qToLittleEndian(word, msg.payload + 4);
    return msg;
}

// Returns the raw bit pattern of a float so it can travel in the 32-bit value word; memcpy copies
// the bits without numeric conversion, so floatWord(50.0f) is not 50.
quint32 floatWord(float value)
{
    quint32 word;
    std::memcpy(&word, &value, sizeof word);
    return word;
}

// Linear search by exact name that returns the first matching row or -1; identifiersAndNames
// proves names are unique, so the first match is the only one.
int rowNamed(const QByteArray &name)
{
    for (int row = 0; row < g_paramTable.size(); ++row) {
        if (name == g_paramTable[row].name)
            return row;
    }
    return -1;
}

// Byte number byte of an identifier, counting from the least significant: for 0x020F0203, byte 3
// is 0x02, byte 2 is 0x0F, byte 1 is 0x02 and byte 0 is 0x03.
quint8 field(quint32 id, int byte)
{
    return quint8(id >> (8 * byte));
}

} // namespace

class ParamTableTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rowKinds();
    void rowsPerModule_data();
    void rowsPerModule();
    void identifiersAndNames();
    void indexFindsLaterRow();
    void formatExceptions_data();
    void formatExceptions();
    void receivePath_data();
    void receivePath();
    void eqRoutingFollowsIdentifier();
    void shortReportIsDropped_data();
    void shortReportIsDropped();
    void noTargetNoCall();

private:
    QVector<SlotCall> callsFor(const ParamTableEntry &row, quint32 word);

    // Lives as long as the test object, so the address init() stores in g_pParamUpdateTarget stays
    // valid for every test function.
    RecordingTarget m_target;
};

// Runs before each test function; handler checks rely on an empty call list and on the recorder
// being the global target.
void ParamTableTest::init()
{
    m_target.calls.clear();
    g_pParamUpdateTarget = &m_target;
}

// Runs after each test function so the global pointer never outlives a test.
void ParamTableTest::cleanup()
{
    g_pParamUpdateTarget = nullptr;
}

// Feeds one full-length report for row's own identifier straight to row.handler, bypassing
// paramIndexOf, so rows whose identifier is shadowed by a later row are still exercised. The
// caller must first make sure row.handler is not null.
QVector<SlotCall> ParamTableTest::callsFor(const ParamTableEntry &row, quint32 word)
{
    m_target.calls.clear();
    const APP_MESSAGE msg = report(row.id, word);
    row.handler(&msg);
    return m_target.calls;
}

void ParamTableTest::rowKinds()
{
    // The 908 rows split into four groups that must add up: 83 handlers that dispatch, 2 that
    // dispatch nothing, 493 rows with an equalizer kind but no handler, and 330 with neither, so
    // 83 + 2 + 493 + 330 = 908.
    QCOMPARE(g_paramTable.size(), 908);
    int working = 0;
    int empty = 0;
    int eq = 0;
    int neither = 0;
    QSet<QByteArray> slotNames;
    for (const ParamTableEntry &row : g_paramTable) {
        // Rows without a handler are told apart only by kind; a row with a handler must have no
        // equalizer kind.
        if (!row.handler) {
            (row.kind == PARAM_KIND_NONE ? neither : eq)++;
            continue;
        }
        QCOMPARE(row.kind, int(PARAM_KIND_NONE));
        // Word 1 is nonzero however it is read: int 1, bool true, or the smallest positive
        // denormal float.
        const QVector<SlotCall> calls = callsFor(row, 1);
        // A handler may dispatch at most once per report.
        QVERIFY2(calls.size() <= 1, row.name);
        if (calls.isEmpty()) {
            ++empty;
            continue;
        }
        ++working;
        // The set must also end at 83 entries, proving that each dispatching row reaches a
        // different method.
        slotNames.insert(calls[0].slot);
        // The value is read the way the row's format prints it.
        const char *conversion = calls[0].value.userType() == QMetaType::Float ? "%f" : "%d";
        // A bool argument is not Float, so boolean rows must use %d as well.
        QVERIFY2(QByteArray(row.format).contains(conversion), row.name);
    }
    QCOMPARE(working, 83);
    QCOMPARE(slotNames.size(), 83);
    QCOMPARE(empty, 2);
    QCOMPARE(eq, 493);
    QCOMPARE(neither, 330);
}

void ParamTableTest::rowsPerModule_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("rows");
    // Module is the top identifier byte. The counts sum to 908, the whole table, so no row lies in
    // any other module, and module 0x0C has none.
    const int modules[][2] = {
        {0x00, 6}, {0x01, 57}, {0x02, 194}, {0x03, 43}, {0x04, 40}, {0x05, 118}, {0x06, 64},
        {0x07, 48}, {0x08, 118}, {0x09, 62}, {0x0A, 95}, {0x0B, 6}, {0x10, 57},
    };
    for (const auto &m : modules)
        QTest::addRow("module 0x%02X", m[0]) << m[0] << m[1];
}

void ParamTableTest::rowsPerModule()
{
    QFETCH(int, module);
    QFETCH(int, rows);
    const int count = std::count_if(g_paramTable.begin(), g_paramTable.end(),
                                    [&](const ParamTableEntry &row) { return field(row.id, 3) == module; });
    QCOMPARE(count, rows);
}

void ParamTableTest::identifiersAndNames()
{
    QSet<QByteArray> names;
    QSet<quint32> ids;
    QSet<quint32> repeated;
    for (const ParamTableEntry &row : g_paramTable) {
        // The lowest byte of every identifier stays below 0x10.
        QVERIFY2(field(row.id, 0) < 0x10, row.name);
        QVERIFY(QByteArray(row.name).startsWith("PARAM_ID_"));
        QVERIFY2(row.format, row.name);
        names.insert(row.name);
        // Identifiers may repeat; this collects each one seen more than once, and exactly two must
        // show up.
        if (ids.contains(row.id))
            repeated.insert(row.id);
        ids.insert(row.id);
    }
    QCOMPARE(names.size(), g_paramTable.size());
    QCOMPARE(repeated, (QSet<quint32>{0x090E0803, 0x090E0903}));
    // Fixed first and last rows pin the table's order at both ends.
    QCOMPARE(g_paramTable.first().name, "PARAM_ID_GENERAL_MUSIC_VOLUME");
    QCOMPARE(g_paramTable.last().name, "PARAM_ID_MIC_CHANNEL_SELECT");
}

void ParamTableTest::indexFindsLaterRow()
{
    // paramIndexOf must find a row with the same identifier at or after the row itself. For a
    // unique identifier that is the row itself; for the two repeated ones it is the later row, so
    // the earlier HPF and LPF rows are never reached by lookup.
    for (int row = 0; row < g_paramTable.size(); ++row) {
        const int found = paramIndexOf(g_paramTable[row].id);
        QCOMPARE(g_paramTable[found].id, g_paramTable[row].id);
        QVERIFY(found >= row);
    }
    QCOMPARE(g_paramTable[paramIndexOf(0x090E0803)].name, "PARAM_ID_SPEAKER_PRESET_PEQ_FREQ_9");
    QCOMPARE(g_paramTable[paramIndexOf(0x090E0903)].name, "PARAM_ID_SPEAKER_PRESET_PEQ_FREQ_10");
    QCOMPARE(g_paramTable[rowNamed("PARAM_ID_SPEAKER_PRESET_HPF_FREQ")].id, 0x090E0803u);
    QCOMPARE(g_paramTable[rowNamed("PARAM_ID_SPEAKER_PRESET_LPF_FREQ")].id, 0x090E0903u);
    // These preset names have no row at all.
    QVERIFY(rowNamed("PARAM_ID_SPEAKER_PRESET_DELETE_ALL") < 0);
    QVERIFY(rowNamed("PARAM_ID_SPEAKER_PRESET_ENABLE_ALL_FLAG") < 0);

    // Identifiers the program uses that have no row.
    const quint32 unknown[] = {0x1000000C, 0x02010200, 0x020F0000, 0x0B030001, 0x0B030002,
                               0x0B030003, 0x0B030004, 0x0C010100, 0x0C010200, 0x0C010300,
                               0x0C010500};
    for (quint32 id : unknown)
        QCOMPARE(paramIndexOf(id), -1);
}

void ParamTableTest::formatExceptions_data()
{
    // formatExceptions compares these strings byte for byte, so any edit to these rows' format
    // text must be matched here.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("mic A last enable") << QByteArray("PARAM_ID_MIC_A_PEQ_ENABLE_FLAG_15") << QByteArray("Delete Flag = %d");
    QTest::newRow("mic B last enable") << QByteArray("PARAM_ID_MIC_B_PEQ_ENABLE_FLAG_15") << QByteArray("Delete Flag = %d");
    QTest::newRow("echo last enable") << QByteArray("PARAM_ID_ECHO_PEQ_ENABLE_FLAG_5") << QByteArray("Delete Flag = %d");
    QTest::newRow("reverb last enable") << QByteArray("PARAM_ID_REVERB_PEQ_ENABLE_FLAG_5") << QByteArray("Delete Flag = %d");
    QTest::newRow("mic type enable all") << QByteArray("PARAM_ID_MIC_PRESET_ENABLE_ALL_FLAG") << QByteArray("enable = %d");
    QTest::newRow("mic A enable 14") << QByteArray("PARAM_ID_MIC_A_PEQ_ENABLE_FLAG_14") << QByteArray("enable flag = %d");
    QTest::newRow("music last enable") << QByteArray("PARAM_ID_MUSIC_PEQ_ENABLE_FLAG_8") << QByteArray("enable flag = %d");
    QTest::newRow("music enable all") << QByteArray("PARAM_ID_MUSIC_ENABLE_ALL_FLAG") << QByteArray("enable = %d (0: bypass)");
    // This HPF row keeps its own format even though a lookup by its identifier reaches the
    // PEQ_FREQ_9 row instead.
    QTest::newRow("speaker type HPF") << QByteArray("PARAM_ID_SPEAKER_PRESET_HPF_FREQ") << QByteArray("Freq = %f Hz");
    QTest::newRow("preset name 15") << QByteArray("PARAM_ID_PRESET_NAME15") << QByteArray("name = %s");
}

void ParamTableTest::formatExceptions()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, format);
    const int row = rowNamed(name);
    // A name missing from the table fails here instead of indexing the table with -1.
    QVERIFY(row >= 0);
    QCOMPARE(QByteArray(g_paramTable[row].format), format);
}

void ParamTableTest::receivePath_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<quint32>("word");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVector<int>>("route"); // tab, channel, band, kind

    const QVector<int> none = {0, 0, 0, 0};
    // Any nonzero word is true for a boolean slot, here 5.
    QTest::newRow("bool not 0") << 0x00010100u << QByteArray("PARAM_ID_GENERAL_MUSIC_MUTE") << 5u << true
                                << QByteArray("onDispatchMusicMute") << QVariant(true) << none;
    QTest::newRow("bool 0") << 0x00020100u << QByteArray("PARAM_ID_GENERAL_MIC_MUTE") << 0u << true
                            << QByteArray("onDispatchMicMute") << QVariant(false) << none;
    QTest::newRow("int") << 0x05010101u << QByteArray("PARAM_ID_MAIN_MUSIC_MUTE") << 5u << true
                         << QByteArray("onDispatchMainMusicMute") << QVariant(5) << none;
    // All ones reads as -1, so integer values are taken as signed.
    QTest::newRow("negative int") << 0x07020500u << QByteArray("PARAM_ID_SUB_SD_MODE") << 0xFFFFFFFFu << true
                                  << QByteArray("onDispatchSubSDMode") << QVariant(-1) << none;
    QTest::newRow("float") << 0x05010500u << QByteArray("PARAM_ID_MAIN_BALANCE") << floatWord(50.0f) << true
                           << QByteArray("onDispatchMainBalance") << QVariant(50.0f) << none;
    QTest::newRow("negative float") << 0x00010000u << QByteArray("PARAM_ID_GENERAL_MUSIC_VOLUME")
                                    << floatWord(-2.5f) << true << QByteArray("onDispatchMusicLevel")
                                    << QVariant(-2.5f) << none;
    QTest::newRow("AFS level") << 0x02010100u << QByteArray("PARAM_ID_MIC_AFS_ACTIVE") << 2u << true
                               << QByteArray("onDispatchMicAFSBypass") << QVariant(2) << none;
    // This row has a handler that dispatches nothing; an empty slot name stands for zero expected
    // calls.
    QTest::newRow("empty handler") << 0x07020600u << QByteArray("PARAM_ID_SUB_SD_ATTACK_TIME") << floatWord(1.0f)
                                   << true << QByteArray() << QVariant() << none;
    // Routing comes from the identifier: 0x020F0203 gives tab 0x02 - 1 = 1, channel 0x0F - 0x0E =
    // 1, band 0x02.
    QTest::newRow("PEQ freq") << 0x020F0203u << QByteArray("PARAM_ID_MIC_B_PEQ_FREQ_3") << 0u << false
                              << QByteArray() << QVariant() << QVector<int>{1, 1, 2, PARAM_KIND_FREQ};
    QTest::newRow("HPF") << 0x080F0803u << QByteArray("PARAM_ID_SUR_RIGHT_HPF_FREQ") << 0u << false
                         << QByteArray() << QVariant() << QVector<int>{7, 1, 8, PARAM_KIND_FREQ};
    QTest::newRow("LPF") << 0x070E0603u << QByteArray("PARAM_ID_SUB_LPF_FREQ") << 0u << false
                         << QByteArray() << QVariant() << QVector<int>{6, 0, 6, PARAM_KIND_FREQ};
    // Delete-all rows keep band 0 even though byte 1 of 0x010E0A01 is 0x0A.
    QTest::newRow("delete all") << 0x010E0A01u << QByteArray("PARAM_ID_MUSIC_DELETE_ALL") << 0u << false
                                << QByteArray() << QVariant() << QVector<int>{0, 0, 0, PARAM_KIND_DELETE_ALL};
    // Rows with neither a handler nor an equalizer kind keep an all-zero route.
    QTest::newRow("gain and freq") << 0x010E0007u << QByteArray("PARAM_ID_MUSIC_PEQ_GAINFREQ_1") << 0u << false
                                   << QByteArray() << QVariant() << none;
    QTest::newRow("enable all") << 0x050F0A02u << QByteArray("PARAM_ID_MAIN_RIGHT_ENABLE_ALL_FLAG") << 0u << false
                                << QByteArray() << QVariant() << none;
    QTest::newRow("mic type gain") << 0x0A0E0E02u << QByteArray("PARAM_ID_MIC_PRESET_PEQ_GAIN_15") << 0u << false
                                   << QByteArray() << QVariant() << none;
    QTest::newRow("mic name") << 0x1000020Au << QByteArray("PARAM_ID_MIC_NAME10") << 0u << false
                              << QByteArray() << QVariant() << none;
}

void ParamTableTest::receivePath()
{
    QFETCH(quint32, id);
    QFETCH(QByteArray, name);
    QFETCH(quint32, word);
    QFETCH(bool, handled);
    QFETCH(QByteArray, slot);
    QFETCH(QVariant, value);
    QFETCH(QVector<int>, route);

    // Lookup goes through paramIndexOf, as for a received report, so each listed identifier must
    // also resolve to the named row.
    const int found = paramIndexOf(id);
    QVERIFY(found >= 0);
    const ParamTableEntry &row = g_paramTable[found];
    QCOMPARE(QByteArray(row.name), name);
    QCOMPARE(QVector<int>({row.tab, row.channel, row.band, row.kind}), route);
    QCOMPARE(row.handler != nullptr, handled);
    // Rows without a handler are checked only for name and route.
    if (!handled)
        return;
    const QVector<SlotCall> calls = callsFor(row, word);
    QCOMPARE(calls.size(), slot.isEmpty() ? 0 : 1);
    if (calls.isEmpty())
        return;
    QCOMPARE(calls[0].slot, slot);
    // Type is compared before value because QVariant equality can convert between types, so a bool
    // slot that received int 1 could otherwise pass.
    QCOMPARE(calls[0].value.userType(), value.userType());
    QCOMPARE(calls[0].value, value);
}

void ParamTableTest::eqRoutingFollowsIdentifier()
{
    for (const ParamTableEntry &row : g_paramTable) {
        if (row.kind == PARAM_KIND_NONE) {
            QCOMPARE(QVector<int>({row.tab, row.channel, row.band}), QVector<int>({0, 0, 0}));
            continue;
        }
        QVERIFY2(row.kind <= PARAM_KIND_DELETE_ALL, row.name);
        // Tab is the module minus 1, channel is byte 2 minus 0x0E and band is byte 1; for
        // 0x080F0803 that gives tab 7, channel 1 and band 8.
        QCOMPARE(row.tab, field(row.id, 3) - 1);
        QCOMPARE(row.channel, field(row.id, 2) - 0x0E);
        QCOMPARE(row.band, row.kind == PARAM_KIND_DELETE_ALL ? 0 : int(field(row.id, 1)));
        // A tab of 0 to 7 limits equalizer rows to modules 0x01 through 0x08.
        QVERIFY2(row.tab >= 0 && row.tab <= 7 && row.band <= 16, row.name);
    }
}

void ParamTableTest::shortReportIsDropped_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<int>("len");
    QTest::addColumn<QString>("logged");
    // The logged hex has no leading zero: 0x05010500 prints as 0x5010500.
    QTest::newRow("float, 10 bytes") << 0x05010500u << 10 << "10 bytes has no value, dropped, param ID: 0x5010500";
    QTest::newRow("int, 7 bytes") << 0x05010101u << 7 << "7 bytes has no value, dropped, param ID: 0x5010101";
    // The dollar sign anchors the end: the log line for a 3-byte report carries no identifier.
    QTest::newRow("bool, 3 bytes") << 0x00010100u << 3 << "3 bytes has no value, dropped$";
}

void ParamTableTest::shortReportIsDropped()
{
    QFETCH(quint32, id);
    QFETCH(int, len);
    QFETCH(QString, logged);
    // The word after the end of the message would be a valid value if it were read.
    const APP_MESSAGE msg = report(id, 1, quint8(len));
    // ignoreMessage swallows the warning and also fails the test if the warning is never emitted,
    // so the log line is part of the checked behaviour.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(" Warning: Parameter report of " + logged));
    g_paramTable[paramIndexOf(id)].handler(&msg);
    // Nothing is dispatched, even though word 1 sits in the payload.
    QVERIFY(m_target.calls.isEmpty());
}

void ParamTableTest::noTargetNoCall()
{
    // Undoes what init() installed: with no global target, a handler given a valid report must
    // neither dispatch nor crash, and the list init() emptied stays empty.
    g_pParamUpdateTarget = nullptr;
    const APP_MESSAGE msg = report(0x05010500, floatWord(50.0f));
    g_paramTable[paramIndexOf(0x05010500)].handler(&msg);
    QVERIFY(m_target.calls.isEmpty());
}

// No QApplication is created, since nothing here needs an event loop.
QTEST_APPLESS_MAIN(ParamTableTest)

#include "ParamTableTest.moc"

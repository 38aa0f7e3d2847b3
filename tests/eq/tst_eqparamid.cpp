/*
 * Qt Test suite that checks the EQ parameter-identifier lookups (getPEQID, getHPFID, getLPFID,
 * getDeleteAllID, getEnableAllID) against hand-written expected values and against the
 * g_paramTable rows. The tests are data-driven: each `*_data` slot fills a table, and QtTest runs
 * the slot of the same name once per row, fetching the columns with QFETCH. Lookups that cannot
 * give an identifier are expected to return nullptr or 0 and emit a timestamped debug message. The
 * tests register those messages through QTest::ignoreMessage with logLinePattern before the call,
 * so a missing or differently worded message fails the test.
 */
#include "EQParamId.h"
#include "ParamTable.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// Builds an anchored pattern: a "YYYY-MM-DD HH:MM:SS " prefix, then exactly the given text, then
// the end of the message. Escaping keeps characters such as ':' or '=' literal, so "FATAL Error:
// getLPFID does not exist, Tab Type = 4" must match the whole message and not a part of it.
QRegularExpression logLinePattern(const QString &text)
{
    return QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d ")
                              + QRegularExpression::escape(text) + QLatin1Char('$'));
}

} // namespace

// Each `_data` slot is paired by name with the test slot it feeds. The remaining slots take no
// data.
class TestEQParamId : public QObject
{
    Q_OBJECT

private slots:
    void groupIds_data();
    void groupIds();
    void peqRowExamples();
    void unknownTabs();
    void filterIndexOutOfRange_data();
    void filterIndexOutOfRange();
    void namedInParamTable_data();
    void namedInParamTable();
};

// Every tab with the channels 0 (first group), 1 (second) and 2 (linked: first group).
void TestEQParamId::groupIds_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("channel");
    QTest::addColumn<quint32>("peqBase");
    QTest::addColumn<int>("peqCount");
    QTest::addColumn<quint32>("hpf");
    QTest::addColumn<quint32>("lpf");
    QTest::addColumn<quint32>("deleteAll");
    QTest::addColumn<quint32>("enableAll");

    // One tab's expectations per group. The `[0]` entries and `firstBase` serve channels 0 and 2,
    // and the `[1]` entries and `secondBase` serve channel 1. An lpf of {0, 0} marks a tab with no
    // LPF identifier. In every row, HPF sits at band slot `peqCount`, LPF at `peqCount + 1`, and
    // delete/enable-all at `peqCount + 2`.
    struct Row
    {
        int tab;
        quint32 firstBase, secondBase;
        int peqCount;
        quint32 hpf[2], lpf[2], del[2], en[2];
    };
    const Row rows[] = {
        {0, 0x010E0000, 0x010E0000, 8, {0x010E0803, 0x010E0803}, {0x010E0903, 0x010E0903},
         {0x010E0A01, 0x010E0A01}, {0x010E0A02, 0x010E0A02}},
        {1, 0x020E0000, 0x020F0000, 15, {0x020E0F03, 0x020F0F03}, {0x020E1003, 0x020F1003},
         {0x020E1101, 0x020F1101}, {0x020E1102, 0x020F1102}},
        {2, 0x030E0000, 0x030E0000, 5, {0x030E0503, 0x030E0503}, {0x030E0603, 0x030E0603},
         {0x030E0701, 0x030E0701}, {0x030E0702, 0x030E0702}},
        {3, 0x040E0000, 0x040E0000, 5, {0x040E0503, 0x040E0503}, {0x040E0603, 0x040E0603},
         {0x040E0701, 0x040E0701}, {0x040E0702, 0x040E0702}},
        {4, 0x050E0000, 0x050F0000, 8, {0x050E0803, 0x050F0803}, {0, 0},
         {0x050E0A01, 0x050F0A01}, {0x050E0A02, 0x050F0A02}},
        {5, 0x060E0000, 0x060E0000, 8, {0x060E0803, 0x060E0803}, {0, 0},
         {0x060E0A01, 0x060E0A01}, {0x060E0A02, 0x060E0A02}},
        {6, 0x070E0000, 0x070E0000, 5, {0x070E0503, 0x070E0503}, {0x070E0603, 0x070E0603},
         {0x070E0701, 0x070E0701}, {0x070E0702, 0x070E0702}},
        {7, 0x080E0000, 0x080F0000, 8, {0x080E0803, 0x080F0803}, {0, 0},
         {0x080E0A01, 0x080F0A01}, {0x080E0A02, 0x080F0A02}},
        {8, 0x0A0E0000, 0x0A0E0000, 15, {0x0A0E0F03, 0x0A0E0F03}, {0x0A0E1003, 0x0A0E1003},
         {0x0A0E1101, 0x0A0E1101}, {0x0A0E1102, 0x0A0E1102}},
        {9, 0x090E0000, 0x090E0000, 8, {0x090E0803, 0x090E0803}, {0x090E0903, 0x090E0903},
         {0x090E0A01, 0x090E0A01}, {0x090E0A02, 0x090E0A02}},
    };
    for (const Row &r : rows) {
        for (int channel = 0; channel <= 2; ++channel) {
            // Example: tab 1 with channel 1 picks g = 1, giving base 0x020F0000 and HPF
            // 0x020F0F03. With channel 2 it picks g = 0, giving 0x020E0000.
            const int g = channel == 1 ? 1 : 0;
            QTest::addRow("tab %d channel %d", r.tab, channel)
                << r.tab << channel << (g ? r.secondBase : r.firstBase) << r.peqCount
                << r.hpf[g] << r.lpf[g] << r.del[g] << r.en[g];
        }
    }
}

void TestEQParamId::groupIds()
{
    QFETCH(int, tab);
    QFETCH(int, channel);
    QFETCH(quint32, peqBase);
    QFETCH(int, peqCount);
    QFETCH(quint32, hpf);
    QFETCH(quint32, lpf);
    QFETCH(quint32, deleteAll);
    QFETCH(quint32, enableAll);

    for (int i = 0; i < peqCount; ++i) {
        const PeqIdRow *row = getPEQID(tab, i, channel);
        QVERIFY(row);
        // The band index goes into bits 8–15 and the field code into the low byte. For tab 0, band
        // 3 this gives item 0x010E0300, so typeId is 0x010E0301 and gainFreqId is 0x010E0307.
        const quint32 item = peqBase | quint32(i) << 8;
        QCOMPARE(row->typeId, item | 1);
        QCOMPARE(row->gainId, item | 2);
        QCOMPARE(row->freqId, item | 3);
        QCOMPARE(row->qId, item | 4);
        QCOMPARE(row->enableId, item | 8);
        QCOMPARE(row->gainFreqId, item | 7);
    }
    QCOMPARE(getHPFID(tab, channel), hpf);
    // For tabs 4, 5 and 7 the lookup is expected to log and return 0. The ignore must be
    // registered before the call, and QtTest fails the test if the message never arrives.
    if (lpf == 0)
        QTest::ignoreMessage(QtDebugMsg, logLinePattern(
            QStringLiteral("FATAL Error: getLPFID does not exist, Tab Type = %1").arg(tab)));
    QCOMPARE(getLPFID(tab, channel), lpf);
    QCOMPARE(getDeleteAllID(tab, channel), deleteAll);
    QCOMPARE(getEnableAllID(tab, channel), enableAll);
}

// Spot checks with literal identifiers, so an error shared by the shift formula in groupIds and by
// the lookups still shows up here.
void TestEQParamId::peqRowExamples()
{
    const PeqIdRow *music = getPEQID(0, 0, 0);
    QVERIFY(music);
    QCOMPARE(music->typeId, 0x010E0001u);
    QCOMPARE(music->gainId, 0x010E0002u);
    QCOMPARE(music->freqId, 0x010E0003u);
    QCOMPARE(music->qId, 0x010E0004u);
    QCOMPARE(music->enableId, 0x010E0008u);
    QCOMPARE(music->gainFreqId, 0x010E0007u);

    const PeqIdRow *micB = getPEQID(1, 14, 1);
    QVERIFY(micB);
    QCOMPARE(micB->typeId, 0x020F0E01u);
    QCOMPARE(micB->gainFreqId, 0x020F0E07u);
    // Channel 2 on tab 1 falls back to the first group (0x020E), while channel 1 uses 0x020F.
    QCOMPARE(getPEQID(1, 14, 2)->typeId, 0x020E0E01u);
    // Tab 0 has a single group, so channel 1 gets the same base as channel 0.
    QCOMPARE(getPEQID(0, 3, 1)->typeId, 0x010E0301u);
    // The top byte does not follow the tab number in order: tab 8 uses 0x0A and tab 9 uses 0x09.
    QCOMPARE(getPEQID(8, 0, 0)->typeId, 0x0A0E0001u);
    QCOMPARE(getPEQID(9, 0, 0)->typeId, 0x090E0001u);
}

// 10 is one past the last tab used above, and -1 is negative. Every lookup must return nullptr or
// 0 and log its own message. The match is exact, so the differing "Fatal error" and "FATAL Error"
// wording must stay as written.
void TestEQParamId::unknownTabs()
{
    for (int tab : {10, -1}) {
        QTest::ignoreMessage(QtDebugMsg, logLinePattern(
            QStringLiteral("Fatal error: getPEQID invalid getTabType %1").arg(tab)));
        QCOMPARE(getPEQID(tab, 0, 0), nullptr);
        QTest::ignoreMessage(QtDebugMsg, logLinePattern(
            QStringLiteral("FATAL Error: getHPFID does not exist, Tab Type = %1").arg(tab)));
        QCOMPARE(getHPFID(tab, 0), 0u);
        QTest::ignoreMessage(QtDebugMsg, logLinePattern(
            QStringLiteral("FATAL Error: getLPFID does not exist, Tab Type = %1").arg(tab)));
        QCOMPARE(getLPFID(tab, 0), 0u);
        QTest::ignoreMessage(QtDebugMsg, logLinePattern(
            QStringLiteral("FATAL Error: getDeleteAllID does not exist, Tab Type = %1").arg(tab)));
        QCOMPARE(getDeleteAllID(tab, 0), 0u);
        QTest::ignoreMessage(QtDebugMsg, logLinePattern(
            QStringLiteral("FATAL Error: getEnableAllID does not exist, Tab Type = %1").arg(tab)));
        QCOMPARE(getEnableAllID(tab, 0), 0u);
    }
}

// An index equal to the band count is the first one out of range, for example 8 for music and 15
// for mic B. Negative and far-off indices are also covered.
void TestEQParamId::filterIndexOutOfRange_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("index");
    QTest::newRow("music past the last band") << 0 << 0 << 8;
    QTest::newRow("echo past the last band") << 2 << 0 << 5;
    QTest::newRow("mic B past the last band") << 1 << 1 << 15;
    QTest::newRow("speaker type, negative") << 9 << 0 << -1;
    QTest::newRow("main R far out") << 4 << 1 << 1000;
}

void TestEQParamId::filterIndexOutOfRange()
{
    QFETCH(int, tab);
    QFETCH(int, channel);
    QFETCH(int, index);
    // The expected message names the index first and the tab second.
    QTest::ignoreMessage(QtDebugMsg, logLinePattern(
        QStringLiteral("Fatal error: getPEQID invalid filter index %1, Tab Type = %2")
            .arg(index).arg(tab)));
    QCOMPARE(getPEQID(tab, index, channel), nullptr);
}

namespace {

// Whether the parameter table has a row with this identifier and name (an identifier may have
// two rows, so the index alone is not enough).
bool hasRow(quint32 id, const QByteArray &name)
{
    for (const ParamTableEntry &e : g_paramTable) {
        if (e.id == id && name == e.name)
            return true;
    }
    return false;
}

} // namespace

// The lookups and the parameter table are written apart; every identifier a lookup gives has
// the table row its section word and field word name.
void TestEQParamId::namedInParamTable_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("peqCount");
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<bool>("hasLpf");
    QTest::addColumn<bool>("groupRows");
    QTest::newRow("music") << 0 << 0 << 8 << QByteArray("MUSIC") << true << true;
    QTest::newRow("mic A") << 1 << 0 << 15 << QByteArray("MIC_A") << true << true;
    QTest::newRow("mic B") << 1 << 1 << 15 << QByteArray("MIC_B") << true << true;
    QTest::newRow("echo") << 2 << 0 << 5 << QByteArray("ECHO") << true << true;
    QTest::newRow("reverb") << 3 << 0 << 5 << QByteArray("REVERB") << true << true;
    QTest::newRow("main left") << 4 << 0 << 8 << QByteArray("MAIN_LEFT") << false << true;
    QTest::newRow("main right") << 4 << 1 << 8 << QByteArray("MAIN_RIGHT") << false << true;
    QTest::newRow("centre") << 5 << 0 << 8 << QByteArray("CENTER") << false << true;
    QTest::newRow("sub") << 6 << 0 << 5 << QByteArray("SUB") << true << true;
    QTest::newRow("surround left") << 7 << 0 << 8 << QByteArray("SUR_LEFT") << false << true;
    QTest::newRow("surround right") << 7 << 1 << 8 << QByteArray("SUR_RIGHT") << false << true;
    QTest::newRow("mic type") << 8 << 0 << 15 << QByteArray("MIC_PRESET") << true << true;
    // The speaker type's delete-all and EQ-on identifiers have no rows.
    QTest::newRow("speaker type") << 9 << 0 << 8 << QByteArray("SPEAKER_PRESET") << true << false;
}

void TestEQParamId::namedInParamTable()
{
    QFETCH(int, tab);
    QFETCH(int, channel);
    QFETCH(int, peqCount);
    QFETCH(QByteArray, word);
    QFETCH(bool, hasLpf);
    QFETCH(bool, groupRows);

    // For mic B this gives "PARAM_ID_MIC_B_". Band index 14 then maps to names such as
    // "PARAM_ID_MIC_B_PEQ_TYPE_15", because table names count bands from 1.
    const QByteArray prefix = "PARAM_ID_" + word + "_";
    for (int i = 0; i < peqCount; ++i) {
        const PeqIdRow *row = getPEQID(tab, i, channel);
        QVERIFY(row);
        const QByteArray n = QByteArray::number(i + 1);
        const struct
        {
            quint32 id;
            const char *field;
        } fields[] = {{row->typeId, "TYPE"},          {row->gainId, "GAIN"},
                      {row->freqId, "FREQ"},          {row->qId, "Q"},
                      {row->enableId, "ENABLE_FLAG"}, {row->gainFreqId, "GAINFREQ"}};
        for (const auto &f : fields) {
            const QByteArray name = prefix + "PEQ_" + f.field + "_" + n;
            // The built name is passed as the failure text, so a failing row reports which table
            // entry was missing.
            QVERIFY2(hasRow(f.id, name), name.constData());
        }
    }
    QVERIFY(hasRow(getHPFID(tab, channel), prefix + "HPF_FREQ"));
    // Tabs without an LPF identifier (where groupIds expects 0) are not looked up here.
    if (hasLpf)
        QVERIFY(hasRow(getLPFID(tab, channel), prefix + "LPF_FREQ"));
    // This compares against `groupRows` rather than asserting true, so the speaker type also
    // checks that its delete-all and enable-all rows are absent.
    QCOMPARE(hasRow(getDeleteAllID(tab, channel), prefix + "DELETE_ALL"), groupRows);
    QCOMPARE(hasRow(getEnableAllID(tab, channel), prefix + "ENABLE_ALL_FLAG"), groupRows);
}

// A main without a QApplication is enough, since the tests only call lookups and use
// QRegularExpression and QByteArray.
QTEST_APPLESS_MAIN(TestEQParamId)
#include "tst_eqparamid.moc"

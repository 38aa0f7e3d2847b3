/*
 * Checks EQ records directly, without an application. It covers the default palette and
 * frequencies of a bare EQGroup, and how EQSet's setters send a write to groups by editMode and
 * clamp pass-filter frequencies. It also checks that deleteAll flattens gains but keeps each
 * filter's shape, and that copy construction and assignment of EQSet carry different numbers of
 * groups. The two helpers compare groups slot by slot with exact equality.
 */
#include "EQSet.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

namespace {

bool sameFilter(const EQFilter &a, const EQFilter &b)
{
    // Exact double comparison, used only on groups that should be copies of each other.
    return a.type == b.type && a.freq == b.freq && a.q == b.q && a.gain == b.gain
        && a.enabled == b.enabled && a.colour == b.colour;
}

bool sameGroup(const EQGroup &a, const EQGroup &b)
{
    for (int i = 0; i < EQGroup::SlotCount; ++i) {
        if (!sameFilter(a.filters[size_t(i)], b.filters[size_t(i)]))
            return false;
    }
    return a.currentPeq == b.currentPeq && a.peqCount == b.peqCount && a.usedCount == b.usedCount
        && a.selectedCurve == b.selectedCurve && a.hpfIndex == b.hpfIndex
        && a.lpfIndex == b.lpfIndex && a.bypass == b.bypass;
}

// Picks which setter a data row drives; Q_DECLARE_METATYPE below lets it serve as a QTest column
// type.
enum class Op { CurrentPeq, SelectedCurve, Hpf, Lpf };

} // namespace

Q_DECLARE_METATYPE(Op)

class TestEQRecords : public QObject
{
    Q_OBJECT

private slots:
    void palette();
    void editModeSetters_data();
    void editModeSetters();
    void deleteAllKeepsShape();
    void copyConstructionVersusAssignment();
};

void TestEQRecords::palette()
{
    // A bare group has no pass filters (both indices -1) and slot 3 is off at 1000 Hz. Its palette
    // uses alpha 40, where the standard layout's pass filters use 20.
    const EQGroup g;
    QCOMPARE(g.filters[0].colour, QColor(244, 122, 122, 40));
    QCOMPARE(g.filters[15].colour, QColor(124, 244, 244, 40));
    QCOMPARE(g.filters[16].colour, QColor(24, 24, 224, 40));
    QCOMPARE(g.filters[3].freq, 1000.0);
    QVERIFY(!g.filters[3].enabled);
    QCOMPARE(g.hpfIndex, -1);
    QCOMPARE(g.lpfIndex, -1);
}

// Two groups of 8 parametric filters; each group's "other" pass filter is preset before the
// operation, then the field the operation writes is read back from both groups and the getter.
void TestEQRecords::editModeSetters_data()
{
    QTest::addColumn<int>("editMode");
    QTest::addColumn<Op>("op");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("withLowPass");
    QTest::addColumn<double>("other0");
    QTest::addColumn<double>("other1");
    QTest::addColumn<double>("expected0");
    QTest::addColumn<double>("expected1");
    QTest::addColumn<double>("expectedGetter");

    // Reading the rows: mode 0 writes group 0, mode 1 group 1, mode 2 both and mode 3 neither; the
    // getter reads group 1 in mode 1 and group 0 otherwise. High-pass is capped at the group's
    // low-pass, or at 20000 without one. Low-pass is floored at the group's high-pass and capped
    // at 20000. Example, hpf linked: 10000 clamps to 8000 in group 0, stays 10000 in group 1, and
    // the getter gives 8000. NaN leaves both at 20.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("peq mode 0") << 0 << Op::CurrentPeq << 3.0 << true << 0.0 << 0.0 << 3.0 << 0.0 << 3.0;
    QTest::newRow("peq mode 1") << 1 << Op::CurrentPeq << 3.0 << true << 0.0 << 0.0 << 0.0 << 3.0 << 3.0;
    QTest::newRow("peq mode 2") << 2 << Op::CurrentPeq << 3.0 << true << 0.0 << 0.0 << 3.0 << 3.0 << 3.0;
    QTest::newRow("peq mode 3") << 3 << Op::CurrentPeq << 3.0 << true << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("curve mode 1") << 1 << Op::SelectedCurve << 9.0 << true << 0.0 << 0.0 << 0.0 << 9.0 << 9.0;
    QTest::newRow("curve mode 2") << 2 << Op::SelectedCurve << 9.0 << true << 0.0 << 0.0 << 9.0 << 9.0 << 9.0;
    QTest::newRow("hpf above lpf") << 0 << Op::Hpf << 25000.0 << true << 20000.0 << 20000.0 << 20000.0 << 20.0 << 20000.0;
    QTest::newRow("hpf without lpf") << 0 << Op::Hpf << 30000.0 << false << 0.0 << 0.0 << 20000.0 << 20.0 << 20000.0;
    QTest::newRow("hpf in range") << 1 << Op::Hpf << 120.0 << true << 20000.0 << 20000.0 << 20.0 << 120.0 << 120.0;
    QTest::newRow("hpf linked") << 2 << Op::Hpf << 10000.0 << true << 8000.0 << 20000.0 << 8000.0 << 10000.0 << 8000.0;
    QTest::newRow("hpf mode 3") << 3 << Op::Hpf << 100.0 << true << 20000.0 << 20000.0 << 20.0 << 20.0 << 20.0;
    QTest::newRow("hpf nan") << 2 << Op::Hpf << nan << true << 20000.0 << 20000.0 << 20.0 << 20.0 << 20.0;
    QTest::newRow("lpf below hpf 20") << 0 << Op::Lpf << 10.0 << true << 20.0 << 20.0 << 20.0 << 20000.0 << 20.0;
    QTest::newRow("lpf below hpf 500") << 1 << Op::Lpf << 10.0 << true << 20.0 << 500.0 << 20000.0 << 500.0 << 500.0;
    QTest::newRow("lpf linked") << 2 << Op::Lpf << 300.0 << true << 500.0 << 20.0 << 500.0 << 300.0 << 500.0;
    QTest::newRow("lpf infinite") << 0 << Op::Lpf << std::numeric_limits<double>::infinity() << true
                                  << 20.0 << 20.0 << 20000.0 << 20000.0 << 20000.0;
}

void TestEQRecords::editModeSetters()
{
    QFETCH(int, editMode);
    QFETCH(Op, op);
    QFETCH(double, value);
    QFETCH(bool, withLowPass);
    QFETCH(double, other0);
    QFETCH(double, other1);
    QFETCH(double, expected0);
    QFETCH(double, expected1);
    QFETCH(double, expectedGetter);

    EQSet set = EQSet::standard(2, 8, withLowPass ? EQLowPass::SecondOrder : EQLowPass::None);
    const double others[2] = {other0, other1};
    for (int i = 0; i < 2; ++i) {
        EQGroup &g = set.groups[size_t(i)];
        // High-pass rows preset the low-pass only when the set has one, since lpfFilter() tests
        // false without it; low-pass rows preset the high-pass.
        if (op == Op::Hpf && g.lpfFilter())
            g.lpfFilter()->freq = others[i];
        if (op == Op::Lpf)
            g.hpfFilter()->freq = others[i];
    }
    set.editMode = editMode;

    std::function<double(const EQGroup &)> field;
    double getter = 0.0;
    switch (op) {
    case Op::CurrentPeq:
        set.setCurrentPeq(int(value));
        field = [](const EQGroup &g) { return double(g.currentPeq); };
        getter = set.currentPeq();
        break;
    case Op::SelectedCurve:
        set.setSelectedCurve(int(value));
        field = [](const EQGroup &g) { return double(g.selectedCurve); };
        getter = set.currentGroup().selectedCurve;
        break;
    case Op::Hpf:
        set.setHpfFrequency(value);
        field = [](const EQGroup &g) { return g.hpfFilter()->freq; };
        getter = set.hpfFrequency();
        break;
    case Op::Lpf:
        set.setLpfFrequency(value);
        field = [](const EQGroup &g) { return g.lpfFilter()->freq; };
        getter = set.lpfFrequency();
        break;
    }
    QCOMPARE(field(set.groups[0]), expected0);
    QCOMPARE(field(set.groups[1]), expected1);
    QCOMPARE(getter, expectedGetter);
}

void TestEQRecords::deleteAllKeepsShape()
{
    EQSet set = EQSet::standard(1, 8, EQLowPass::SecondOrder);
    EQGroup &g = set.groups[0];
    for (int i = 0; i < 8; ++i) {
        EQFilter &f = g.filters[size_t(i)];
        f.type = i % 3;
        f.freq = 100.0 * (i + 1);
        f.q = 0.5 + i;
        f.gain = -3.0 - i;
    }
    g.hpfFilter()->freq = 80.0;
    g.lpfFilter()->freq = 9000.0;
    g.currentPeq = 5;
    g.selectedCurve = 9;
    g.bypass = true;
    // A copy taken before deleteAll, so each slot can be checked against its own earlier type,
    // frequency and Q.
    const EQGroup before = g;

    g.deleteAll();

    for (int i = 0; i < 8; ++i) {
        const EQFilter &f = g.filters[size_t(i)];
        const EQFilter &old = before.filters[size_t(i)];
        QCOMPARE(f.type, old.type);
        QCOMPARE(f.freq, old.freq);
        QCOMPARE(f.q, old.q);
        QCOMPARE(f.gain, 0.0);
        QVERIFY(!f.enabled);
    }
    // Pass filters go back to 20 Hz and 20000 Hz, and currentPeq and selectedCurve to 0, while
    // bypass and peqCount stay as they were.
    QCOMPARE(g.hpfFilter()->freq, 20.0);
    QCOMPARE(g.lpfFilter()->freq, 20000.0);
    QVERIFY(g.hpfFilter()->enabled);
    QCOMPARE(g.currentPeq, 0);
    QCOMPARE(g.selectedCurve, 0);
    QVERIFY(g.bypass);
    QCOMPARE(g.peqCount, 8);
}

void TestEQRecords::copyConstructionVersusAssignment()
{
    EQSet source = EQSet::standard(2, 8, EQLowPass::SecondOrder);
    source.groups[0].filters[2].gain = 4.5;
    source.groups[1].filters[2].gain = -2.5;
    // With groupCount 1, the copy constructor carries only group 0 and leaves group 1 a default
    // EQGroup. Assignment copies group 1 as well, with hpfIndex 8, right after its 8 parametric
    // filters.
    source.groupCount = 1;
    source.editMode = 2;

    const EQSet copied(source);
    QCOMPARE(copied.groupCount, 1);
    QCOMPARE(copied.editMode, 2);
    QVERIFY(sameGroup(copied.groups[0], source.groups[0]));
    QVERIFY(sameGroup(copied.groups[1], EQGroup()));
    QCOMPARE(copied.groups[1].hpfIndex, -1);

    EQSet assigned;
    assigned = source;
    QCOMPARE(assigned.groupCount, 1);
    QCOMPARE(assigned.editMode, 2);
    QVERIFY(sameGroup(assigned.groups[0], source.groups[0]));
    QVERIFY(sameGroup(assigned.groups[1], source.groups[1]));
    QCOMPARE(assigned.groups[1].hpfIndex, 8);
}

QTEST_APPLESS_MAIN(TestEQRecords)
#include "tst_eqrecords.moc"

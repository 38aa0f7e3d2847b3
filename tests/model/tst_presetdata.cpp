/*
 * Checks the EQ layout that initDefaultPresets gives each preset section, the model's channel and
 * speaker EQs and the type list items. It also checks the fixed defaults of an unset PresetData
 * and PresetData's copy rules. One model is filled in initTestCase and every standardLayout row
 * reads it. eqNamed maps the row's data tag to its set, so the tags must match its keys.
 */
#include "DeviceData.h"

#include <QtTest>

class TestPresetData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void standardLayout_data();
    void standardLayout();
    void unsetValuesHaveFixedDefaults();
    void presetCopyRules();

private:
    const EQSet &eqNamed(const QString &name) const;

    DeviceData m_model;
};

void TestPresetData::initTestCase()
{
    initDefaultPresets(m_model);
}

const EQSet &TestPresetData::eqNamed(const QString &name) const
{
    const PresetData &p = m_model.current;
    // "mic type" and "speaker type" read the item at index 9 of each list.
    const QHash<QString, const EQSet *> sets = {
        {"music", &p.t1_music.eq},   {"mic", &p.t2_mic.eq},       {"echo", &p.t3_echo.eq},
        {"reverb", &p.t4_reverb.eq}, {"main", &p.t5_main.eq},     {"center", &p.t6_center.eq},
        {"sub", &p.t7_sub.eq},       {"sur", &p.t8_sur.eq},       {"micAEQ", &m_model.micAEQ},
        {"micBEQ", &m_model.micBEQ}, {"speakerEQ", &m_model.speakerEQ},
        {"mic type", &static_cast<const MSPresetItem *>(m_model.micList.item(9))->eq},
        {"speaker type", &static_cast<const MSPresetItem *>(m_model.speakerList.item(9))->eq},
    };
    return *sets.value(name);
}

void TestPresetData::standardLayout_data()
{
    QTest::addColumn<int>("groupCount");
    QTest::addColumn<int>("editMode");
    QTest::addColumn<int>("peqCount");
    QTest::addColumn<int>("lpfType"); // -1: no low-pass slot

    QTest::newRow("music") << 1 << 0 << 8 << 3;
    QTest::newRow("mic") << 2 << 1 << 15 << 3;
    QTest::newRow("echo") << 1 << 0 << 5 << 3;
    QTest::newRow("reverb") << 1 << 0 << 5 << 3;
    QTest::newRow("main") << 2 << 1 << 8 << -1;
    QTest::newRow("center") << 1 << 0 << 8 << -1;
    QTest::newRow("sub") << 1 << 0 << 5 << 6;
    QTest::newRow("sur") << 2 << 1 << 8 << -1;
    QTest::newRow("micAEQ") << 1 << 0 << 15 << 3;
    QTest::newRow("micBEQ") << 1 << 0 << 15 << 3;
    QTest::newRow("speakerEQ") << 1 << 0 << 8 << 3;
    QTest::newRow("mic type") << 1 << 0 << 15 << 3;
    QTest::newRow("speaker type") << 1 << 0 << 8 << 3;
}

void TestPresetData::standardLayout()
{
    QFETCH(int, groupCount);
    QFETCH(int, editMode);
    QFETCH(int, peqCount);
    QFETCH(int, lpfType);

    const EQSet &set = eqNamed(QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(set.groupCount, groupCount);
    QCOMPARE(set.editMode, editMode);
    QCOMPARE(set.peqCount(), peqCount);

    // Layout: peqCount peaks, then the high-pass at index peqCount, then a low-pass at peqCount +
    // 1 when there is one. For mic, 15 peaks give hpfIndex 15, lpfIndex 16 and usedCount 17. For
    // main, 8 peaks and no low-pass give hpfIndex 8, lpfIndex -1 and usedCount 9.
    const bool withLowPass = lpfType >= 0;
    for (int gi = 0; gi < groupCount; ++gi) {
        const EQGroup &g = set.groups[size_t(gi)];
        QCOMPARE(g.peqCount, peqCount);
        QCOMPARE(g.hpfIndex, peqCount);
        QCOMPARE(g.lpfIndex, withLowPass ? peqCount + 1 : -1);
        QCOMPARE(g.usedCount, peqCount + (withLowPass ? 2 : 1));
        QCOMPARE(g.currentPeq, 0);
        QCOMPARE(g.selectedCurve, 0);
        QVERIFY(!g.bypass);
        for (int i = 0; i < peqCount; ++i) {
            const EQFilter &f = g.filters[size_t(i)];
            QCOMPARE(f.type, qint32(EQFilterPeak));
            QCOMPARE(f.freq, 1000.0);
            QCOMPARE(f.q, 1.0);
            QCOMPARE(f.gain, 0.0);
            QVERIFY(f.enabled);
            QCOMPARE(f.colour, eqPaletteColour(i));
        }
        const EQFilter &hpf = g.filters[size_t(peqCount)];
        QCOMPARE(hpf.type, qint32(EQFilterHighPass2));
        QCOMPARE(hpf.freq, 20.0);
        QVERIFY(hpf.enabled);
        QCOMPARE(hpf.colour, QColor(24, 24, 224, 20));
        if (withLowPass) {
            const EQFilter &lpf = g.filters[size_t(peqCount + 1)];
            QCOMPARE(lpf.type, lpfType);
            QCOMPARE(lpf.freq, 20000.0);
            QVERIFY(lpf.enabled);
            QCOMPARE(lpf.colour, QColor(24, 24, 224, 20));
        }
        // Only the first slot past the used ones is checked to be off, and only when usedCount
        // leaves room below SlotCount.
        const int firstFree = g.usedCount;
        if (firstFree < EQGroup::SlotCount)
            QVERIFY(!g.filters[size_t(firstFree)].enabled);
    }
    QCOMPARE(set.passFilterColor(), QColor(24, 24, 224, 20));
}

void TestPresetData::unsetValuesHaveFixedDefaults()
{
    // Built without initDefaultPresets, so these are the values the types carry on their own.
    const PresetData preset;
    QVERIFY(preset.t2_mic.preEQ);
    QCOMPARE(preset.t2_mic.value1, -60.0);
    QCOMPARE(preset.t2_mic.value2, 5.0);
    QCOMPARE(preset.t2_mic.value3, 2000.0);
    QCOMPARE(DeviceSetting().initialPreset, 0);
}

void TestPresetData::presetCopyRules()
{
    PresetData source;
    source.volume.musicLevel = -20;
    source.volume.mute[CurrentVolume::MuteSub] = true;
    source.t2_mic.eq.groupCount = 1;
    source.t2_mic.eq.groups[1].filters[0].gain = 7.0;
    source.t7_sub.sdMode = SingDanceSing;

    // With groupCount 1, the copy constructor drops group 1 of the mic EQ, leaving hpfIndex -1 and
    // gain 0. Assignment carries it over with hpfIndex 15 and gain 7.0. musicLevel is copied
    // either way.
    const PresetData copied(source);
    QCOMPARE(copied.volume.musicLevel, -20);
    QCOMPARE(copied.t7_sub.sdMode, qint32(SingDanceSing));
    QCOMPARE(copied.t2_mic.eq.groups[1].hpfIndex, -1);
    QCOMPARE(copied.t2_mic.eq.groups[1].filters[0].gain, 0.0);

    PresetData assigned;
    assigned = source;
    QCOMPARE(assigned.volume.musicLevel, -20);
    QVERIFY(assigned.volume.mute[CurrentVolume::MuteSub]);
    QCOMPARE(assigned.t2_mic.eq.groups[1].hpfIndex, 15);
    QCOMPARE(assigned.t2_mic.eq.groups[1].filters[0].gain, 7.0);
}

QTEST_APPLESS_MAIN(TestPresetData)
#include "tst_presetdata.moc"

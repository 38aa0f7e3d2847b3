/*
 * Tests the preset block, the fixed-size byte image into which PresetData writes its eight
 * sections and from which it loads them back. Golden rows read words, floats and int32 values at
 * fixed offsets of a default preset's block. The round trip loads a block made from a preset that
 * differs everywhere and checks that remaking it gives the same bytes. Other tests show how loaded
 * floats become integers and how the high-pass is clamped by the block's own low-pass. They also
 * show that short, null or non-finite input leaves old values in place.
 */
#include "BlockTest.h"
#include "PresetData.h"

#include <QtTest>

#include <functional>
#include <limits>

namespace {

QByteArray presetBlock(const PresetData &p)
{
    return madeBlock(PresetData::BlockSize,
                     [&p](quint8 *b, int size) { return p.makePresetBlock(b, size); });
}

bool load(PresetData &p, const QByteArray &block)
{
    return p.loadPresetBlock(bytes(block), block.size());
}

// A preset that differs from the defaults in every section.
PresetData nonDefaultPreset(qint32 sdMode)
{
    PresetData p;
    EQGroup &music = p.t1_music.eq.currentGroup();
    music.filters[2].type = EQFilterLowShelf;
    music.filters[2].gain = 4.5;
    music.filters[2].freq = 120.0;
    music.filters[2].q = 0.7;
    music.filters[5].enabled = false;
    music.bypass = true;
    p.t1_music.eq.setLpfFrequency(16000.0);

    MicSetting &mic = p.t2_mic;
    // Edit mode 2 links the microphone groups, so the block sends group 0 for both CH A and CH B.
    mic.eq.editMode = 2;
    mic.eq.groups[0].filters[0].type = EQFilterHighShelf;
    mic.eq.groups[0].filters[0].gain = -3.0;
    mic.eq.groups[0].filters[0].freq = 8000.0;
    mic.eq.groups[1].filters[4].gain = 9.0; // hidden by the link
    mic.eq.setHpfFrequency(80.0);
    mic.afsLevel = 3;
    mic.preEQ = false;
    mic.compressor = {10, 300, -12, 2.5f, false};
    mic.value1 = -40.0;
    mic.value2 = 3.5;
    mic.value3 = 1000.0;

    EchoSetting &echo = p.t3_echo;
    echo.micDryMute = true;
    echo.micDryLevel = -10;
    echo.echoLevel = -3;
    echo.preDelayMs = 35;
    echo.delayTimeMs = 250;
    echo.repeatPct = 37;
    echo.rChPreDelayPct = -20;
    echo.rChDelayPct = 15;
    echo.eq.currentGroup().filters[1].gain = -7.25;

    ReverbSetting &reverb = p.t4_reverb;
    reverb.revbMute = true;
    reverb.revbLevel = -1;
    reverb.reverbTimeMs = 2600;

    MainSetting &main = p.t5_main;
    main.eq.editMode = 0;
    main.eq.groups[1].filters[3].gain = 2.0;
    main.eq.groups[1].filters[3].enabled = false;
    main.eq.groups[1].bypass = true;
    main.balance = 30;
    main.lDelayMs = 12;
    main.rDelayMs = 7;
    main.echoMute = true;
    main.limiter = {15, 1000, -3, false};

    CenterSetting &center = p.t6_center;
    center.delayMs = 5;
    center.musicMute = true;
    center.limiter.setEnable(false);

    SubSetting &sub = p.t7_sub;
    sub.sdMode = sdMode;
    sub.micDryMute = true;
    sub.delayEnabled = false;
    sub.delayMs = 9;
    sub.eq.setHpfFrequency(40.0);
    sub.eq.setLpfFrequency(120.0);
    // Only the fields of the chosen sing-dance mode are set, so the round trip shows which fields
    // the block carries for each mode.
    if (sdMode == SingDanceDance) {
        sub.activeTimeS = 90;
        sub.boostGainDb = 4.5;
    } else if (sdMode == SingDanceSing) {
        sub.attackMs = 12;
        sub.releaseS = 1.5f;
        sub.reducedGainDb = -9.5;
    }

    SurSetting &sur = p.t8_sur;
    sur.eq.editMode = 2;
    sur.eq.groups[0].filters[7].freq = 5000.0;
    sur.musicLevel = -20;
    sur.revbMute = true;
    return p;
}

using IntField = std::function<qint32(const PresetData &)>;

// Looks up a reader by the field name in the rounding rows; a name not in the table gives an empty
// function.
IntField intField(const QString &name)
{
    static const QHash<QString, IntField> fields = {
        {"repeatPct", [](const PresetData &p) { return p.t3_echo.repeatPct; }},
        {"main musicLevel", [](const PresetData &p) { return p.t5_main.musicLevel; }},
        {"threshold", [](const PresetData &p) { return p.t2_mic.compressor.thresholdDb; }},
        {"compressor attack", [](const PresetData &p) { return p.t2_mic.compressor.attackMs; }},
        {"sur balance", [](const PresetData &p) { return p.t8_sur.balance; }},
    };
    return fields.value(name);
}

constexpr int kMusicSlot0 = 0;
// The music EQ has 8 parametric slots of 16 bytes each, so its high-pass slot starts at 128 and
// its low-pass at 144, each with the frequency float at +4.
constexpr int kMusicHpSlot = 8 * 16;
constexpr int kMusicLpSlot = 9 * 16;

} // namespace

class TestPresetBlock : public QObject
{
    Q_OBJECT

private slots:
    void defaultPresetGolden_data();
    void defaultPresetGolden();
    void roundTrip_data();
    void roundTrip();
    void rounding_data();
    void rounding();
    void highPassClampedAgainstBlockLowPass_data();
    void highPassClampedAgainstBlockLowPass();
    void refusals();
};

void TestPresetBlock::defaultPresetGolden_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<char>("kind"); // w word, f float, i int32
    QTest::addColumn<double>("expected");

    // The kind column picks how the four bytes at offset are read: w compares the raw word, f a
    // float, and anything else a signed int32.
    QTest::newRow("music word") << 160 << 'w' << double(0xFFFFFFFFu);
    QTest::newRow("CH A word") << 748 << 'w' << double(0xFFFFFFFFu);
    QTest::newRow("CH B word: AFE 1, not linked") << 752 << 'w' << double(0xFFA3FFFFu);
    QTest::newRow("mic spare words") << 736 << 'w' << 0.0;
    QTest::newRow("echo word") << 896 << 'w' << double(0xFFFFFCFFu);
    QTest::newRow("main left word") << 1360 << 'w' << double(0xFFFFFFFFu);
    QTest::newRow("main right word") << 1364 << 'w' << double(0xFFFF83FFu);
    QTest::newRow("centre word") << 1544 << 'w' << double(0xFFFFC3FFu);
    QTest::newRow("sub word") << 1696 << 'w' << double(0xFFFFE4FFu);
    QTest::newRow("sur right word") << 2032 << 'w' << double(0xFFFF83FFu);
    QTest::newRow("sub mode off attack") << 1560 << 'f' << 5.0;
    QTest::newRow("sub mode off release") << 1564 << 'f' << 5.0;
    QTest::newRow("sub mode off gain") << 1568 << 'f' << 0.0;
    QTest::newRow("value1") << 164 << 'f' << -60.0;
    QTest::newRow("compressor ratio") << 188 << 'f' << 4.0;
    QTest::newRow("echo repeat") << 772 << 'f' << 0.5;
    QTest::newRow("reverb time") << 912 << 'f' << 1500.0;
    QTest::newRow("main balance") << 1048 << 'f' << 50.0;
    QTest::newRow("music slot 0 frequency") << kMusicSlot0 + 4 << 'f' << 1000.0;
    QTest::newRow("music high-pass frequency") << kMusicHpSlot + 4 << 'f' << 20.0;
    QTest::newRow("music low-pass frequency") << kMusicLpSlot + 4 << 'f' << 20000.0;
    // Slot type words sit at +12. CH A starts at 192 with 15 parametric slots, so its high-pass
    // type is at 192 + 240 + 12 = 444. Type 4 is high-pass and type 3 low-pass.
    QTest::newRow("CH A high-pass type") << 192 + 15 * 16 + 12 << 'i' << 4.0;
    QTest::newRow("CH B low-pass type") << 464 + 16 * 16 + 12 << 'i' << 3.0;
    QTest::newRow("main left high-pass frequency") << 1072 + 8 * 16 + 4 << 'f' << 20.0;
    QTest::newRow("sub high-pass type") << 1584 + 5 * 16 + 12 << 'i' << 4.0;
    // The sub EQ at 1584 has 5 parametric slots. Its low-pass is written as type 3 even though the
    // model loads it back as a fourth-order low-pass, as roundTrip shows.
    QTest::newRow("sub low-pass sent as second order") << 1584 + 6 * 16 + 12 << 'i' << 3.0;
}

void TestPresetBlock::defaultPresetGolden()
{
    QFETCH(int, offset);
    QFETCH(char, kind);
    QFETCH(double, expected);

    const QByteArray block = presetBlock(PresetData());
    QCOMPARE(block.size(), PresetData::BlockSize);
    switch (kind) {
    case 'w':
        QCOMPARE(wordAt(block, offset), quint32(expected));
        break;
    case 'f':
        QCOMPARE(floatAt(block, offset), float(expected));
        break;
    default:
        QCOMPARE(qint32(wordAt(block, offset)), qint32(expected));
    }
}

void TestPresetBlock::roundTrip_data()
{
    QTest::addColumn<int>("sdMode");
    QTest::addColumn<int>("activeTimeS");
    QTest::addColumn<double>("boostGainDb");
    QTest::addColumn<int>("attackMs");
    QTest::addColumn<float>("releaseS");
    QTest::addColumn<double>("reducedGainDb");

    // Loaded values: the mode's own from the block, the other mode's reset.
    QTest::newRow("dance") << 1 << 90 << 4.5 << 5 << 2.0f << -6.0;
    QTest::newRow("sing") << 2 << 60 << 6.0 << 12 << 1.5f << -9.5;
    QTest::newRow("off") << 0 << 60 << 6.0 << 5 << 2.0f << -6.0;
}

void TestPresetBlock::roundTrip()
{
    QFETCH(int, sdMode);
    const QByteArray first = presetBlock(nonDefaultPreset(sdMode));

    // Linked microphones send the first group as CH B too.
    QCOMPARE(first.mid(464, 272), first.mid(192, 272));

    QByteArray sent = first;
    if (sdMode == SingDanceDance)
        putFloatAt(sent, 1560, 77.0f); // not read in dance mode

    PresetData loaded;
    QVERIFY(load(loaded, sent));
    // Remaking from the loaded preset must give the unaltered block, which shows the overwritten
    // dance-mode float was ignored.
    QCOMPARE(presetBlock(loaded), first);

    QCOMPARE(loaded.t2_mic.eq.editMode, 2);
    QCOMPARE(loaded.t2_mic.eq.groupCount, 2);
    QCOMPARE(loaded.t5_main.eq.editMode, 0);
    QCOMPARE(loaded.t8_sur.eq.editMode, 2);
    QCOMPARE(loaded.t1_music.eq.groups[0].filters[2].type, qint32(EQFilterLowShelf));
    QCOMPARE(loaded.t2_mic.eq.groups[1].filters[0].type, qint32(EQFilterHighShelf));
    // The sub low-pass was sent as type 3 but loads back as a fourth-order low-pass.
    QCOMPARE(loaded.t7_sub.eq.currentGroup().lpfFilter()->type, qint32(EQFilterLowPass4));
    QCOMPARE(loaded.t7_sub.sdMode, sdMode);
    QTEST(loaded.t7_sub.activeTimeS, "activeTimeS");
    QTEST(loaded.t7_sub.boostGainDb, "boostGainDb");
    QTEST(loaded.t7_sub.attackMs, "attackMs");
    QTEST(loaded.t7_sub.releaseS, "releaseS");
    QTEST(loaded.t7_sub.reducedGainDb, "reducedGainDb");
}

void TestPresetBlock::rounding_data()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    QTest::addColumn<int>("offset");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("expected");

    // Percent fields travel as fractions and round half up: 0.125 → 12.5 → 13, and −0.125 → −12.5
    // → −12.
    QTest::newRow("percent half up") << 772 << 0.125f << "repeatPct" << 13;
    QTest::newRow("negative percent half up") << 772 << -0.125f << "repeatPct" << -12;
    // Levels truncate toward zero, while threshold and attack round to nearest with halves going
    // up: −5.5 → −5, 2.5 → 3.
    QTest::newRow("level truncated") << 1032 << -6.9f << "main musicLevel" << -6;
    QTest::newRow("positive level truncated") << 1032 << 6.9f << "main musicLevel" << 6;
    QTest::newRow("threshold -5.5 up") << 176 << -5.5f << "threshold" << -5;
    QTest::newRow("threshold -5.6 nearest") << 176 << -5.6f << "threshold" << -6;
    QTest::newRow("attack 2.5 up") << 180 << 2.5f << "compressor attack" << 3;
    // Out-of-range values saturate at the int limits. NaN or infinity keeps the value the preset
    // already held, here its defaults −6 and 50.
    QTest::newRow("saturates high") << 1716 << 1e20f << "sur balance" << std::numeric_limits<int>::max();
    QTest::newRow("saturates low") << 1032 << -1e20f << "main musicLevel" << std::numeric_limits<int>::min();
    QTest::newRow("not a number kept") << 1032 << nan << "main musicLevel" << -6;
    QTest::newRow("infinite percent kept") << 772 << inf << "repeatPct" << 50;
}

void TestPresetBlock::rounding()
{
    QFETCH(int, offset);
    QFETCH(float, value);
    QFETCH(QString, field);

    // Starts from a default block so that only the one float differs.
    QByteArray block = presetBlock(PresetData());
    putFloatAt(block, offset, value);
    PresetData p;
    QVERIFY(load(p, block));
    QTEST(intField(field)(p), "expected");
}

void TestPresetBlock::highPassClampedAgainstBlockLowPass_data()
{
    QTest::addColumn<float>("blockHp");
    QTest::addColumn<float>("blockLp");
    QTest::addColumn<double>("hp");
    QTest::addColumn<double>("lp");

    // The model's low-pass stands at 2000 Hz before the load.
    QTest::newRow("high-pass above the old low-pass") << 5000.0f << 8000.0f << 5000.0 << 8000.0;
    QTest::newRow("high-pass above its own low-pass") << 9000.0f << 8000.0f << 8000.0 << 8000.0;
    // A NaN low-pass keeps the old 2000 Hz, which then clamps the 3000 Hz high-pass down to 2000.
    QTest::newRow("low-pass not finite, old kept") << 3000.0f << std::numeric_limits<float>::quiet_NaN()
                                                     << 2000.0 << 2000.0;
}

void TestPresetBlock::highPassClampedAgainstBlockLowPass()
{
    QFETCH(float, blockHp);
    QFETCH(float, blockLp);

    QByteArray block = presetBlock(PresetData());
    putFloatAt(block, kMusicHpSlot + 4, blockHp);
    putFloatAt(block, kMusicLpSlot + 4, blockLp);
    PresetData p;
    // Sets the old low-pass so the rows can tell it apart from the block's own.
    p.t1_music.eq.setLpfFrequency(2000.0);
    QVERIFY(load(p, block));
    QTEST(p.t1_music.eq.hpfFrequency(), "hp");
    QTEST(p.t1_music.eq.lpfFrequency(), "lp");
}

void TestPresetBlock::refusals()
{
    const PresetData original = nonDefaultPreset(SingDanceSing);
    const QByteArray before = presetBlock(original);
    const QByteArray other = presetBlock(PresetData());

    PresetData p = original;
    // Both refusals leave the whole preset as it was, matching the original block byte for byte.
    QVERIFY(!p.loadPresetBlock(bytes(other), other.size() - 1));
    QVERIFY(!p.loadPresetBlock(nullptr, PresetData::BlockSize));
    QCOMPARE(presetBlock(p), before);

    // The 0xAB fill shows that a refused make writes nothing.
    QByteArray small(PresetData::BlockSize - 1, char(0xAB));
    QVERIFY(!p.makePresetBlock(bytes(small), small.size()));
    QCOMPARE(small, QByteArray(PresetData::BlockSize - 1, char(0xAB)));

    // Non-finite EQ values keep the old ones; the rest of the block loads.
    QByteArray block = other;
    putFloatAt(block, kMusicSlot0 + 4, std::numeric_limits<float>::quiet_NaN());
    putFloatAt(block, kMusicSlot0, -std::numeric_limits<float>::infinity());
    // Filter 1's finite frequency still loads, showing the load goes on past the rejected slot.
    putFloatAt(block, 16 + 4, 500.0f);
    QVERIFY(load(p, block));
    const EQGroup &music = p.t1_music.eq.currentGroup();
    QCOMPARE(music.filters[0].freq, 1000.0);
    QCOMPARE(music.filters[0].gain, 0.0);
    QCOMPARE(music.filters[1].freq, 500.0);
    // The compressor threshold comes from the default block and replaces the preset's −12.
    QCOMPARE(p.t2_mic.compressor.thresholdDb, -5);
}

QTEST_APPLESS_MAIN(TestPresetBlock)
#include "tst_presetblock.moc"

/*
 * Tests the text export of the device settings. Each case builds a model with the default presets,
 * applies one change, writes the export into a string and splits it into lines. The default model
 * must match a golden file line for line. Each data row's expected lines must appear as one
 * consecutive run somewhere in the export, with the exact tab indents and padded number columns
 * the writer produces.
 */
#include "DeviceData.h"
#include "TextExport.h"

#include <QtTest>

#include <functional>

using ModelChange = std::function<void(DeviceData &)>;
// Registers the callable type with the meta-type system so QTest::addColumn and QFETCH can carry
// it as row data.
Q_DECLARE_METATYPE(ModelChange)

namespace {

// Every case starts from the same default presets, so a row's change is the only difference from
// the golden export.
QStringList exportLines(const ModelChange &change)
{
    DeviceData model;
    initDefaultPresets(model);
    // Applied after the defaults, so the change overrides them.
    change(model);
    QString text;
    QTextStream out(&text);
    writeCurrentSettingText(out, model, QStringLiteral("[General Setting]"),
                            QStringLiteral("[Current Preset]"));
    // QTextStream buffers its output; without the flush the string could still be short of the
    // last lines.
    out.flush();
    // A trailing newline yields a final empty string; the golden file is split the same way, so
    // that element is matched too.
    return text.split('\n');
}

} // namespace

class TestTextExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultModel();
    void lines_data();
    void lines();
};

void TestTextExport::initTestCase()
{
    // Every filter's value text also goes to the debug output; keep the test log readable.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

void TestTextExport::defaultModel()
{
    // The data directory comes from a build-time macro, joined to the file name by string-literal
    // concatenation.
    QFile golden(QStringLiteral(TL450_FILES_TEST_DATA "/default_export.txt"));
    QVERIFY(golden.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList expected = QString::fromUtf8(golden.readAll()).split('\n');
    const QStringList lines = exportLines([](DeviceData &) {});
    // The shared prefix is compared first so the report names the first differing line rather than
    // only a size mismatch; the size check below then catches extra or missing lines.
    for (int i = 0; i < std::min(lines.size(), expected.size()); ++i)
        QCOMPARE(lines[i], expected[i]);
    QCOMPARE(lines.size(), expected.size());
    // The export must leave the shared indent level where it began, so every section it opens is
    // closed again.
    QCOMPARE(textIndentLevel, 0);
}

void TestTextExport::lines_data()
{
    QTest::addColumn<ModelChange>("change");
    QTest::addColumn<QStringList>("expected"); // consecutive lines of the export

    // Worked example: freq 8433.93 is written as "8.43 KHz", gain -1.7617 as "-1.8 dB" and q
    // 1.7058 as "1.706".
    QTest::newRow("parametric filter in kHz") << ModelChange([](DeviceData &d) {
        EQFilter &f = d.current.t3_echo.eq.groups[0].filters[0];
        f.freq = 8433.93;
        f.q = 1.7058;
        f.gain = -1.7617;
    }) << QStringList{"\t\t[EQ Group]", "\t\t\tHPF   =   20.0 Hz ", "\t\t\tLPF   =  20.00 KHz",
                      "\t\t\tEQ_1  = PEQ /   -1.8 dB :   8.43 KHz : 1.706 "};
    // Setting filters[8] shows up as the HPF line, with one decimal in Hz: 61.45 becomes "61.5".
    QTest::newRow("high-pass in Hz") << ModelChange([](DeviceData &d) {
        d.current.t1_music.eq.groups[0].filters[8].freq = 61.45;
    }) << QStringList{"\t[Music]", "\t\t[EQ Group]", "\t\t\tHPF   =   61.5 Hz "};
    // filters[1] is exported as EQ_2, and a disabled filter prints only "Bypassed", whatever its
    // type.
    QTest::newRow("low shelf, disabled filter") << ModelChange([](DeviceData &d) {
        EQGroup &g = d.current.t4_reverb.eq.groups[0];
        g.filters[1].type = EQFilterLowShelf;
        g.filters[1].gain = 2.5;
        g.filters[1].freq = 250.0;
        g.filters[2].type = EQFilterHighShelf;
        g.filters[2].enabled = false;
    }) << QStringList{"\t\t\tEQ_2  = L_Shelf /    2.5 dB :  250.0 Hz ", "\t\t\tEQ_3  = Bypassed"};
    // A bypassed group prints only its flag line; the next speaker section follows directly, with
    // no filter lines between.
    QTest::newRow("bypassed group") << ModelChange([](DeviceData &d) {
        d.current.t6_center.eq.groups[0].bypass = true;
    }) << QStringList{"\t\t[EQ Group]", "\t\t\tBypass flag = Bypassed", "\t[Subwoofer Speaker]"};
    // With edit mode 2, the changed first group's filter is expected under the "[EQ Group 2]"
    // heading, at its default 1000 Hz and Q 1.000.
    QTest::newRow("linked mic EQ") << ModelChange([](DeviceData &d) {
        d.current.t2_mic.eq.editMode = 2;
        d.current.t2_mic.eq.groups[0].filters[0].gain = 3.0;
    }) << QStringList{"\t\t[EQ Group 2]", "\t\t\tHPF   =   20.0 Hz ", "\t\t\tLPF   =  20.00 KHz",
                      "\t\t\tEQ_1  = PEQ /    3.0 dB : 1000.0 Hz  : 1.000 "};
    // A muted level prints "Muted" in place of its dB value, and the unmuted levels keep their -6
    // dB.
    QTest::newRow("mutes") << ModelChange([](DeviceData &d) {
        d.volume.mute[CurrentVolume::MuteMusic] = true;
        d.volume.mute[CurrentVolume::MuteSub] = true;
    }) << QStringList{"\t\tMusic Level = Muted", "\t\tMic Level = -6 dB", "\t\tEffect Level = -6 dB",
                      "\t\tSubwoofer Speaker Output = Muted", "\t[Initial Setting]"};
    // Source 3 is written as "Optical"; the gains keep their own decimals, -3.5 and 1.25.
    QTest::newRow("device setting") << ModelChange([](DeviceData &d) {
        d.setting.inputSource = 3;
        d.setting.vodGainDb = -3.5f;
        d.setting.coaxialGainDb = 1.25f;
    }) << QStringList{"\t\tInput Source = Optical", "\t\tVOD Gain = -3.5 dB",
                      "\t\tCoaxial Gain = 1.25 dB"};
    QTest::newRow("auto lock off") << ModelChange([](DeviceData &d) {
        d.setting.autoLockEnabled = false;
    }) << QStringList{"\t\tAuto Lock = Disable", "\t[Output Channel Polarity]"};
    QTest::newRow("negative polarity") << ModelChange([](DeviceData &d) {
        d.setting.polarity[3] = 1;
    }) << QStringList{"\t\tCenter Speaker = Normal", "\t\tSubwoofer Speaker = Negative"};
    QTest::newRow("feedback suppression off, compressor off") << ModelChange([](DeviceData &d) {
        d.current.t2_mic.afsLevel = 0;
        d.current.t2_mic.compressor.enable = false;
    }) << QStringList{"\t\tPreEQ = ON", "\t\tAFS = Bypassed", "\t\t[MIC Compressor]",
                      "\t\t\tEnable = FALSE", "\t\t[EQ Group 1]"};
    // Balance 30 is written as the pair "30:70".
    QTest::newRow("balance, limiter") << ModelChange([](DeviceData &d) {
        d.current.t5_main.balance = 30;
        d.current.t5_main.limiter.thresholdDb = -10;
    }) << QStringList{"\t\tBalance = 30:70", "\t\tL Delay = 0 ms", "\t\tR Delay = 0 ms",
                      "\t\t[Output Limiter]", "\t\t\tControl = Enabled", "\t\t\tThreshold = 10 dB"};
    QTest::newRow("limiter off") << ModelChange([](DeviceData &d) {
        d.current.t6_center.limiter.enable = false;
    }) << QStringList{"\t\t[Output Limiter]", "\t\t\tControl = Disabled", "\t\t[EQ Group]"};
    QTest::newRow("sing mode") << ModelChange([](DeviceData &d) {
        d.current.t7_sub.sdMode = SingDanceSing;
        d.current.t7_sub.delayEnabled = false;
    }) << QStringList{"\t\tDelay Time = Disabled", "\t\t[Sing / Dancing]", "\t\t\tMode = Sing",
                      "\t\t\tAttack Time = 5 ms", "\t\t\tRelease Time = 2 s",
                      "\t\t\tReduced Gain = -6.0 dB", "\t\t[Output Limiter]"};
    QTest::newRow("dance mode") << ModelChange([](DeviceData &d) {
        d.current.t7_sub.sdMode = SingDanceDance;
    }) << QStringList{"\t\t\tMode = Dance", "\t\t\tActive Time = 120 s", "\t\t\tBoost Gain =  6.0 dB",
                      "\t\t[Output Limiter]"};
}

void TestTextExport::lines()
{
    // The row's change and its expected run of consecutive lines.
    QFETCH(ModelChange, change);
    QFETCH(QStringList, expected);

    const QStringList lines = exportLines(change);
    // Tries every start offset where the whole run still fits; an empty expected list matches at
    // offset 0.
    for (int first = 0; first + expected.size() <= lines.size(); ++first)
        if (lines.mid(first, expected.size()) == expected)
            return;
    // On failure the message lists the lines that were looked for.
    QFAIL(qPrintable("not in the export:\n" + expected.join('\n')));
}

// Runs without a GUI application, since the export needs no widgets.
QTEST_GUILESS_MAIN(TestTextExport)
#include "tst_textexport.moc"

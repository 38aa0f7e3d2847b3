/*
 * Checks that comparing a device's preset or setting block against the model's own block logs
 * exactly the expected difference lines. Each data row takes a block the model made and overwrites
 * a few bytes at one offset with a hex string. It then lists the unstamped log lines the
 * comparison must produce, and an empty list means the change is one the comparison ignores. The
 * fixture model is set up once in initTestCase, and every row compares against that state.
 */
#include "BlockTest.h"
#include "LogCapture.h"
#include "DeviceData.h"

#include <QtTest>

namespace {

// The block with `hex` written at `offset`; an empty hex leaves it as it is.
QByteArray changed(QByteArray block, int offset, const QByteArray &hex)
{
    // Half the hex length is the byte count, so "0000c842" replaces four bytes at offset, and an
    // empty hex replaces zero bytes with nothing.
    return block.replace(offset, hex.size() / 2, QByteArray::fromHex(hex));
}

// Columns shared by both compare tests: the byte offset, the hex bytes written there and the
// expected log lines in order.
void addChangeColumns()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QStringList>("lines");
}

} // namespace

class TestBlockCompare : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void presetCompare_data();
    void presetCompare();
    void settingCompare_data();
    void settingCompare();
    void shortBlocks();

private:
    DeviceData m_model;
};

void TestBlockCompare::initTestCase()
{
    // Both compare tests build their reference blocks from these defaults; the 12-character name
    // set on preset 14 is what makes the settings row that changes byte 12 of that field a
    // reported difference.
    initDefaultPresets(m_model);
    m_model.presetList.item(14)->setName(QStringLiteral("PROFESSIONAL")); // fills 12 of 13 bytes
}

void TestBlockCompare::presetCompare_data()
{
    addChangeColumns();
    const QString sub = QStringLiteral("Compare t7_sub failed\n");

    // Offsets follow the preset block layout: music EQ from 0, the CH B word at 752, the sub
    // section around 1548–1697 and surround from 1716. A failing section logs its Compare line
    // first, and the sub section then names each differing field.
    QTest::newRow("equal") << 0 << QByteArray() << QStringList();
    QTest::newRow("music EQ") << 4 << QByteArray("0000c842") << QStringList{"Compare t1_music failed\n"};
    QTest::newRow("CH B word") << 752 << QByteArray("00") << QStringList{"Compare t2_mic failed\n"};
    QTest::newRow("surround balance") << 1716 << QByteArray("00004040") << QStringList{"Compare t8_sur failed\n"};
    QTest::newRow("sub delay") << 1556 << QByteArray("0000a040") << QStringList{sub, "Delay_Time not same!"};
    QTest::newRow("sub music level not a number") << 1548 << QByteArray("0000c07f")
                                                  << QStringList{sub, "Music_Level not same!"};
    QTest::newRow("sub release and gain") << 1564 << QByteArray("0000803f0000803f")
                                          << QStringList{sub, "release_time not same!", "dance_gain not same!"};
    QTest::newRow("sub limiter release") << 1580 << QByteArray("00000000") << QStringList{sub, "release not same!"};
    // The sub EQ starts at 1584 with 16-byte slots, so +8 is the third float of slot 2: 1584 + 32
    // + 8 = 1624.
    QTest::newRow("sub EQ slot 2") << 1584 + 2 * 16 + 8 << QByteArray("00000040")
                                   << QStringList{sub, "eq :  2  not same"};
    // 1697 is the second byte of the sub word at 1696.
    QTest::newRow("sub flag word") << 1697 << QByteArray("00") << QStringList{sub, "bits not same!"};
}

void TestBlockCompare::presetCompare()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, hex);

    QByteArray own(PresetData::BlockSize, 0);
    QVERIFY(m_model.current.makePresetBlock(bytes(own), own.size()));
    const QByteArray device = changed(own, offset, hex);
    // The copy lets the test show that the comparison leaves the device buffer as it was.
    const QByteArray before = device;
    LogCapture log;
    m_model.current.comparePresetBlock(bytes(device), device.size());
    QTEST(log.unstampedLines(), "lines");
    QVERIFY(log.allStamped());
    QCOMPARE(device, before);
}

void TestBlockCompare::settingCompare_data()
{
    addChangeColumns();

    QTest::newRow("equal") << 0 << QByteArray() << QStringList();
    // These first rows change bytes the comparison skips: the auto-lock time byte, reserved bytes,
    // a microphone mask bit above the twenty type bits, and a byte after a name's terminating
    // zero.
    QTest::newRow("auto-lock time only") << 0x00F << QByteArray("ff") << QStringList();
    QTest::newRow("reserved bytes") << 0x015 << QByteArray("ffffff") << QStringList();
    QTest::newRow("microphone mask bit 25") << 0x05B << QByteArray("02") << QStringList();
    QTest::newRow("bytes after a name's zero") << 0x168 + 6 << QByteArray("51") << QStringList();
    QTest::newRow("magic") << 0x000 << QByteArray("58") << QStringList{"magic number error!"};
    QTest::newRow("version") << 0x003 << QByteArray("03") << QStringList{"version not same!"};
    QTest::newRow("gain not a number") << 0x01C << QByteArray("0000c07f") << QStringList{"Input Source Setting not same!"};
    QTest::newRow("polarity") << 0x010 << QByteArray("01") << QStringList{"Speaker Polarity not same!"};
    QTest::newRow("system password") << 0x009 << QByteArray("30") << QStringList{"system password not same!"};
    QTest::newRow("auto-lock password and flag") << 0x00D << QByteArray("3000")
                                                 << QStringList{"Auto-lock password not same!", "Auto-lock flag not same!"};
    QTest::newRow("remote") << 0x03D << QByteArray("00") << QStringList{"ER Setting not same!"};
    QTest::newRow("levels") << 0x057 << QByteArray("80") << QStringList{"Volume Setting not same!"};
    QTest::newRow("microphone mask bit 10") << 0x059 << QByteArray("00") << QStringList{"MIC Setting not same!"};
    QTest::newRow("speaker mask high bit") << 0x05F << QByteArray("80") << QStringList{"Speaker Setting not same!"};
    QTest::newRow("preset word") << 0x060 << QByteArray("00") << QStringList{"Preset Save Setting not same!"};
    // Name fields are 13 bytes each: microphones from 0x064, speakers from 0x0E6 (0x064 + 10 × 13)
    // and presets from 0x168, so preset 3 starts at 0x168 + 39 = 0x18F.
    QTest::newRow("preset 3 name") << 0x168 + 3 * 13 << QByteArray("5a") << QStringList{"Preset Name:  3  not same!"};
    QTest::newRow("microphone 9 name") << 0x064 + 9 * 13 + 5 << QByteArray("21") << QStringList{"Mic Name:  9  not same!"};
    QTest::newRow("speaker 0 name") << 0x0E6 << QByteArray("00") << QStringList{"Speaker Name:  0  not same!"};
    QTest::newRow("13th byte of a full name") << 0x168 + 14 * 13 + 12 << QByteArray("58")
                                              << QStringList{"Preset Name:  14  not same!"};
    // 0x22B is 0x168 + 15 × 13, just past the preset names. It holds four index bytes, then a
    // reserved byte whose change logs nothing.
    QTest::newRow("indexes") << 0x22B << QByteArray("01010101ff")
                             << QStringList{"Current MIC A Index not Same!", "Current MIC B Index not Same!",
                                            "Current Speaker Index not Same!", "Current Preset Index not Same!"};
}

void TestBlockCompare::settingCompare()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, hex);

    QByteArray own(DeviceData::SettingBlockSize, 0);
    QVERIFY(m_model.makeDeviceSettingBlock(bytes(own), own.size()));
    const QByteArray device = changed(own, offset, hex);
    LogCapture log;
    m_model.compareDeviceSettingBlock(bytes(device), device.size());
    QTEST(log.unstampedLines(), "lines");
    QVERIFY(log.allStamped());
}

void TestBlockCompare::shortBlocks()
{
    // 100 bytes is shorter than either block, so each compare logs one error line and nothing
    // else.
    const QByteArray small(100, 0);
    LogCapture log;
    m_model.current.comparePresetBlock(bytes(small), small.size());
    m_model.compareDeviceSettingBlock(bytes(small), small.size());
    const QStringList lines = log.unstampedLines();
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].startsWith(" Error: Preset block"));
    QVERIFY(lines[1].startsWith(" Error: Device setting block"));
}

QTEST_APPLESS_MAIN(TestBlockCompare)
#include "tst_blockcompare.moc"

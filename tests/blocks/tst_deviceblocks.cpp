/*
 * Tests how the device model turns its EQ sets, AFS table, device setting and volume data into
 * fixed-size byte blocks and loads them back. Most tests build a block with madeBlock, check bytes
 * at known offsets against expected hex or values, then load it into a fresh model and check
 * fields. Refusal tests show that a short or null buffer is refused and leaves the model or output
 * buffer as it was. A block with one out-of-range field still loads but keeps the old value and
 * logs one warning. settingModel gives each setting field a non-default value, so a golden row can
 * tell a written value from a default.
 */
#include "BlockTest.h"
#include "LogCapture.h"
#include "DeviceData.h"

#include <QtTest>

#include <limits>

namespace {

// Describes one EQ block kind: its make and load members, its block size, the number of parametric
// slots before the high- and low-pass slots, and whether it starts from the speaker type EQ.
struct EQImage
{
    bool (EQSet::*make)(quint8 *, int) const;
    bool (EQSet::*load)(const quint8 *, int);
    int size;
    int peqs;
    bool speaker;
};

// Indexed by the image column of eqBlocks_data: 0 and 1 are microphone images, 2 and 3 speaker
// images.
const EQImage kEQImages[] = {
    {&EQSet::makeMicPresetBlock, &EQSet::loadMicPresetBlock, EQSet::MicBlockSize, 15, false},
    {&EQSet::makeMicCurrentBlock, &EQSet::loadMicCurrentBlock, EQSet::MicBlockSize, 15, false},
    {&EQSet::makeSpeakerPresetBlock, &EQSet::loadSpeakerPresetBlock, EQSet::SpeakerBlockSize, 8, true},
    {&EQSet::makeSpeakerCurrentBlock, &EQSet::loadSpeakerCurrentBlock, EQSet::SpeakerBlockSize, 8, true},
};

QByteArray eqBlock(const EQSet &eq, const EQImage &image)
{
    return madeBlock(image.size, [&](quint8 *b, int size) { return (eq.*image.make)(b, size); });
}

// A type EQ with a disabled low shelf at filter 3 and moved pass filters.
EQSet editedTypeEQ(const EQImage &image, bool bypass)
{
    EQSet eq = image.speaker ? DeviceData::speakerTypeEQ() : DeviceData::micTypeEQ();
    EQGroup &g = eq.groups[0];
    g.filters[0].gain = 3.5;
    g.filters[0].freq = 250.0;
    g.filters[0].q = 2.0;
    // Filter 3 becomes a disabled low shelf; eqBlocks shows the block keeps neither, since it
    // reloads as an enabled peak.
    g.filters[3].type = EQFilterLowShelf;
    g.filters[3].enabled = false;
    g.bypass = bypass;
    eq.setHpfFrequency(30.0);
    eq.setLpfFrequency(18000.0);
    return eq;
}

// A model with the defaults and a value of its own in each field of the setting block.
DeviceData settingModel()
{
    DeviceData d;
    initDefaultPresets(d);
    DeviceSetting &s = d.setting;
    // Copies exactly six and four bytes; the golden row at 0x004 expects these ten bytes back to
    // back.
    std::memcpy(s.systemPassword.data(), "123456", 6);
    std::memcpy(s.autoLockPassword.data(), "9876", 4);
    s.autoLockTimeS = 300;
    // Only bit 0 of each polarity entry reaches the block: {1,0,2,1,0,3} packs to 0x29 (bits 0, 3
    // and 5) and loads back as {1,0,0,1,0,1}.
    s.polarity = {1, 0, 2, 1, 0, 3};
    s.inputSource = 2;
    s.vodGainDb = 1.5f;
    s.coaxialGainDb = -2.0f;
    s.maxMicLevel = 7;
    s.initialMicLevel = -3;
    s.maxEffectLevel = 4;
    s.initialEffectLevel = -8;
    s.maxMusicLevel = 2;
    s.initialMusicLevel = -10;
    s.initialPreset = 7;
    // Turning the Sub content flag off sets bit 21 of the preset word at 0x060, giving the golden
    // 0xFF800000 | 0x200000 | 0x1F = 0xFFA0001F.
    d.contentFlags.flags[ContentFlags::Sub] = false;
    // A 16-character name, longer than the 12 characters a name field keeps.
    d.presetList.item(2)->setName("ABCDEFGHIJKLMNOP");
    d.presetList.item(3)->setName(QString::fromUtf8("\xC3\x89" "1")); // E acute, 1
    d.micList.item(1)->setName(QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC")); // two CJK characters
    d.micList.micAIndex = 3;
    d.micList.micBIndex = 4;
    d.speakerList.setCurrentIndex(2);
    return d;
}

QByteArray settingBlock(const DeviceData &d)
{
    return madeBlock(DeviceData::SettingBlockSize,
                     [&d](quint8 *b, int size) { return d.makeDeviceSettingBlock(b, size); });
}

bool loadSetting(DeviceData &d, const QByteArray &block)
{
    return d.loadDeviceSettingBlock(bytes(block), block.size());
}

// The hex of one 13-byte name field that starts with `hex`.
QByteArray nameHex(const QByteArray &hex)
{
    // Pads with '0' digits to twice the field size, so a shorter name ends in zero bytes up to the
    // full 13.
    return hex.leftJustified(2 * NameFieldSize, '0');
}

DeviceData defaultModel()
{
    DeviceData d;
    initDefaultPresets(d);
    return d;
}

} // namespace

class TestDeviceBlocks : public QObject
{
    Q_OBJECT

private slots:
    void eqBlocks_data();
    void eqBlocks();
    void eqBlockRefusals();
    void afsBlock();
    void settingGolden_data();
    void settingGolden();
    void settingLoad();
    void nameFields_data();
    void nameFields();
    void settingRefusals_data();
    void settingRefusals();
    void initialPresetBeyondTheList_data();
    void initialPresetBeyondTheList();
    void variableData();
    void presetSettingWord_data();
    void presetSettingWord();
    void typeLockWord_data();
    void typeLockWord();
    void volumeSettingRecord();
};

void TestDeviceBlocks::eqBlocks_data()
{
    QTest::addColumn<int>("image");
    QTest::addColumn<bool>("bypass");
    QTest::addColumn<quint32>("word");

    // The last word of each image holds per-filter bits. Bits 0 to peqs−1 stay set even though
    // filter 3 is disabled, bypass clears bit peqs+2, and the current images also clear bits peqs
    // and peqs+1. For speakers, 0x7FF is bits 0–10, and bypass takes current 0x4FF to 0x0FF by
    // clearing bit 10 = 8 + 2.
    QTest::newRow("mic type") << 0 << false << 0x3FFFFu;
    QTest::newRow("mic type bypassed") << 0 << true << 0x1FFFFu;
    QTest::newRow("mic current") << 1 << false << 0x27FFFu;
    QTest::newRow("speaker type") << 2 << false << 0x7FFu;
    QTest::newRow("speaker current") << 3 << false << 0x4FFu;
    QTest::newRow("speaker current bypassed") << 3 << true << 0x0FFu;
}

void TestDeviceBlocks::eqBlocks()
{
    QFETCH(int, image);
    QFETCH(bool, bypass);
    const EQImage &img = kEQImages[image];

    const QByteArray block = eqBlock(editedTypeEQ(img, bypass), img);
    QCOMPARE(block.size(), img.size);
    QTEST(wordAt(block, img.size - 4), "word");
    QCOMPARE(floatAt(block, 0), 3.5f);
    QCOMPARE(floatAt(block, 4), 250.0f);
    QCOMPARE(floatAt(block, 8), 2.0f);
    QCOMPARE(wordAt(block, 3 * 16 + 12), 0u); // the shelf travels as parametric
    // The high-pass slot follows the parametric slots, and the low-pass slot follows it. Each slot
    // holds gain, frequency, Q and a type word, with type 4 for the high-pass and 3 for the
    // low-pass.
    const int hp = img.peqs * 16;
    QCOMPARE(block.mid(hp, 16).toHex(), QByteArray("00000000" "0000f041" "00000000" "04000000"));
    QCOMPARE(block.mid(hp + 16, 16).toHex(), QByteArray("00000000" "00a08c46" "00000000" "03000000"));

    // Into a two-group set in edit mode 1: the first group takes the values, the second stays.
    EQSet eq = EQSet::standard(2, img.peqs, EQLowPass::SecondOrder);
    const EQGroup second = eq.groups[1];
    QVERIFY((eq.*img.load)(bytes(block), block.size()));
    // Loading collapses the set to the single group the block carries and resets the edit mode to
    // 0.
    QCOMPARE(eq.groupCount, 1);
    QCOMPARE(eq.editMode, 0);
    const EQGroup &g = eq.groups[0];
    QCOMPARE(g.filters[0].gain, 3.5);
    // Type 0 in the block loads as a peak, and the disabled flag does not survive the trip.
    QCOMPARE(g.filters[3].type, qint32(EQFilterPeak));
    QVERIFY(g.filters[3].enabled);
    QCOMPARE(g.bypass, bypass);
    QCOMPARE(g.peqCount, img.peqs);
    // The pass-filter indexes follow the parametric slots, matching the block layout.
    QCOMPARE(g.hpfIndex, img.peqs);
    QCOMPARE(g.lpfIndex, img.peqs + 1);
    QCOMPARE(g.hpfFrequency(), 30.0);
    QCOMPARE(g.lpfFrequency(), 18000.0);
    QCOMPARE(eq.groups[1].filters[0].gain, second.filters[0].gain);
    QCOMPARE(eq.groups[1].hpfIndex, second.hpfIndex);
}

void TestDeviceBlocks::eqBlockRefusals()
{
    const EQImage &img = kEQImages[0];
    const EQSet original = editedTypeEQ(img, false);
    const QByteArray before = eqBlock(original, img);

    EQSet eq = EQSet::standard(2, 15, EQLowPass::SecondOrder);
    // One byte short is refused before anything changes, so the two-group set keeps its count and
    // edit mode.
    QVERIFY(!(eq.*img.load)(bytes(before), img.size - 1));
    QCOMPARE(eq.groupCount, 2);
    QCOMPARE(eq.editMode, 1);

    // Filled with 0xAB so the check after a refused make shows that no byte was written.
    QByteArray small(img.size - 1, char(0xAB));
    QVERIFY(!(original.*img.make)(bytes(small), small.size()));
    QCOMPARE(small, QByteArray(img.size - 1, char(0xAB)));

    QByteArray block = before;
    // Three faults go into one block that still loads. The NaN frequency of filter 0 keeps the
    // target's own 1000 Hz while its gain of 3.5 still loads. The unknown type 99 of filter 1
    // becomes a peak, and a high-pass above the block's low-pass is clamped down to it.
    putFloatAt(block, 4, std::numeric_limits<float>::quiet_NaN());
    putU32(bytes(block) + 16 + 12, 99);         // no such filter type
    putFloatAt(block, 15 * 16 + 4, 9000.0f);    // high-pass above its own low-pass
    putFloatAt(block, 16 * 16 + 4, 8000.0f);
    EQSet loaded = DeviceData::micTypeEQ();
    QVERIFY(loaded.loadMicPresetBlock(bytes(block), block.size()));
    QCOMPARE(loaded.groups[0].filters[0].freq, 1000.0);
    QCOMPARE(loaded.groups[0].filters[0].gain, 3.5);
    QCOMPARE(loaded.groups[0].filters[1].type, qint32(EQFilterPeak));
    QCOMPARE(loaded.hpfFrequency(), 8000.0);
    QCOMPARE(loaded.lpfFrequency(), 8000.0);
}

void TestDeviceBlocks::afsBlock()
{
    DeviceData d;
    // Rows hold 5 floats written in row order, so rows[r][c] sits at byte 4 × (5r + c). That puts
    // rows[17][2] at 348 and rows[35][4] at 716.
    d.afs.rows[0][0] = -1.25f;
    d.afs.rows[35][4] = std::numeric_limits<float>::quiet_NaN(); // carried as it is
    d.afs.rows[17][2] = 3.0e9f;
    const QByteArray block = madeBlock(DeviceData::AFSBlockSize, [&d](quint8 *b, int size) {
        return d.makeAFSBlock(b, size);
    });
    QCOMPARE(floatAt(block, 0), -1.25f);
    QCOMPARE(floatAt(block, 4 * (17 * 5 + 2)), 3.0e9f);
    // Byte 8 is rows[0][2], untouched here, so it shows the default of 1.0.
    QCOMPARE(floatAt(block, 8), 1.0f);
    // 0x7FC00000 is the IEEE 754 single-precision quiet NaN bit pattern, written unchanged.
    QCOMPARE(wordAt(block, 716), 0x7FC00000u);

    DeviceData other;
    // A load one byte short is refused and leaves the target's table at its default values.
    QVERIFY(!other.loadAFSBlock(bytes(block), block.size() - 1));
    QCOMPARE(other.afs.rows[0][0], 0.0f);
    QVERIFY(other.loadAFSBlock(bytes(block), block.size()));
    // Remaking from the loaded table gives the same bytes, NaN included.
    QCOMPARE(madeBlock(DeviceData::AFSBlockSize, [&other](quint8 *b, int size) {
        return other.makeAFSBlock(b, size);
    }), block);
}

void TestDeviceBlocks::settingGolden_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("hex");

    // Golden bytes of settingModel's block, one region per row; multi-byte values are
    // little-endian.
    QTest::newRow("magic and version") << 0x000 << QByteArray("56455202");
    QTest::newRow("passwords") << 0x004 << QByteArray("31323334353639383736");
    // 0x00E is the auto-lock flag, 1 for on, and 0x00F holds the low byte of 300 s (0x12C), which
    // is 0x2C.
    QTest::newRow("auto-lock on, time low byte") << 0x00E << QByteArray("012c");
    QTest::newRow("polarity from bit 0 of each entry") << 0x010 << QByteArray("29000000");
    QTest::newRow("input source and reserved") << 0x014 << QByteArray("02000000");
    QTest::newRow("gains") << 0x018 << QByteArray("0000c03f" "000000c0" "00000000");
    QTest::newRow("remote codes") << 0x024 << QByteArray("9f38cc");
    QTest::newRow("reserved after remote") << 0x03E << QByteArray("0000");
    // Six little-endian int32 levels, a maximum and an initial level for microphone, effect and
    // music in turn: 7, −3, 4, −8, 2, −10.
    QTest::newRow("levels") << 0x040 << QByteArray("07000000fdffffff04000000f8ffffff02000000f6ffffff");
    // Bits 0–9 are set for unlocked types and bits 10–19 for readable ones. In 0x000FC7F0, types
    // 0–3 are locked and types 1–3 are unreadable.
    QTest::newRow("microphone mask") << 0x058 << QByteArray("f0c70f00");
    QTest::newRow("speaker mask") << 0x05C << QByteArray("f0c70f00");
    // Bits 0–4 mark locked presets and bit 21 the Sub content flag turned off, while bits 23–31
    // stay set.
    QTest::newRow("preset word, sub content off") << 0x060 << QByteArray("1f00a0ff");
    QTest::newRow("first preset name") << 0x168 << nameHex("4d462d31");
    QTest::newRow("12 of 16 characters") << 0x168 + 2 * 13 << nameHex("4142434445464748494a4b4c");
    QTest::newRow("Latin-1 name") << 0x168 + 3 * 13 << nameHex("c931");
    // The second microphone's two CJK characters are outside Latin-1, so each is written as one
    // '?' byte.
    QTest::newRow("outside Latin-1") << 0x064 + 13 << nameHex("3f3f");
    // Microphone A 3, microphone B 4, speaker 2 and initial preset 7, then the reserved zero byte.
    QTest::newRow("indexes and reserved") << 0x22B << QByteArray("0304020700");
}

void TestDeviceBlocks::settingGolden()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, hex);
    const QByteArray block = settingBlock(settingModel());
    QCOMPARE(block.size(), DeviceData::SettingBlockSize);
    QCOMPARE(block.mid(offset, hex.size() / 2).toHex(), hex);
}

void TestDeviceBlocks::settingLoad()
{
    const DeviceData source = settingModel();
    QByteArray block = settingBlock(source);
    // A flag byte of 7 reads as on and is written back as 1, as the last check shows.
    block[0x00E] = 7;
    // All ten microphone types become locked and readable, which the load logs as readable 3ff and
    // writable 0.
    putU32(bytes(block) + 0x058, 0x000FFC00u);
    // A field with no terminating zero reads only its first 12 bytes.
    std::memcpy(block.data() + 0x168 + 4 * 13, "ABCDEFGHIJKLM", 13); // no zero in the field

    DeviceData d = defaultModel();
    LogCapture log;
    QVERIFY(loadSetting(d, block));
    QVERIFY(log.unstampedLines().contains("Mic readable = 3ff"));
    QVERIFY(log.unstampedLines().contains("Mic writable = 0"));
    // The speaker mask is settingModel's 0x000FC7F0: readable bits 0xFC7F0 >> 10 = 0x3F1, and
    // unlocked bits 0x3F0.
    QVERIFY(log.unstampedLines().contains("Speaker readable = 3f1"));
    QVERIFY(log.unstampedLines().contains("Speaker writable = 3f0"));
    QVERIFY(log.allStamped());

    QVERIFY(d.setting.autoLockEnabled);
    QCOMPARE(d.setting.autoLockTimeS, 0x2C);
    QCOMPARE(QByteArray(d.setting.systemPassword.data(), 6), QByteArray("123456"));
    QCOMPARE(QByteArray(d.setting.autoLockPassword.data(), 4), QByteArray("9876"));
    // Polarity keeps only bit 0 of each entry, so the 2 and 3 from settingModel read back as 0 and
    // 1.
    QCOMPARE(d.setting.polarity, (std::array<qint32, 6>{1, 0, 0, 1, 0, 1}));
    QCOMPARE(d.setting.initialMusicLevel, -10);
    QCOMPARE(d.setting.vodGainDb, 1.5f);
    QCOMPARE(d.setting.inputSource, 2);
    QCOMPARE(d.setting.initialPreset, 7);
    for (int i = 0; i < 10; ++i) {
        QVERIFY(d.micList.item(i)->locked);
        QVERIFY(d.micList.item(i)->readable);
    }
    QVERIFY(!d.speakerList.item(1)->readable);
    QVERIFY(!d.speakerList.item(5)->locked);
    QCOMPARE(d.micList.micAIndex, 3);
    QCOMPARE(d.micList.micBIndex, 4);
    QCOMPARE(d.speakerList.currentIndex(), 2);
    QCOMPARE(d.presetList.item(4)->name(), QString("ABCDEFGHIJKL"));
    QVERIFY(!d.contentFlags.flags[ContentFlags::Sub]);
    QVERIFY(d.contentFlags.flags[ContentFlags::Sur]);
    QVERIFY(d.presetList.item(4)->locked);
    QVERIFY(!d.presetList.item(5)->locked);
    QCOMPARE(quint8(settingBlock(d)[0x00E]), quint8(1));
}

void TestDeviceBlocks::nameFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("readBack");

    // A name keeps at most 12 characters, one byte each, padded with zeros to 13 bytes.
    QTest::newRow("ASCII") << "USER-1" << nameHex("555345522d31") << "USER-1";
    QTest::newRow("13 characters cut to 12") << "ABCDEFGHIJKLM" << nameHex("4142434445464748494a4b4c")
                                             << "ABCDEFGHIJKL";
    QTest::newRow("Latin-1 survives") << QString::fromUtf8("\xC3\x89" "1") << nameHex("c931")
                                      << QString::fromUtf8("\xC3\x89" "1");
    // Two Latin-1 characters whose byte values form a valid UTF-8 sequence are written as those
    // bytes. They read back decoded as UTF-8, so the name changes.
    QTest::newRow("valid UTF-8 bytes read as UTF-8") << QString::fromLatin1("\xC3\x89" "1") << nameHex("c38931")
                                                     << QString::fromUtf8("\xC3\x89" "1");
    // A character outside the Basic Multilingual Plane becomes a single '?' byte, not one per
    // UTF-16 unit.
    QTest::newRow("outside Latin-1 as ?") << QString::fromUtf8("\xF0\x9F\x8E\xA4x") // one astral character
                                          << nameHex("3f78") << "?x";
    QTest::newRow("empty") << QString() << nameHex("") << QString();
}

void TestDeviceBlocks::nameFields()
{
    QFETCH(QString, name);

    DeviceData d = defaultModel();
    d.speakerList.item(9)->setName(name);
    const QByteArray block = settingBlock(d);
    // Speaker names start at 0x0E6, so speaker 9 sits at 0x0E6 + 117 = 0x15B.
    const int at = 0x0E6 + 9 * 13;
    QTEST(block.mid(at, NameFieldSize).toHex(), "field");
    // A name message carries the same bytes.
    QTEST(nameFieldValue(name).toHex(), "field");

    DeviceData other = defaultModel();
    QVERIFY(loadSetting(other, block));
    QTEST(other.speakerList.item(9)->name(), "readBack");
}

void TestDeviceBlocks::settingRefusals_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("hex");

    // Each row damages one field of an otherwise valid block: an index byte at 0x22B–0x22E beyond
    // its list, an input source outside 1–3, or a non-finite gain.
    QTest::newRow("microphone A type beyond the list") << 0x22B << QByteArray("0a");
    QTest::newRow("microphone B type beyond the list") << 0x22C << QByteArray("c8");
    QTest::newRow("speaker type beyond the list") << 0x22D << QByteArray("0a");
    QTest::newRow("initial preset beyond the list") << 0x22E << QByteArray("0f");
    QTest::newRow("no input source 0") << 0x014 << QByteArray("00");
    QTest::newRow("no input source 4") << 0x014 << QByteArray("04");
    QTest::newRow("gain not finite") << 0x018 << QByteArray("0000c07f");
    QTest::newRow("gain infinite") << 0x020 << QByteArray("000080ff");
}

void TestDeviceBlocks::settingRefusals()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, hex);

    DeviceData d = settingModel();
    const QByteArray before = settingBlock(d);
    // Short and null buffers are refused with no change to the model.
    QVERIFY(!d.loadDeviceSettingBlock(bytes(before), before.size() - 1));
    QVERIFY(!d.loadDeviceSettingBlock(nullptr, before.size()));
    QCOMPARE(settingBlock(d), before);

    QByteArray block = before;
    block.replace(offset, hex.size() / 2, QByteArray::fromHex(hex));
    LogCapture log;
    // The damaged block still loads, but the bad field alone keeps its old value. The remade block
    // therefore equals the original, and exactly one warning is logged.
    QVERIFY(loadSetting(d, block));
    QCOMPARE(settingBlock(d), before);
    const QStringList warnings = log.unstampedLines().filter(QRegularExpression("^ Warning: "));
    QCOMPARE(warnings.size(), 1);
}

void TestDeviceBlocks::initialPresetBeyondTheList_data()
{
    QTest::addColumn<int>("byte");
    QTest::newRow("15") << 15;
    QTest::newRow("255") << 255;
}

// The model keeps the last listed initial preset, which its blocks and files still hold, and
// remembers that the device's was none of the list until a listed one is loaded or read.
void TestDeviceBlocks::initialPresetBeyondTheList()
{
    QFETCH(int, byte);

    DeviceData d = settingModel();
    const QByteArray listed = settingBlock(d);
    QByteArray beyond = listed;
    // 15 and 255 both fall outside the presets; the load keeps 7 and marks the device's value as
    // unlisted.
    beyond[0x22E] = char(byte);
    QVERIFY(loadSetting(d, beyond));
    QCOMPARE(d.setting.initialPreset, 7);
    QVERIFY(d.setting.initialPresetUnlisted);
    QCOMPARE(d.setting.listedInitialPreset(PresetList::MaxItems), -1);
    // The block still carries 7, not the device's byte.
    QCOMPARE(settingBlock(d), listed);

    QByteArray file;
    {
        QDataStream out(&file, QIODevice::WriteOnly);
        // Reading the stream back clears the unlisted mark in the copy, which then reports 7 as
        // listed.
        d.setting.write(out);
    }
    DeviceSetting read = d.setting;
    QDataStream in(file);
    read.read(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read.listedInitialPreset(PresetList::MaxItems), 7);

    QVERIFY(loadSetting(d, listed));
    QVERIFY(!d.setting.initialPresetUnlisted);
    QCOMPARE(d.setting.listedInitialPreset(PresetList::MaxItems), 7);
}

void TestDeviceBlocks::variableData()
{
    // Record layout: music, microphone and effect levels as floats at 0, 4 and 8, a mute mask word
    // at 12 and the input source byte at 16.
    QByteArray record(CurrentVolume::VariableDataSize, 0);
    putFloatAt(record, 0, -6.9f);
    putFloatAt(record, 4, 3.2f);
    putFloatAt(record, 8, std::numeric_limits<float>::quiet_NaN());
    // Only the low seven bits of the mask are used: 0x55 gives mute on, off, on, off, on, off, on.
    putU32(bytes(record) + 12, 0xFFFFFF55u);
    record[16] = 3;
    record[17] = 9;

    CurrentVolume v;
    v.effectLevel = -20;
    // A record one byte short is refused; musicLevel −6 and inputSource 1 are the values v held
    // before.
    QVERIFY(!v.loadVariableData(bytes(record), record.size() - 1));
    QCOMPARE(v.musicLevel, -6);
    QCOMPARE(v.inputSource, 1);

    QVERIFY(v.loadVariableData(bytes(record), record.size()));
    // Levels are truncated toward zero, so −6.9 → −6 and 3.2 → 3, and the NaN effect level keeps
    // −20.
    QCOMPARE(v.musicLevel, -6);
    QCOMPARE(v.micLevel, 3);
    QCOMPARE(v.effectLevel, -20);
    QCOMPARE(v.mute, (std::array<bool, 7>{true, false, true, false, true, false, true}));
    QCOMPARE(v.inputSource, 3);

    // Input sources 0 and 4 lie outside 1–3, so they leave the previous 3 in place while the rest
    // of the record loads.
    for (char source : {char(0), char(4)}) {
        record[16] = source;
        QVERIFY(v.loadVariableData(bytes(record), record.size()));
        QCOMPARE(v.inputSource, 3);
    }
}

void TestDeviceBlocks::presetSettingWord_data()
{
    QTest::addColumn<QList<int>>("locked");  // preset rows
    QTest::addColumn<QList<int>>("contentOff"); // content flags
    QTest::addColumn<quint32>("word");

    const QList<int> allPresets = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    const QList<int> allPages = {0, 1, 2, 3, 4, 5, 6, 7};
    // Bits 0–14 mark locked presets and bit 15 + k marks content flag k turned off, while bits
    // 23–31 are set in every row. With preset 14 locked and music (flag 0) off, the word is
    // 0xFF800000 | 0x4000 | 0x8000 = 0xFF80C000.
    QTest::newRow("no locks, all content") << QList<int>() << QList<int>() << 0xFF800000u;
    QTest::newRow("preset 0 locked, no surround") << QList<int>{0} << QList<int>{7} << 0xFFC00001u;
    QTest::newRow("preset 14 locked, no music") << QList<int>{14} << QList<int>{0} << 0xFF80C000u;
    QTest::newRow("all locked, no content") << allPresets << allPages << 0xFFFFFFFFu;
}

void TestDeviceBlocks::presetSettingWord()
{
    QFETCH(QList<int>, locked);
    QFETCH(QList<int>, contentOff);
    QFETCH(quint32, word);

    DeviceData d = defaultModel();
    for (int i = 0; i < d.presetList.count(); ++i)
        d.presetList.item(i)->locked = locked.contains(i);
    for (int k : contentOff)
        d.contentFlags.flags[size_t(k)] = false;
    QCOMPARE(d.presetSettingWord(), word);
    QCOMPARE(wordAt(settingBlock(d), 0x060), word);
}

void TestDeviceBlocks::typeLockWord_data()
{
    QTest::addColumn<QList<int>>("locked");
    QTest::addColumn<QList<int>>("unreadable");
    QTest::addColumn<quint32>("word");

    // Bit i is set while type i is unlocked, and bit 10 + i while it is readable. Locking type 0
    // clears bit 0 and making type 9 unreadable clears bit 19, so 0xFFFFF becomes 0x7FFFE.
    QTest::newRow("all open") << QList<int>() << QList<int>() << 0x000FFFFFu;
    QTest::newRow("type 0 locked, type 9 unreadable") << QList<int>{0} << QList<int>{9} << 0x0007FFFEu;
    QTest::newRow("all locked and readable")
        << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << QList<int>() << 0x000FFC00u;
}

void TestDeviceBlocks::typeLockWord()
{
    QFETCH(QList<int>, locked);
    QFETCH(QList<int>, unreadable);
    QFETCH(quint32, word);

    DeviceData d = defaultModel();
    // Both lists take the same flags, so the microphone word at 0x058 and the speaker word at
    // 0x05C must both equal the row's word.
    for (PresetList *list : {static_cast<PresetList *>(&d.micList), &d.speakerList}) {
        for (int i = 0; i < list->count(); ++i) {
            list->item(i)->locked = locked.contains(i);
            list->item(i)->readable = !unreadable.contains(i);
        }
        QCOMPARE(DeviceData::typeLockWord(*list), word);
    }
    const QByteArray block = settingBlock(d);
    QCOMPARE(wordAt(block, 0x058), word);
    QCOMPARE(wordAt(block, 0x05C), word);
}

void TestDeviceBlocks::volumeSettingRecord()
{
    const DeviceData d = settingModel();
    // The returned record must match the 24 bytes the setting block holds at 0x040–0x057.
    const auto record = d.setting.volumeSettingRecord();
    const QByteArray bytes(reinterpret_cast<const char *>(record.data()), int(record.size()));
    QCOMPARE(bytes.toHex(), QByteArray("07000000fdffffff04000000f8ffffff02000000f6ffffff"));
    QCOMPARE(settingBlock(d).mid(0x040, 24), bytes);
}

QTEST_APPLESS_MAIN(TestDeviceBlocks)
#include "tst_deviceblocks.moc"

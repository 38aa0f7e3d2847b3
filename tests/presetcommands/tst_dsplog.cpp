/*
 * Tests DspLog::lines(), which turns a buffer of little-endian 32-bit words into text: for each
 * entry, a hex dump line followed by a decoded line. An entry's header word holds the number of
 * data words that follow in its top byte and shows its low bytes as the tick. A second word, when
 * present, is printed as a parameter name with its value in that parameter's format. Password and
 * login data bytes are dumped as stars, and no more than wordCount words are read.
 */
#include "DspLog.h"

#include <QtEndian>
#include <QtTest>

#include <vector>

namespace {

// The words as the device sends them, little-endian.
QByteArray logOf(const std::vector<quint32> &words)
{
    // Four zero-filled bytes per word, then each word is written least significant byte first.
    QByteArray bytes(int(4 * words.size()), '\0');
    for (size_t i = 0; i < words.size(); ++i)
        qToLittleEndian(words[i], bytes.data() + 4 * i);
    return bytes;
}

// Mirrors the decoder's dump format: two upper-case hex digits and a space per byte.
QString dumpOf(const QByteArray &bytes)
{
    QString text;
    for (char c : bytes)
        text += QStringLiteral("%1 ").arg(quint8(c), 2, 16, QLatin1Char('0')).toUpper();
    return text;
}

} // namespace

class TestDspLog : public QObject
{
    Q_OBJECT

private slots:
    void decodes_data();
    void decodes();
    void longEntryDumpsAtMost166Bytes();
};

void TestDspLog::decodes_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<int>("wordCount");
    QTest::addColumn<QStringList>("lines");

    // The third word holds the bits of 10.0f, printed through the row's format as 10.000000.
    QTest::newRow("music volume 10 dB at tick 5")
        << logOf({0x02000005, 0x00010000, 0x41200000}) << 3
        << QStringList{QStringLiteral("DSP Log Message  0 :  05 00 00 02 00 00 01 00 00 00 20 41 "),
                       QStringLiteral("DSP Log Tick:  5 , PARAM_ID = PARAM_ID_GENERAL_MUSIC_VOLUME (Music volume = 10.000000 dB)")};
    // The second header has 1 in its top byte, so one data word belongs to it; 0x30 in its third
    // byte is reported as log type 3, with no decoded parameter.
    QTest::newRow("two entries, the second of another type")
        << logOf({0x02000005, 0x00010000, 0x41200000, 0x0130FFFF, 0x12345678}) << 5
        << QStringList{QStringLiteral("DSP Log Message  0 :  05 00 00 02 00 00 01 00 00 00 20 41 "),
                       QStringLiteral("DSP Log Tick:  5 , PARAM_ID = PARAM_ID_GENERAL_MUSIC_VOLUME (Music volume = 10.000000 dB)"),
                       QStringLiteral("DSP Log Message  1 :  FF FF 30 01 78 56 34 12 "),
                       QStringLiteral("Unknown log type: 3")};
    QTest::newRow("unknown parameter")
        << logOf({0x02000007, 0x7FFF0001, 0x00000001}) << 3
        << QStringList{QStringLiteral("DSP Log Message  0 :  07 00 00 02 01 00 FF 7F 01 00 00 00 "),
                       QStringLiteral("DSP Log Tick:  7 , Unknown paramID: 0x7FFF0001")};
    // The header announces 5 data words, but wordCount stops after the identifier, so the value
    // prints as ? and nothing past the buffer is read.
    QTest::newRow("last entry cut off after its identifier")
        << logOf({0x05000009, 0x00010000}) << 2
        << QStringList{QStringLiteral("DSP Log Message  0 :  09 00 00 05 00 00 01 00 "),
                       QStringLiteral("DSP Log Tick:  9 , PARAM_ID = PARAM_ID_GENERAL_MUSIC_VOLUME (Music volume = ? dB)")};
    // With wordCount 1 only the header is dumped, and the tick line has no parameter part.
    QTest::newRow("words beyond the count are not read")
        << logOf({0x02000005, 0x00010000, 0x41200000}) << 1
        << QStringList{QStringLiteral("DSP Log Message  0 :  05 00 00 02 "), QStringLiteral("DSP Log Tick:  5 ")};
    // Data bytes after the identifier are dumped as ** and the decoded value is left empty.
    QTest::newRow("system password masked")
        << logOf({0x03000001, 0x10000001, 0x34333231, 0x00003635}) << 4
        << QStringList{QStringLiteral("DSP Log Message  0 :  01 00 00 03 01 00 00 10 ** ** ** ** ** ** ** ** "),
                       QStringLiteral("DSP Log Tick:  1 , PARAM_ID = PARAM_ID_SYSTEM_PASSWORD ()")};
    QTest::newRow("auto-lock password masked")
        << logOf({0x02000002, 0x10000004, 0x34333231}) << 3
        << QStringList{QStringLiteral("DSP Log Message  0 :  02 00 00 02 04 00 00 10 ** ** ** ** "),
                       QStringLiteral("DSP Log Tick:  2 , PARAM_ID = PARAM_ID_AUTOLOCK_PASSWORD ()")};
    QTest::newRow("login masked")
        << logOf({0x03000003, 0x10000000, 0x34333231, 0x00003635}) << 4
        << QStringList{QStringLiteral("DSP Log Message  0 :  03 00 00 03 00 00 00 10 ** ** ** ** ** ** ** ** "),
                       QStringLiteral("DSP Log Tick:  3 , PARAM_ID = PARAM_ID_SYSTEM_LOGIN ()")};
    // Zero words give no lines.
    QTest::newRow("empty log") << QByteArray() << 0 << QStringList();
}

void TestDspLog::decodes()
{
    QFETCH(QByteArray, log);
    QFETCH(int, wordCount);
    // Exactly the received bytes on the heap, so a read past them is caught by the sanitizers.
    std::vector<quint8> words(log.begin(), log.end());
    // QTEST compares the result with the "lines" column of the current data row.
    QTEST(DspLog::lines(words.data(), wordCount), "lines");
}

// 60 data words announced: the dump stops at 166 bytes, the next entry starts 61 words on.
void TestDspLog::longEntryDumpsAtMost166Bytes()
{
    std::vector<quint32> words(61, 0xA5A5A5A5);
    words[0] = 0x3C300004;
    // A second header with no data words and log type 3, placed at word 61 because the first entry
    // spans 1 + 60 words.
    words.push_back(0x0030000B);
    const QByteArray log = logOf(words);
    std::vector<quint8> bytes(log.begin(), log.end());
    const QStringList lines = DspLog::lines(bytes.data(), int(words.size()));
    QCOMPARE(lines.size(), 4);
    // 166 bytes is 41 whole words and half of the 42nd, so the cut falls inside a word.
    QCOMPARE(lines[0], QStringLiteral("DSP Log Message  0 :  ") + dumpOf(log.left(166)));
    QCOMPARE(lines[1], QStringLiteral("Unknown log type: 3"));
    QCOMPARE(lines[2], QStringLiteral("DSP Log Message  1 :  0B 00 30 00 "));
    QCOMPARE(lines[3], QStringLiteral("Unknown log type: 3"));
}

QTEST_APPLESS_MAIN(TestDspLog)
#include "tst_dsplog.moc"

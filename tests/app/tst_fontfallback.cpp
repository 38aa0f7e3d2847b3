#include "AppStyle.h"
#include "LogCapture.h"
#include "WindowsLineMetrics.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <algorithm>

namespace {

const char kChineseFamily[] = "WenQuanYi Micro Hei";

// A font configuration that knows no fonts, so the Chinese font is surely missing.
bool useEmptyFontConfiguration(const QTemporaryDir &dir)
{
    QFile config(dir.filePath(QStringLiteral("fonts.conf")));
    if (!config.open(QIODevice::WriteOnly))
        return false;
    config.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig></fontconfig>\n");
    return qputenv("FONTCONFIG_FILE", QFile::encodeName(config.fileName()));
}

QByteArray wineTahoma()
{
    QFile file(QString::fromLatin1(kWineTahomaFile));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint32 word(const QByteArray &font, int at)
{
    return qFromBigEndian<quint32>(font.constData() + at);
}

quint16 halfWord(const QByteArray &font, int at)
{
    return qFromBigEndian<quint16>(font.constData() + at);
}

// The sum of the big-endian 32-bit words of data, the last one padded with zeros.
quint32 wordSum(QByteArray data)
{
    data.append(QByteArray((4 - data.size() % 4) % 4, '\0'));
    quint32 sum = 0;
    for (int at = 0; at < data.size(); at += 4)
        sum += word(data, at);
    return sum;
}

// Where the directory record of table tag starts in font, -1 when there is none.
int recordOf(const QByteArray &font, const QByteArray &tag)
{
    for (int at = 12; at < 12 + halfWord(font, 4) * 16; at += 16) {
        if (font.mid(at, 4) == tag)
            return at;
    }
    return -1;
}

bool isBitmapStrikeTable(const QByteArray &tag)
{
    return tag == "EBLC" || tag == "EBDT" || tag == "EBSC";
}

QByteArray tableAt(const QByteArray &font, int record)
{
    return font.mid(int(word(font, record + 8)), int(word(font, record + 12)));
}

QByteArray withWord(QByteArray font, int at, quint32 value)
{
    qToBigEndian(value, font.data() + at);
    return font;
}

} // namespace

// The program's style on a system without its fonts: one log line per missing family.
class TestFontFallback : public QObject
{
    Q_OBJECT

private slots:
    void oneLinePerMissingFamily();
    void windowsLineMetrics_data();
    void windowsLineMetrics();
};

void TestFontFallback::oneLinePerMissingFamily()
{
    LogCapture log;
    applyApplicationStyle(*qApp);
    const QStringList families = QFontDatabase().families();
    QVERIFY(!families.contains(QLatin1String(kChineseFamily)));

    const QFont font = QApplication::font();
    const QString chinese = QRawFont::fromFont(font, QFontDatabase::SimplifiedChinese).familyName();
    QStringList expected;
    if (!families.contains(QStringLiteral("Tahoma")))
        expected << QStringLiteral(" Warning: Font Tahoma not found, using ") + QFontInfo(font).family();
    expected << QStringLiteral(" Warning: Font %1 not found, Chinese texts use %2")
                    .arg(QLatin1String(kChineseFamily), chinese.isEmpty() ? QStringLiteral("no font") : chinese);
    QCOMPARE(log.unstampedLines(), expected);
}

// The rewrite of the installed Tahoma, and the files it leaves as they are.
void TestFontFallback::windowsLineMetrics_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("rewritten");
    const QByteArray tahoma = wineTahoma();
    QVERIFY2(!tahoma.isEmpty(), kWineTahomaFile);
    int records[5];
    const char *const tags[] = {"OS/2", "head", "glyf", "post", "name"};
    for (int i = 0; i < 5; ++i) {
        records[i] = recordOf(tahoma, tags[i]);
        QVERIFY2(records[i] > 0, tags[i]);
    }
    const auto [os2, head, glyf, post, name] = records;
    // The furthest end of a kept table.
    qint64 end = 0;
    for (int record = 12; record < 12 + halfWord(tahoma, 4) * 16; record += 16) {
        if (!isBitmapStrikeTable(tahoma.mid(record, 4)))
            end = qMax(end, qint64(word(tahoma, record + 8)) + word(tahoma, record + 12));
    }
    QTest::newRow("installed Tahoma") << tahoma << true;
    QTest::newRow("version 'true'") << withWord(tahoma, 0, 0x74727565) << true;
    QTest::newRow("OS/2 of 76 bytes") << withWord(tahoma, os2 + 12, 76) << false;
    QTest::newRow("head of 10 bytes") << withWord(tahoma, head + 12, 10) << false;
    QTest::newRow("no OS/2") << withWord(tahoma, os2, 0x6F732F32) << false; // "os/2"
    QTest::newRow("no head") << withWord(tahoma, head, 0x62686564) << false; // "bhed"
    QTest::newRow("OS/2 twice") << withWord(tahoma, glyf, 0x4F532F32) << false;
    QTest::newRow("head twice") << withWord(tahoma, glyf, 0x68656164) << false;
    QTest::newRow("post on glyf") << withWord(tahoma, post + 8, word(tahoma, glyf + 8)) << false;
    const quint32 overPost = word(tahoma, post + 8) + word(tahoma, post + 12) - 4;
    QVERIFY(qint64(overPost) + word(tahoma, name + 12) <= tahoma.size());
    QTest::newRow("name over the end of post") << withWord(tahoma, name + 8, overPost) << false;
    QTest::newRow("OS/2 on head") << withWord(tahoma, os2 + 8, word(tahoma, head + 8)) << false;
    QTest::newRow("empty post inside glyf")
        << withWord(withWord(withWord(tahoma, post + 4, 0), post + 8, word(tahoma, glyf + 8) + 4), post + 12, 0)
        << true;
    // Past the 32-bit offsets, where the end wraps round to 16.
    QTest::newRow("post at 4 GiB less 16")
        << withWord(withWord(tahoma, post + 8, 0xFFFFFFF0), post + 12, 0x20) << false;
    // Five records (OS/2 of 78 bytes at 0, head of 12 at 78 and three empty ones), the
    // directory's last byte cut off: only the directory reaches past the file's end.
    QTest::newRow("directory cut short")
        << QByteArray::fromHex("0001000000050000000000004f532f3200000000000000000000004e68656164000000000000"
                               "004e0000000c6161616100000000000000000000000062626262000000000000000000000000"
                               "636363630000000000000000000000")
        << false;
    QTest::newRow("header cut short") << QByteArray("true") << false;
    QTest::newRow("last table cut short") << tahoma.left(int(end) - 1) << false;
    QTest::newRow("font collection") << withWord(tahoma, 0, 0x74746366) << false;
    QTest::newRow("text") << QByteArray("Tahoma, 8 points, as on Windows.") << false;
}

void TestFontFallback::windowsLineMetrics()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, rewritten);
    const QByteArray font = withWindowsLineMetrics(file);
    if (!rewritten) {
        QCOMPARE(font, file);
        return;
    }
    // The file's tables but those of bitmap strikes, in its order, with their count and the
    // fields of a binary search over them.
    QByteArrayList tags;
    for (int record = 12; record < 12 + halfWord(file, 4) * 16; record += 16) {
        const QByteArray tag = file.mid(record, 4);
        if (!isBitmapStrikeTable(tag))
            tags << tag;
    }
    const int count = tags.size();
    int searched = 1;
    int steps = 0;
    for (; searched * 2 <= count; searched *= 2)
        ++steps;
    QCOMPARE(font.left(4), file.left(4));
    QCOMPARE(halfWord(font, 4), count);
    QCOMPARE(halfWord(font, 6), searched * 16);
    QCOMPARE(halfWord(font, 8), steps);
    QCOMPARE(halfWord(font, 10), (count - searched) * 16);

    // Each table as it was but the OS/2 metrics, which take the Windows ascent and descent, and
    // the font's checksum adjustment, on a 4-byte boundary, with its own checksum.
    const QByteArray os2 = tableAt(file, recordOf(file, "OS/2"));
    const quint16 winAscent = halfWord(os2, 74);
    const quint16 winDescent = halfWord(os2, 76);
    for (int i = 0; i < count; ++i) {
        const int record = 12 + i * 16;
        QCOMPARE(font.mid(record, 4), tags[i]);
        const quint32 at = word(font, record + 8);
        QCOMPARE(at % 4, 0u);
        QVERIFY(at + word(font, record + 12) <= quint32(font.size()));
        QByteArray table = tableAt(font, record);
        QByteArray expected = tableAt(file, recordOf(file, tags[i]));
        if (tags[i] == "OS/2") // the typographic ascender and descender
            expected = withWord(expected, 68, quint32(winAscent) << 16 | quint16(-winDescent));
        if (tags[i] == "head") {
            table = withWord(table, 8, 0);
            expected = withWord(expected, 8, 0);
        }
        QCOMPARE(table, expected);
        QCOMPARE(word(font, record + 4), wordSum(table));
    }
    QCOMPARE(wordSum(font), 0xB1B0AFBAu);
    QCOMPARE(font.size() % 4, 0);

    // Zeros between the directory and the tables, between the tables and after the last one.
    QVector<QPair<int, int>> spans; // offset and end of each table
    for (int record = 12; record < 12 + count * 16; record += 16)
        spans.append({int(word(font, record + 8)), int(word(font, record + 8) + word(font, record + 12))});
    std::sort(spans.begin(), spans.end());
    spans.append({font.size(), font.size()});
    int gap = 12 + count * 16;
    for (const auto &[offset, tableEnd] : spans) {
        QVERIFY(offset >= gap);
        QCOMPARE(font.mid(gap, offset - gap), QByteArray(offset - gap, '\0'));
        gap = qMax(gap, tableEnd);
    }

    // Spacing as Windows': at one pixel an em unit, the Windows ascent and descent.
    const QRawFont raw(font, halfWord(tableAt(file, recordOf(file, "head")), 18));
    QVERIFY(raw.isValid());
    QCOMPARE(raw.ascent(), qreal(winAscent));
    QCOMPARE(raw.descent(), qreal(winDescent));
}

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    if (!dir.isValid() || !useEmptyFontConfiguration(dir))
        return 1;
    QApplication app(argc, argv);
    TestFontFallback test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontfallback.moc"

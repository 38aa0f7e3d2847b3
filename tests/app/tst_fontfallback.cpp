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
    const int tables = qFromBigEndian<quint16>(font.constData() + 4);
    for (int at = 12; at < 12 + tables * 16; at += 16) {
        if (font.mid(at, 4) == tag)
            return at;
    }
    return -1;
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
    const int os2 = recordOf(tahoma, "OS/2");
    const int head = recordOf(tahoma, "head");
    QVERIFY(os2 > 0 && head > 0);
    QTest::newRow("installed Tahoma") << tahoma << true;
    QTest::newRow("OS/2 of 76 bytes") << withWord(tahoma, os2 + 12, 76) << false;
    QTest::newRow("head of 10 bytes") << withWord(tahoma, head + 12, 10) << false;
    const int cvt = recordOf(tahoma, "cvt ");
    const int glyf = recordOf(tahoma, "glyf");
    QVERIFY(cvt > 0 && glyf > 0);
    QTest::newRow("tables overlapping")
        << withWord(withWord(tahoma, cvt + 8, word(tahoma, glyf + 8)), cvt + 12, word(tahoma, glyf + 12))
        << false;
    QTest::newRow("OS/2 twice") << withWord(tahoma, glyf, 0x4F532F32) << false;
    // Five records (OS/2 of 78 bytes and head of 12, both at 0, and three empty ones), the
    // directory's last byte cut off.
    QTest::newRow("directory cut short")
        << QByteArray::fromHex("0001000000050000000000004f532f3200000000000000000000004e68656164000000000000"
                               "00000000000c6161616100000000000000000000000062626262000000000000000000000000"
                               "636363630000000000000000000000")
        << false;
    QTest::newRow("header cut short") << QByteArray("true") << false;
    QTest::newRow("last table cut short") << tahoma.left(tahoma.size() - 1) << false;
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
    // The 20 tables but the two of bitmap strikes, each as it was but the OS/2 metrics and the
    // font's checksum adjustment, on a 4-byte boundary, with its own checksum.
    QCOMPARE(font.left(4), file.left(4));
    QCOMPARE(font.mid(4, 8), QByteArray::fromHex("0012010000040020"));
    QByteArrayList tags;
    for (int record = 12; record < 12 + 18 * 16; record += 16) {
        const QByteArray tag = font.mid(record, 4);
        tags << tag;
        const quint32 at = word(font, record + 8);
        QCOMPARE(at % 4, 0u);
        QVERIFY(at + word(font, record + 12) <= quint32(font.size()));
        QByteArray table = tableAt(font, record);
        QByteArray expected = tableAt(file, recordOf(file, tag));
        if (tag == "OS/2")
            expected.replace(68, 4, QByteArray::fromHex("0801fe59")); // 2049, -423
        if (tag == "head") {
            table = withWord(table, 8, 0);
            expected = withWord(expected, 8, 0);
        }
        QCOMPARE(table, expected);
        QCOMPARE(word(font, record + 4), wordSum(table));
    }
    QCOMPARE(tags.join(' '), QByteArray("BDF  FFTM GDEF GPOS GSUB OS/2 VDMX cmap cvt  gasp glyf head "
                                        "hhea hmtx loca maxp name post"));
    QCOMPARE(wordSum(font), 0xB1B0AFBAu);
    QCOMPARE(font.size() % 4, 0);

    // Spacing as Windows': at 2048 px, one pixel an em unit, the Windows ascent and descent.
    const QRawFont raw(font, 2048);
    QVERIFY(raw.isValid());
    QCOMPARE(raw.ascent(), 2049.0);
    QCOMPARE(raw.descent(), 423.0);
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

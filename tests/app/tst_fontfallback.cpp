#include "AppStyle.h"
#include "LogCapture.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QTemporaryDir>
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

} // namespace

// The program's style on a system without its fonts: one log line per missing family.
class TestFontFallback : public QObject
{
    Q_OBJECT

private slots:
    void oneLinePerMissingFamily();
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

#include "AppStyle.h"

#include "CompactSpinBoxStyle.h"
#include "Log.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>
#include <QRawFont>
#include <QtEndian>

#include <cstring>

namespace {

const char kStyleSheet[] = ":tl450.qss";
const char kIcon[] = ":tl450.png";
const char kFamily[] = "Tahoma";
// The Simplified Chinese font scripts/setup.sh installs (Debian's fonts-wqy-microhei).
const char kChineseFamily[] = "WenQuanYi Micro Hei";
// Where Debian's fonts-wine package keeps its Tahoma. Its bold face is bold only in its bitmap
// strikes, which Qt does not draw; without it Qt draws bold Tahoma by emboldening the regular
// face, as it does the Chinese font.
const char kTahomaFile[] = "/usr/share/wine/fonts/tahoma.ttf";

QString readStyleSheet()
{
    QFile file(QString::fromLatin1(kStyleSheet));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool hasFamily(const char *family)
{
    return QFontDatabase().families().contains(QLatin1String(family));
}

// Offsets in a TrueType file: the table count, the table records, and in the OS/2 table
// the typographic ascender and descender and the Windows ascent and descent.
constexpr int kTableCount = 4;
constexpr int kRecords = 12;
constexpr int kRecordSize = 16;
constexpr int kTypoAscender = 68;
constexpr int kTypoDescender = 70;
constexpr int kWinAscent = 74;
constexpr int kWinDescent = 76;

bool isBitmapStrikeTable(const uchar *tag)
{
    return !memcmp(tag, "EBLC", 4) || !memcmp(tag, "EBDT", 4) || !memcmp(tag, "EBSC", 4);
}

// Wine's Tahoma spaces its lines closer than its letters reach: by its typographic metrics,
// one em from line to line, and from 8 to 16 px by those of its bitmap strikes, which Qt does
// not draw. The copy returned has no strikes and takes its Windows ascent and descent as its
// typographic ones, so lines stand as far apart as Tahoma's do on Windows. A file that is
// not such a font comes back as it is.
QByteArray withWindowsLineMetrics(const QByteArray &file)
{
    QByteArray font = file;
    if (font.size() < kRecords)
        return file;
    auto *data = reinterpret_cast<uchar *>(font.data());
    const int tables = qFromBigEndian<quint16>(data + kTableCount);
    if (kRecords + tables * kRecordSize > font.size())
        return file;
    int kept = 0;
    for (int i = 0; i < tables; ++i) {
        uchar *record = data + kRecords + i * kRecordSize;
        if (isBitmapStrikeTable(record))
            continue;
        if (!memcmp(record, "OS/2", 4)) {
            const qint64 at = qFromBigEndian<quint32>(record + 8);
            if (at + kWinDescent + 2 > font.size())
                return file;
            uchar *os2 = data + at;
            qToBigEndian<qint16>(qint16(qFromBigEndian<quint16>(os2 + kWinAscent)), os2 + kTypoAscender);
            qToBigEndian<qint16>(qint16(-qFromBigEndian<quint16>(os2 + kWinDescent)), os2 + kTypoDescender);
        }
        memmove(data + kRecords + kept * kRecordSize, record, kRecordSize);
        ++kept;
    }
    qToBigEndian<quint16>(quint16(kept), data + kTableCount);
    return font;
}

void registerTahoma()
{
    if (hasFamily(kFamily))
        return;
    QFile file(QString::fromLatin1(kTahomaFile));
    if (file.open(QIODevice::ReadOnly))
        QFontDatabase::addApplicationFontFromData(withWindowsLineMetrics(file.readAll()));
}

void logFallbacks(const QFont &font)
{
    if (!hasFamily(kFamily))
        logWarning() << "Font " << kFamily << " not found, using " << QFontInfo(font).family();
    if (!hasFamily(kChineseFamily)) {
        const QString chinese = QRawFont::fromFont(font, QFontDatabase::SimplifiedChinese).familyName();
        logWarning() << "Font " << kChineseFamily << " not found, Chinese texts use "
                     << (chinese.isEmpty() ? QStringLiteral("no font") : chinese);
    }
}

} // namespace

void applyApplicationStyle(QApplication &app)
{
    app.setStyle(new CompactSpinBoxStyle);
    app.setStyleSheet(readStyleSheet());
    app.setWindowIcon(QIcon(QString::fromLatin1(kIcon)));
    registerTahoma();
    const QFont font(QString::fromLatin1(kFamily), 8);
    app.setFont(font);
    logFallbacks(font);
}

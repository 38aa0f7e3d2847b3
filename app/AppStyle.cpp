#include "AppStyle.h"

#include "CompactSpinBoxStyle.h"
#include "Log.h"
#include "WindowsLineMetrics.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>
#include <QRawFont>

namespace {

const char kStyleSheet[] = ":tl450.qss";
const char kIcon[] = ":tl450.png";
const char kFamily[] = "Tahoma";
// The Simplified Chinese font scripts/setup.sh installs (Debian's fonts-wqy-microhei).
const char kChineseFamily[] = "WenQuanYi Micro Hei";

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

// Wine's bold Tahoma is bold only in its bitmap strikes, which Qt does not draw; without it Qt
// draws bold Tahoma by emboldening the regular face, as it does the Chinese font.
void registerTahoma()
{
    if (hasFamily(kFamily))
        return;
    QFile file(QString::fromLatin1(kWineTahomaFile));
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

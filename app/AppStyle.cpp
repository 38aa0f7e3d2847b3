#include "AppStyle.h"

#include "CompactSpinBoxStyle.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>

namespace {

const char kStyleSheet[] = ":tl450.qss";
const char kFamily[] = "Tahoma";
// Where Debian's fonts-wine package keeps its Tahoma.
const char *const kTahomaFiles[] = {"/usr/share/wine/fonts/tahoma.ttf",
                                    "/usr/share/wine/fonts/tahomabd.ttf"};

QString readStyleSheet()
{
    QFile file(QString::fromLatin1(kStyleSheet));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

void registerTahoma()
{
    if (QFontDatabase().families().contains(QLatin1String(kFamily)))
        return;
    for (const char *path : kTahomaFiles) {
        if (QFile::exists(QString::fromLatin1(path)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(path));
    }
}

} // namespace

void applyApplicationStyle(QApplication &app)
{
    app.setStyle(new CompactSpinBoxStyle);
    app.setStyleSheet(readStyleSheet());
    registerTahoma();
    app.setFont(QFont(QString::fromLatin1(kFamily), 8));
}

#include "ScreenPicture.h"

#include <QFile>

ScreenFile screenFile(const QString &fileName, qreal ratio)
{
    if (ratio > 1) {
        QString twice = fileName;
        twice.insert(twice.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
        if (QFile::exists(twice))
            return {twice, 2};
    }
    return {fileName, 1};
}

QPixmap screenPixmap(const QString &fileName, qreal ratio)
{
    const ScreenFile file = screenFile(fileName, ratio);
    QPixmap pixmap(file.name);
    pixmap.setDevicePixelRatio(file.ratio);
    return pixmap;
}

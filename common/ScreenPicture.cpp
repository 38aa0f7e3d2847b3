#include "ScreenPicture.h"

#include <QIcon>

QString scaledFileName(const QString &fileName, int scale)
{
    QString name = fileName;
    if (scale > 1)
        name.insert(name.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(scale));
    return name;
}

ScreenFile screenFile(const QString &fileName, qreal ratio)
{
    qreal sourceRatio = 1;
    const QString name = qt_findAtNxFile(fileName, ratio, &sourceRatio);
    return {name, sourceRatio};
}

QPixmap screenPixmap(const QString &fileName, qreal ratio)
{
    const ScreenFile file = screenFile(fileName, ratio);
    QPixmap pixmap(file.name);
    pixmap.setDevicePixelRatio(file.ratio);
    return pixmap;
}

QSize logicalSize(const QPixmap &pixmap)
{
    return pixmap.size() / pixmap.devicePixelRatio();
}

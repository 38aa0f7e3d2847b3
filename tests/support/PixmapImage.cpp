#include "PixmapImage.h"

#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <QWidget>

QImage pixmapImage(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage iconImage(const QIcon &icon, const QSize &size)
{
    return pixmapImage(icon.pixmap(size));
}

QColor averageColour(const QImage &image, const QRect &area)
{
    qint64 r = 0, g = 0, b = 0, n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
            ++n;
        }
    }
    return QColor(int(r / n), int(g / n), int(b / n));
}

void saveForLook(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("TL450_GRAB");
    if (folder.isEmpty())
        return;
    const QString file = QDir(folder).filePath(name + QLatin1String(".png"));
    if (!QDir().mkpath(folder) || !image.save(file))
        qWarning("could not save %s", qPrintable(file));
}

void grabForLook(QWidget &widget, const QString &name)
{
    saveForLook(widget.grab().toImage(), name);
}

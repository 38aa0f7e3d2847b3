#include "PixmapImage.h"

#include <QIcon>
#include <QPixmap>

QImage pixmapImage(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage iconImage(const QIcon &icon, const QSize &size)
{
    return pixmapImage(icon.pixmap(size));
}

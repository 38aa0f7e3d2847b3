#pragma once

#include <QImage>

class QIcon;
class QPixmap;
class QSize;

// Pictures to compare, each taken as a widget shows it: through a pixmap. The pixmap's
// premultiplied round trip rounds differently on different processors, so both sides of a
// comparison go through these.
QImage pixmapImage(const QPixmap &pixmap);
QImage iconImage(const QIcon &icon, const QSize &size);

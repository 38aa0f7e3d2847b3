#pragma once

#include <QColor>
#include <QImage>
#include <QVector>

class QIcon;
class QPixmap;
class QRect;
class QSize;
class QString;
class QWidget;

// Pictures to compare, each taken as a widget shows it: through a pixmap. The pixmap's
// premultiplied round trip rounds differently on different processors, so both sides of a
// comparison go through these.
QImage pixmapImage(const QPixmap &pixmap);
QImage iconImage(const QIcon &icon, const QSize &size);

// A rectangle as "x,y wxh", for the messages of a failed check.
QString rectText(const QRect &r);

// The mean colour of a rectangle of a picture.
QColor averageColour(const QImage &image, const QRect &area);

// The box of each run of rows a widget paints ink on, in its own coordinates: drawn alone on a
// clear image, a row is inked where any pixel is painted, and blank rows part the runs.
QVector<QRect> inkRuns(QWidget *widget);

// Saves a picture to look at as <folder>/<name>.png when TL450_GRAB names a folder (made if
// missing); without it nothing is written.
void saveForLook(const QImage &image, const QString &name);
// saveForLook of the widget's picture.
void grabForLook(QWidget &widget, const QString &name);

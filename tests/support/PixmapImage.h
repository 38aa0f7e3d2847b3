#pragma once

#include <QColor>
#include <QImage>
#include <QVector>

#include <functional>

class QIcon;
class QPainter;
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

// A picture's pixel at a point of its own coordinates: for a grab at a device pixel ratio above
// 1, those of the widget it shows; the device pixel that holds the point's pixel's centre.
QRgb pixelAt(const QImage &image, const QPoint &at);

// The lengths of the runs of device pixels of a picture that inRun takes, along a row or a
// column from..to inclusive.
QVector<int> pixelRuns(const QImage &image, QPoint from, QPoint to, const std::function<bool(QRgb)> &inRun);

// The mean colour of a rectangle of a picture, given in the picture's own coordinates.
QColor averageColour(const QImage &image, const QRect &area);

// The embedded picture a screen drawn at ratio shows: "name@2x.ext" beside "name.ext" above 1,
// unless QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING is set.
QString pictureFor(const QString &fileName, qreal ratio);

// What draw paints, in logical coordinates, on a clear picture of size at ratio.
QImage paintedAt(const QSize &size, qreal ratio, const std::function<void(QPainter &)> &draw);

// The device pixels inside area (in logical coordinates of both pictures, drawn at the same
// ratio) where want is opaque and shown differs from it.
int differingPixels(const QImage &shown, const QImage &want, const QRect &area);

// The mean difference, per channel and pixel, between a picture and its drawing at twice the
// size with each 2 x 2 block of it averaged; -1 when that is not twice the size.
qreal halvedDifference(const QImage &picture, const QImage &twice);

// The desktop's scale factor, its dpi over 96: the dpi the tests' environment gives the desktop
// (QT_FONT_DPI) times the global factor it gives (QT_SCALE_FACTOR), else the screen's as Qt
// sees it. What Qt scales the windows by where it scales them, else what it grows the point
// texts by.
qreal desktopScale();

// The box of each run of rows a widget paints ink on, in its own coordinates: drawn alone on a
// clear image at the device pixel ratio it is shown at and as far into a device pixel as its
// window draws it, a device row is inked where any pixel is painted, and blank rows part the
// runs. A box holds its device pixels whole: its edges lie on the window's device pixels.
QVector<QRectF> inkRuns(QWidget *widget);

// Saves a picture to look at as <folder>/<name>.png when TL450_GRAB names a folder (made if
// missing); without it nothing is written.
void saveForLook(const QImage &image, const QString &name);
// saveForLook of the widget's picture.
void grabForLook(QWidget &widget, const QString &name);

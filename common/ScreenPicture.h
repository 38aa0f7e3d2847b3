#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

// The embedded pictures for a screen's device pixel ratio. Beside a picture "name.ext" the
// resources hold its drawing at twice the size, "name@2x.ext". Qt's icons and style sheets
// take it on a scaled screen themselves; a QPixmap or QMovie made from a file name does not.

// A picture's file for a screen drawn at a ratio, and the device pixel ratio it is drawn at.
struct ScreenFile
{
    QString name;
    qreal ratio;
};

// The file of a picture "name.ext" drawn at a scale: "name@Nx.ext" for a scale N above 1, else
// the file itself.
QString scaledFileName(const QString &fileName, int scale);

// The file Qt's icons and style sheets take at that ratio: above 1 the "@Nx" file the resources
// hold (ratio N), unless QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING is set; else the file itself
// (ratio 1).
ScreenFile screenFile(const QString &fileName, qreal ratio);

// The picture of screenFile, decoded from the file (not through Qt's pixmap cache): its device
// pixel ratio is that file's ratio, so it covers the same logical size either way.
QPixmap screenPixmap(const QString &fileName, qreal ratio);

// The size a pixmap covers in logical pixels.
QSize logicalSize(const QPixmap &pixmap);

// The picture as a painter at the ratio draws it over a rectangle of the logical size, without
// smoothing, at that ratio: drawn at its logical size it covers the same device pixels.
QPixmap stretchedPixmap(const QPixmap &picture, const QSize &size, qreal ratio);

// The picture scaled smoothly to fit a logical size at the ratio, keeping its aspect.
QPixmap fittedPixmap(const QPixmap &picture, const QSize &size, qreal ratio);

// Draws a picture made for the painter's device pixel ratio at a logical point, its pixels
// copied one to one onto the device's. Drawn as usual at a ratio other than 1, Qt's raster
// engine takes its slow scaled path wherever the clip is not one rectangle.
void drawDevicePixels(QPainter &painter, const QPointF &at, const QPixmap &picture);

// One picture held decoded for the device pixel ratio it was last asked for: painting it again
// decodes nothing, and each file is decoded once for the program, its pixels shared by every
// holder of the picture. Its stretched or fitted form is held for its ratio and size.
class ScreenPicture
{
public:
    // Applied once to each decoded picture, e.g. to key a colour out.
    using Finish = std::function<void(QPixmap &)>;

    // No file, no picture.
    ScreenPicture() = default;
    explicit ScreenPicture(const QString &fileName, Finish finish = {});

    bool isEmpty() const { return m_fileName.isEmpty(); }

    // The picture of screenPixmap for the ratio, finished.
    const QPixmap &pixmap(qreal ratio);
    // stretchedPixmap and fittedPixmap of that picture.
    const QPixmap &stretched(qreal ratio, const QSize &size);
    const QPixmap &fitted(qreal ratio, const QSize &size);

    // The pictures screenPixmap has decoded so far.
    static int decodeCount();

private:
    using Sizing = QPixmap (*)(const QPixmap &, const QSize &, qreal);
    const QPixmap &sized(qreal ratio, const QSize &size, Sizing sizing);

    QString m_fileName;
    Finish m_finish;
    qreal m_ratio = 0;
    QPixmap m_pixmap;
    qreal m_sizedRatio = 0;
    QSize m_size;
    QPixmap m_sized;
};

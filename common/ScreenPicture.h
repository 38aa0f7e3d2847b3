#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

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

// The picture of screenFile: its device pixel ratio is that file's ratio, so it covers the
// same logical size either way.
QPixmap screenPixmap(const QString &fileName, qreal ratio);

// The size a pixmap covers in logical pixels.
QSize logicalSize(const QPixmap &pixmap);

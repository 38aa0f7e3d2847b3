#pragma once

#include <QPixmap>
#include <QString>

// The embedded pictures for a screen's device pixel ratio. Beside a picture "name.ext" the
// resources hold its drawing at twice the size, "name@2x.ext". Qt's icons and style sheets
// take it on a scaled screen themselves; a QPixmap or QMovie made from a file name does not.

// A picture's file for a screen drawn at a ratio, and the device pixel ratio it is drawn at.
struct ScreenFile
{
    QString name;
    int ratio;
};

// Above a ratio of 1 the twice-size file where the resources hold one (ratio 2), else the
// file itself (ratio 1).
ScreenFile screenFile(const QString &fileName, qreal ratio);

// The picture of screenFile: its device pixel ratio is that file's ratio, so it covers the
// same logical size either way.
QPixmap screenPixmap(const QString &fileName, qreal ratio);

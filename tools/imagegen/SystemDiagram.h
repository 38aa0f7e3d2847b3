#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QVector>

// A text of the system diagram: where it is drawn (its glyphs' bounding box in the font it is
// drawn in) and the room it has, its box or, for a caption without one, the picture.
struct DiagramText
{
    QString text;
    QRectF drawn;
    QRectF room;
};

// The block diagram of the signal chain, 1036 x 292 at a scale of 1, twice that at 2; texts,
// when given, receives every text drawn into it, measured in the coordinates of scale 1.
QImage systemDiagram(int scale, QVector<DiagramText> *texts = nullptr);

#pragma once

#include <QByteArray>
#include <QImage>
#include <QVector>

// Writes an endlessly looping animated GIF89a: one global palette of at most 256 colours
// taken from the frames (fully transparent pixels share one transparent entry), every frame
// the full picture, LZW-compressed. Empty when the frames differ in size or use more colours.
QByteArray writeAnimatedGif(const QVector<QImage> &frames, int delayCentiseconds);

#pragma once

#include <QtGlobal>

class QColor;
class QPainter;

// Lines on whole device pixels. A painter's coordinates meet the device's pixels through its
// device transform: the scale a widget or layer is drawn at and where it lies on the device,
// which need not be on a device pixel. Only scaling and moving are taken into account. At a
// scale of 1 on whole coordinates every line covers the pixels a pen of its width covers.
namespace DevicePixels {

// Where along one axis, in the painter's coordinates, a line lies.
struct Span
{
    qreal start;
    qreal length;
};

enum class Thickness {
    // As many device pixels as the scale times the width rounds to, at least one.
    Scaled,
    // One device pixel, the first that the line's own pixels cover: for a line along a
    // widget's edge or in a widget one pixel across. A widget owns the device pixels its own
    // pixels round to, a single one for some of its edge pixels at scales such as 1.5; at a
    // scale of 1 or more this one is always among them.
    OneDevicePixel,
};

// The whole device rows (columns) a horizontal (vertical) line of the given width takes, their
// middle as near as they go to the row (column) coordinate centre.
Span rows(const QPainter &painter, qreal centre, qreal width, Thickness rule = Thickness::Scaled);
Span columns(const QPainter &painter, qreal centre, qreal width, Thickness rule = Thickness::Scaled);

// A one-pixel line along pixel row y from column x1 to x2, or along pixel column x from row y1
// to y2, both ends included, filled with the colour. The fill is left to the painter's
// antialiasing, which only blurs the ends.
void hLine(QPainter &painter, int x1, int x2, int y, const QColor &colour,
           Thickness rule = Thickness::Scaled);
void vLine(QPainter &painter, int x, int y1, int y2, const QColor &colour,
           Thickness rule = Thickness::Scaled);

} // namespace DevicePixels

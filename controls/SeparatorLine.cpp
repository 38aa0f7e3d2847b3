/*
 * Turns the orientation into a VLine or HLine frame shape, then paints the line itself through
 * DevicePixels in the foreground colour instead of using the frame's own drawing.
 */
#include "SeparatorLine.h"

#include "DevicePixels.h"

#include <QPainter>

SeparatorLine::SeparatorLine(Qt::Orientation orientation, QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(orientation == Qt::Vertical ? QFrame::VLine : QFrame::HLine);
}

void SeparatorLine::paintEvent(QPaintEvent *)
{
    using DevicePixels::Thickness;
    QPainter painter(this);
    const QColor colour = palette().color(foregroundRole());
    if (frameShape() == QFrame::VLine) {
        // A widget only one pixel across asks for a single device pixel instead of the scaled
        // thickness.
        const Thickness rule = width() > 1 ? Thickness::Scaled : Thickness::OneDevicePixel;
        DevicePixels::vLine(painter, width() / 2, 0, height() - 1, colour, rule);
    } else {
        const Thickness rule = height() > 1 ? Thickness::Scaled : Thickness::OneDevicePixel;
        DevicePixels::hLine(painter, 0, width() - 1, height() / 2, colour, rule);
    }
}

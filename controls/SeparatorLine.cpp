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
    QPainter painter(this);
    const QColor colour = palette().color(foregroundRole());
    constexpr auto one = DevicePixels::Thickness::OneDevicePixel;
    if (frameShape() == QFrame::VLine)
        DevicePixels::vLine(painter, width() / 2, 0, height() - 1, colour, one);
    else
        DevicePixels::hLine(painter, 0, width() - 1, height() / 2, colour, one);
}

/*
 * Snaps line positions to whole device pixels: each function reads the painter's device scale and
 * offset along one axis and returns painter coordinates that fall exactly on device pixel
 * boundaries.
 */
#include "DevicePixels.h"

#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace DevicePixels {

namespace {

Span span(qreal scale, qreal offset, qreal centre, qreal width, Thickness rule)
{
    if (rule == Thickness::OneDevicePixel) {
        // Example at scale 1.5, offset 0, centre 0.5, width 1: the start edge 0 rounds to device
        // pixel 0, which gives start 0 and length 2/3.
        const qreal first = std::floor((centre - width / 2) * scale + offset + 0.5);
        return {(first - offset) / scale, 1 / scale};
    }
    const int thickness = std::max(1, qRound(width * scale));
    // Example at scale 1.5, offset 0, centre 14, width 2: three device pixels, the first floor(21
    // - 1.5 + 0.5) = 20, which gives start 13.33 and length 2.
    const qreal first = std::floor(centre * scale + offset - thickness / 2.0 + 0.5);
    return {(first - offset) / scale, thickness / scale};
}

} // namespace

Span rows(const QPainter &painter, qreal centre, qreal width, Thickness rule)
{
    const QTransform &device = painter.deviceTransform();
    return span(device.m22(), device.dy(), centre, width, rule);
}

Span columns(const QPainter &painter, qreal centre, qreal width, Thickness rule)
{
    const QTransform &device = painter.deviceTransform();
    return span(device.m11(), device.dx(), centre, width, rule);
}

void hLine(QPainter &painter, int x1, int x2, int y, const QColor &colour, Thickness rule)
{
    const Span across = rows(painter, y + 0.5, 1, rule);
    painter.fillRect(QRectF(std::min(x1, x2), across.start, std::abs(x2 - x1) + 1, across.length), colour);
}

void vLine(QPainter &painter, int x, int y1, int y2, const QColor &colour, Thickness rule)
{
    const Span across = columns(painter, x + 0.5, 1, rule);
    painter.fillRect(QRectF(across.start, std::min(y1, y2), across.length, std::abs(y2 - y1) + 1), colour);
}

} // namespace DevicePixels

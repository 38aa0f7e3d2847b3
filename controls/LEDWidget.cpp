#include "LEDWidget.h"

#include "DevicePixels.h"

#include <QPainter>

LEDWidget::LEDWidget(QWidget *parent)
    : QWidget(parent)
{
}

void LEDWidget::paintEvent(QPaintEvent *)
{
    struct Shades
    {
        QColor lit;
        QColor dark;
    };
    static const Shades kShades[] = {
        {QColor(239, 44, 67), QColor(53, 17, 19)},  // red
        {QColor(246, 150, 51), QColor(53, 49, 24)}, // amber
        {QColor(40, 182, 116), QColor(23, 36, 22)}, // green
    };
    QPainter painter(this);
    if (m_color >= Red && m_color <= Green)
        painter.fillRect(rect(), m_on ? kShades[m_color].lit : kShades[m_color].dark);
    // A black edge along the top and the left; the bottom and right ones lie outside.
    constexpr auto one = DevicePixels::Thickness::OneDevicePixel;
    DevicePixels::hLine(painter, 0, width() - 1, 0, Qt::black, one);
    DevicePixels::vLine(painter, 0, 0, height() - 1, Qt::black, one);
}

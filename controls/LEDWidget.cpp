#include "LEDWidget.h"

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
    painter.setPen(QPen(Qt::black, 1));
    if (m_color >= Red && m_color <= Green)
        painter.setBrush(m_on ? kShades[m_color].lit : kShades[m_color].dark);
    painter.drawRect(0, 0, width(), height());
}

/*
 * Lets QRadioButton draw normally, then strokes two rings over its indicator: a grey 12-pixel ring
 * inside a lighter 14-pixel ring.
 */
#include "RadioButton.h"

#include <QPainter>

RadioButton::RadioButton(QWidget *parent)
    : RadioButton(QString(), parent)
{
}

RadioButton::RadioButton(const QString &text, QWidget *parent)
    : QRadioButton(text, parent)
{
    setObjectName(QStringLiteral("RadioButton"));
}

void RadioButton::paintEvent(QPaintEvent *event)
{
    QRadioButton::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(QColor(112, 112, 112), 1));
    // Qt arc angles are in sixteenths of a degree, so 360 * 16 is a full circle.
    painter.drawArc(4, 6, 12, 12, 0, 360 * 16);
    painter.setPen(QPen(QColor(208, 208, 208), 1));
    painter.drawArc(3, 5, 14, 14, 0, 360 * 16);
}

/*
 * Paints the frame's picture from its top-left corner, stretched by ScreenPicture to the frame's
 * size at its device pixel ratio.
 */
#include "BackgroundFrame.h"

#include <QPainter>

BackgroundFrame::BackgroundFrame(QWidget *parent)
    : QFrame(parent)
    , m_picture(QStringLiteral(":Background.png"))
{
}

BackgroundFrame::~BackgroundFrame() = default;

void BackgroundFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawDevicePixels(painter, QPointF(), m_picture.stretched(devicePixelRatioF(), size()));
}

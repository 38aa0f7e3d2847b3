#include "BackgroundFrame.h"

#include "ScreenPicture.h"

#include <QPainter>

BackgroundFrame::BackgroundFrame(QWidget *parent)
    : QFrame(parent)
{
}

BackgroundFrame::~BackgroundFrame() = default;

void BackgroundFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(rect(), screenPixmap(QStringLiteral(":Background.png"), devicePixelRatioF()));
}

/*
 * Paints the logo at the widget's top-left corner, taking from the ScreenPicture the pixmap for
 * the current device pixel ratio; the constructor's callback masks out kBacking.
 */
#include "MarkLabel.h"

#include <QBitmap>
#include <QPainter>
#include <QPixmap>

namespace {

const QColor kBacking(106, 106, 116);

} // namespace

MarkLabel::MarkLabel(QWidget *parent)
    : QWidget(parent)
    , m_logo(QStringLiteral(":Quilonix_logo.png"),
             [](QPixmap &logo) { logo.setMask(logo.createMaskFromColor(kBacking)); })
{
}

MarkLabel::~MarkLabel() = default;

void MarkLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_logo.pixmap(devicePixelRatioF()));
}

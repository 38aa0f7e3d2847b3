#include "MarkLabel.h"

#include "ScreenPicture.h"

#include <QBitmap>
#include <QPainter>
#include <QPixmap>

namespace {

const QColor kBacking(106, 106, 116);

} // namespace

MarkLabel::MarkLabel(QWidget *parent)
    : QWidget(parent)
{
}

MarkLabel::~MarkLabel() = default;

void MarkLabel::paintEvent(QPaintEvent *)
{
    QPixmap logo = screenPixmap(QStringLiteral(":Quilonix_logo.png"), devicePixelRatioF());
    logo.setMask(logo.createMaskFromColor(kBacking));
    QPainter painter(this);
    painter.drawPixmap(0, 0, logo);
}

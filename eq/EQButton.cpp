#include "EQButton.h"

#include "ScreenPicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <array>

namespace {

// Indexed by selectFlag * 2 + enableFlag.
const std::array<const char *, 4> kButtonImages = {
    ":EQButton-disable-unfocus.png",
    ":EQButton-enable-unfocus.png",
    ":EQButton-disable-focus.png",
    ":EQButton-enable-focus.png",
};

// The button's picture for a device pixel ratio; QPixmap keeps the loaded files cached.
QPixmap buttonImage(bool selected, bool enabled, qreal ratio)
{
    return screenPixmap(QString::fromLatin1(kButtonImages[size_t(selected) * 2 + size_t(enabled)]), ratio);
}

} // namespace

EQButton::EQButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

EQButton::~EQButton() = default;

void EQButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    emit doubleClick();
}

void EQButton::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.drawPixmap(rect(), buttonImage(m_selectFlag, m_enableFlag, devicePixelRatioF()));
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(0, 0, width() - 2, height() - 2);
    }
    QPushButton::paintEvent(event);
}

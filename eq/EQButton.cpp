#include "EQButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <array>

namespace {

// Indexed by selectFlag * 2 + enableFlag; loaded on the first paint.
const QPixmap &buttonImage(bool selected, bool enabled)
{
    static const std::array<QPixmap, 4> images = {
        QPixmap(QStringLiteral(":EQButton-disable-unfocus.png")),
        QPixmap(QStringLiteral(":EQButton-enable-unfocus.png")),
        QPixmap(QStringLiteral(":EQButton-disable-focus.png")),
        QPixmap(QStringLiteral(":EQButton-enable-focus.png")),
    };
    return images[size_t(selected) * 2 + size_t(enabled)];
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
        painter.drawPixmap(rect(), buttonImage(m_selectFlag, m_enableFlag));
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(0, 0, width() - 2, height() - 2);
    }
    QPushButton::paintEvent(event);
}

#include "EQButton.h"

#include "ScreenPicture.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <array>

namespace {

// Indexed by selectFlag * 2 + enableFlag; loaded on the first paint, for the screen of the
// highest device pixel ratio.
const QPixmap &buttonImage(bool selected, bool enabled)
{
    static const std::array<QPixmap, 4> images = [] {
        const qreal ratio = qApp->devicePixelRatio();
        return std::array<QPixmap, 4>{
            screenPixmap(QStringLiteral(":EQButton-disable-unfocus.png"), ratio),
            screenPixmap(QStringLiteral(":EQButton-enable-unfocus.png"), ratio),
            screenPixmap(QStringLiteral(":EQButton-disable-focus.png"), ratio),
            screenPixmap(QStringLiteral(":EQButton-enable-focus.png"), ratio),
        };
    }();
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

/*
 * Draws a band button as one of four resource images chosen by its select and enable flags, then a
 * one-pixel black frame, then the ordinary push-button drawing (its number) on top; a double click
 * becomes the doubleClick() signal.
 */
#include "EQButton.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Indexed by selectFlag * 2 + enableFlag.
const std::array<const char *, 4> kButtonImages = {
    ":EQButton-disable-unfocus.png",
    ":EQButton-enable-unfocus.png",
    ":EQButton-disable-focus.png",
    ":EQButton-enable-focus.png",
};

} // namespace

EQButton::EQButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    for (size_t i = 0; i < kButtonImages.size(); ++i)
        m_images[i] = ScreenPicture(QString::fromLatin1(kButtonImages[i]));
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
        // Selected and enabled gives 1 * 2 + 1 = 3, the enable-focus image.
        ScreenPicture &image = m_images[size_t(m_selectFlag) * 2 + size_t(m_enableFlag)];
        painter.drawPixmap(rect(), image.pixmap(devicePixelRatioF()));
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(0, 0, width() - 2, height() - 2);
    }
    QPushButton::paintEvent(event);
}

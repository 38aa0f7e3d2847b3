/*
 * Shows a ScreenPicture chosen again for the widget's device pixel ratio on set, on show and on a
 * change of screen.
 */
#include "ScreenPictureLabel.h"

#include <QEvent>

ScreenPictureLabel::ScreenPictureLabel(QWidget *parent)
    : QLabel(parent)
{
}

void ScreenPictureLabel::setPicture(const ScreenPicture &picture, const QSize &fit)
{
    m_picture = picture;
    m_fit = fit;
    showPicture();
}

bool ScreenPictureLabel::event(QEvent *event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal)
        showPicture();
    return QLabel::event(event);
}

void ScreenPictureLabel::showPicture()
{
    // An empty picture leaves whatever pixmap the label already shows.
    if (m_picture.isEmpty())
        return;
    const qreal ratio = devicePixelRatioF();
    setPixmap(m_fit.isEmpty() ? m_picture.pixmap(ratio) : m_picture.fitted(ratio, m_fit));
}

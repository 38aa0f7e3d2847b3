#include "TL450MenuBar.h"

#include <QAction>
#include <QMouseEvent>

TL450MenuBar::TL450MenuBar(QWidget *parent)
    : QMenuBar(parent)
{
}

QPoint TL450MenuBar::ontoTitle(const QPoint &pos) const
{
    QRect left;
    for (QAction *title : actions()) {
        if (!title->isVisible())
            continue;
        const QRect right = actionGeometry(title);
        if (left.isValid() && pos.x() > left.right() && pos.x() < right.left() && pos.y() >= right.top()
            && pos.y() <= right.bottom()) {
            const int middle = left.right() + 1 + (right.left() - left.right() - 1) / 2;
            return {pos.x() <= middle ? left.right() : right.left(), pos.y()};
        }
        left = right;
    }
    return pos;
}

QMouseEvent TL450MenuBar::movedOntoTitle(const QMouseEvent &event) const
{
    const QPoint pos = ontoTitle(event.pos());
    return QMouseEvent(event.type(), pos, mapTo(window(), pos), event.screenPos(), event.button(),
                       event.buttons(), event.modifiers(), event.source());
}

void TL450MenuBar::mousePressEvent(QMouseEvent *event)
{
    QMouseEvent moved = movedOntoTitle(*event);
    QMenuBar::mousePressEvent(&moved);
    event->setAccepted(moved.isAccepted());
}

void TL450MenuBar::mouseReleaseEvent(QMouseEvent *event)
{
    QMouseEvent moved = movedOntoTitle(*event);
    QMenuBar::mouseReleaseEvent(&moved);
    event->setAccepted(moved.isAccepted());
}

void TL450MenuBar::mouseMoveEvent(QMouseEvent *event)
{
    QMouseEvent moved = movedOntoTitle(*event);
    QMenuBar::mouseMoveEvent(&moved);
    event->setAccepted(moved.isAccepted());
}

/*
 * Widens the menu bar's click targets and keeps each submenu's enabled state in step with its
 * entries. Mouse events are moved onto the nearest title before the base class sees them. Every
 * menu added to the bar or to a watched menu gets this bar as its event filter, and a submenu is
 * re-evaluated whenever its actions change.
 */
#include "TL450MenuBar.h"

#include <QAction>
#include <QActionEvent>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>

TL450MenuBar::TL450MenuBar(QWidget *parent)
    : QMenuBar(parent)
{
}

void TL450MenuBar::watch(QMenu *menu)
{
    // The filter is installed before recursing, and each nested submenu is watched the same way.
    menu->installEventFilter(this);
    for (QAction *action : menu->actions()) {
        if (action->menu())
            watch(action->menu());
    }
    enableIfOffering(menu);
}

void TL450MenuBar::enableIfOffering(QMenu *menu)
{
    // A menu shown as a title of the bar keeps the enabled state it has.
    if (actions().contains(menu->menuAction()))
        return;
    const QList<QAction *> entries = menu->actions();
    // Separators do not count, so a menu with no actions or only separators is disabled.
    menu->menuAction()->setEnabled(std::any_of(entries.begin(), entries.end(), [](const QAction *a) {
        return !a->isSeparator() && a->isEnabled();
    }));
}

bool TL450MenuBar::eventFilter(QObject *watched, QEvent *event)
{
    auto *menu = qobject_cast<QMenu *>(watched);
    const QEvent::Type type = event->type();
    if (menu && (type == QEvent::ActionAdded || type == QEvent::ActionChanged || type == QEvent::ActionRemoved)) {
        QMenu *submenu = static_cast<QActionEvent *>(event)->action()->menu();
        if (type == QEvent::ActionAdded && submenu)
            watch(submenu);
        // Enabling or disabling a submenu's action changes an action of its parent menu. That
        // sends the parent an ActionChanged, which re-evaluates the parent in turn.
        enableIfOffering(menu);
    }
    return QMenuBar::eventFilter(watched, event);
}

void TL450MenuBar::actionEvent(QActionEvent *event)
{
    QMenuBar::actionEvent(event);
    if (event->type() == QEvent::ActionAdded && event->action()->menu())
        watch(event->action()->menu());
}

QPoint TL450MenuBar::ontoTitle(const QPoint &pos) const
{
    QRect left;
    for (QAction *title : actions()) {
        if (!title->isVisible())
            continue;
        const QRect right = actionGeometry(title);
        // Only a point strictly between two visible titles and within the right title's height is
        // moved.
        if (left.isValid() && pos.x() > left.right() && pos.x() < right.left() && pos.y() >= right.top()
            && pos.y() <= right.bottom()) {
            // With left.right() at 50 and right.left() at 61 the middle is 56: x 56 goes to 50 and
            // x 57 goes to 61.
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
    // The base class's acceptance is copied back to the original event.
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

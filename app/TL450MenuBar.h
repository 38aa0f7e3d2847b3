#pragma once

#include <QMenuBar>

class QMenu;

// The main window's menu bar. The gap between two titles belongs to them, split where the
// separator line stands in its middle: a press, a release or a hover there counts for the
// title on its side, so no part of the bar between the first and the last title is dead.
// A submenu of its menus is enabled exactly while one of its actions is.
class TL450MenuBar : public QMenuBar
{
    Q_OBJECT

public:
    explicit TL450MenuBar(QWidget *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void actionEvent(QActionEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // Follows the actions of menu and of its submenus.
    void watch(QMenu *menu);
    // Enables a submenu while one of its actions is enabled; a title of the bar stays as it is.
    void enableIfOffering(QMenu *menu);
    // The point moved onto the title whose share of a gap holds it; pos itself elsewhere.
    QPoint ontoTitle(const QPoint &pos) const;
    // The event at its point on the title, for the base class.
    QMouseEvent movedOntoTitle(const QMouseEvent &event) const;
};

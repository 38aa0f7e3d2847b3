#pragma once

#include <QMenuBar>

// The main window's menu bar. The gap between two titles belongs to them, split where the
// separator line stands in its middle: a press, a release or a hover there counts for the
// title on its side, so no part of the bar between the first and the last title is dead.
class TL450MenuBar : public QMenuBar
{
    Q_OBJECT

public:
    explicit TL450MenuBar(QWidget *parent);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // The point moved onto the title whose share of a gap holds it; pos itself elsewhere.
    QPoint ontoTitle(const QPoint &pos) const;
    // The event at its point on the title, for the base class.
    QMouseEvent movedOntoTitle(const QMouseEvent &event) const;
};

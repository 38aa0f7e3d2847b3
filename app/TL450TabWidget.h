#pragma once

#include <QTabWidget>

// The tab widget of the eight pages. It paints its own page frame, whose raised block at the
// right reaches up beside the tab row as wide as the current page's EQ area, and its own tab
// shapes with a grey highlight on the current one; the tab bar draws the texts on top. Every
// change of the current page makes that page the one the shared curve shows, then refreshes it.
class TL450TabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit TL450TabWidget(QWidget *parent);
    ~TL450TabWidget() override;

    // The widget the tab widget keeps its pages in; a page built with it as parent is added
    // without being moved.
    QWidget *pageParent();

    // The grey of the current tab's highlight: a triangle wave over the tab's position.
    int highlightGrey(int currentTab) const;

public slots:
    // Works on the page now shown; the index is not used.
    void onTabChanged(int nIndex);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_eqAreaWidth = 0;
    int m_radius = 10;
    int m_margin = 6;
    int m_tabLeft = 16;
    int m_tabSlant = 4;
    int m_tabRadius = 6;
    int m_tabHeight = 35;
    int m_tabPitch = 57;
};

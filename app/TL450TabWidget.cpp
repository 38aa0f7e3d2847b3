/*
 * Paints the tab widget's frame and its trapezoid tabs, and on each tab change makes the new page
 * the application's current EQ view and refreshes it. The frame's top edge runs at the tab height
 * except over the current page's EQ area at the right, which rises to the widget's top. That
 * area's width is read from the page at each paint. The current tab is drawn last, in a highlight
 * grey that depends on its position.
 */
#include "TL450TabWidget.h"

#include "EQFilterWidget.h"
#include "TL450Application.h"

#include <QPainter>
#include <QPainterPath>
#include <QStackedWidget>

TL450TabWidget::TL450TabWidget(QWidget *parent)
    : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, &TL450TabWidget::onTabChanged);
}

TL450TabWidget::~TL450TabWidget() = default;

QWidget *TL450TabWidget::pageParent()
{
    // Without its stack a page is built in the tab widget itself, and moved when added.
    QWidget *stack = findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // Falls back to the tab widget itself when it has no stack as a direct child.
    return stack ? stack : this;
}

int TL450TabWidget::highlightGrey(int currentTab) const
{
    // The grey follows a triangle wave of the tab's centre. With period 204 and centre 306, r is
    // 306 and d is 102, so the grey is 189 + 30 * 102 / 204 = 204. The result always stays within
    // 189 to 219.
    const int period = (width() + 10) / 5;
    const int centre = int((currentTab + 0.5) * m_tabPitch + m_tabLeft + 5);
    const int r = centre % (2 * period);
    const int d = r <= period ? r : 2 * period - r;
    return 189 + (15 * d * 2) / period;
}

void TL450TabWidget::onTabChanged(int)
{
    // A page that is not an EQFilterWidget changes nothing.
    auto *page = qobject_cast<EQFilterWidget *>(currentWidget());
    if (!page)
        return;
    // The page becomes the current EQ view before it refreshes.
    EQApplication::setCurrentEQWidget(page);
    page->refresh();
}

void TL450TabWidget::paintEvent(QPaintEvent *)
{
    // With no tabs there is no current index to draw.
    if (count() == 0)
        return;
    auto *page = qobject_cast<EQFilterWidget *>(currentWidget());
    m_eqAreaWidth = page ? page->eqAreaWidth() : 0;
    const qreal W = width();
    const qreal H = height();
    const qreal E = m_eqAreaWidth;
    const qreal r = m_radius;
    const qreal m = m_margin;
    const qreal L = m_tabLeft;
    const qreal s = m_tabSlant;
    const qreal t = m_tabRadius;
    const qreal h = m_tabHeight;
    const qreal pitch = m_tabPitch;

    QPainter painter(this);
    QPen pen(QColor(10, 10, 10), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(255, 255, 255, 150));

    // The outline runs along y h to the EQ area's left edge and climbs to the top across the EQ
    // area's width E. It then follows the right, bottom and left edges with corners of radius r,
    // leaving the margin m at the right and at the bottom.
    QPainterPath frame;
    frame.moveTo(r, h);
    frame.lineTo(W - r - m - E, h);
    frame.arcTo(W - 2 * r - m - E, h - 2 * r, 2 * r, 2 * r, 270, 90);
    frame.lineTo(W - m - E, r);
    frame.arcTo(W - m - E, 0, 2 * r, 2 * r, 180, -90);
    frame.lineTo(W - r - m, 0);
    frame.arcTo(W - 2 * r - m, 0, 2 * r, 2 * r, 90, -90);
    frame.lineTo(W - m, H - r - m);
    frame.arcTo(W - 2 * r - m, H - 2 * r - m, 2 * r, 2 * r, 0, -90);
    frame.lineTo(r, H - m);
    frame.arcTo(0, H - 2 * r - m, 2 * r, 2 * r, 270, -90);
    frame.lineTo(0, h + r);
    frame.arcTo(0, h, 2 * r, 2 * r, 180, -90);
    frame.closeSubpath();
    painter.drawPath(frame);

    auto grey = [](int g) { return QColor(g, g, g); };
    QLinearGradient gradient(0, 0, 0, h);
    gradient.setColorAt(0, grey(203));
    gradient.setColorAt(0.04, grey(243));
    gradient.setColorAt(0.18, grey(190));
    gradient.setColorAt(0.25, grey(190));
    gradient.setColorAt(0.7, grey(190));
    gradient.setColorAt(0.96, grey(247));

    auto tabPath = [&](int i) {
        // Tab i's base runs from L + pitch*i - s to L + pitch*(i+1) + s, so neighbouring tabs
        // overlap by 2s at the base. The sides slant and the top corners are rounded with radius
        // t.
        QPainterPath tab;
        tab.moveTo(L + pitch * (i + 1) + s, h);
        tab.lineTo(L + pitch * (i + 1) - s, t);
        tab.arcTo(L + pitch * (i + 1) - s - 2 * t, 0, 2 * t, 2 * t, 0, 90);
        tab.lineTo(L + pitch * i + s + t, 0);
        tab.arcTo(L + pitch * i + s, 0, 2 * t, 2 * t, 90, 90);
        tab.lineTo(L + pitch * i - s, h);
        tab.closeSubpath();
        return tab;
    };
    const int c = currentIndex();
    painter.setBrush(gradient);
    // Drawn from the last to the first, so where two tabs overlap the left one lies on top.
    for (int i = count() - 1; i >= 0; --i) {
        if (i != c)
            painter.drawPath(tabPath(i));
    }

    const QColor highlight = grey(highlightGrey(c));
    // Replaces the stop at 0.96, so only the current tab's bottom takes the highlight grey.
    gradient.setColorAt(0.96, highlight);
    painter.setBrush(gradient);
    painter.drawPath(tabPath(c));
    painter.setPen(highlight);
    // A line in the highlight grey covers the frame's top edge under the current tab, so the tab
    // opens into the page.
    painter.drawLine(QPointF(L + pitch * c - s, h), QPointF(L + pitch * (c + 1) + s, h));

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 140));
    // A dark translucent wedge along the current tab's right slant gives it a shade.
    const qreal X = L + 4 + pitch * (c + 1) - s + 0.08 * 2 * s;
    QPainterPath shade;
    shade.moveTo(L + pitch * (c + 1) + s, h);
    shade.lineTo(L + pitch * (c + 1) + s + 4, h);
    shade.lineTo(X, 0.08 * h + 7);
    shade.arcTo(X - 14, 0.08 * h, 14, 2 * r, 20, 70);
    shade.lineTo(X - 7, 0.08 * h);
    shade.closeSubpath();
    painter.drawPath(shade);

    painter.setBrush(QColor(0, 0, 0, 180));
    // A darker band just outside the frame's right and bottom edges gives it a drop shadow.
    QPainterPath shadow;
    shadow.moveTo(W - m, r - 4);
    shadow.lineTo(W - m, H - r - m);
    shadow.arcTo(W - 2 * r - m, H - 2 * r - m, 2 * r, 2 * r, 0, -90);
    shadow.lineTo(r, H - m);
    shadow.arcTo(r - m, H - 2 * r, 2 * r, 2 * r, 190, 80);
    shadow.lineTo(W - r, H);
    shadow.arcTo(W - 2 * r - 4, H - 2 * r - 4, 2 * r + 4, 2 * r + 4, 270, 90);
    shadow.lineTo(W, r - 4 + m);
    shadow.arcTo(W - 2 * r, m - 4, 2 * r, 2 * r, 0, 100);
    shadow.closeSubpath();
    painter.drawPath(shadow);
}

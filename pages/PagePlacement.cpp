/*
 * Positions page widgets from layout values in which anything below 1.0 is a fraction of the page
 * width and anything else is pixels. Frames, titles and sliders start at fixed heights and stretch
 * downward with the page, with heights clamped at zero.
 */
#include "PagePlacement.h"

#include <QWidget>

#include <algorithm>

namespace PagePlacement {

double px(const QWidget &page, double v)
{
    // At 0.25 on an 800 px page this gives 200 px, while 1.0 and above pass through unchanged as
    // pixels.
    return v < 1.0 ? v * page.width() : v;
}

void frame(const QWidget &page, QWidget *frame, QWidget *title, double x, double w)
{
    const int left = int(px(page, x));
    frame->setGeometry(left, 80, int(px(page, w)), std::max(0, page.height() - 90));
    title->setGeometry(left, 45, int(px(page, w) + 7), 35);
}

void slider(const QWidget &page, QWidget *slider, double x, int shift, int width)
{
    slider->setGeometry(int(px(page, x) + shift), 110, width, std::max(0, page.height() - 155));
}

void centred(const QWidget &page, QWidget *w, const QWidget *slider, double width, int shift,
             int y, int height)
{
    const double pixels = px(page, width);
    const QRect s = slider->geometry();
    // Centres on the slider's middle, then moves left by shift; a 0.08 width on 800 px is 64 px
    // wide, starting 32 px left of that middle.
    w->setGeometry(int(s.x() + s.width() / 2 - pixels / 2) - shift, y, int(pixels), height);
}

void underSlider(const QWidget &page, QWidget *button, const QWidget *slider, double w, int inset)
{
    const int width = int(px(page, w));
    button->setGeometry(slider->x() - width + inset, page.height() - 90, width, 20);
}

} // namespace PagePlacement

#pragma once

class QAbstractSpinBox;
class QWidget;
class SliderCaption;

// Placement rules of the processing pages. A value below 1.0 is a fraction of the page's width;
// every result is truncated to whole pixels.
namespace PagePlacement {

// Pixels of a placement value along an extent: below 1.0 a fraction of it.
double pixels(double v, int extent);
// Pixels of a placement value on page.
double px(const QWidget &page, double v);

// A frame at x with width w, y 80, height H - 90, and its title above it: x, y 45, the
// frame's width + 7, height 35.
void frame(const QWidget &page, QWidget *frame, QWidget *title, double x, double w);

// A slider at x + shift, y 110, height H - 155.
void slider(const QWidget &page, QWidget *slider, double x, int shift, int width = 50);

// w of the given width centred on slider, then shift px further left.
void centred(const QWidget &page, QWidget *w, const QWidget *slider, double width, int shift,
             int y, int height);

// A caption of the given width centred on slider, then shift px further left, y 85, height 30;
// its text ends at the slider's top, so that the handle at the top of its range stands below it.
void caption(const QWidget &page, SliderCaption *caption, const QWidget *slider, double width,
             int shift);

// A button of width w (truncated) under a slider, ending inset px right of the slider's left
// edge, y H - 90, height 20.
void underSlider(const QWidget &page, QWidget *button, const QWidget *slider, double w,
                 int inset);

// Width a spin box needs to show the widest text of its range with the current style, the
// text a few pixels clear of the arrows.
int spinBoxWidth(const QAbstractSpinBox &box);

// Fits the page's spin boxes to their texts. The spin boxes of a row (same frame behind them,
// same height) stand side by side inside that frame, a margin clear of its bevel and a gap
// apart, each as near its placed centre as the others let it be; a row that fits so as placed
// does not move. The boxes alone in their rows that stand at one x on one frame, combo boxes
// among them, keep one left edge a margin clear of the bevel (moved right out of it where
// placed in it): a box grows to the right while the frame has room for the widest, else every
// box of the column, combo boxes too, takes the widest width and the column moves left as far
// as that needs. A spin box alone at its x grows around its centre; a combo box alone at its x
// is left as placed. A page that is itself a group frame keeps its boxes inside its own bevel.
void fitSpinBoxes(QWidget &page);

} // namespace PagePlacement

#include "PagePlacement.h"

#include "GroupFrame.h"

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <vector>

namespace {

// Inside the bevel of a frame.
constexpr int kFrameInset = 4;
// Between two boxes side by side.
constexpr int kBoxGap = 2;
// The line edit inside a box keeps 2 px on each side and one for the cursor.
constexpr int kTextMargins = 5;

QString intText(const QSpinBox &box, int value)
{
    QString text = box.locale().toString(value);
    if (!box.isGroupSeparatorShown())
        text.remove(box.locale().groupSeparator());
    return text;
}

QStringList rangeTexts(const QAbstractSpinBox &box)
{
    QStringList texts;
    if (auto *spin = qobject_cast<const QSpinBox *>(&box)) {
        for (int v : {spin->minimum(), spin->maximum()})
            texts << spin->prefix() + intText(*spin, v) + spin->suffix();
    } else if (auto *spin = qobject_cast<const QDoubleSpinBox *>(&box)) {
        for (double v : {spin->minimum(), spin->maximum()})
            texts << spin->prefix() + spin->textFromValue(v) + spin->suffix();
    }
    texts << box.specialValueText() << box.text();
    return texts;
}

// The frame behind a box: the page's group frame holding its centre.
QRect frameBehind(const QWidget &page, const QRect &box)
{
    for (QObject *child : page.children()) {
        auto *frame = dynamic_cast<GroupFrame *>(child);
        if (frame && !frame->isHidden() && frame->geometry().contains(box.center()))
            return frame->geometry().adjusted(kFrameInset, 0, -kFrameInset, 0);
    }
    return page.rect();
}

} // namespace

namespace PagePlacement {

double pixels(double v, int extent)
{
    return v < 1.0 ? v * extent : v;
}

double px(const QWidget &page, double v)
{
    return pixels(v, page.width());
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
    w->setGeometry(int(s.x() + s.width() / 2 - pixels / 2) - shift, y, int(pixels), height);
}

void underSlider(const QWidget &page, QWidget *button, const QWidget *slider, double w, int inset)
{
    const int width = int(px(page, w));
    button->setGeometry(slider->x() - width + inset, page.height() - 90, width, 20);
}

int spinBoxWidth(const QAbstractSpinBox &box)
{
    QStyleOptionSpinBox option;
    option.initFrom(&box);
    option.rect.setWidth(100);
    option.frame = box.hasFrame();
    option.buttonSymbols = box.buttonSymbols();
    option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField
                         | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    const int field = box.style()
                          ->subControlRect(QStyle::CC_SpinBox, &option,
                                           QStyle::SC_SpinBoxEditField, &box)
                          .width();
    int text = 0;
    for (const QString &t : rangeTexts(box))
        text = std::max(text, box.fontMetrics().horizontalAdvance(t));
    return option.rect.width() - field + kTextMargins + text;
}

void fitSpinBoxes(QWidget &page)
{
    struct Box
    {
        QAbstractSpinBox *box;
        QRect placed;
        QRect frame;
        int extra;
    };
    std::vector<Box> boxes;
    for (QObject *child : page.children()) {
        auto *box = qobject_cast<QAbstractSpinBox *>(child);
        if (box && !box->isHidden()) {
            const QRect r = box->geometry();
            boxes.push_back({box, r, frameBehind(page, r), spinBoxWidth(*box) - r.width()});
        }
    }
    // Left to right: a box keeps clear of the grown box on its left and leaves the box on its
    // right what that one cannot take on its far side.
    std::sort(boxes.begin(), boxes.end(),
              [](const Box &a, const Box &b) { return a.placed.x() < b.placed.x(); });
    for (size_t i = 0; i < boxes.size(); ++i) {
        const QRect r = boxes[i].placed;
        const int extra = boxes[i].extra;
        if (extra <= 0)
            continue;
        int left = boxes[i].frame.left();
        int right = boxes[i].frame.right();
        for (size_t j = 0; j < boxes.size(); ++j) {
            const QRect n = j < i ? boxes[j].box->geometry() : boxes[j].placed;
            if (j == i || n.bottom() < r.top() || n.top() > r.bottom())
                continue;
            if (j < i) {
                left = std::max(left, n.right() + kBoxGap + 1);
            } else {
                const int farRoom = std::max(0, boxes[j].frame.right() - n.right());
                right = std::min(right, n.left() - kBoxGap - 1
                                            - std::max(0, boxes[j].extra - farRoom));
            }
        }
        const int roomLeft = std::max(0, r.left() - left);
        const int roomRight = std::max(0, right - r.right());
        const int growRight = std::min(roomRight, extra - std::min(roomLeft, extra / 2));
        const int growLeft = std::min(roomLeft, extra - growRight);
        boxes[i].box->setGeometry(r.adjusted(-growLeft, 0, growRight, 0));
    }
}

} // namespace PagePlacement

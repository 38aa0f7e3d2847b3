#include "PagePlacement.h"

#include "GroupFrame.h"
#include "SliderCaption.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A frame's bevel and the margin a box keeps from it.
constexpr int kFrameInset = 4 + 3;
// Between two boxes side by side.
constexpr int kBoxGap = 6;
// The line edit's margin left of the text, and the room right of it: the cursor and a clearance
// from the arrows.
constexpr int kTextMargins = 2 + 4;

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

// The frame behind a box: the page's group frame holding its centre, or the page.
QRect frameBehind(const QWidget &page, const QRect &box)
{
    if (dynamic_cast<const GroupFrame *>(&page))
        return page.rect().adjusted(kFrameInset, 0, -kFrameInset, 0);
    for (QObject *child : page.children()) {
        auto *frame = dynamic_cast<GroupFrame *>(child);
        if (frame && !frame->isHidden() && frame->geometry().contains(box.center()))
            return frame->geometry().adjusted(kFrameInset, 0, -kFrameInset, 0);
    }
    return page.rect();
}

// A spin or combo box as placed, the frame behind it and the width it needs; a combo box needs
// no more than its placed width.
struct Box
{
    QWidget *box;
    QRect placed;
    QRect frame;
    int width;
    bool spin;
};

// Puts a row of boxes of the given widths side by side, kBoxGap apart and inside the frame,
// each as near its placed centre as the others let it be (least squares over the row).
void placeRow(const std::vector<Box *> &row, const QRect &frame)
{
    // With off the widths and gaps left of a box, z = x - off must not fall from box to box;
    // the best such z pools neighbours that would cross into blocks at their mean.
    struct Block
    {
        double sum;
        int count;
        double mean() const { return sum / count; }
    };
    std::vector<int> offsets;
    std::vector<Block> blocks;
    int offset = 0;
    for (const Box *b : row) {
        offsets.push_back(offset);
        const double wanted = b->placed.center().x() + 0.5 - b->width / 2.0 - offset;
        blocks.push_back({wanted, 1});
        while (blocks.size() > 1 && blocks[blocks.size() - 2].mean() > blocks.back().mean()) {
            blocks[blocks.size() - 2].sum += blocks.back().sum;
            blocks[blocks.size() - 2].count += blocks.back().count;
            blocks.pop_back();
        }
        offset += b->width + kBoxGap;
    }
    const double lowest = frame.left();
    const double highest = frame.right() + 1 - row.back()->width - offsets.back();
    size_t i = 0;
    for (const Block &block : blocks) {
        const int z = int(std::lround(std::max(lowest, std::min(highest, block.mean()))));
        for (int k = 0; k < block.count; ++k, ++i) {
            const Box *b = row[i];
            b->box->setGeometry(z + offsets[i], b->placed.y(), b->width, b->placed.height());
        }
    }
}

// A box stays as placed where it shows its texts and keeps its margin from the frame.
bool fitsAsPlaced(const Box &b)
{
    return b.width <= b.placed.width() && b.placed.left() >= b.frame.left()
           && b.placed.right() <= b.frame.right();
}

// A row stays as placed where every box fits so and keeps its gap from the next one.
bool fitsAsPlaced(const std::vector<Box *> &row)
{
    for (size_t i = 0; i < row.size(); ++i) {
        if (!fitsAsPlaced(*row[i]))
            return false;
        if (i + 1 < row.size() && row[i + 1]->placed.left() - row[i]->placed.right() - 1 < kBoxGap)
            return false;
    }
    return true;
}

// Gives a column of boxes placed at one x one left edge inside the frame: each box keeps its
// own width, growing to the right, while the frame has room for the widest; else every box
// takes the widest width and the column moves left as far as that needs.
void placeColumn(const std::vector<Box *> &column, const QRect &frame)
{
    int widest = 0;
    for (const Box *b : column)
        widest = std::max(widest, b->width);
    int left = std::max(frame.left(), column.front()->placed.left());
    const bool room = left + widest - 1 <= frame.right();
    if (!room)
        left = std::max(frame.left(), frame.right() + 1 - widest);
    for (const Box *b : column)
        b->box->setGeometry(left, b->placed.y(), room ? b->width : widest, b->placed.height());
}

// The boxes in groups, in their order: each group the first box left and those after it that
// belong with it.
template <typename Together>
std::vector<std::vector<Box *>> groups(const std::vector<Box *> &boxes, Together together)
{
    std::vector<std::vector<Box *>> found;
    std::vector<bool> grouped(boxes.size(), false);
    for (size_t first = 0; first < boxes.size(); ++first) {
        if (grouped[first])
            continue;
        std::vector<Box *> group;
        for (size_t j = first; j < boxes.size(); ++j) {
            if (!grouped[j] && together(*boxes[first], *boxes[j])) {
                group.push_back(boxes[j]);
                grouped[j] = true;
            }
        }
        if (!group.empty())
            found.push_back(group);
    }
    return found;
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

void caption(const QWidget &page, SliderCaption *caption, const QWidget *slider, double width,
             int shift)
{
    centred(page, caption, slider, width, shift, 85, 30);
    caption->setTextHeight(slider->y() - 85);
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
    std::vector<Box> boxes;
    for (QObject *child : page.children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isHidden())
            continue;
        const QRect r = widget->geometry();
        if (auto *box = qobject_cast<QAbstractSpinBox *>(widget))
            boxes.push_back(
                {box, r, frameBehind(page, r), std::max(r.width(), spinBoxWidth(*box)), true});
        else if (qobject_cast<QComboBox *>(widget))
            boxes.push_back({widget, r, frameBehind(page, r), r.width(), false});
    }
    std::sort(boxes.begin(), boxes.end(),
              [](const Box &a, const Box &b) { return a.placed.x() < b.placed.x(); });
    // A row: the spin boxes on the same frame at the same height, left to right. A box alone in
    // its row stands in a column with the others alone on its frame at its x, combo boxes too.
    std::vector<Box *> spins;
    std::vector<Box *> lone;
    for (Box &b : boxes)
        (b.spin ? spins : lone).push_back(&b);
    const auto sameRow = [](const Box &a, const Box &b) {
        return a.frame == b.frame && b.placed.top() <= a.placed.bottom()
               && b.placed.bottom() >= a.placed.top();
    };
    for (const std::vector<Box *> &row : groups(spins, sameRow)) {
        if (row.size() == 1)
            lone.push_back(row.front());
        else if (!fitsAsPlaced(row))
            placeRow(row, row.front()->frame);
    }
    const auto sameColumn = [](const Box &a, const Box &b) {
        return a.frame == b.frame && a.placed.x() == b.placed.x();
    };
    for (const std::vector<Box *> &column : groups(lone, sameColumn)) {
        const QRect &frame = column.front()->frame;
        const bool fits = std::all_of(column.begin(), column.end(),
                                      [](const Box *b) { return fitsAsPlaced(*b); });
        if (column.size() > 1 && !fits)
            placeColumn(column, frame);
        else if (column.front()->spin && !fits)
            placeRow(column, frame);
    }
}

} // namespace PagePlacement

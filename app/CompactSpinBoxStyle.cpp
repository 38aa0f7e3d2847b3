/*
 * Replaces Fusion's spin-box layout with 10-pixel buttons stacked at the trailing edge and an edit
 * field filling the rest; everything else is left to Fusion.
 */
#include "CompactSpinBoxStyle.h"

#include <QStyleOptionSpinBox>

namespace {

constexpr int kButtonWidth = 10;
// Narrower than this, the edit field would cover Fusion's frame.
constexpr int kFrameWidth = 2;

} // namespace

CompactSpinBoxStyle::CompactSpinBoxStyle()
    : QProxyStyle(QStringLiteral("Fusion"))
{
}

QRect CompactSpinBoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                          SubControl part, const QWidget *widget) const
{
    const auto *box = qstyleoption_cast<const QStyleOptionSpinBox *>(option);
    if (control != CC_SpinBox || !box)
        return QProxyStyle::subControlRect(control, option, part, widget);
    const QRect r = box->rect;
    const int frame = box->frame ? kFrameWidth : 0;
    const int buttons = box->buttonSymbols == QAbstractSpinBox::NoButtons ? 0 : kButtonWidth;
    // Example: a 40x20 box with a frame gives x = 40 - 2 - 10 = 28, so up is (28, 2, 10, 8), down
    // is (28, 10, 10, 8) and the edit field is (2, 2, 26, 16).
    const int x = r.width() - frame - buttons;
    const int half = r.height() / 2;
    // Without buttons the edit field spans the full width and the arrow parts get empty
    // rectangles.
    if (buttons == 0 && (part == SC_SpinBoxUp || part == SC_SpinBoxDown))
        return {};
    QRect rect;
    switch (part) {
    case SC_SpinBoxUp:
        rect = QRect(x, frame, buttons, half - frame);
        break;
    case SC_SpinBoxDown:
        rect = QRect(x, half, buttons, r.height() - half - frame);
        break;
    case SC_SpinBoxEditField:
        rect = QRect(frame, frame, x - frame, r.height() - 2 * frame);
        break;
    case SC_SpinBoxFrame:
        rect = QRect(QPoint(0, 0), r.size());
        break;
    default:
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
    // Rectangles are computed left to right in box-local coordinates; visualRect mirrors them for
    // right-to-left layouts before they are moved to the box's position.
    return visualRect(box->direction, QRect(QPoint(0, 0), r.size()), rect).translated(r.topLeft());
}

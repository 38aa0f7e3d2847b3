#pragma once

#include <QDoubleSpinBox>
#include <QSpinBox>

// The value box of every page, EQ control and dialog: a typed value is committed once, when the
// user presses Enter or the box loses focus, so no prefix of a number reaches the model or the
// device; the arrows, the wheel and Page Up/Down commit each step at once. Enter on a box whose
// value did not change commits nothing. Enter is then left to the window (a dialog's default
// button).
template <typename Box>
class ValueBox : public Box
{
public:
    explicit ValueBox(QWidget *parent)
        : Box(parent)
    {
        this->setKeyboardTracking(false);
    }
};

using IntValueBox = ValueBox<QSpinBox>;
using DoubleValueBox = ValueBox<QDoubleSpinBox>;

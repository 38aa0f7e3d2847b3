#pragma once

#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QSpinBox>
#include <QValidator>

#include <utility>

class QLocale;

// Reads a value box's text: without the prefix, the suffix and the spaces around it, a number is
// an optional sign, digits and at most one decimal point, in the locale; the keyboard's digits,
// minus and plus count in every locale beside the locale's own, and so does its "." as the
// decimal point, except where the locale groups thousands with ".". Acceptable for a number,
// which goes to *value rounded to decimals places (halves away from zero); Intermediate for any
// other text of signs, digits, points and group separators, and of the marks that part digits
// in other scripts (",", "/", U+060C, U+066B, U+066C, U+3002, U+FF0E, U+FF0C) where they are
// not the locale's point (nothing, a sign alone, "1.2.3", "7,5" where the point is ".", "2/5");
// Invalid for a text with any other character.
QValidator::State readTypedNumber(const QString &text, const QString &prefix, const QString &suffix,
                                  const QLocale &locale, int decimals, double *value);

// Whether event is the keypad's decimal key typing a character (Qt's "." or "," key with the keypad
// modifier, as the keyboard layout has it), which a value box types as the locale's decimal point.
bool isKeypadDecimal(const QKeyEvent &event);

// Commits the value box that has the focus in window as Enter would; a dialog that reads its
// boxes on OK or on close calls this first, so a value still being typed is not lost.
void commitFocusedValueBox(QWidget *window);

// The value box of every page, EQ control and dialog: a typed value is committed once, when the
// user presses Enter or the box loses focus, so no prefix of a number reaches the model or the
// device; the arrows, the wheel and Page Up/Down commit each step at once. Enter on a box whose
// value did not change commits nothing. Enter is then left to the window (a dialog's default
// button).
//
// While typing, any number is kept as typed, also outside the range or with more decimals than
// the box shows; the commit brings it to the nearest bound and rounds it to the box's decimals.
// A text of number characters that is no number ("1.2.3") goes back to the value shown;
// other characters are refused as they are typed. The keypad's decimal key types the locale's
// decimal point.
template <typename Box>
class ValueBox : public Box
{
public:
    using Value = decltype(std::declval<const Box &>().value());

    explicit ValueBox(QWidget *parent)
        : Box(parent)
    {
        this->setKeyboardTracking(false);
    }

    QValidator::State validate(QString &text, int &) const override
    {
        double typed = 0.0;
        return read(text, &typed);
    }

    // A text that is no number is left as typed, so that the commit puts the value back.
    void fixup(QString &) const override {}

    Value valueFromText(const QString &text) const override
    {
        double typed = 0.0;
        if (read(text, &typed) != QValidator::Acceptable)
            return this->value();
        return Value(qBound(double(this->minimum()), typed, double(this->maximum())));
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (!isKeypadDecimal(*event)) {
            Box::keyPressEvent(event);
            return;
        }
        QKeyEvent point(event->type(), event->key(), event->modifiers(), QString(this->locale().decimalPoint()),
                        event->isAutoRepeat(), ushort(event->count()));
        Box::keyPressEvent(&point);
        event->setAccepted(point.isAccepted());
    }

private:
    static int decimalsOf(const QSpinBox &) { return 0; }
    static int decimalsOf(const QDoubleSpinBox &box) { return box.decimals(); }

    QValidator::State read(const QString &text, double *typed) const
    {
        return readTypedNumber(text, this->prefix(), this->suffix(), this->locale(), decimalsOf(*this),
                               typed);
    }
};

using IntValueBox = ValueBox<QSpinBox>;
using DoubleValueBox = ValueBox<QDoubleSpinBox>;

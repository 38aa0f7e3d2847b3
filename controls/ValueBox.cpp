#include "ValueBox.h"

#include <QKeyEvent>
#include <QLocale>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace {

// The digit c stands for, the keyboard's or the locale's; -1 for a character that is no digit.
int digitOf(QChar c, const QLocale &locale)
{
    for (const QChar zero : {QChar(QLatin1Char('0')), locale.zeroDigit()}) {
        const int digit = c.unicode() - zero.unicode();
        if (digit >= 0 && digit <= 9)
            return digit;
    }
    return -1;
}

// Adds one to the last digit of the decimal digits, carrying to the left.
void addOneAtEnd(QString &digits)
{
    for (int i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != QLatin1Char('9')) {
            digits[i] = QChar(digits[i].unicode() + 1);
            return;
        }
        digits[i] = QLatin1Char('0');
    }
    digits.prepend(QLatin1Char('1'));
}

// Marks that part digits in the keyboard's and other scripts: the comma, the slash, the Arabic
// comma, the Arabic decimal and thousands separators, the ideographic full stop and the
// fullwidth full stop and comma.
constexpr char16_t kNumberMarks[] = {u',', u'/', u'\u060C', u'\u066B', u'\u066C', u'\u3002', u'\uFF0E', u'\uFF0C'};

bool isNumberMark(QChar c)
{
    return std::find(std::begin(kNumberMarks), std::end(kNumberMarks), c.unicode()) != std::end(kNumberMarks);
}

} // namespace

QValidator::State readTypedNumber(const QString &text, const QString &prefix, const QString &suffix,
                                  const QLocale &locale, int decimals, double *value)
{
    QStringRef number(&text);
    if (number.startsWith(prefix))
        number = number.mid(prefix.size());
    if (number.endsWith(suffix))
        number.chop(suffix.size());
    number = number.trimmed();

    // The keyboard's minus and plus count as signs in every locale.
    const auto isMinus = [&locale](QChar c) { return c == locale.negativeSign() || c == QLatin1Char('-'); };
    const auto isSign = [&](QChar c) {
        return isMinus(c) || c == locale.positiveSign() || c == QLatin1Char('+');
    };
    // The keyboard's point is a decimal point too, unless the locale groups thousands with it.
    const auto isPoint = [&locale](QChar c) {
        return c == locale.decimalPoint() || (c == QLatin1Char('.') && locale.groupSeparator() != QLatin1Char('.'));
    };
    int at = 0;
    bool negative = false;
    if (!number.isEmpty() && isSign(number.at(0))) {
        negative = isMinus(number.at(0));
        ++at;
    }
    QString whole;
    QString fraction;
    bool point = false;
    bool reads = true;
    for (; at < number.size(); ++at) {
        const QChar c = number.at(at);
        const int digit = digitOf(c, locale);
        if (digit >= 0)
            (point ? fraction : whole).append(QLatin1Char(char('0' + digit)));
        else if (isPoint(c) && !point)
            point = true;
        else if (isSign(c) || isPoint(c) || c == locale.groupSeparator() || isNumberMark(c))
            reads = false;
        else
            return QValidator::Invalid;
    }
    if (!reads || (whole.isEmpty() && fraction.isEmpty()))
        return QValidator::Intermediate;
    if (whole.isEmpty())
        whole = QStringLiteral("0");

    // Rounded on the digits as typed, so a half is a half whatever its binary form.
    QString digits = whole + fraction.leftRef(decimals);
    digits += QString(qMax(0, decimals - fraction.size()), QLatin1Char('0'));
    if (fraction.size() > decimals && fraction.at(decimals) >= QLatin1Char('5'))
        addOneAtEnd(digits);
    if (decimals > 0)
        digits.insert(digits.size() - decimals, QLatin1Char('.'));
    const double magnitude = digits.toDouble();
    // Plus zero, so a typed -0 is the 0 the box already has.
    *value = (negative ? -magnitude : magnitude) + 0.0;
    return QValidator::Acceptable;
}

bool isKeypadDecimal(const QKeyEvent &event)
{
    return (event.key() == Qt::Key_Period || event.key() == Qt::Key_Comma)
           && event.modifiers().testFlag(Qt::KeypadModifier) && !event.text().isEmpty();
}

void commitFocusedValueBox(QWidget *window)
{
    for (QWidget *w = window->focusWidget(); w && w != window; w = w->parentWidget()) {
        if (auto *box = qobject_cast<QAbstractSpinBox *>(w)) {
            box->interpretText();
            return;
        }
    }
}

#pragma once

#include <QProxyStyle>

// Fusion with narrower spin-box buttons: the fixed layouts give their value boxes about the
// width of the text, and Fusion's own buttons and margins would cut it.
class CompactSpinBoxStyle : public QProxyStyle
{
public:
    CompactSpinBoxStyle();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override;
};

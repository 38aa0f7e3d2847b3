#pragma once

#include <Qt>

class ButtonSlider;
class QDoubleSpinBox;
class QLabel;
class QWidget;

// The EQ controls as the pages' section and the EQ editor build them: ranges, decimals,
// suffixes and scales; the boxes commit a typed value on Enter or focus loss only (ValueBox).
// The owner sets texts, connects and places them.
namespace EQControls {

// 20 to 20000 Hz, one decimal, " Hz", single step 1 until the first edit sets it.
QDoubleSpinBox *makeFrequencyBox(QWidget *parent);
// 0.1 to 25, three decimals, single step 0.001 until a refresh sets it.
QDoubleSpinBox *makeQBox(QWidget *parent);
// -18 to 18 dB, one decimal, single step 0.1, " dB".
QDoubleSpinBox *makeGainBox(QWidget *parent);
// Vertical, 0 to 80, scale "20" "200" "2K" "20K".
ButtonSlider *makePassSlider(QWidget *parent, int pageStep);
// Vertical, -180 to 180 tenths of a dB, scale "-18" to "+18" from the bottom.
ButtonSlider *makeGainSlider(QWidget *parent, int pageStep);
// A caption with the alignment and, when given, the style sheet's object name.
QLabel *makeLabel(QWidget *parent, Qt::Alignment alignment, const char *objectName);

} // namespace EQControls

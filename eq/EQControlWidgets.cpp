/*
 * Builds the EQ spin boxes as DoubleValueBox objects, which callers set up through the plain
 * QDoubleSpinBox interface. Also builds the vertical ButtonSlider scales and the captions.
 */
#include "EQControlWidgets.h"

#include "ButtonSlider.h"
#include "EQControlRules.h"
#include "ValueBox.h"

#include <QLabel>

namespace EQControls {

namespace {

QDoubleSpinBox *makeBox(QWidget *parent, double min, double max, int decimals, double step,
                        const char *suffix)
{
    auto *box = new DoubleValueBox(parent);
    box->setRange(min, max);
    box->setDecimals(decimals);
    box->setSingleStep(step);
    // An empty suffix, as on the Q box, gives a box with no unit; ValueBox drops whatever suffix
    // is set when it reads typed text.
    box->setSuffix(QLatin1String(suffix));
    return box;
}

ButtonSlider *makeScaledSlider(QWidget *parent, int min, int max, int pageStep,
                               const QStringList &labels, int divisions)
{
    auto *slider = new ButtonSlider(parent, Qt::Vertical);
    slider->setRange(min, max);
    slider->setSingleStep(1);
    slider->setPageStep(pageStep);
    slider->m_scaleLabels = labels;
    // Taken from the list, so the count and the labels always agree.
    slider->m_scaleLabelCount = labels.size();
    slider->m_scaleDivisions = divisions;
    return slider;
}

} // namespace

QDoubleSpinBox *makeFrequencyBox(QWidget *parent)
{
    return makeBox(parent, EQCurve::MinFreq, EQCurve::MaxFreq, 1, 1.0, " Hz");
}

QDoubleSpinBox *makeQBox(QWidget *parent)
{
    return makeBox(parent, EQCurve::MinQ, EQCurve::MaxQ, 3, 0.001, "");
}

QDoubleSpinBox *makeGainBox(QWidget *parent)
{
    return makeBox(parent, -EQCurve::MaxGain, EQCurve::MaxGain, 1, 0.1, " dB");
}

ButtonSlider *makePassSlider(QWidget *parent, int pageStep)
{
    // Position 0 is 20 Hz and 80 is 20 x 10^3 = 20000 Hz, so the four labels mark decades 80 / 3
    // positions apart; position 40 is about 632 Hz.
    return makeScaledSlider(parent, 0, PassSliderMax, pageStep,
                            {QStringLiteral("20"), QStringLiteral("200"), QStringLiteral("2K"),
                             QStringLiteral("20K")},
                            2);
}

ButtonSlider *makeGainSlider(QWidget *parent, int pageStep)
{
    // Seven labels 6 dB apart, padded with spaces to three characters each.
    return makeScaledSlider(parent, -GainSliderMax, GainSliderMax, pageStep,
                            {QStringLiteral("-18"), QStringLiteral("-12"), QStringLiteral(" -6"),
                             QStringLiteral("  0"), QStringLiteral(" +6"), QStringLiteral("+12"),
                             QStringLiteral("+18")},
                            6);
}

QLabel *makeLabel(QWidget *parent, Qt::Alignment alignment, const char *objectName)
{
    auto *label = new QLabel(parent);
    label->setAlignment(alignment);
    // A null name leaves the label's object name unset.
    if (objectName)
        label->setObjectName(QLatin1String(objectName));
    return label;
}

} // namespace EQControls

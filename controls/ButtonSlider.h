#pragma once

#include <QSlider>
#include <QStringList>

class QPainter;

// One entry of a slider's tick tables.
struct SliderTick
{
    int value = 0;
    QString label;
    bool bold = false;
};

// Slider that draws its own base line, evenly spaced scale labels and two tables of ticks
// under the groove and handle.
class ButtonSlider : public QSlider
{
public:
    static constexpr int kMaxTicks = 80;

    ButtonSlider(QWidget *parent, Qt::Orientation orientation);

    // Append to the major or minor table; a full table ignores further ticks. No repaint.
    void addMajorTick(int value, const QString &label, bool bold);
    void addMinorTick(int value, const QString &label, bool bold);

    // Evenly spaced scale, set by the owner: drawn when m_scaleLabelCount >= 2 and
    // m_scaleDivisions >= 1; label i stands at the i-th major mark from the minimum end.
    int m_scaleLabelCount = 0;
    int m_scaleDivisions = 0;
    QStringList m_scaleLabels;

protected:
    void paintEvent(QPaintEvent *event) override;
    // Base line, scale and ticks, in the painter's coordinates (the widget's).
    void paintDecoration(QPainter &painter) const;

private:
    SliderTick m_majorTicks[kMaxTicks];
    int m_majorTickCount = 0;
    SliderTick m_minorTicks[kMaxTicks];
    int m_minorTickCount = 0;
};

// Prepares a vertical -40 to +6 dB level slider: end labels "-40" and " +6", a major tick
// every 5 dB with labels every 10 dB and the bold zeroLabel at 0, a minor tick every 1 dB.
// The general volume sliders use " 0", the output level sliders "  0".
void prepareLevelSlider(ButtonSlider *slider, const QString &zeroLabel);

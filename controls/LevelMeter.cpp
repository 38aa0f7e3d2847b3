/*
 * Builds and drives two eight-LED meter columns, coloured by row, whose lamps light up to a count.
 */
#include "LevelMeter.h"

#include "LEDWidget.h"

namespace LevelMeter {

namespace {

int colorOfRow(int row)
{
    // Only the top two rows differ: the top one red, the one below it amber.
    if (row == kLedCount - 1)
        return LEDWidget::Red;
    if (row == kLedCount - 2)
        return LEDWidget::Amber;
    return LEDWidget::Green;
}

} // namespace

void createChannels(QWidget *parent, Channel &left, Channel &right)
{
    for (int row = 0; row < kLedCount; ++row) {
        left[row] = new LEDWidget(parent);
        right[row] = new LEDWidget(parent);
        for (LEDWidget *led : {left[row], right[row]}) {
            led->m_color = colorOfRow(row);
            led->update();
        }
    }
}

void update(const Channel &channel, int count)
{
    for (int i = 0; i < kLedCount; ++i) {
        // A count of 0 or less lights none; a count of 8 or more lights all.
        const bool lit = count > i;
        LEDWidget *led = channel[i];
        if (led->m_on == lit)
            continue;
        led->m_on = lit;
        led->update();
    }
}

} // namespace LevelMeter

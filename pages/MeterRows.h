#pragma once

#include "LevelMeter.h"

#include <QStringList>

class QLabel;

// Placement of a two-channel meter: row i (0 at the bottom) at y = H - bottom - step * i;
// columns and widths are fractions of the page's width, truncated.
struct MeterLayout
{
    double leftX;
    double labelX;
    double rightX;
    double ledWidth;
    double labelWidth;
    int bottom;
    int step;
    int height;
};

// The meter of the music and microphone pages: eight rows of a left LED, a scale text and a
// right LED. The page keeps the two counts and hands them to update.
class MeterRows
{
public:
    // Creates the scale labels (centred, texts from the bottom row up), then the LEDs.
    MeterRows(QWidget *page, const QStringList &scale);

    // Lights the LEDs below each count; repaints only the LEDs that change.
    void update(int leftCount, int rightCount);
    void place(const QWidget &page, const MeterLayout &layout);

    const LevelMeter::Channel &left() const { return m_left; }
    const LevelMeter::Channel &right() const { return m_right; }

private:
    QLabel *m_labels[LevelMeter::kLedCount];
    LevelMeter::Channel m_left;
    LevelMeter::Channel m_right;
};

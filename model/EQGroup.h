#pragma once

#include "EQFilter.h"

#include <array>

// One channel's EQ: parametric filters in slots 0 to peqCount - 1, the high-pass slot at
// peqCount and the low-pass slot (if any) right after it.
struct EQGroup
{
    static constexpr int SlotCount = 17;
    static constexpr double LowestFrequency = 20.0;
    static constexpr double HighestFrequency = 20000.0;

    EQGroup();

    // Places the pass-filter slots after the parametric ones; frequencies are left to the caller.
    void addPassFilters(bool withLowPass, bool lowPassFourthOrder);
    // Parametric filters to 0 dB and disabled, pass filters wide open, selection back to 0.
    void deleteAll();

    // Streams and text
    QDataStream &write(QDataStream &out) const;
    QDataStream &read(QDataStream &in);
    void writeText(QTextStream &out) const;

    // The pass-filter slots, or null when the group has none (or the index is damaged).
    EQFilter *hpfFilter();
    const EQFilter *hpfFilter() const;
    EQFilter *lpfFilter();
    const EQFilter *lpfFilter() const;

    // Corner frequencies; 20 Hz and 20000 Hz stand for a missing high-pass and low-pass slot.
    double hpfFrequency() const;
    double lpfFrequency() const;
    // Stores the corner clamped to the other pass filter; does nothing without the slot
    // or for a non-finite value.
    void setHpfFrequency(double hz);
    void setLpfFrequency(double hz);

    std::array<EQFilter, SlotCount> filters;
    qint32 currentPeq = 0;
    qint32 peqCount = 0;
    qint32 usedCount = 0;
    qint32 selectedCurve = 0;
    qint32 hpfIndex = -1;
    qint32 lpfIndex = -1;
    bool bypass = false;

private:
    EQFilter *slot(int index);
    const EQFilter *slot(int index) const;
};

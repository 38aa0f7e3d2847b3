#pragma once

#include "EQGroup.h"

#include <algorithm>
#include <cmath>

// Value limits and slot lookups shared by the curve's painting and editing.
namespace EQCurve {

constexpr double MinFreq = EQGroup::LowestFrequency;
constexpr double MaxFreq = EQGroup::HighestFrequency;
constexpr double MaxGain = 18.0;
constexpr double MinQ = 0.1;
constexpr double MaxQ = 25.0;
constexpr double NewBandQ = 2.68;

// v limited to lo..hi; a NaN becomes lo.
inline double bounded(double v, double lo, double hi)
{
    if (!(v > lo))
        return lo;
    return v < hi ? v : hi;
}

// Nearest integer, halves upwards; v must be finite and well inside the int range.
inline int roundHalfUp(double v)
{
    return int(std::floor(v + 0.5));
}

inline int peqSlots(const EQGroup &g)
{
    return std::clamp<int>(g.peqCount, 0, EQGroup::SlotCount);
}

inline int usedSlots(const EQGroup &g)
{
    return std::clamp<int>(g.usedCount, peqSlots(g), EQGroup::SlotCount);
}

inline bool validSlot(const EQGroup &g, int slot)
{
    return slot >= 0 && slot < usedSlots(g);
}

inline bool isBandSlot(const EQGroup &g, int slot)
{
    return slot >= 0 && slot < peqSlots(g);
}

// The parametric filter in slot, or null when slot is none.
inline EQFilter *bandAt(EQGroup &g, int slot)
{
    return isBandSlot(g, slot) ? &g.filters[size_t(slot)] : nullptr;
}

inline bool isPassSlot(const EQGroup &g, int slot)
{
    return validSlot(g, slot) && (slot == g.hpfIndex || slot == g.lpfIndex);
}

// A band is present, with handles and a box, when its gain is not exactly 0; pass filters
// always are.
inline bool isPresent(const EQGroup &g, int slot)
{
    if (isBandSlot(g, slot))
        return g.filters[size_t(slot)].gain != 0.0;
    return isPassSlot(g, slot);
}

inline bool isHighPassType(int type)
{
    return type == EQFilterHighPass2 || type == EQFilterHighPass4;
}

inline bool isLowPassType(int type)
{
    return type == EQFilterLowPass2 || type == EQFilterLowPass4;
}

} // namespace EQCurve

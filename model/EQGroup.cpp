/*
 * Manages the 17 filter slots of one EQ channel. The constructor colours every slot from the
 * palette. addPassFilters then places a high-pass slot, and an optional low-pass slot, directly
 * after the parametric slots and records their indexes. The accessors turn those indexes into
 * pointers through the bounds-checked slot helper, so an index of -1 or a damaged index yields
 * null. The corner getters fall back to 20 Hz and 20000 Hz when a slot is missing, and each corner
 * setter clamps against the other. addPassFilters reads peqCount, so peqCount must be set before
 * it is called.
 */
#include "EQGroup.h"

#include "Log.h"

#include <algorithm>
#include <cmath>

EQGroup::EQGroup()
{
    for (int i = 0; i < SlotCount; ++i)
        filters[size_t(i)].colour = eqPaletteColour(i);
}

void EQGroup::addPassFilters(bool withLowPass, bool lowPassFourthOrder)
{
    // For example, peqCount 15 with a low-pass needs 17 slots and fits. peqCount 16 with a
    // low-pass needs 18 and is refused, which leaves usedCount and both indexes untouched.
    const int slotsNeeded = peqCount + (withLowPass ? 2 : 1);
    if (peqCount < 0 || slotsNeeded > SlotCount) {
        logWarning() << "EQ group with " << peqCount << " parametric filters has no room for pass filters";
        return;
    }
    // usedCount restarts from peqCount, so a repeated call lays the pass slots out again in the
    // same places instead of appending after the old ones.
    usedCount = peqCount;
    hpfIndex = peqCount;
    EQFilter &hpf = filters[size_t(hpfIndex)];
    hpf.type = EQFilterHighPass2;
    hpf.colour = eqPassFilterColour();
    hpf.enabled = true;
    ++usedCount;
    if (withLowPass) {
        lpfIndex = usedCount;
        EQFilter &lpf = filters[size_t(lpfIndex)];
        lpf.type = lowPassFourthOrder ? EQFilterLowPass4 : EQFilterLowPass2;
        lpf.colour = eqPassFilterColour();
        lpf.enabled = true;
        ++usedCount;
    } else {
        // With no low-pass, the index is -1; slot() turns it into null, so lpfFilter reports no
        // slot.
        lpfIndex = -1;
    }
}

void EQGroup::deleteAll()
{
    // The count is clamped so that a damaged peqCount cannot index outside the array.
    const int peqs = std::clamp<int>(peqCount, 0, SlotCount);
    for (int i = 0; i < peqs; ++i) {
        filters[size_t(i)].gain = 0.0;
        filters[size_t(i)].enabled = false;
    }
    if (EQFilter *hpf = hpfFilter())
        hpf->freq = LowestFrequency;
    if (EQFilter *lpf = lpfFilter())
        lpf->freq = HighestFrequency;
    currentPeq = 0;
    selectedCurve = 0;
}

EQFilter *EQGroup::slot(int index)
{
    return index >= 0 && index < SlotCount ? &filters[size_t(index)] : nullptr;
}

const EQFilter *EQGroup::slot(int index) const
{
    return index >= 0 && index < SlotCount ? &filters[size_t(index)] : nullptr;
}

EQFilter *EQGroup::hpfFilter()
{
    return slot(hpfIndex);
}

const EQFilter *EQGroup::hpfFilter() const
{
    return slot(hpfIndex);
}

EQFilter *EQGroup::lpfFilter()
{
    return slot(lpfIndex);
}

const EQFilter *EQGroup::lpfFilter() const
{
    return slot(lpfIndex);
}

double EQGroup::hpfFrequency() const
{
    const EQFilter *hpf = hpfFilter();
    return hpf ? hpf->freq : LowestFrequency;
}

double EQGroup::lpfFrequency() const
{
    const EQFilter *lpf = lpfFilter();
    return lpf ? lpf->freq : HighestFrequency;
}

void EQGroup::setHpfFrequency(double hz)
{
    EQFilter *hpf = hpfFilter();
    // The value is clamped to lpfFrequency, which is 20000 Hz when there is no low-pass slot. For
    // example, 25000 Hz with no low-pass stores 20000.
    if (hpf && std::isfinite(hz))
        hpf->freq = std::min(hz, lpfFrequency());
}

void EQGroup::setLpfFrequency(double hz)
{
    EQFilter *lpf = lpfFilter();
    if (lpf && std::isfinite(hz))
        lpf->freq = std::max(hz, hpfFrequency());
}

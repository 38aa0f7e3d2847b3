/*
 * Holds one or two EQ groups. Every read goes through currentGroup and every write through
 * forEachEditedGroup, so editMode decides both which group the controls see and which groups a
 * change reaches. standard builds a fresh set: layOutSlots places the slots and frequencies, then
 * applyStandardLayout flattens the parametric filters. For a two-group set it switches editMode to
 * reach each group in turn. The getters delegate to the selected group, and passFilterColor reads
 * the slot right after the parametric ones.
 */
#include "EQSet.h"

#include <algorithm>

EQSet::EQSet(const EQSet &other)
    : groupCount(other.groupCount)
{
    // A negative or oversized groupCount copies zero or two groups instead of reading past the
    // array.
    const int copied = std::clamp<int>(groupCount, 0, int(groups.size()));
    for (int i = 0; i < copied; ++i)
        groups[size_t(i)] = other.groups[size_t(i)];
    editMode = other.editMode;
}

EQSet EQSet::standard(int groupCount, int peqCount, EQLowPass lowPass)
{
    EQSet set;
    set.groupCount = groupCount;
    // The first group is laid out in mode 0 and the second in mode 1. The unconditional call below
    // then lays out the group of the current mode: the only group of a one-group set, or the
    // second group again for a two-group set.
    if (groupCount == 2) {
        set.editMode = 0;
        set.applyStandardLayout(peqCount, lowPass);
        set.editMode = 1;
    }
    set.applyStandardLayout(peqCount, lowPass);
    return set;
}

void EQSet::layOutSlots(int peqCount, EQLowPass lowPass)
{
    forEachEditedGroup([peqCount, lowPass](EQGroup &g) {
        g.peqCount = peqCount;
        g.currentPeq = 0;
        g.addPassFilters(lowPass != EQLowPass::None, lowPass == EQLowPass::FourthOrder);
    });
    // The indexes are fixed by addPassFilters before these setters run. The high-pass is set
    // first, while the low-pass still holds its old frequency. setLpfFrequency then clamps against
    // the new 20 Hz, which is below 20000, so that clamp does not change the low-pass value.
    setHpfFrequency(EQGroup::LowestFrequency);
    if (lowPass != EQLowPass::None)
        setLpfFrequency(EQGroup::HighestFrequency);
    setSelectedCurve(0);
}

void EQSet::applyStandardLayout(int peqCount, EQLowPass lowPass)
{
    layOutSlots(peqCount, lowPass);
    EQGroup &g = currentGroup();
    // Only the current group is flattened. In mode 2 the second group gets its slot layout from
    // layOutSlots but keeps its filter values.
    const int peqs = std::clamp<int>(g.peqCount, 0, EQGroup::SlotCount);
    for (int i = 0; i < peqs; ++i) {
        EQFilter &f = g.filters[size_t(i)];
        f.type = EQFilterPeak;
        f.freq = 1000.0;
        f.q = 1.0;
        f.gain = 0.0;
        f.enabled = true;
    }
}

EQGroup &EQSet::currentGroup()
{
    return groups[editMode == 1 ? 1 : 0];
}

const EQGroup &EQSet::currentGroup() const
{
    return groups[editMode == 1 ? 1 : 0];
}

qint32 EQSet::peqCount() const
{
    return currentGroup().peqCount;
}

bool EQSet::isBypassed() const
{
    return currentGroup().bypass;
}

qint32 EQSet::usedCount() const
{
    return currentGroup().usedCount;
}

qint32 EQSet::currentPeq() const
{
    return currentGroup().currentPeq;
}

void EQSet::setCurrentPeq(qint32 index)
{
    // In mode 2 both groups take the index, which keeps linked groups in step. In mode 0 or 1 only
    // that mode's group changes, and any other mode value changes nothing.
    forEachEditedGroup([index](EQGroup &g) { g.currentPeq = index; });
}

void EQSet::setSelectedCurve(qint32 index)
{
    forEachEditedGroup([index](EQGroup &g) { g.selectedCurve = index; });
}

qint32 EQSet::hpfIndex() const
{
    return currentGroup().hpfIndex;
}

qint32 EQSet::lpfIndex() const
{
    return currentGroup().lpfIndex;
}

double EQSet::hpfFrequency() const
{
    return currentGroup().hpfFrequency();
}

double EQSet::lpfFrequency() const
{
    return currentGroup().lpfFrequency();
}

void EQSet::setHpfFrequency(double hz)
{
    forEachEditedGroup([hz](EQGroup &g) { g.setHpfFrequency(hz); });
}

void EQSet::setLpfFrequency(double hz)
{
    forEachEditedGroup([hz](EQGroup &g) { g.setLpfFrequency(hz); });
}

QColor EQSet::passFilterColor() const
{
    const EQGroup &g = currentGroup();
    // The pass colour is read from the slot at index peqCount. When peqCount leaves no such slot,
    // for example 17 or -1, the shared pass colour is returned instead.
    if (g.peqCount < 0 || g.peqCount >= EQGroup::SlotCount)
        return eqPassFilterColour();
    return g.filters[size_t(g.peqCount)].colour;
}

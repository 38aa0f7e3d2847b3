#pragma once

#include "BlockBytes.h"
#include "EQGroup.h"

// Where one EQ group sits in a device image: 16-byte slots (+0 gain, +4 frequency, +8 Q,
// +12 type), the parametric slots first, then the high-pass and the low-pass slot; and a flag
// word whose low bits are the parametric enables, then one bit per pass filter, then EQ on.
struct EQSlots
{
    static constexpr int SlotSize = 16;

    int slotsOffset;
    int wordOffset;
    int peqs;
    bool lowPass;

    int slotOffset(int slot) const { return slotsOffset + slot * SlotSize; }
    int hpSlot() const { return peqs; }
    int lpSlot() const { return peqs + 1; }
    int passBits() const { return lowPass ? 2 : 1; }
    int eqOnBit() const { return peqs + passBits(); }
};

void putEQSlot(quint8 *slot, const EQFilter &filter, qint32 type);

// Loads the group's parametric filters (type, frequency, Q, gain, enable) and pass-filter
// frequencies from the image; the pass filters become enabled, bypass follows the EQ-on bit and
// the selection returns to 0. The group's slot layout stays. The high-pass frequency is clamped
// against the image's own low-pass frequency.
void loadEQGroup(EQGroup &group, const EQSlots &slots, BlockReader &reader);

/*
 * Converts the current group of an EQSet to microphone-type and speaker-type device images, and
 * loads such images back into group 0. Both image kinds follow the EQSlots layout: 16-byte filter
 * slots for the parametric filters, the high-pass and the low-pass, followed by a flag word. The
 * eight public methods differ only in the layout they use, in whether the pass-filter bits are set
 * (type blocks) or left clear (current blocks), and in the name written to the log.
 */
#include "EQSet.h"

#include "DeviceData.h"
#include "EQBlockSlots.h"

#include <algorithm>

namespace {

// Microphone: 15 parametric slots plus 2 pass slots make 17 × 16 = 272, where the flag word sits.
// Speaker: 10 slots make 160.
constexpr EQSlots kMicSlots = {0, 272, DeviceData::MicTypePeqCount, true};
constexpr EQSlots kSpeakerSlots = {0, 160, DeviceData::SpeakerTypePeqCount, true};
static_assert(kMicSlots.wordOffset + 4 == EQSet::MicBlockSize, "microphone EQ block size");
static_assert(kSpeakerSlots.wordOffset + 4 == EQSet::SpeakerBlockSize, "speaker EQ block size");

// Type blocks mark both pass filters as in use; current blocks leave those bits clear.
enum class PassBits { Clear, Set };

// Each parametric slot is written with type EQFilterPeak and its enable bit set. For the
// microphone layout, an unbypassed type block gets word 0x3FFFF (bits 0 to 14 filters, 15 and 16
// pass filters, 17 EQ on), and a current block gets 0x27FFF.
bool makeEQBlock(const EQGroup &group, const EQSlots &s, PassBits passBits, quint8 *block, int size,
                 const char *image)
{
    const int need = s.wordOffset + 4;
    if (!blockFits(block, size, need, image))
        return false;
    // Zeroing leaves the gain and Q of both pass slots at 0, since only their frequency and type
    // are written.
    std::memset(block, 0, size_t(need));
    quint32 word = 0;
    for (int i = 0; i < s.peqs; ++i) {
        putEQSlot(block + s.slotOffset(i), group.filters[size_t(i)], EQFilterPeak);
        word |= quint32(1) << i;
    }
    quint8 *hp = block + s.slotOffset(s.hpSlot());
    putF32(hp + 4, float(group.hpfFrequency()));
    putI32(hp + 12, EQFilterHighPass2);
    quint8 *lp = block + s.slotOffset(s.lpSlot());
    putF32(lp + 4, float(group.lpfFrequency()));
    putI32(lp + 12, EQFilterLowPass2);
    if (passBits == PassBits::Set)
        word |= quint32(3) << s.hpSlot();
    if (!group.bypass)
        word |= quint32(1) << s.eqOnBit();
    putU32(block + s.wordOffset, word);
    return true;
}

// Type and current blocks load alike: always into the first group, which is laid out afresh.
bool loadEQBlock(EQSet &set, const EQSlots &s, const quint8 *block, int size, const char *image)
{
    if (!blockFits(block, size, s.wordOffset + 4, image))
        return false;
    // Group 0 is reset to a single group with the layout's filter count before loadEQGroup, which
    // reads only peqCount filters.
    set.editMode = 0;
    set.groupCount = 1;
    EQGroup &group = set.groups[0];
    group.peqCount = s.peqs;
    group.currentPeq = 0;
    group.addPassFilters(true, false);
    BlockReader reader(block);
    loadEQGroup(group, s, reader);
    reader.reportRefused(image);
    return true;
}

} // namespace

void putEQSlot(quint8 *slot, const EQFilter &filter, qint32 type)
{
    putF32(slot, float(filter.gain));
    putF32(slot + 4, float(filter.freq));
    putF32(slot + 8, float(filter.q));
    putI32(slot + 12, type);
}

void loadEQGroup(EQGroup &group, const EQSlots &s, BlockReader &reader)
{
    const quint32 word = reader.word(s.wordOffset);
    // Clamping to the layout's slot count keeps the reads inside the image even if the group holds
    // more filters.
    const int peqs = std::clamp<int>(group.peqCount, 0, s.peqs);
    for (int i = 0; i < peqs; ++i) {
        EQFilter &f = group.filters[size_t(i)];
        const int at = s.slotOffset(i);
        const qint32 type = getI32(reader.at(at + 12));
        // A type outside the range EQFilterPeak to EQFilterLowPass4 keeps the filter's old type
        // and is recorded as refused.
        if (type >= EQFilterPeak && type <= EQFilterLowPass4)
            f.type = type;
        else
            reader.refuse();
        reader.real(at + 4, f.freq);
        reader.real(at + 8, f.q);
        reader.real(at, f.gain);
        f.enabled = (word >> i) & 1u;
    }
    EQFilter *lpf = s.lowPass ? group.lpfFilter() : nullptr;
    // Starting from the group's own frequencies means a refused value in the image keeps the
    // current one.
    double lpHz = group.lpfFrequency();
    if (lpf) {
        reader.real(s.slotOffset(s.lpSlot()) + 4, lpHz);
        // The image's low-pass frequency is stored before setHpfFrequency runs, so the high-pass
        // is clamped against it; setLpfFrequency then applies it through the setter.
        lpf->freq = lpHz;
    }
    double hpHz = group.hpfFrequency();
    reader.real(s.slotOffset(s.hpSlot()) + 4, hpHz);
    group.setHpfFrequency(hpHz);
    if (lpf)
        group.setLpfFrequency(lpHz);
    if (EQFilter *hpf = group.hpfFilter())
        hpf->enabled = true;
    if (lpf)
        lpf->enabled = true;
    // Bypass is the inverse of the EQ-on bit.
    group.bypass = !((word >> s.eqOnBit()) & 1u);
    group.currentPeq = 0;
    group.selectedCurve = 0;
}

bool EQSet::makeMicPresetBlock(quint8 *block, int size) const
{
    return makeEQBlock(currentGroup(), kMicSlots, PassBits::Set, block, size, "Microphone type block");
}

bool EQSet::makeMicCurrentBlock(quint8 *block, int size) const
{
    return makeEQBlock(currentGroup(), kMicSlots, PassBits::Clear, block, size, "Microphone EQ block");
}

bool EQSet::makeSpeakerPresetBlock(quint8 *block, int size) const
{
    return makeEQBlock(currentGroup(), kSpeakerSlots, PassBits::Set, block, size, "Speaker type block");
}

bool EQSet::makeSpeakerCurrentBlock(quint8 *block, int size) const
{
    return makeEQBlock(currentGroup(), kSpeakerSlots, PassBits::Clear, block, size, "Speaker EQ block");
}

bool EQSet::loadMicPresetBlock(const quint8 *block, int size)
{
    return loadEQBlock(*this, kMicSlots, block, size, "Microphone type block");
}

bool EQSet::loadMicCurrentBlock(const quint8 *block, int size)
{
    return loadEQBlock(*this, kMicSlots, block, size, "Microphone EQ block");
}

bool EQSet::loadSpeakerPresetBlock(const quint8 *block, int size)
{
    return loadEQBlock(*this, kSpeakerSlots, block, size, "Speaker type block");
}

bool EQSet::loadSpeakerCurrentBlock(const quint8 *block, int size)
{
    return loadEQBlock(*this, kSpeakerSlots, block, size, "Speaker EQ block");
}

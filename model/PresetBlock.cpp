/*
 * Converts a PresetData to and from its fixed-size device block. Scalar fields go through
 * visitFields, one list of offsets that FieldWriter writes and BlockReader reads, so both
 * directions use the same positions. EQ slots are handled per tab from EQSlots descriptions, and
 * two-group tabs go through EQPair. The subwoofer adds its pass-filter types and mode-dependent
 * values. makePresetBlock clears the block and sets the flag words to ones before writing fields
 * and EQs. loadPresetBlock reads in the same order, then has the reader report what it refused.
 */
#include "PresetData.h"

#include "EQBlockSlots.h"

#include <algorithm>

namespace {

constexpr const char *kImage = "Preset block";

constexpr EQSlots kMusicEQ = {0, 160, MusicSetting::PeqCount, true};
constexpr EQSlots kEchoEQ = {784, 896, EchoSetting::PeqCount, true};
constexpr EQSlots kReverbEQ = {916, 1028, ReverbSetting::PeqCount, true};
constexpr EQSlots kCenterEQ = {1400, 1544, CenterSetting::PeqCount, false};
constexpr EQSlots kSubEQ = {1584, 1696, SubSetting::PeqCount, true};

// A two-group EQ: first group (CH A, left), second group (CH B, right) and the linked bit in
// the second group's word.
struct EQPair
{
    EQSlots first;
    EQSlots second;
    int linkedBit;
};

constexpr EQPair kMicEQ = {{192, 748, MicSetting::PeqCount, true}, {464, 752, MicSetting::PeqCount, true}, 18};
constexpr EQPair kMainEQ = {{1072, 1360, MainSetting::PeqCount, false}, {1216, 1364, MainSetting::PeqCount, false}, 10};
constexpr EQPair kSurEQ = {{1740, 2028, SurSetting::PeqCount, false}, {1884, 2032, SurSetting::PeqCount, false}, 10};

// Every flag word starts as all ones.
constexpr int kFlagWords[] = {160, 748, 752, 896, 1028, 1360, 1364, 1544, 1696, 2028, 2032};
constexpr int kMicWord = 752;
// Bits 19 and 20 of the mic word start cleared, while the rest of that word keeps the ones set for
// every flag word.
constexpr int kMicZeroBits[] = {19, 20};

// Subwoofer mode values: dance attack/active time/boost gain, sing attack/release/reduced gain.
constexpr int kSubModeValues = 1560;
// These are sent when the subwoofer mode is neither dance nor sing.
constexpr float kSubOffValues[] = {5.0f, 5.0f, 0.0f};
// These reset values are given, on load, to whichever mode is not active.
constexpr qint32 kResetActiveTimeS = 60;
constexpr double kResetBoostGainDb = 6.0;
constexpr qint32 kResetAttackMs = 5;
constexpr float kResetReleaseS = 2.0f;
constexpr double kResetReducedGainDb = -6.0;

// Writes the fields that visitFields lists; BlockReader reads the same list back.
class FieldWriter
{
public:
    explicit FieldWriter(quint8 *block) : m_block(block) {}

    // Writing does not distinguish truncated from rounded; both store the integer as a float.
    void truncated(int offset, qint32 v) { putF32(m_block + offset, float(v)); }
    void rounded(int offset, qint32 v) { putF32(m_block + offset, float(v)); }
    // Percentages are stored as fractions: 25 becomes 0.25f.
    void percent(int offset, qint32 v) { putF32(m_block + offset, float(v / 100.0)); }
    void real(int offset, double v) { putF32(m_block + offset, float(v)); }
    void flag(int offset, int index, bool on) { putBit(m_block + offset, index, on); }
    // The value goes into two consecutive bits, low bit first. For example, v = 2 clears bit index
    // and sets index + 1; bits of v above the low two are not stored.
    void twoBits(int offset, int index, qint32 v)
    {
        putBit(m_block + offset, index, v & 1);
        putBit(m_block + offset, index + 1, v & 2);
    }

private:
    quint8 *m_block;
};

// Mix levels at `levels`, mutes in `word` from `firstMute` up.
template<class Mix, class Io>
void visitMix(Mix &m, int levels, int word, int firstMute, Io &io)
{
    // The levels are four consecutive floats, and the mutes are four consecutive bits in the same
    // order.
    io.truncated(levels, m.musicLevel);
    io.truncated(levels + 4, m.micDryLevel);
    io.truncated(levels + 8, m.echoLevel);
    io.truncated(levels + 12, m.revbLevel);
    io.flag(word, firstMute, m.musicMute);
    io.flag(word, firstMute + 1, m.micDryMute);
    io.flag(word, firstMute + 2, m.echoMute);
    io.flag(word, firstMute + 3, m.revbMute);
}

template<class Limiter, class Io>
void visitLimiter(Limiter &l, int values, int word, int enableBit, Io &io)
{
    io.truncated(values, l.thresholdDb);
    io.truncated(values + 4, l.attackMs);
    io.truncated(values + 8, l.releaseMs);
    io.flag(word, enableBit, l.enable);
}

// Main and surround: mix, balance, two delays and limiter from `base`; mutes and limiter bits
// in the second group's word.
template<class Output, class Io>
void visitStereoOutput(Output &o, int base, int word, Io &io)
{
    // The mutes take bits 11 to 14 of the word and the limiter enable takes bit 15. The limiter
    // values start at base + 28.
    visitMix(o, base, word, 11, io);
    io.truncated(base + 16, o.balance);
    io.truncated(base + 20, o.lDelayMs);
    io.truncated(base + 24, o.rDelayMs);
    visitLimiter(o.limiter, base + 28, word, 15, io);
}

// Every value and flag of the block except the EQ slots and the subwoofer mode values.
template<class Preset, class Io>
void visitFields(Preset &p, Io &io)
{
    auto &mic = p.t2_mic;
    io.real(164, mic.value1);
    io.real(168, mic.value2);
    io.real(172, mic.value3);
    io.rounded(176, mic.compressor.thresholdDb);
    io.rounded(180, mic.compressor.attackMs);
    io.rounded(184, mic.compressor.releaseMs);
    io.real(188, mic.compressor.ratio);
    // afsLevel takes bits 21 and 22 of the mic word, just above the two bits cleared at the start.
    io.twoBits(kMicWord, 21, mic.afsLevel);
    io.flag(kMicWord, 24, mic.preEQ);
    io.flag(kMicWord, 25, mic.compressor.enable);

    auto &echo = p.t3_echo;
    io.truncated(756, echo.micDryLevel);
    io.truncated(760, echo.echoLevel);
    io.truncated(764, echo.preDelayMs);
    io.truncated(768, echo.delayTimeMs);
    io.percent(772, echo.repeatPct);
    io.percent(776, echo.rChPreDelayPct);
    io.percent(780, echo.rChDelayPct);
    io.flag(896, 8, echo.micDryMute);
    io.flag(896, 9, echo.echoMute);

    auto &reverb = p.t4_reverb;
    io.truncated(900, reverb.micDryLevel);
    io.truncated(904, reverb.revbLevel);
    io.truncated(908, reverb.preDelayMs);
    io.truncated(912, reverb.reverbTimeMs);
    io.flag(1028, 8, reverb.micDryMute);
    io.flag(1028, 9, reverb.revbMute);

    visitStereoOutput(p.t5_main, 1032, 1364, io);

    auto &center = p.t6_center;
    visitMix(center, 1368, 1544, 10, io);
    io.truncated(1384, center.delayMs);
    visitLimiter(center.limiter, 1388, 1544, 14, io);

    auto &sub = p.t7_sub;
    io.truncated(1548, sub.musicLevel);
    io.truncated(1552, sub.micDryLevel);
    io.truncated(1556, sub.delayMs);
    // The limiter values start at 1572, after the three mode values at 1560, 1564 and 1568 that
    // the mode-value functions handle.
    visitLimiter(sub.limiter, 1572, 1696, 13, io);
    io.flag(1696, 8, sub.musicMute);
    io.flag(1696, 9, sub.micDryMute);
    io.flag(1696, 10, sub.delayEnabled);
    // sdMode takes bits 11 and 12. loadSubModeValues later depends on the value read here.
    io.twoBits(1696, 11, sub.sdMode);

    visitStereoOutput(p.t8_sur, 1700, 2032, io);
}

// Parametric slots with each filter's own type, the pass-filter slots, the enable bits and the
// EQ-on bit; the pass-filter bits keep the word's ones.
void makeGroup(quint8 *block, const EQGroup &g, const EQSlots &s)
{
    quint8 *word = block + s.wordOffset;
    // The count is clamped to the block's own slot count, so extra filters are dropped. For
    // example, peqCount 10 with s.peqs 8 writes 8 slots.
    const int peqs = std::clamp<int>(g.peqCount, 0, s.peqs);
    for (int i = 0; i < peqs; ++i) {
        const EQFilter &f = g.filters[size_t(i)];
        putEQSlot(block + s.slotOffset(i), f, f.type);
        // Enable bit i of the word matches parametric slot i.
        putBit(word, i, f.enabled);
    }
    if (const EQFilter *hpf = g.hpfFilter())
        putEQSlot(block + s.slotOffset(s.hpSlot()), *hpf, hpf->type);
    // The low-pass slot is written only when the group has one and the block's slot description
    // allows it.
    if (const EQFilter *lpf = g.lpfFilter(); lpf && s.lowPass)
        putEQSlot(block + s.slotOffset(s.lpSlot()), *lpf, lpf->type);
    // The EQ-on bit is the inverse of bypass.
    putBit(word, s.eqOnBit(), !g.bypass);
}

// A linked EQ sends its first group for both.
void makePair(quint8 *block, const EQSet &eq, const EQPair &pair)
{
    // Only mode 2 counts as linked. In mode 0 or 1 each group goes to its own slots, whichever
    // group is shown.
    const bool linked = eq.editMode == 2;
    makeGroup(block, eq.groups[0], pair.first);
    makeGroup(block, eq.groups[linked ? 0 : 1], pair.second);
    putBit(block + pair.second.wordOffset, pair.linkedBit, linked);
}

void loadPair(EQSet &eq, const EQPair &pair, BlockReader &reader)
{
    loadEQGroup(eq.groups[0], pair.first, reader);
    loadEQGroup(eq.groups[1], pair.second, reader);
    // The link bit maps back to mode 2 or mode 0, so a pair made in mode 1 loads in mode 0.
    eq.editMode = reader.bit(pair.second.wordOffset, pair.linkedBit) ? 2 : 0;
}

void makeSubModeValues(quint8 *block, const SubSetting &sub)
{
    // The values start as the off values, so any mode other than dance or sing sends those.
    float values[3] = {kSubOffValues[0], kSubOffValues[1], kSubOffValues[2]};
    if (sub.sdMode == SingDanceDance) {
        // Attack is sent first in both dance and sing mode.
        values[0] = float(sub.attackMs);
        values[1] = float(sub.activeTimeS);
        values[2] = float(sub.boostGainDb);
    } else if (sub.sdMode == SingDanceSing) {
        values[0] = float(sub.attackMs);
        values[1] = sub.releaseS;
        values[2] = float(sub.reducedGainDb);
    }
    for (int i = 0; i < 3; ++i)
        putF32(block + kSubModeValues + 4 * i, values[i]);
}

void resetDance(SubSetting &sub)
{
    sub.boostGainDb = kResetBoostGainDb;
    sub.activeTimeS = kResetActiveTimeS;
}

void resetSing(SubSetting &sub)
{
    sub.attackMs = kResetAttackMs;
    sub.releaseS = kResetReleaseS;
    sub.reducedGainDb = kResetReducedGainDb;
}

// The mode's own values come from the block, the other mode's are reset; mode 3 keeps all.
void loadSubModeValues(SubSetting &sub, BlockReader &reader)
{
    switch (sub.sdMode) {
    case SingDanceOff:
        resetDance(sub);
        resetSing(sub);
        break;
    case SingDanceDance:
        // In dance mode only the second and third values are read. resetSing then sets attackMs to
        // 5.
        reader.truncated(kSubModeValues + 4, sub.activeTimeS);
        reader.real(kSubModeValues + 8, sub.boostGainDb);
        resetSing(sub);
        break;
    case SingDanceSing:
        reader.truncated(kSubModeValues, sub.attackMs);
        reader.real(kSubModeValues + 4, sub.releaseS);
        reader.real(kSubModeValues + 8, sub.reducedGainDb);
        resetDance(sub);
        break;
    default:
        break;
    }
}

// The subwoofer's pass filters travel as second-order types and are held as high-pass and
// fourth-order low-pass.
void putSubPassTypes(quint8 *block)
{
    // These writes replace the types that makeGroup wrote from the held filters, so a held
    // fourth-order low-pass goes out as a second-order type.
    putI32(block + kSubEQ.slotOffset(kSubEQ.hpSlot()) + 12, EQFilterHighPass2);
    putI32(block + kSubEQ.slotOffset(kSubEQ.lpSlot()) + 12, EQFilterLowPass2);
}

void setSubPassTypes(EQGroup &g)
{
    // This runs after loadEQGroup, so the types read from the block are replaced by the held ones.
    if (EQFilter *hpf = g.hpfFilter())
        hpf->type = EQFilterHighPass2;
    if (EQFilter *lpf = g.lpfFilter())
        lpf->type = EQFilterLowPass4;
}

} // namespace

bool PresetData::makePresetBlock(quint8 *block, int size) const
{
    if (!blockFits(block, size, BlockSize, kImage))
        return false;
    // Clearing first leaves every byte that no field writes at zero, except the flag words set to
    // ones next.
    std::memset(block, 0, BlockSize);
    for (int word : kFlagWords)
        putU32(block + word, 0xFFFFFFFFu);
    for (int bit : kMicZeroBits)
        putBit(block + kMicWord, bit, false);

    FieldWriter writer(block);
    visitFields(*this, writer);

    // Single-group tabs send the group their edit mode shows; two-group tabs go through makePair.
    makeGroup(block, t1_music.eq.currentGroup(), kMusicEQ);
    makePair(block, t2_mic.eq, kMicEQ);
    makeGroup(block, t3_echo.eq.currentGroup(), kEchoEQ);
    makeGroup(block, t4_reverb.eq.currentGroup(), kReverbEQ);
    makePair(block, t5_main.eq, kMainEQ);
    makeGroup(block, t6_center.eq.currentGroup(), kCenterEQ);
    makeGroup(block, t7_sub.eq.currentGroup(), kSubEQ);
    // This must follow the subwoofer's makeGroup, whose pass-filter types it overwrites.
    putSubPassTypes(block);
    makePair(block, t8_sur.eq, kSurEQ);
    // visitFields leaves these three floats alone, so they are written here from the mode.
    makeSubModeValues(block, t7_sub);
    return true;
}

bool PresetData::loadPresetBlock(const quint8 *block, int size)
{
    if (!blockFits(block, size, BlockSize, kImage))
        return false;
    BlockReader reader(block);
    // Fields are read first, because loadSubModeValues at the end depends on the sdMode read here.
    visitFields(*this, reader);

    loadEQGroup(t1_music.eq.currentGroup(), kMusicEQ, reader);
    // The mic EQ is set to two groups because loadPair fills both. The main and surround pairs
    // keep their groupCount.
    t2_mic.eq.groupCount = 2;
    loadPair(t2_mic.eq, kMicEQ, reader);
    loadEQGroup(t3_echo.eq.currentGroup(), kEchoEQ, reader);
    loadEQGroup(t4_reverb.eq.currentGroup(), kReverbEQ, reader);
    loadPair(t5_main.eq, kMainEQ, reader);
    loadEQGroup(t6_center.eq.currentGroup(), kCenterEQ, reader);
    loadEQGroup(t7_sub.eq.currentGroup(), kSubEQ, reader);
    // This must follow the subwoofer's loadEQGroup, whose read types it replaces.
    setSubPassTypes(t7_sub.eq.currentGroup());
    loadPair(t8_sur.eq, kSurEQ, reader);
    loadSubModeValues(t7_sub, reader);
    // The refusals are reported once at the end, and the load still returns true.
    reader.reportRefused(kImage);
    return true;
}

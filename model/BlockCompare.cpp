/*
 * Compares the image this model would write with one read from the device, and logs a line for
 * each part that differs; nothing is returned. Each method first refuses a null or undersized
 * block, then builds its own image in a stack buffer. The preset block is compared by eight byte
 * ranges, with a field-by-field breakdown when the sub range differs. The device setting block is
 * compared through tables of field checks, then its name fields, then the current indexes.
 */
#include "DeviceData.h"
#include "PresetData.h"

#include "BlockBytes.h"
#include "DeviceSettingLayout.h"
#include "Log.h"

namespace L = DeviceSettingLayout;

namespace {

// Both images share one layout, so a single offset addresses the same field in each.
bool sameBytes(const quint8 *a, const quint8 *b, int offset, int length)
{
    return std::memcmp(a + offset, b + offset, size_t(length)) == 0;
}

// Not-a-number on either side counts as different.
bool sameFloat(const quint8 *a, const quint8 *b, int offset)
{
    // Compares values rather than bytes, so +0.0 and -0.0 count as the same.
    return getF32(a + offset) == getF32(b + offset);
}

// A half-open byte range [begin, end) of the preset image, with the line logged when that range
// differs.
struct Section
{
    int begin;
    int end;
    const char *message;
};

// The eight ranges run back to back from 0 to 2036, each beginning where the previous one ends.
constexpr Section kPresetSections[] = {
    {0, 164, "Compare t1_music failed"},     {164, 756, "Compare t2_mic failed"},
    {756, 900, "Compare t3_echo failed"},    {900, 1032, "Compare t4_reverb failed"},
    {1032, 1368, "Compare t5_main failed"},  {1368, 1548, "Compare t6_center failed"},
    {1548, 1700, "Compare t7_sub failed"},   {1700, 2036, "Compare t8_sur failed"},
};
// Must equal the begin of the sub range, 1548. comparePresetBlock matches on this value to run the
// sub breakdown.
constexpr int kSubSectionBegin = 1548;

struct SubValue
{
    int offset;
    const char *message;
};

// Nine floats at 4-byte steps from 1548 to 1580. The slots follow at 1584, and the seven 16-byte
// slots end at 1696, where the 4-byte word begins. That word ends at 1700, the end of the sub
// range.
constexpr SubValue kSubValues[] = {
    {1548, "Music_Level not same!"}, {1552, "Mic_Dry_Level not same!"},
    {1556, "Delay_Time not same!"},  {1560, "attack time not same!"},
    {1564, "release_time not same!"}, {1568, "dance_gain not same!"},
    {1572, "thres not same!"},       {1576, "attack not same!"},
    {1580, "release not same!"},
};
constexpr int kSubSlots = 1584;
constexpr int kSubSlotCount = 7;
constexpr int kSubSlotSize = 16;
constexpr int kSubWord = 1696;

// Lines with a number carry the debug stream's blank on each side of it.
void compareSubFields(const quint8 *mine, const quint8 *device)
{
    for (const SubValue &v : kSubValues) {
        if (!sameFloat(mine, device, v.offset))
            logLine() << v.message;
    }
    // Slots are compared as raw bytes, so a -0.0 against a 0.0 counts as different here, unlike
    // the floats above.
    for (int i = 0; i < kSubSlotCount; ++i) {
        if (!sameBytes(mine, device, kSubSlots + i * kSubSlotSize, kSubSlotSize))
            logLine() << "eq : " << ' ' << i << ' ' << " not same";
    }
    if (!sameBytes(mine, device, kSubWord, 4))
        logLine() << "bits not same!";
}

using SameCheck = bool (*)(const quint8 *, const quint8 *);

template<int Offset, int Length>
bool sameAt(const quint8 *a, const quint8 *b)
{
    return sameBytes(a, b, Offset, Length);
}

// One byte for the source, then GainCount floats at 4-byte steps. After the first difference the
// && skips the remaining gains.
bool sameInputSource(const quint8 *a, const quint8 *b)
{
    bool same = a[L::InputSource] == b[L::InputSource];
    for (int i = 0; i < L::GainCount; ++i)
        same = same && sameFloat(a, b, L::Gains + 4 * i);
    return same;
}

// Only the writable and readable bits of the microphone mask count.
bool sameMicMask(const quint8 *a, const quint8 *b)
{
    // Keeps the low ReadableBit + TypeCount bits. Bits above them may differ without a message.
    constexpr quint32 kUsedBits = (1u << (L::ReadableBit + L::TypeCount)) - 1;
    return ((getU32(a + L::MicMask) ^ getU32(b + L::MicMask)) & kUsedBits) == 0;
}

struct SettingCheck
{
    SameCheck same;
    const char *message;
};

// runChecks applies every entry even after a failure, so one call can log several lines, in this
// order.
constexpr SettingCheck kSettingChecks[] = {
    {sameAt<L::Magic, L::MagicSize>, "magic number error!"},
    {sameAt<L::Version, 1>, "version not same!"},
    {sameInputSource, "Input Source Setting not same!"},
    {sameAt<L::Polarity, 4>, "Speaker Polarity not same!"},
    {sameAt<L::SystemPassword, L::SystemPasswordSize>, "system password not same!"},
    {sameAt<L::AutoLockPassword, L::AutoLockPasswordSize>, "Auto-lock password not same!"},
    {sameAt<L::AutoLockEnabled, 1>, "Auto-lock flag not same!"},
    {sameAt<L::Remote, ERSetting::ByteSize>, "ER Setting not same!"},
    {sameAt<L::Levels, 4 * L::LevelCount>, "Volume Setting not same!"},
    {sameMicMask, "MIC Setting not same!"},
    {sameAt<L::SpeakerMask, 4>, "Speaker Setting not same!"},
    {sameAt<L::PresetWord, 4>, "Preset Save Setting not same!"},
};

constexpr SettingCheck kIndexChecks[] = {
    {sameAt<L::MicAIndex, 1>, "Current MIC A Index not Same!"},
    {sameAt<L::MicBIndex, 1>, "Current MIC B Index not Same!"},
    {sameAt<L::SpeakerIndex, 1>, "Current Speaker Index not Same!"},
    {sameAt<L::InitialPreset, 1>, "Current Preset Index not Same!"},
};

struct NameFields
{
    int offset;
    int count;
    const char *label;
};

constexpr NameFields kNameFields[] = {
    {L::PresetNames, L::PresetCount, "Preset Name: "},
    {L::MicNames, L::TypeCount, "Mic Name: "},
    {L::SpeakerNames, L::TypeCount, "Speaker Name: "},
};

template<size_t N>
void runChecks(const SettingCheck (&checks)[N], const quint8 *mine, const quint8 *device)
{
    for (const SettingCheck &c : checks) {
        if (!c.same(mine, device))
            logLine() << c.message;
    }
}

} // namespace

// Returns after blockFits has logged the problem. Bytes outside the eight ranges are never
// compared.
void PresetData::comparePresetBlock(const quint8 *block, int size) const
{
    if (!blockFits(block, size, BlockSize, "Preset block"))
        return;
    quint8 mine[BlockSize];
    // This model's own image, the same size as the block it is checked against.
    makePresetBlock(mine, BlockSize);
    for (const Section &s : kPresetSections) {
        if (sameBytes(mine, block, s.begin, s.end - s.begin))
            continue;
        logLine() << s.message << '\n';
        // A differing sub range also gets the per-field lines, after its range message.
        if (s.begin == kSubSectionBegin)
            compareSubFields(mine, block);
    }
}

void DeviceData::compareDeviceSettingBlock(const quint8 *block, int size) const
{
    if (!blockFits(block, size, SettingBlockSize, "Device setting block"))
        return;
    quint8 mine[SettingBlockSize];
    makeDeviceSettingBlock(mine, SettingBlockSize);
    runChecks(kSettingChecks, mine, block);
    // Field i of a group starts at offset + 13·i, e.g. the third preset name (i = 2) starts 26
    // bytes after PresetNames.
    for (const NameFields &names : kNameFields) {
        for (int i = 0; i < names.count; ++i) {
            const int at = names.offset + i * NameFieldSize;
            // The whole field counts here: a device name with no zero in it differs.
            if (nameFieldBytes(mine + at, NameFieldSize) != nameFieldBytes(block + at, NameFieldSize))
                logLine() << names.label << ' ' << i << ' ' << " not same!";
        }
    }
    // The index checks run after the names, so their lines come last.
    runChecks(kIndexChecks, mine, block);
}

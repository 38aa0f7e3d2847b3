#include "EQParamId.h"

#include "Log.h"

#include <array>

namespace {

// Identifier layout: module << 24 | group << 16 | item << 8 | field. Within an EQ group the
// item is the slot: the parametric filters, then the HPF, the LPF and the group-wide item.
constexpr quint32 paramId(int module, int group, int item, int field)
{
    return quint32(module) << 24 | quint32(group) << 16 | quint32(item) << 8 | quint32(field);
}

constexpr int kFirstGroup = 0x0E;
constexpr int kSecondGroup = 0x0F;
constexpr int kTabCount = 10;

struct EqSection
{
    int module;
    int peqCount;
    bool hasLpf;
    bool twoGroups;
};

// One entry per tab type.
constexpr EqSection kSections[kTabCount] = {
    {0x01, 8, true, false},  // music
    {0x02, 15, true, true},  // microphone CH A / CH B
    {0x03, 5, true, false},  // echo
    {0x04, 5, true, false},  // reverb
    {0x05, 8, false, true},  // main L / R
    {0x06, 8, false, false}, // centre
    {0x07, 5, true, false},  // subwoofer
    {0x08, 8, false, true},  // surround L / R
    {0x0A, 15, true, false}, // microphone type editor
    {0x09, 8, true, false},  // speaker type editor
};

constexpr int rowCount()
{
    int n = 0;
    for (const EqSection &s : kSections)
        n += s.peqCount * (s.twoGroups ? 2 : 1);
    return n;
}

constexpr int kRowCount = rowCount();
static_assert(kRowCount == 116, "one row per parametric filter of every EQ group");

// First row of each tab's first and second group (the second equals the first on tabs
// with one group).
struct RowOffsets
{
    int first[kTabCount];
    int second[kTabCount];
};

constexpr RowOffsets makeOffsets()
{
    RowOffsets o{};
    int next = 0;
    for (int tab = 0; tab < kTabCount; ++tab) {
        o.first[tab] = next;
        next += kSections[tab].peqCount;
        o.second[tab] = o.first[tab];
        if (kSections[tab].twoGroups) {
            o.second[tab] = next;
            next += kSections[tab].peqCount;
        }
    }
    return o;
}

constexpr PeqIdRow makeRow(int module, int group, int item)
{
    return {paramId(module, group, item, 1), paramId(module, group, item, 2),
            paramId(module, group, item, 3), paramId(module, group, item, 4),
            paramId(module, group, item, 8), paramId(module, group, item, 7)};
}

constexpr std::array<PeqIdRow, kRowCount> makeRows()
{
    std::array<PeqIdRow, kRowCount> rows{};
    int next = 0;
    for (const EqSection &s : kSections) {
        for (int group = kFirstGroup; group <= (s.twoGroups ? kSecondGroup : kFirstGroup); ++group)
            for (int r = 0; r < s.peqCount; ++r)
                rows[next++] = makeRow(s.module, group, r);
    }
    return rows;
}

constexpr RowOffsets kOffsets = makeOffsets();
constexpr std::array<PeqIdRow, kRowCount> kRows = makeRows();

bool validTab(int tabType)
{
    return tabType >= 0 && tabType < kTabCount;
}

bool secondGroup(int tabType, int channel)
{
    return channel == 1 && kSections[tabType].twoGroups;
}

// Identifier of the item itemAfterPeqs places after the parametric filters, or 0 with a log
// line for an unknown tab or, with needsLpf, a group without an LPF.
quint32 groupWideId(const char *lookup, int tabType, int channel, int itemAfterPeqs, int field,
                    bool needsLpf)
{
    if (!validTab(tabType) || (needsLpf && !kSections[tabType].hasLpf)) {
        logLine() << "FATAL Error: " << lookup << " does not exist, Tab Type = " << tabType;
        return 0;
    }
    const EqSection &s = kSections[tabType];
    return paramId(s.module, secondGroup(tabType, channel) ? kSecondGroup : kFirstGroup,
                   s.peqCount + itemAfterPeqs, field);
}

} // namespace

const PeqIdRow *getPEQID(int tabType, int filterIndex, int channel)
{
    if (!validTab(tabType)) {
        logLine() << "Fatal error: getPEQID invalid getTabType " << tabType;
        return nullptr;
    }
    if (filterIndex < 0 || filterIndex >= kSections[tabType].peqCount) {
        logLine() << "Fatal error: getPEQID invalid filter index " << filterIndex
                  << ", Tab Type = " << tabType;
        return nullptr;
    }
    const int first = secondGroup(tabType, channel) ? kOffsets.second[tabType]
                                                    : kOffsets.first[tabType];
    return &kRows[first + filterIndex];
}

quint32 getHPFID(int tabType, int channel)
{
    return groupWideId("getHPFID", tabType, channel, 0, 3, false);
}

quint32 getLPFID(int tabType, int channel)
{
    return groupWideId("getLPFID", tabType, channel, 1, 3, true);
}

quint32 getDeleteAllID(int tabType, int channel)
{
    return groupWideId("getDeleteAllID", tabType, channel, 2, 1, false);
}

quint32 getEnableAllID(int tabType, int channel)
{
    return groupWideId("getEnableAllID", tabType, channel, 2, 2, false);
}

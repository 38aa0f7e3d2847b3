// Writes the factory device file: the built-in defaults with the factory set-up applied.

#include "DeviceData.h"
#include "Log.h"
#include "ModelFiles.h"

#include <array>

namespace {

// One row of a factory table: applyEntries copies its name and its locked and readable flags onto
// the list item at the same position.
struct FactoryEntry
{
    const char *name;
    bool locked;
    bool readable;
};

// Ten rows here means the default mic list must hold exactly ten items, because applyEntries
// rejects any count mismatch; a row added or removed needs the defaults to change with it.
constexpr std::array<FactoryEntry, 10> kMicTypes = {{
    {"Mervik-RD850", true, false}, {"USER-1", false, true}, {"USER-2", false, true},
    {"USER-3", false, true}, {"USER-4", false, true}, {"USER-5", false, true},
    {"USER-6", false, true}, {"USER-7", false, true}, {"USER-8", false, true},
    {"USER-9", false, true},
}};

constexpr std::array<FactoryEntry, 10> kSpeakerTypes = {{
    {"TA280", true, false}, {"TA286", true, false}, {"TA690", true, false},
    {"TA696", true, false}, {"TC2890", true, false}, {"TC2896", true, false},
    {"TC5896", true, false}, {"TC7896", true, false}, {"USER-1", false, true},
    {"USER-2", false, true},
}};

constexpr std::array<FactoryEntry, 15> kPresets = {{
    {"POP", true, true}, {"AMBIENCE", true, true}, {"CLASSIC", true, true},
    {"PROFESSIONAL", true, true}, {"LIVE", true, true}, {"USER-1", false, true},
    {"USER-2", false, true}, {"USER-3", false, true}, {"USER-4", false, true},
    {"USER-5", false, true}, {"USER-6", false, true}, {"USER-7", false, true},
    {"USER-8", false, true}, {"USER-9", false, true}, {"USER-10", false, true},
}};

// kMicCurrent, kSpeakerCurrent and kPresetCurrent are row positions in their tables: 0 is
// "Mervik-RD850", 8 in the speaker table is its "USER-1", 2 in the presets is "CLASSIC". The
// channel indices are stored as they are and not checked here.
constexpr int kMicCurrent = 0;
constexpr int kMicChannelA = 4;
constexpr int kMicChannelB = 0;
constexpr int kSpeakerCurrent = 8;
constexpr int kPresetCurrent = 2;
constexpr int kInitialPreset = 2;

// Works by position: row i renames item i. A count mismatch returns false before anything changes;
// a null item returns false after the earlier rows have already been applied.
template<size_t N>
bool applyEntries(PresetList &list, const std::array<FactoryEntry, N> &entries, int current)
{
    if (list.count() != int(N))
        return false;
    for (size_t i = 0; i < N; ++i) {
        PresetItem *item = list.item(int(i));
        if (!item)
            return false;
        item->setName(QString::fromLatin1(entries[i].name));
        item->locked = entries[i].locked;
        item->readable = entries[i].readable;
    }
    // The list's own setCurrentIndex decides whether current is accepted, and its result becomes
    // this function's result.
    return list.setCurrentIndex(current);
}

// Everything the table does not name keeps the built-in default.
bool applyFactoryTable(DeviceData &model)
{
    model.setting.initialPreset = kInitialPreset;
    model.micList.micAIndex = kMicChannelA;
    model.micList.micBIndex = kMicChannelB;
    // && stops at the first list that fails and leaves the later lists at their defaults; main
    // then writes nothing.
    return applyEntries(model.micList, kMicTypes, kMicCurrent)
           && applyEntries(model.speakerList, kSpeakerTypes, kSpeakerCurrent)
           && applyEntries(model.presetList, kPresets, kPresetCurrent);
}

} // namespace

int main(int argc, char **argv)
{
    // Exactly one argument, the output path; a wrong count exits with 2, apart from the 1 used for
    // failures.
    if (argc != 2) {
        logError() << "usage: tl450factorygen <output file>";
        return 2;
    }
    DeviceData model;
    // The defaults must be filled first: applyFactoryTable only renames existing items and
    // compares counts against the tables.
    initDefaultPresets(model);
    if (!applyFactoryTable(model)) {
        logError() << "The default lists do not match the factory table";
        return 1;
    }
    // The path is decoded in the system's local 8-bit encoding.
    const QString fileName = QString::fromLocal8Bit(argv[1]);
    // A failed write exits with 1 and prints nothing here.
    if (writeDeviceFile(fileName, model) != ModelFileResult::Ok)
        return 1;
    logLine() << "Wrote " << fileName;
    return 0;
}

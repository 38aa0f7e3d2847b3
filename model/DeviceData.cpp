/*
 * Builds the default contents of the device model and keeps the process-wide pointer through which
 * the program reaches its single model. Built-in tables give each list entry a name and its lock
 * and readable flags. fillList copies a prototype item into every entry, so microphone and speaker
 * types get their EQ layout and presets get their own item type. bindDeviceData sets the pointer,
 * a dying model clears it if it was the bound one, and getDeviceData falls back to a default model
 * built on first use.
 */
#include "DeviceData.h"

#include "Log.h"

#include <array>

namespace {

struct BuiltInEntry
{
    const char *name;
    bool locked;
    bool readable;
};

constexpr std::array<BuiltInEntry, 10> kMicTypes = {{
    {"DEF-FLAT", true, true}, {"Mervik-1", true, false}, {"Mervik-2", true, false},
    {"Mervik-3", true, false}, {"USER-1", false, true}, {"USER-2", false, true},
    {"USER-3", false, true}, {"USER-4", false, true}, {"USER-5", false, true},
    {"USER-6", false, true},
}};

constexpr std::array<BuiltInEntry, 10> kSpeakerTypes = {{
    {"DEF-FLAT", true, true}, {"TA270", true, false}, {"TB580", true, false},
    {"TC4700", true, false}, {"USER-1", false, true}, {"USER-2", false, true},
    {"USER-3", false, true}, {"USER-4", false, true}, {"USER-5", false, true},
    {"USER-6", false, true},
}};

constexpr std::array<BuiltInEntry, 15> kPresets = {{
    {"MF-1", true, true}, {"MF-2", true, true}, {"MF-3", true, true}, {"MF-4", true, true},
    {"MF-5", true, true}, {"USER-1", false, true}, {"USER-2", false, true},
    {"USER-3", false, true}, {"USER-4", false, true}, {"USER-5", false, true},
    {"USER-6", false, true}, {"USER-7", false, true}, {"USER-8", false, true},
    {"USER-9", false, true}, {"USER-10", false, true},
}};

// Index of "USER-1" in kPresets, the first unlocked preset; it becomes the current preset.
constexpr int kFirstUserPreset = 5;

// Each entry is copied from a temporary that carries the name, the flags and the content.
template<typename Item, size_t N>
void fillList(PresetList &list, const std::array<BuiltInEntry, N> &entries, Item &temporary,
              int currentIndex)
{
    // The count is set first so that indexes 0 to N-1 exist for setItem.
    list.setCount(int(N));
    for (size_t i = 0; i < N; ++i) {
        temporary.setName(QString::fromLatin1(entries[i].name));
        temporary.locked = entries[i].locked;
        temporary.readable = entries[i].readable;
        // make_unique<Item> copies the prototype as its derived type, so each entry keeps the EQ
        // or preset content it was given.
        list.setItem(int(i), std::make_unique<Item>(temporary));
    }
    list.setCurrentIndex(currentIndex);
}

DeviceData *g_boundModel = nullptr;

} // namespace

DeviceData::~DeviceData()
{
    // The comparison is by address, so destroying a copy of the bound model leaves the binding in
    // place.
    if (g_boundModel == this)
        g_boundModel = nullptr;
}

EQSet DeviceData::micTypeEQ()
{
    return EQSet::standard(1, MicTypePeqCount, EQLowPass::SecondOrder);
}

EQSet DeviceData::speakerTypeEQ()
{
    return EQSet::standard(1, SpeakerTypePeqCount, EQLowPass::SecondOrder);
}

void initDefaultPresets(DeviceData &data)
{
    DeviceSetting &s = data.setting;
    s.maxMusicLevel = s.maxMicLevel = s.maxEffectLevel = DeviceSetting::DefaultMaxLevel;
    s.initialMusicLevel = s.initialMicLevel = s.initialEffectLevel = DeviceSetting::DefaultInitialLevel;
    s.autoLockTimeS = DeviceSetting::DefaultAutoLockTimeS;
    s.autoLockEnabled = DeviceSetting::DefaultAutoLockEnabled;

    data.erSetting = ERSetting();

    MSPresetItem micType;
    micType.eq = DeviceData::micTypeEQ();
    fillList(data.micList, kMicTypes, micType, 0);

    MSPresetItem speakerType;
    speakerType.eq = DeviceData::speakerTypeEQ();
    fillList(data.speakerList, kSpeakerTypes, speakerType, 0);

    TL450PresetItem preset;
    fillList(data.presetList, kPresets, preset, kFirstUserPreset);
}

void bindDeviceData(DeviceData *data)
{
    g_boundModel = data;
}

DeviceData &getDeviceData()
{
    if (g_boundModel)
        return *g_boundModel;
    // The local static is initialised once, so the warning appears only on the first unbound call,
    // and the default model lives until exit.
    static DeviceData *standIn = [] {
        logWarning() << "No device model bound; using a default model";
        static DeviceData model;
        initDefaultPresets(model);
        return &model;
    }();
    return *standIn;
}

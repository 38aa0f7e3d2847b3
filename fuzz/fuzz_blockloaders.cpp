// The loaders of the device's blocks: preset, microphone and speaker types and the EQs now
// applied, feedback suppression, device setting and the volume record. The first byte picks
// the loader, the rest is the block. A model loaded from any block can be made into a block
// again and saved to a file that opens.

#include "DeviceData.h"
#include "FuzzSupport.h"
#include "RecordChecks.h"

#include <array>
#include <vector>

namespace {

// Built once and never freed, so initDefaultPresets runs only once; the loaders copy from this
// model and never change it.
const DeviceData &defaults()
{
    static const DeviceData *model = [] {
        auto *m = new DeviceData;
        initDefaultPresets(*m);
        return m;
    }();
    return *model;
}

using EQLoad = bool (EQSet::*)(const quint8 *, int);
using EQMake = bool (EQSet::*)(quint8 *, int) const;

void loadPreset(const quint8 *block, int size)
{
    PresetData preset;
    preset = defaults().current;
    // The compare runs before the load and from the same starting state, so it also sees blocks
    // that the load refuses.
    preset.comparePresetBlock(block, size);
    // A refused block ends the input; only an accepted block must be made again and stay in range.
    if (!preset.loadPresetBlock(block, size))
        return;
    std::vector<quint8> made(PresetData::BlockSize);
    fuzzCheck(preset.makePresetBlock(made.data(), int(made.size())));
    fuzzCheck(isPresetInRange(preset));
}

// The load and make members are template arguments, so all four EQ loaders share this check,
// starting from the channel A microphone EQ or the speaker EQ.
template<EQLoad load, EQMake make>
void loadEQ(const EQSet &start, EQLayout layout, int blockSize, const quint8 *block, int size)
{
    EQSet eq;
    eq = start;
    if (!(eq.*load)(block, size))
        return;
    // The made block has the kind's fixed size, not the input's, so a short or long input still
    // gives a full block.
    std::vector<quint8> made(static_cast<size_t>(blockSize));
    fuzzCheck((eq.*make)(made.data(), blockSize));
    fuzzCheck(isEQInRange(eq, layout));
}

// The table is the device's, carried as it is; a load replaces all of it.
void loadAFS(const quint8 *block, int size)
{
    // Static, unlike the other loaders' models, so a refused load leaves the table from an earlier
    // input in place.
    static DeviceData model;
    if (!model.loadAFSBlock(block, size))
        return;
    std::array<quint8, DeviceData::AFSBlockSize> made;
    fuzzCheck(model.makeAFSBlock(made.data(), int(made.size())));
}

void loadSetting(const quint8 *block, int size)
{
    DeviceData model;
    model = defaults();
    model.compareDeviceSettingBlock(block, size);
    if (!model.loadDeviceSettingBlock(block, size))
        return;
    std::array<quint8, DeviceData::SettingBlockSize> made;
    fuzzCheck(model.makeDeviceSettingBlock(made.data(), int(made.size())));
    fuzzCheck(isDeviceDataInRange(model));
}

void loadVolume(const quint8 *block, int size)
{
    // Each input loads into a fresh copy of the default volume record.
    CurrentVolume volume = defaults().volume;
    volume.loadVariableData(block, size);
}

using Loader = void (*)(const quint8 *, int);

const Loader kLoaders[] = {
    loadPreset,
    [](const quint8 *b, int n) {
        loadEQ<&EQSet::loadMicPresetBlock, &EQSet::makeMicPresetBlock>(
            defaults().micAEQ, MicTypeLayout, EQSet::MicBlockSize, b, n);
    },
    [](const quint8 *b, int n) {
        loadEQ<&EQSet::loadMicCurrentBlock, &EQSet::makeMicCurrentBlock>(
            defaults().micAEQ, MicTypeLayout, EQSet::MicBlockSize, b, n);
    },
    [](const quint8 *b, int n) {
        loadEQ<&EQSet::loadSpeakerPresetBlock, &EQSet::makeSpeakerPresetBlock>(
            defaults().speakerEQ, SpeakerTypeLayout, EQSet::SpeakerBlockSize, b, n);
    },
    [](const quint8 *b, int n) {
        loadEQ<&EQSet::loadSpeakerCurrentBlock, &EQSet::makeSpeakerCurrentBlock>(
            defaults().speakerEQ, SpeakerTypeLayout, EQSet::SpeakerBlockSize, b, n);
    },
    loadAFS,
    loadSetting,
    loadVolume,
};
// There are eight loaders, so the selector byte is taken modulo 8: byte 10 picks entry 2, the
// microphone current-EQ loader.
constexpr int kLoaderCount = int(sizeof kLoaders / sizeof kLoaders[0]);

// Puts the loader's index in front of the block, so the seed reaches the loader that reads it; the
// make callback must succeed.
QByteArray seed(int loader, int size, bool (*make)(quint8 *, int))
{
    QByteArray bytes(1 + size, '\0');
    bytes[0] = char(loader);
    fuzzCheck(make(reinterpret_cast<quint8 *>(bytes.data()) + 1, size));
    return bytes;
}

} // namespace

QVector<QByteArray> fuzzSeeds()
{
    const DeviceData &m = defaults();
    // The static pointer lets the captureless lambdas, which convert to plain function pointers,
    // reach the model.
    static const DeviceData *model = &m;
    QVector<QByteArray> seeds = {
        seed(0, PresetData::BlockSize, [](quint8 *b, int n) { return model->current.makePresetBlock(b, n); }),
        seed(1, EQSet::MicBlockSize, [](quint8 *b, int n) { return model->micAEQ.makeMicPresetBlock(b, n); }),
        seed(2, EQSet::MicBlockSize, [](quint8 *b, int n) { return model->micBEQ.makeMicCurrentBlock(b, n); }),
        seed(3, EQSet::SpeakerBlockSize, [](quint8 *b, int n) { return model->speakerEQ.makeSpeakerPresetBlock(b, n); }),
        seed(4, EQSet::SpeakerBlockSize, [](quint8 *b, int n) { return model->speakerEQ.makeSpeakerCurrentBlock(b, n); }),
        seed(5, DeviceData::AFSBlockSize, [](quint8 *b, int n) { return model->makeAFSBlock(b, n); }),
        seed(6, DeviceData::SettingBlockSize, [](quint8 *b, int n) { return model->makeDeviceSettingBlock(b, n); }),
    };
    // Levels -6, -20 and 3 dB, music and effect muted, source 2, preset 5.
    seeds.append(QByteArray::fromHex("07" "0000c0c0" "0000a0c1" "00004040" "05000000" "02" "05" "0000"));
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // An empty input has no selector byte and is skipped; a single byte calls its loader with size
    // 0.
    if (size == 0)
        return 0;
    kLoaders[data[0] % kLoaderCount](data + 1, int(size - 1));
    return 0;
}

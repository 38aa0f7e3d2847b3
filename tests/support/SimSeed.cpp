/*
 * Fills the simulated device's long-parameter blocks and its volume parameter from a DeviceData
 * model, so it answers reads as a device holding that model would. Every block goes through
 * seed(): a zero-filled buffer of the block's fixed size is passed to one of the model's maker
 * methods and is stored under its protocol id only when the maker returns true. Results are
 * combined as seed(...) && ok, with the seed call first, so one refusal does not stop later blocks
 * from being tried.
 */
#include "SimSeed.h"

#include "DeviceData.h"
#include "SimDevice.h"
#include "SimLongParam.h"
#include "SimProtocol.h"

#include <functional>

namespace {

using Maker = std::function<bool(quint8 *, int)>;

// When the maker refuses, nothing is stored, so the block already held under id stays as it was.
bool seed(quint16 id, int size, const Maker &make)
{
    QByteArray block(size, '\0');
    if (!make(reinterpret_cast<quint8 *>(block.data()), size))
        return false;
    SimDevice::instance().longParams().setBlock(id, block);
    return true;
}

// Type slot i goes to id first + i for the first TypeCount entries; an entry that is not an
// MSPresetItem is skipped and leaves the result unchanged.
bool seedTypes(const PresetList &list, quint16 first, int size, bool mic)
{
    bool ok = true;
    for (int i = 0; i < SimProtocol::TypeCount; ++i) {
        const auto *item = dynamic_cast<const MSPresetItem *>(list.item(i));
        if (!item)
            continue;
        ok = seed(quint16(first + i), size, [item, mic](quint8 *b, int n) {
                 return mic ? item->eq.makeMicPresetBlock(b, n) : item->eq.makeSpeakerPresetBlock(b, n);
             }) && ok;
    }
    return ok;
}

// Layout: bytes 0–11 hold the music, mic and effect levels as 4-byte floats, and bytes 12–15 hold
// the mute flags as bits (mute[0] and mute[2] set give 5). Byte 16 is the input source and byte 17
// the current preset index; any later bytes stay zero.
QByteArray volumeRecord(const DeviceData &data)
{
    const CurrentVolume &v = data.volume;
    QByteArray record(CurrentVolume::VariableDataSize, '\0');
    const qint32 levels[] = {v.musicLevel, v.micLevel, v.effectLevel};
    for (int i = 0; i < 3; ++i)
        record.replace(4 * i, 4, SimMessage::floatBytes(float(levels[i])));
    quint32 mutes = 0;
    for (int i = 0; i < CurrentVolume::MuteCount; ++i)
        mutes |= v.mute[size_t(i)] ? 1u << i : 0u;
    record.replace(12, 4, SimMessage::u32Bytes(mutes));
    record[16] = char(v.inputSource);
    record[17] = char(data.presetList.currentIndex());
    return record;
}

} // namespace

bool seedSimDevice(const DeviceData &data)
{
    using namespace SimProtocol;
    bool ok = seed(CurrentPreset, PresetData::BlockSize,
                   [&](quint8 *b, int n) { return data.current.makePresetBlock(b, n); });
    for (int i = 0; i < PresetCount; ++i) {
        // Preset slots take only TL450PresetItem entries; any other entry leaves its block
        // untouched.
        const auto *item = dynamic_cast<const TL450PresetItem *>(data.presetList.item(i));
        if (item)
            ok = seed(quint16(Preset1 + i), PresetData::BlockSize,
                      [item](quint8 *b, int n) { return item->data.makePresetBlock(b, n); }) && ok;
    }
    ok = seed(MicACurrent, EQSet::MicBlockSize, [&](quint8 *b, int n) { return data.micAEQ.makeMicCurrentBlock(b, n); }) && ok;
    ok = seed(MicBCurrent, EQSet::MicBlockSize, [&](quint8 *b, int n) { return data.micBEQ.makeMicCurrentBlock(b, n); }) && ok;
    ok = seed(SpeakerCurrent, EQSet::SpeakerBlockSize,
              [&](quint8 *b, int n) { return data.speakerEQ.makeSpeakerCurrentBlock(b, n); }) && ok;
    ok = seedTypes(data.micList, MicType1, EQSet::MicBlockSize, true) && ok;
    ok = seedTypes(data.speakerList, SpeakerType1, EQSet::SpeakerBlockSize, false) && ok;
    ok = seed(AfsTable, DeviceData::AFSBlockSize, [&](quint8 *b, int n) { return data.makeAFSBlock(b, n); }) && ok;
    ok = seed(SimProtocol::DeviceSetting, DeviceData::SettingBlockSize,
              [&](quint8 *b, int n) { return data.makeDeviceSettingBlock(b, n); }) && ok;
    // The volume record is set whatever the blocks returned, and it plays no part in ok.
    SimDevice::instance().setParam(VolumeRecord, volumeRecord(data));
    return ok;
}

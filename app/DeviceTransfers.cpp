/*
 * Turns the device model into the fixed list of long-parameter blocks a device file is written
 * with, and turns blocks read from the device back into the model. One table of runs drives
 * everything. forEachBlock walks it in order, the constructors size one image per visited block,
 * and blockTasks and loadInto walk it again with a running index into those images, so table rows,
 * images and tasks stay matched one to one. Writes use every row; reads use only the rows that
 * have a loader.
 */
#include "DeviceTransfers.h"

#include "DeviceData.h"
#include "Log.h"
#include "Protocol.h"

namespace {

// Seconds given to each long-parameter task.
constexpr int kTimeoutSeconds = 5;

using Maker = bool (*)(const DeviceData &model, int index, quint8 *block, int size);
using Loader = bool (*)(DeviceData &model, int index, const quint8 *block, int size);

// The list entry at index as Item, or null when it is of another type; every maker and loader
// treats null as a refusal.
template <typename Item>
const Item *entry(const PresetList &list, int index)
{
    return dynamic_cast<const Item *>(list.item(index));
}

template <typename Item>
Item *entry(PresetList &list, int index)
{
    return dynamic_cast<Item *>(list.item(index));
}

bool makePreset(const DeviceData &model, int index, quint8 *block, int size)
{
    const auto *item = entry<TL450PresetItem>(model.presetList, index);
    return item && item->data.makePresetBlock(block, size);
}

bool loadPreset(DeviceData &model, int index, const quint8 *block, int size)
{
    auto *item = entry<TL450PresetItem>(model.presetList, index);
    return item && item->data.loadPresetBlock(block, size);
}

bool makeMicType(const DeviceData &model, int index, quint8 *block, int size)
{
    const auto *item = entry<MSPresetItem>(model.micList, index);
    return item && item->eq.makeMicPresetBlock(block, size);
}

bool loadMicType(DeviceData &model, int index, const quint8 *block, int size)
{
    auto *item = entry<MSPresetItem>(model.micList, index);
    return item && item->eq.loadMicPresetBlock(block, size);
}

bool makeSpeakerType(const DeviceData &model, int index, quint8 *block, int size)
{
    const auto *item = entry<MSPresetItem>(model.speakerList, index);
    return item && item->eq.makeSpeakerPresetBlock(block, size);
}

bool loadSpeakerType(DeviceData &model, int index, const quint8 *block, int size)
{
    auto *item = entry<MSPresetItem>(model.speakerList, index);
    return item && item->eq.loadSpeakerPresetBlock(block, size);
}

bool makeAFS(const DeviceData &model, int, quint8 *block, int size)
{
    return model.makeAFSBlock(block, size);
}

bool loadAFS(DeviceData &model, int, const quint8 *block, int size)
{
    return model.loadAFSBlock(block, size);
}

bool makeSetting(const DeviceData &model, int, quint8 *block, int size)
{
    return model.makeDeviceSettingBlock(block, size);
}

bool makeCurrentPreset(const DeviceData &model, int, quint8 *block, int size)
{
    return model.current.makePresetBlock(block, size);
}

bool makeMicA(const DeviceData &model, int, quint8 *block, int size)
{
    return model.micAEQ.makeMicCurrentBlock(block, size);
}

bool makeMicB(const DeviceData &model, int, quint8 *block, int size)
{
    return model.micBEQ.makeMicCurrentBlock(block, size);
}

bool makeSpeaker(const DeviceData &model, int, quint8 *block, int size)
{
    return model.speakerEQ.makeSpeakerCurrentBlock(block, size);
}

// One run of blocks: the task text after "Writing " or "Reading " (numbered from 1 when the
// run has several), the first long identifier, the count, the size, the maker and the
// loader; a run without a loader is written only.
struct BlockRow
{
    const char *name;
    int firstId;
    int count;
    int size;
    Maker make;
    Loader load;
};

// Block identifiers are firstId + index, so the third microphone type is LONG_PARAM_ID_MIC_PRESET1
// + 2 at index 2. The counts add up to 41 written blocks, and the four rows with loaders give 36
// read blocks.
const BlockRow kBlocks[] = {
    {"TL450 PRESET", LONG_PARAM_ID_TL450_PRESET1, 15, PresetData::BlockSize, makePreset, loadPreset},
    {"MIC PRESET", LONG_PARAM_ID_MIC_PRESET1, 10, EQSet::MicBlockSize, makeMicType, loadMicType},
    {"SPEAKER PRESET", LONG_PARAM_ID_SPEAKER_PRESET1, 10, EQSet::SpeakerBlockSize, makeSpeakerType,
     loadSpeakerType},
    {"AFE Data", LONG_PARAM_ID_AFS, 1, DeviceData::AFSBlockSize, makeAFS, loadAFS},
    {"TL450 Setting ", LONG_PARAM_ID_TL450_DEVICE_SETTING, 1, DeviceData::SettingBlockSize, makeSetting,
     nullptr},
    {"Current Preset", LONG_PARAM_ID_TL450_CURRENT_DATA, 1, PresetData::BlockSize, makeCurrentPreset, nullptr},
    {"Current MIC Data", LONG_PARAM_ID_MIC_A_CURRENT_DATA, 1, EQSet::MicBlockSize, makeMicA, nullptr},
    {"Current MIC Data", LONG_PARAM_ID_MIC_B_CURRENT_DATA, 1, EQSet::MicBlockSize, makeMicB, nullptr},
    {"Current Speaker Data", LONG_PARAM_ID_SPEAKER_CURRENT_DATA, 1, EQSet::SpeakerBlockSize, makeSpeaker,
     nullptr},
};

// Calls visit(row, index within the run) for every block, or for the read blocks only.
template <typename Visit>
void forEachBlock(bool readsOnly, Visit visit)
{
    for (const BlockRow &row : kBlocks) {
        if (readsOnly && !row.load)
            continue;
        for (int i = 0; i < row.count; ++i)
            visit(row, i);
    }
}

// "Reading " with the preset row and index 2 gives "Reading TL450 PRESET3"; a one-block run gets
// no number, as in "Writing AFE Data".
QString taskText(const char *verb, const BlockRow &row, int index)
{
    QString text = QLatin1String(verb) + QLatin1String(row.name);
    if (row.count > 1)
        text += QString::number(index + 1);
    return text;
}

// images must hold one entry per visited block, in table order, as the constructors build them.
// Each task keeps a pointer into its image, so the vector must not be resized or reassigned while
// the tasks run.
QVector<ParamTask> blockTasks(bool reads, QVector<QByteArray> &images)
{
    QVector<ParamTask> tasks;
    int n = 0;
    forEachBlock(reads, [&](const BlockRow &row, int i) {
        QByteArray &image = images[n++];
        tasks.append({taskText(reads ? "Reading " : "Writing ", row, i),
                      reads ? PARAM_TASK_GET_LONG_PARAM : PARAM_TASK_SET_LONG_PARAM, row.firstId + i,
                      image.data(), int(image.size()), kTimeoutSeconds, 0});
    });
    return tasks;
}

// For each index of to, copies only the part member (the preset data or the EQ set) from the same
// index of from, leaving the rest of the entry as it was. An index whose entry is missing or of
// another type on either side is skipped.
template <typename Item, typename Part>
void takeEntries(PresetList &to, const PresetList &from, Part Item::*part)
{
    for (int i = 0; i < to.count(); ++i) {
        Item *target = entry<Item>(to, i);
        const Item *source = entry<Item>(from, i);
        if (target && source)
            target->*part = source->*part;
    }
}

} // namespace

DeviceWrite::DeviceWrite(const DeviceData &model)
{
    // A refused block still appends a zeroed image so later images keep their positions; only
    // m_valid records the refusal.
    forEachBlock(false, [&](const BlockRow &row, int i) {
        QByteArray image(row.size, '\0');
        if (!row.make(model, i, reinterpret_cast<quint8 *>(image.data()), row.size)) {
            logWarning() << "No image of block " << Qt::hex << row.firstId + i;
            m_valid = false;
        }
        m_images.append(image);
    });
}

QVector<ParamTask> DeviceWrite::tasks()
{
    return blockTasks(false, m_images);
}

ParamTask DeviceWrite::waitTask()
{
    // Waits WaitSeconds and carries the same text as the last write.
    return {QStringLiteral("Writing Current Speaker Data"), PARAM_TASK_WAIT, 0, nullptr, 0, WaitSeconds, 0};
}

DeviceRead::DeviceRead()
{
    // Zero-filled receive buffers, one per read block, in table order.
    forEachBlock(true, [&](const BlockRow &row, int) { m_images.append(QByteArray(row.size, '\0')); });
}

QVector<ParamTask> DeviceRead::tasks()
{
    return blockTasks(true, m_images);
}

bool DeviceRead::loadInto(DeviceData &model) const
{
    // The loaders work on a copy, so a refusal partway through leaves model untouched.
    DeviceData staging(model);
    bool loaded = true;
    int n = 0;
    forEachBlock(true, [&](const BlockRow &row, int i) {
        const QByteArray &image = m_images[n++];
        // After the first refusal no further loader runs and only one warning is logged, while n
        // keeps advancing.
        if (loaded && !row.load(staging, i, reinterpret_cast<const quint8 *>(image.constData()), int(image.size()))) {
            logWarning() << "Block " << Qt::hex << row.firstId + i << " read from the device was refused";
            loaded = false;
        }
    });
    if (!loaded)
        return false;
    // Only the preset data, the type EQs and the AFE table are taken from the copy; names and
    // every other part of the model stay as they were.
    takeEntries(model.presetList, staging.presetList, &TL450PresetItem::data);
    takeEntries(model.micList, staging.micList, &MSPresetItem::eq);
    takeEntries(model.speakerList, staging.speakerList, &MSPresetItem::eq);
    model.afs = staging.afs;
    return true;
}

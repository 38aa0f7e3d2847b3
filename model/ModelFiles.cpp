/*
 * Reads and writes the four model file kinds, each an 8-byte header of magic and version followed
 * by the record's QDataStream form. readModelFile checks the file type and size, the header, the
 * stream status, any trailing bytes and a caller-supplied range check. It reads into a staging
 * copy and hands that copy to the target through assignRead only when every check passes. Writers
 * go through ModelFileWriter, whose QSaveFile writes a temporary file and replaces the named file
 * on commit. Both directions take the header from modelFileHeader, so readers and writers agree on
 * it.
 */
#include "ModelFiles.h"

#include "DeviceData.h"
#include "Log.h"
#include "RecordChecks.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Qt 5.1's format; big-endian and double-precision floats are the stream's defaults.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_1;

// Any kind other than MicType maps to the speaker layout. Here it is only used for type files,
// where the kind is MicType or SpeakerType.
EQLayout typeLayout(ModelFileKind kind)
{
    return kind == ModelFileKind::MicType ? MicTypeLayout : SpeakerTypeLayout;
}

template<typename Item>
bool assignEntryAs(PresetItem *to, const PresetItem *from)
{
    // The entry is copied as Item so the derived type's own fields are assigned, not only the
    // PresetItem base. It returns false when either side is null or not an Item, which lets the
    // caller try the next type.
    auto *target = dynamic_cast<Item *>(to);
    const auto *source = dynamic_cast<const Item *>(from);
    if (!target || !source)
        return false;
    *target = *source;
    return true;
}

// Gives the list's own entries the contents read; the entries themselves stay.
void assignEntries(PresetList &to, const PresetList &from)
{
    for (int i = 0; i < to.count(); ++i) {
        PresetItem *target = to.item(i);
        const PresetItem *source = from.item(i);
        // Each known derived type is tried in turn, then a base-class copy is the fallback. A null
        // entry on either side is skipped.
        if (!assignEntryAs<MSPresetItem>(target, source)
            && !assignEntryAs<TL450PresetItem>(target, source) && target && source)
            *target = *source;
    }
    to.setCurrentIndex(from.currentIndex());
}

void assignRead(EQSet &to, const EQSet &from)
{
    to = from;
}

void assignRead(PresetData &to, const PresetData &from)
{
    to = from;
}

// Copied field by field so the three preset lists keep their own entry objects and take only their
// contents. Every other member is assigned whole.
void assignRead(DeviceData &to, const DeviceData &from)
{
    to.setting = from.setting;
    to.erSetting = from.erSetting;
    to.contentFlags = from.contentFlags;
    assignEntries(to.micList, from.micList);
    // assignEntries copies only the entries and the current index, so the mic list's A and B
    // selections are copied here.
    to.micList.micAIndex = from.micList.micAIndex;
    to.micList.micBIndex = from.micList.micBIndex;
    assignEntries(to.speakerList, from.speakerList);
    assignEntries(to.presetList, from.presetList);
    to.current = from.current;
    to.micAEQ = from.micAEQ;
    to.micBEQ = from.micBEQ;
    to.speakerEQ = from.speakerEQ;
    to.afs = from.afs;
}

template<typename Record, typename Check>
ModelFileResult readModelFile(ModelFileKind kind, const QString &fileName, Record &target,
                              Check inRange)
{
    const QFileInfo info(fileName);
    if (!info.isFile() || info.size() > MaxModelFileSize) {
        logError() << "Cannot open " << fileName << ": not a regular file of at most "
                   << MaxModelFileSize << " bytes";
        return ModelFileResult::OpenFailed;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        logError() << "Cannot open " << fileName << ": " << file.errorString();
        return ModelFileResult::OpenFailed;
    }
    QDataStream in(&file);
    in.setVersion(kStreamVersion);
    quint32 magic = 0;
    qint32 version = 0;
    // A header cut short reads as zeros, so it is judged like any other header.
    in >> magic >> version;
    const ModelFileHeader expected = modelFileHeader(kind);
    // A short header is only logged at this point. The magic check below then rejects it, because
    // none of the four kinds has magic 0.
    if (in.status() != QDataStream::Ok)
        logWarning() << fileName << " is too short for a file header";
    if (magic != expected.magic) {
        logWarning() << fileName << " has magic " << Qt::hex << magic << ", not " << expected.magic;
        return ModelFileResult::WrongMagic;
    }
    if (version != expected.version) {
        logWarning() << fileName << " has version " << version << ", not " << expected.version;
        return ModelFileResult::WrongVersion;
    }

    // Assignment copies every EQ group, so a group the file does not carry keeps its contents.
    Record staging;
    staging = target;
    // Errors during read are checked once afterwards through status. After its first failure,
    // QDataStream stops reading and yields zeros.
    staging.read(in);
    if (in.status() != QDataStream::Ok) {
        logWarning() << fileName << " ends inside its record or is corrupt";
        return ModelFileResult::Damaged;
    }
    // A good read that ends exactly at the end of the file means it holds one record. Extra bytes
    // point to a different or damaged format.
    if (!in.atEnd()) {
        logWarning() << fileName << " has bytes after its record";
        return ModelFileResult::Damaged;
    }
    if (!inRange(staging)) {
        logWarning() << fileName << " holds values out of range";
        return ModelFileResult::Damaged;
    }
    // The assignRead overload is chosen by Record. For DeviceData it fills the target's existing
    // list entries instead of replacing them.
    assignRead(target, staging);
    return ModelFileResult::Ok;
}

template<typename Record>
ModelFileResult writeModelFile(ModelFileKind kind, const QString &fileName, const Record &record)
{
    // A failed open has already been logged, so only the result is returned here.
    ModelFileWriter writer(kind, fileName);
    if (!writer.open())
        return ModelFileResult::OpenFailed;
    // Write errors are not checked here; commit reads the stream status and cancels the save if it
    // is bad.
    record.write(writer.stream());
    return writer.commit();
}

} // namespace

ModelFileHeader modelFileHeader(ModelFileKind kind)
{
    switch (kind) {
    case ModelFileKind::Device:
        return {0x1357AFD0, 4};
    case ModelFileKind::Preset:
        return {0x1357AFCF, 8};
    case ModelFileKind::MicType:
        return {0x1357AFCD, 0};
    case ModelFileKind::SpeakerType:
        return {0x1357AFCE, 0};
    }
    // The fallback after the switch covers a value outside the enum and returns zeros.
    return {0, 0};
}

ModelFileResult readDeviceFile(const QString &fileName, DeviceData &model)
{
    return readModelFile(ModelFileKind::Device, fileName, model, isDeviceDataInRange);
}

ModelFileResult readPresetFile(const QString &fileName, PresetData &preset)
{
    return readModelFile(ModelFileKind::Preset, fileName, preset, isPresetInRange);
}

ModelFileResult readTypeFile(const QString &fileName, ModelFileKind kind, EQSet &eq)
{
    const EQLayout layout = typeLayout(kind);
    // The layout is captured by value so the check knows which slot layout a mic or speaker type
    // must have.
    return readModelFile(kind, fileName, eq, [layout](const EQSet &read) {
        // A type is one group, edited in mode 0: any other form leaves a group unfilled.
        if (read.groupCount != 1 || read.editMode != 0) {
            logWarning() << "Refused type EQ: " << read.groupCount << " groups in edit mode " << read.editMode;
            return false;
        }
        return isEQInRange(read, layout);
    });
}

ModelFileResult writeDeviceFile(const QString &fileName, const DeviceData &model)
{
    return writeModelFile(ModelFileKind::Device, fileName, model);
}

ModelFileResult writePresetFile(const QString &fileName, const PresetData &preset)
{
    return writeModelFile(ModelFileKind::Preset, fileName, preset);
}

ModelFileResult writeTypeFile(const QString &fileName, ModelFileKind kind, const EQSet &eq)
{
    // kind selects only the header; mic and speaker types write the same EQSet form.
    return writeModelFile(kind, fileName, eq);
}

ModelFileWriter::ModelFileWriter(ModelFileKind kind, const QString &fileName)
    : m_kind(kind)
    , m_file(fileName)
{
    // The version is set at construction, so the header and body use the same format that the
    // readers set.
    m_stream.setVersion(kStreamVersion);
}

bool ModelFileWriter::open()
{
    if (!m_file.open(QIODevice::WriteOnly)) {
        logError() << "Cannot create " << m_file.fileName() << ": " << m_file.errorString();
        return false;
    }
    // The stream is attached only after a successful open; until then it has no device.
    m_stream.setDevice(&m_file);
    const ModelFileHeader header = modelFileHeader(m_kind);
    // The header goes out straight after opening, so the body the caller writes to stream()
    // follows it.
    m_stream << header.magic << header.version;
    return true;
}

ModelFileResult ModelFileWriter::commit()
{
    // This catches a commit without a successful open, which would otherwise ask QSaveFile to
    // commit an unopened file.
    if (!m_file.isOpen()) {
        logError() << "Cannot write " << m_file.fileName() << ": it was not opened";
        return ModelFileResult::WriteFailed;
    }
    if (m_stream.status() != QDataStream::Ok)
        m_file.cancelWriting();
    // QSaveFile's commit flushes and then renames, so a late write error such as a full disk is
    // reported here.
    if (!m_file.commit()) {
        logError() << "Cannot write " << m_file.fileName() << ": " << m_file.errorString();
        return ModelFileResult::WriteFailed;
    }
    return ModelFileResult::Ok;
}

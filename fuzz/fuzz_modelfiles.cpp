// The four file readers (.device, .preset, .mic, .spk). The input is the file; each reader
// judges it by its header. A refused file leaves the record as it was; an accepted one can be
// saved and opened again with the same contents.

#include "DeviceData.h"
#include "FuzzSupport.h"
#include "ModelFiles.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QString kFactoryFile = QStringLiteral(":default_factory.device");

// Built on the first call and kept for the whole run, so every input starts from the same default
// presets without rebuilding them; the object is never freed.
const DeviceData &defaults()
{
    static const DeviceData *model = [] {
        auto *m = new DeviceData;
        initDefaultPresets(*m);
        return m;
    }();
    return *model;
}

// Serialises a record through its own write() at a fixed stream version, so two records compare
// equal exactly when their streamed bytes match.
template<typename Record>
QByteArray streamed(const Record &record)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_1);
    record.write(out);
    return bytes;
}

// A refused file must leave the record byte-for-byte as it was. An accepted one is saved beside
// the input with a ".saved" suffix, and that save must succeed. Reading the saved file into a
// fresh copy of start must also succeed and stream identically to the record that was read.
template<typename Record, typename Read, typename Write>
void readAndReopen(const QString &path, const Record &start, Read read, Write write)
{
    Record model;
    model = start;
    const QByteArray before = streamed(model);
    if (read(path, model) != ModelFileResult::Ok) {
        fuzzCheck(streamed(model) == before);
        return;
    }
    const QString saved = path + QStringLiteral(".saved");
    fuzzCheck(write(saved, model) == ModelFileResult::Ok);
    Record reopened;
    // Starting from the same defaults as model means any field the file does not carry still
    // matches on both sides.
    reopened = start;
    fuzzCheck(read(saved, reopened) == ModelFileResult::Ok);
    fuzzCheck(streamed(reopened) == streamed(model));
}

// Binds the kind so the mic and speaker readers take the same two arguments as readDeviceFile and
// readPresetFile, which readAndReopen expects.
auto typeReader(ModelFileKind kind)
{
    return [kind](const QString &path, EQSet &eq) { return readTypeFile(path, kind, eq); };
}

auto typeWriter(ModelFileKind kind)
{
    return [kind](const QString &path, const EQSet &eq) { return writeTypeFile(path, kind, eq); };
}

// A file that cannot be opened stops the run through fuzzCheck rather than yielding an empty seed.
QByteArray contents(const QString &path)
{
    QFile file(path);
    fuzzCheck(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace

// One seed for each reader: the factory device file, then a preset, a mic file and a speaker file
// written from the defaults.
QVector<QByteArray> fuzzSeeds()
{
    QTemporaryDir dir;
    const DeviceData &m = defaults();
    const QString preset = dir.filePath(QStringLiteral("current.preset"));
    const QString mic = dir.filePath(QStringLiteral("channel-a.mic"));
    const QString speaker = dir.filePath(QStringLiteral("speaker.spk"));
    fuzzCheck(writePresetFile(preset, m.current) == ModelFileResult::Ok
              && writeTypeFile(mic, ModelFileKind::MicType, m.micAEQ) == ModelFileResult::Ok
              && writeTypeFile(speaker, ModelFileKind::SpeakerType, m.speakerEQ) == ModelFileResult::Ok);
    // The written files are read here, before the temporary directory is removed on return.
    return {contents(kFactoryFile), contents(preset), contents(mic), contents(speaker)};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = scratchFile(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    const DeviceData &m = defaults();
    // The same bytes go through all four readers in turn, each judging the file by its own header.
    readAndReopen(path, m, readDeviceFile, writeDeviceFile);
    readAndReopen(path, m.current, readPresetFile, writePresetFile);
    readAndReopen(path, m.micAEQ, typeReader(ModelFileKind::MicType), typeWriter(ModelFileKind::MicType));
    readAndReopen(path, m.speakerEQ, typeReader(ModelFileKind::SpeakerType),
                  typeWriter(ModelFileKind::SpeakerType));
    return 0;
}

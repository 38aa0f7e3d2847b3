#pragma once

#include <QDataStream>
#include <QSaveFile>
#include <QString>

struct DeviceData;
struct EQSet;
struct PresetData;

// The four files of the model: an 8-byte header (magic, version) and one record's stream form,
// big-endian, stream version 14.
enum class ModelFileKind {
    Device,      // ".device": DeviceData, magic 0x1357AFD0, version 4
    Preset,      // ".preset": PresetData, magic 0x1357AFCF, version 8
    MicType,     // ".mic": EQSet, magic 0x1357AFCD, version 0
    SpeakerType, // ".spk": EQSet, magic 0x1357AFCE, version 0
};

enum class ModelFileResult {
    Ok,
    OpenFailed,   // the file could not be opened for reading, or created for writing
    WrongMagic,   // not a file of the kind asked for
    WrongVersion, // the right kind, another format version
    Damaged,      // cut short, longer than its record, or values out of range
    WriteFailed,  // writing did not complete; an existing file is unchanged
};

struct ModelFileHeader
{
    quint32 magic;
    qint32 version;
};

ModelFileHeader modelFileHeader(ModelFileKind kind);

// Files larger than this are refused unread; the largest file of the four kinds is a device
// file of about 150 kB.
constexpr qint64 MaxModelFileSize = 16 * 1024 * 1024;

// Readers: only a regular file of at most MaxModelFileSize bytes is opened (OpenFailed for
// anything else, so a named pipe or a device cannot block the reader). The record is read into a staging copy and assigned only when the header matches,
// the whole file was read with nothing left over and every value is in range; on any other
// result the record is exactly as it was. The reasons are logged.
ModelFileResult readDeviceFile(const QString &fileName, DeviceData &model);
ModelFileResult readPresetFile(const QString &fileName, PresetData &preset);
// kind is MicType or SpeakerType; the EQ must be one group in edit mode 0 with that type's
// layout.
ModelFileResult readTypeFile(const QString &fileName, ModelFileKind kind, EQSet &eq);

// Writers: the named file is replaced only when every byte was written.
ModelFileResult writeDeviceFile(const QString &fileName, const DeviceData &model);
ModelFileResult writePresetFile(const QString &fileName, const PresetData &preset);
ModelFileResult writeTypeFile(const QString &fileName, ModelFileKind kind, const EQSet &eq);

// A file written in two steps, for a command that opens the file before it has the body:
// open() creates a new file beside the named one and writes the header, the caller writes the
// body to stream(), commit() puts the new file in place of the named one. A writer destroyed
// without a successful commit leaves the named file as it was.
class ModelFileWriter
{
public:
    ModelFileWriter(ModelFileKind kind, const QString &fileName);

    bool open();
    QDataStream &stream() { return m_stream; }
    ModelFileResult commit();

private:
    ModelFileKind m_kind;
    QSaveFile m_file;
    QDataStream m_stream;
};

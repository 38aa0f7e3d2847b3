#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// One firmware image as the device takes it: the file's bytes in a buffer of fixed capacity,
// the size rounded up to whole 32-bit words with zero padding, and the sum modulo 2^32 of
// those little-endian words. The bytes are sent unchanged, never interpreted.
class FirmwareImage
{
public:
    enum LoadResult {
        Loaded,
        OpenFailed,
        BadSize,    // empty, or not smaller than the capacity
        ReadShort,
    };

    // Accepts files of 1 to capacity - 1 bytes; capacity is a multiple of 4.
    explicit FirmwareImage(int capacity);

    // Reads the whole file; on failure the image is empty and errorString() says why.
    LoadResult load(const QString &path);
    LoadResult load(QIODevice &device);

    quint8 *data() { return reinterpret_cast<quint8 *>(m_buffer.data()); }
    const quint8 *data() const { return reinterpret_cast<const quint8 *>(m_buffer.constData()); }
    int size() const { return m_size; }
    quint32 checksum() const { return m_checksum; }
    QString errorString() const { return m_error; }

    // The wrapping sum of the size / 4 little-endian words at bytes.
    static quint32 wordSum(const quint8 *bytes, int size);

private:
    LoadResult fail(LoadResult result, const QString &error);

    QByteArray m_buffer;
    int m_size = 0;
    quint32 m_checksum = 0;
    QString m_error;
};

/*
 * Loads a firmware file into the fixed buffer, pads it with zeros to whole 32-bit words and sums
 * those words. Any failure goes through fail(), which empties the image.
 */
#include "FirmwareImage.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

FirmwareImage::FirmwareImage(int capacity)
    : m_buffer(capacity, '\0')
{
}

FirmwareImage::LoadResult FirmwareImage::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(OpenFailed, file.errorString());
    return load(file);
}

FirmwareImage::LoadResult FirmwareImage::load(QIODevice &device)
{
    const qint64 fileSize = device.size();
    // At least one byte of the buffer must stay free. With a capacity that is a multiple of 4, the
    // padded size then never passes the capacity; for example, 1021 bytes pad to 1024.
    if (fileSize <= 0 || fileSize >= m_buffer.size())
        return fail(BadSize, QString());
    const int size = int(fileSize);
    int got = 0;
    while (got < size) {
        const qint64 n = device.read(m_buffer.data() + got, size - got);
        // Partial reads are looped over; a zero or failed read ends in ReadShort.
        if (n <= 0)
            break;
        got += int(n);
    }
    if (got != size)
        return fail(ReadShort, device.errorString());
    m_size = (size + 3) & ~3;
    std::memset(m_buffer.data() + size, 0, size_t(m_size - size));
    m_checksum = wordSum(data(), m_size);
    m_error.clear();
    return Loaded;
}

quint32 FirmwareImage::wordSum(const quint8 *bytes, int size)
{
    quint32 sum = 0;
    for (int i = 0; i + 4 <= size; i += 4)
        sum += qFromLittleEndian<quint32>(bytes + i);
    return sum;
}

FirmwareImage::LoadResult FirmwareImage::fail(LoadResult result, const QString &error)
{
    m_size = 0;
    m_checksum = 0;
    m_error = error;
    return result;
}

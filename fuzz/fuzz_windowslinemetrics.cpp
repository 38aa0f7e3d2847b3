// The rewrite of Tahoma's line metrics: the input is the font file, held where it lies so that a
// read past its end is caught. A rewritten copy is whole words long, sums to the font checksum,
// and each of its table records lies inside it on a 4-byte boundary.

#include "FuzzSupport.h"
#include "WindowsLineMetrics.h"

#include <QtEndian>

#include <utility>

namespace {

constexpr quint32 kFontChecksum = 0xB1B0AFBA;

quint32 wordAt(const QByteArray &font, int at)
{
    return qFromBigEndian<quint32>(font.constData() + at);
}

// The sum of the big-endian 32-bit words of font, whose size is a multiple of 4.
quint32 wordSum(const QByteArray &font)
{
    quint32 sum = 0;
    for (int at = 0; at < font.size(); at += 4)
        sum += wordAt(font, at);
    return sum;
}

// A font of version with the tables of the given tags and lengths, laid one after the other
// behind the directory.
QByteArray sfnt(quint32 version, std::initializer_list<std::pair<const char *, int>> tables)
{
    const int count = int(tables.size());
    QByteArray font(12 + 16 * count, '\0');
    qToBigEndian(version, font.data());
    qToBigEndian(quint16(count), font.data() + 4);
    int record = 12;
    for (const auto &[tag, length] : tables) {
        font.replace(record, 4, tag, 4);
        qToBigEndian(quint32(font.size()), font.data() + record + 8);
        qToBigEndian(quint32(length), font.data() + record + 12);
        font.append(QByteArray(length, char(record)));
        font.append(QByteArray((4 - font.size() % 4) % 4, '\0'));
        record += 16;
    }
    return font;
}

} // namespace

QVector<QByteArray> fuzzSeeds()
{
    return {
        sfnt(0x00010000, {{"OS/2", 78}, {"head", 12}}),
        sfnt(0x00010000, {{"head", 54}, {"hhea", 36}, {"OS/2", 96}, {"EBLC", 9}, {"glyf", 0}, {"EBDT", 5}}),
        sfnt(0x74727565, {{"EBSC", 3}, {"OS/2", 86}, {"cmap", 7}, {"head", 54}}),
        sfnt(0x4F54544F, {{"CFF ", 13}, {"head", 12}, {"OS/2", 78}, {"maxp", 6}}),
        sfnt(0x00010000, {{"OS/2", 78}, {"OS/2", 78}, {"head", 12}}),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray file = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    const QByteArray font = withWindowsLineMetrics(file);
    if (font.constData() == file.constData())
        return 0;

    fuzzCheck(font.size() % 4 == 0 && font.size() >= 12);
    fuzzCheck(wordSum(font) == kFontChecksum);
    const int count = qFromBigEndian<quint16>(font.constData() + 4);
    fuzzCheck(12 + 16 * count <= font.size());
    for (int record = 12; record < 12 + 16 * count; record += 16) {
        const quint32 offset = wordAt(font, record + 8);
        fuzzCheck(offset % 4 == 0 && qint64(offset) + wordAt(font, record + 12) <= font.size());
    }
    return 0;
}

#include "WindowsLineMetrics.h"

#include <QVector>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

namespace {

// Offsets in an sfnt file: the header with the table count and the fields of the directory's
// binary search, then the table records (tag, checksum, offset, length).
constexpr int kTableCount = 4;
constexpr int kSearchRange = 6;
constexpr int kEntrySelector = 8;
constexpr int kRangeShift = 10;
constexpr int kRecords = 12;
constexpr int kRecordSize = 16;
constexpr int kRecordChecksum = 4;
constexpr int kRecordOffset = 8;
constexpr int kRecordLength = 12;
// In the OS/2 table the typographic ascender and descender and the Windows ascent and descent;
// in the head table the adjustment that brings the font's checksum to kFontChecksum.
constexpr int kTypoAscender = 68;
constexpr int kTypoDescender = 70;
constexpr int kWinAscent = 74;
constexpr int kWinDescent = 76;
constexpr int kOs2Read = kWinDescent + 2;
constexpr int kChecksumAdjustment = 8;
constexpr int kHeadRead = kChecksumAdjustment + 4;
constexpr quint32 kFontChecksum = 0xB1B0AFBA;

// TrueType outlines (1.0 and Apple's 'true') and CFF ones ('OTTO'): the copy touches no outline.
constexpr quint32 kSfntVersions[] = {0x00010000, 0x74727565, 0x4F54544F};

bool isSfntVersion(quint32 version)
{
    return std::find(std::begin(kSfntVersions), std::end(kSfntVersions), version) != std::end(kSfntVersions);
}

bool isBitmapStrikeTable(const char *tag)
{
    return !memcmp(tag, "EBLC", 4) || !memcmp(tag, "EBDT", 4) || !memcmp(tag, "EBSC", 4);
}

// The sum of the big-endian 32-bit words of size bytes, the last one padded with zeros.
quint32 checksum(const char *data, int size)
{
    quint32 sum = 0;
    for (int at = 0; at < size; at += 4) {
        uchar word[4] = {};
        memcpy(word, data + at, size_t(qMin(4, size - at)));
        sum += qFromBigEndian<quint32>(word);
    }
    return sum;
}

void padToWords(QByteArray &font)
{
    font.append(QByteArray((4 - font.size() % 4) % 4, '\0'));
}

// The record of a table the copy keeps: where its data lie in the file.
struct Table
{
    const char *record;
    quint32 offset;
    quint32 length;
};

// Whether two of tables share a byte; an empty table shares none.
bool shareBytes(QVector<Table> tables)
{
    const auto empty = [](const Table &table) { return !table.length; };
    tables.erase(std::remove_if(tables.begin(), tables.end(), empty), tables.end());
    const auto earlier = [](const Table &a, const Table &b) { return a.offset < b.offset; };
    std::sort(tables.begin(), tables.end(), earlier);
    const auto overlapping = [](const Table &a, const Table &b) { return qint64(a.offset) + a.length > b.offset; };
    return std::adjacent_find(tables.begin(), tables.end(), overlapping) != tables.end();
}

} // namespace

QByteArray withWindowsLineMetrics(const QByteArray &file)
{
    const char *data = file.constData();
    if (file.size() < kRecords || !isSfntVersion(qFromBigEndian<quint32>(data)))
        return file;
    const int tables = qFromBigEndian<quint16>(data + kTableCount);
    if (kRecords + qint64(tables) * kRecordSize > file.size())
        return file;

    QVector<Table> kept;
    int os2 = -1;
    int head = -1;
    for (int i = 0; i < tables; ++i) {
        const char *record = data + kRecords + i * kRecordSize;
        if (isBitmapStrikeTable(record))
            continue;
        const Table table{record, qFromBigEndian<quint32>(record + kRecordOffset),
                          qFromBigEndian<quint32>(record + kRecordLength)};
        if (qint64(table.offset) + table.length > file.size())
            return file;
        // A repeated OS/2 or head leaves it open which one a reader takes.
        for (auto [tag, index] : {std::pair<const char *, int *>{"OS/2", &os2}, {"head", &head}}) {
            if (!memcmp(record, tag, 4)) {
                if (*index >= 0)
                    return file;
                *index = kept.size();
            }
        }
        kept.append(table);
    }
    // A missing OS/2 or head reads as an empty table.
    if (kept.value(os2).length < kOs2Read || kept.value(head).length < kHeadRead)
        return file;
    if (shareBytes(kept))
        return file;

    // The header and directory for the kept tables, then each table on a 4-byte boundary.
    const int count = kept.size();
    int entrySelector = 0;
    while ((2 << entrySelector) <= count)
        ++entrySelector;
    const int searchRange = (1 << entrySelector) * kRecordSize;
    QByteArray font = file.left(kRecords);
    font.resize(kRecords + count * kRecordSize);
    auto *out = reinterpret_cast<uchar *>(font.data());
    qToBigEndian<quint16>(quint16(count), out + kTableCount);
    qToBigEndian<quint16>(quint16(searchRange), out + kSearchRange);
    qToBigEndian<quint16>(quint16(entrySelector), out + kEntrySelector);
    qToBigEndian<quint16>(quint16(count * kRecordSize - searchRange), out + kRangeShift);
    QVector<int> at(count);
    for (int i = 0; i < count; ++i) {
        at[i] = font.size();
        font.append(data + kept[i].offset, int(kept[i].length));
        padToWords(font);
    }
    out = reinterpret_cast<uchar *>(font.data());
    for (int i = 0; i < count; ++i) {
        uchar *record = out + kRecords + i * kRecordSize;
        memcpy(record, kept[i].record, kRecordSize);
        qToBigEndian<quint32>(quint32(at[i]), record + kRecordOffset);
    }

    uchar *metrics = out + at[os2];
    qToBigEndian<qint16>(qint16(qFromBigEndian<quint16>(metrics + kWinAscent)), metrics + kTypoAscender);
    qToBigEndian<qint16>(qint16(-qFromBigEndian<quint16>(metrics + kWinDescent)), metrics + kTypoDescender);
    qToBigEndian<quint32>(checksum(font.constData() + at[os2], int(kept[os2].length)),
                          out + kRecords + os2 * kRecordSize + kRecordChecksum);
    // The head table's own checksum is taken with the adjustment zero, as the file had it.
    uchar *adjustment = out + at[head] + kChecksumAdjustment;
    qToBigEndian<quint32>(0, adjustment);
    qToBigEndian<quint32>(kFontChecksum - checksum(font.constData(), font.size()), adjustment);
    return font;
}

/*
 * Turns same-sized frames into one looping GIF89a byte stream. writeAnimatedGif maps every pixel
 * to an index in one shared palette, then writes the header, the global colour table and the
 * looping extension. For each frame it then writes a control block, an image descriptor and the
 * indexes compressed by lzwCompress. lzwCompress feeds variable-width codes to CodeStream, which
 * packs them into bits and 255-byte sub-blocks. finish() must come last and only once, to flush
 * the partial byte, the last block and the terminator.
 */
#include "GifWriter.h"

#include <QHash>

namespace {

constexpr int MaxColours = 256;
// The largest code a 12-bit table holds; reaching it makes lzwCompress emit a clear code and start
// a fresh table.
constexpr int MaxCode = 4095;

// Packs variable-width codes least significant bit first into 255-byte data sub-blocks.
class CodeStream
{
public:
    // Ors the code in above the bits still pending, then emits whole bytes. Fewer than 8 bits stay
    // pending between calls, so with codes of at most 12 bits m_bits needs at most 19 bits.
    // Example: code 4 at width 3, then code 1 at width 3, gives the bits 001100, held until 8 bits
    // are collected.
    void write(int code, int width)
    {
        m_bits |= quint32(code) << m_bitCount;
        m_bitCount += width;
        while (m_bitCount >= 8) {
            put(quint8(m_bits & 0xFF));
            m_bits >>= 8;
            m_bitCount -= 8;
        }
    }

    QByteArray finish()
    {
        // The last partial byte goes out with its unused high bits zero.
        if (m_bitCount > 0)
            put(quint8(m_bits & 0xFF));
        flushBlock();
        m_out.append(char(0));  // block terminator
        return m_out;
    }

private:
    void put(quint8 byte)
    {
        m_block.append(char(byte));
        // A sub-block holds at most 255 bytes because its length is stored in one byte.
        if (m_block.size() == 255)
            flushBlock();
    }
    void flushBlock()
    {
        if (m_block.isEmpty())
            return;
        m_out.append(char(m_block.size()));
        m_out.append(m_block);
        m_block.clear();
    }

    quint32 m_bits = 0;
    int m_bitCount = 0;
    QByteArray m_block;
    QByteArray m_out;
};

// Emits a clear code first, then grows strings one index at a time. A known (prefix, index) pair
// becomes the new prefix. An unknown pair writes the prefix, takes the next free code and restarts
// from the index. With an empty input it still writes code 0 as the single prefix before the end
// code.
QByteArray lzwCompress(const QVector<quint8> &indexes, int minCodeSize)
{
    // For minCodeSize 2, clear is 4, end is 5 and new strings start at code 6.
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    CodeStream out;
    QHash<quint32, int> table;
    int codeSize = minCodeSize + 1;
    int lastCode = endCode;
    out.write(clearCode, codeSize);
    int prefix = indexes.isEmpty() ? 0 : indexes.first();
    for (int i = 1; i < indexes.size(); ++i) {
        // The prefix code, at most 12 bits, sits above the 8-bit index, so each pair gets its own
        // key.
        const quint32 key = quint32(prefix) << 8 | indexes[i];
        const auto found = table.constFind(key);
        if (found != table.constEnd()) {
            prefix = *found;
            continue;
        }
        out.write(prefix, codeSize);
        table.insert(key, ++lastCode);
        // The code width rises as the table grows but stops at 12 bits.
        if (lastCode >= (1 << codeSize) && codeSize < 12)
            ++codeSize;
        if (lastCode == MaxCode) {
            out.write(clearCode, codeSize);
            table.clear();
            codeSize = minCodeSize + 1;
            lastCode = endCode;
        }
        prefix = indexes[i];
    }
    out.write(prefix, codeSize);
    out.write(endCode, codeSize);
    return out.finish();
}

void putU16(QByteArray &out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

} // namespace

QByteArray writeAnimatedGif(const QVector<QImage> &frames, int delayCentiseconds)
{
    if (frames.isEmpty())
        return {};
    const QSize size = frames.first().size();

    // Palette: entry 0 is transparent, then every opaque colour in order of appearance.
    QVector<QRgb> palette{0};
    QHash<QRgb, int> paletteIndex;
    QVector<QVector<quint8>> indexed;
    for (const QImage &frame : frames) {
        if (frame.size() != size)
            return {};
        const QImage argb = frame.convertToFormat(QImage::Format_ARGB32);
        QVector<quint8> pixels;
        pixels.reserve(size.width() * size.height());
        for (int y = 0; y < size.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                // Pixels under half opacity become index 0. The rest are keyed with alpha forced
                // to 0xFF, so opaque colours that differ only in alpha share one entry.
                if (qAlpha(line[x]) < 128) {
                    pixels.append(0);
                    continue;
                }
                const QRgb rgb = line[x] | 0xFF000000u;
                auto it = paletteIndex.find(rgb);
                if (it == paletteIndex.end()) {
                    // The table has 256 entries with entry 0 reserved, so at most 255 opaque
                    // colours fit; one more gives an empty result.
                    if (palette.size() == MaxColours)
                        return {};
                    it = paletteIndex.insert(rgb, palette.size());
                    palette.append(rgb);
                }
                pixels.append(quint8(*it));
            }
        }
        indexed.append(pixels);
    }

    // Finds the smallest table of 2^tableBits entries that holds the palette. For example, 5
    // entries give tableBits 3: an 8-entry table with 3 black fillers, and the packed byte 0x80 |
    // 2 << 4 | 2.
    int tableBits = 1;
    while ((1 << tableBits) < palette.size())
        ++tableBits;
    // Keeps the LZW minimum code size at 2 or more, even when the table has only 2 entries.
    const int minCodeSize = qMax(2, tableBits);

    QByteArray out("GIF89a");
    putU16(out, size.width());
    putU16(out, size.height());
    out.append(char(0x80 | ((tableBits - 1) << 4) | (tableBits - 1)));  // global table follows
    out.append(char(0));                                                 // background index
    out.append(char(0));                                                 // pixel aspect
    for (int i = 0; i < (1 << tableBits); ++i) {
        const QRgb c = i < palette.size() ? palette[i] : 0;
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);  // loop ...
    putU16(out, 0);                                   // ... forever
    out.append(char(0));

    for (const QVector<quint8> &pixels : indexed) {
        // A graphic control extension before each frame, carrying the delay and index 0 as the
        // transparent colour.
        out.append("\x21\xF9\x04", 3);
        out.append(char((2 << 2) | 1));  // restore to background, transparent index given
        putU16(out, delayCentiseconds);
        out.append(char(0));             // transparent index
        out.append(char(0));
        // The image descriptor, covering the whole canvas from 0,0.
        out.append(char(0x2C));
        putU16(out, 0);
        putU16(out, 0);
        putU16(out, size.width());
        putU16(out, size.height());
        out.append(char(0));  // no local table, not interlaced
        out.append(char(minCodeSize));
        out.append(lzwCompress(pixels, minCodeSize));
    }
    // GIF trailer after the last frame.
    out.append(char(0x3B));
    return out;
}

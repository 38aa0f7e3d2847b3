#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstring>

// Little-endian fields of the device images.

inline quint32 getU32(const quint8 *p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

inline void putU32(quint8 *p, quint32 v)
{
    p[0] = quint8(v);
    p[1] = quint8(v >> 8);
    p[2] = quint8(v >> 16);
    p[3] = quint8(v >> 24);
}

inline float getF32(const quint8 *p)
{
    const quint32 bits = getU32(p);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

inline void putF32(quint8 *p, float v)
{
    quint32 bits;
    std::memcpy(&bits, &v, sizeof bits);
    putU32(p, bits);
}

inline void putI32(quint8 *p, qint32 v)
{
    putU32(p, quint32(v));
}

inline qint32 getI32(const quint8 *p)
{
    return qint32(getU32(p));
}

// Sets or clears one bit of the word at p.
inline void putBit(quint8 *p, int bit, bool on)
{
    const quint32 mask = quint32(1) << bit;
    const quint32 word = getU32(p);
    putU32(p, on ? word | mask : word & ~mask);
}

inline bool getBit(const quint8 *p, int bit)
{
    return (getU32(p) >> bit) & 1u;
}

// Logs and returns false when `block` is null or its `size` bytes cannot hold the `need` bytes
// of `image`.
bool blockFits(const void *block, int size, int need, const char *image);

// Reads the values of one image into the model. A refused value (not finite, or out of range
// for its field) leaves the field's old value; integers saturate at the limits of qint32.
class BlockReader
{
public:
    explicit BlockReader(const quint8 *block) : m_block(block) {}

    const quint8 *at(int offset) const { return m_block + offset; }
    quint8 byte(int offset) const { return m_block[offset]; }
    quint32 word(int offset) const { return getU32(m_block + offset); }
    bool bit(int offset, int index) const { return getBit(m_block + offset, index); }
    void flag(int offset, int index, bool &field) const { field = bit(offset, index); }
    // Two bits from `index` upward, 0 to 3.
    void twoBits(int offset, int index, qint32 &field) const { field = (word(offset) >> index) & 3u; }

    // Truncated toward zero.
    void truncated(int offset, qint32 &field);
    // Rounded to the nearest integer, halves toward positive infinity.
    void rounded(int offset, qint32 &field);
    // A fraction of one, stored as a percentage rounded like rounded().
    void percent(int offset, qint32 &field);
    void real(int offset, double &field);
    void real(int offset, float &field);

    // Counts a value the caller refused for its own reasons.
    void refuse() { ++m_refused; }
    // One warning line naming the image when any value was refused.
    void reportRefused(const char *image) const;

private:
    bool finite(int offset, double &value);

    const quint8 *m_block;
    int m_refused = 0;
};

// Names on the device: 13-byte fields of at most 12 Latin-1 characters followed by zeros.
constexpr int NameFieldSize = 13;
constexpr int NameMaxChars = 12;

// Clears the field and writes the name's first 12 characters ("?" for one outside Latin-1).
// The one rule for a name on the device: the setting block's fields and the name messages.
void writeNameField(quint8 *field, const QString &name);
// The 13 bytes writeNameField writes, as the value of a name message.
QByteArray nameFieldValue(const QString &name);
// The bytes up to the first zero, at most `limit`; a name is read from its first 12.
QByteArray nameFieldBytes(const quint8 *field, int limit = NameMaxChars);
// Those bytes as UTF-8 when they are valid UTF-8, else as Latin-1.
QString readNameField(const quint8 *field);

/*
 * Reads fields from received messages and builds outgoing ones, all little-endian. A read beyond
 * the end of a message yields 0 instead of failing.
 */
#include "SimMessage.h"

#include <QtEndian>

#include <cstring>

quint8 SimMessage::byteAt(int offset) const
{
    // Gives 0 for the sequence or command byte of a message shorter than three bytes.
    return offset < bytes.size() ? quint8(bytes.at(offset)) : 0;
}

quint16 SimMessage::u16(int offset) const
{
    if (offset < 0 || offset + 2 > bytes.size())
        return 0;
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

quint32 SimMessage::u32(int offset) const
{
    if (offset < 0 || offset + 4 > bytes.size())
        return 0;
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

QByteArray SimMessage::build(quint8 seq, quint8 cmd, const QByteArray &payload)
{
    QByteArray m;
    // The length byte counts the three head bytes too, so a 6-byte payload gives 9.
    m.append(char(3 + payload.size()));
    m.append(char(seq));
    m.append(char(cmd));
    m.append(payload);
    return m;
}

QByteArray SimMessage::u16Bytes(quint16 value)
{
    QByteArray b(2, 0);
    qToLittleEndian(value, b.data());
    return b;
}

QByteArray SimMessage::u32Bytes(quint32 value)
{
    QByteArray b(4, 0);
    qToLittleEndian(value, b.data());
    return b;
}

QByteArray SimMessage::floatBytes(float value)
{
    // Copies the float's raw bit pattern into a word, which then goes out little-endian like any
    // 32-bit value.
    quint32 word;
    std::memcpy(&word, &value, sizeof word);
    return u32Bytes(word);
}

#pragma once

#include "BlockBytes.h"

#include <QByteArray>
#include <QtGlobal>

// Byte access to device images held in a QByteArray.
inline quint8 *bytes(QByteArray &block)
{
    return reinterpret_cast<quint8 *>(block.data());
}

inline const quint8 *bytes(const QByteArray &block)
{
    return reinterpret_cast<const quint8 *>(block.constData());
}

inline float floatAt(const QByteArray &block, int offset)
{
    return getF32(bytes(block) + offset);
}

inline quint32 wordAt(const QByteArray &block, int offset)
{
    return getU32(bytes(block) + offset);
}

inline void putFloatAt(QByteArray &block, int offset, float v)
{
    putF32(bytes(block) + offset, v);
}

// A buffer of `size` bytes filled by `make`; starts as 0xAB so an unwritten byte shows.
template<class Make>
QByteArray madeBlock(int size, Make make)
{
    QByteArray block(size, char(0xAB));
    if (!make(bytes(block), size))
        return QByteArray();
    return block;
}

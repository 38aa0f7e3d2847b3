#pragma once

#include "Packet.h"
#include "RingBuffer.h"

#include <QByteArray>
#include <QList>

// Takes every element out of the ring, oldest first.
inline QList<QByteArray> drain(RingBuffer &ring)
{
    QList<QByteArray> out;
    quint8 buf[RingBuffer::SLOT_SIZE];
    while (int n = ring.get(buf, sizeof buf))
        out << QByteArray(reinterpret_cast<const char *>(buf), n);
    return out;
}

// A valid 64-byte packet carrying count messages (zero filler after them).
inline QByteArray packetOf(const QByteArray &messages, int count)
{
    QByteArray p(PACKET_SIZE, '\0');
    p[0] = char(PACKET_MAGIC);
    p[1] = char(count << 4 | PACKET_TYPE);
    p[3] = char(messages.size());
    p.replace(4, messages.size(), messages);
    p[2] = char(xorChecksum(reinterpret_cast<const quint8 *>(p.constData()), 4 + messages.size()));
    return p;
}

/*
 * Turns raw fuzz bytes into ring entries, 64 bytes at a time, and builds seeds from whole packets.
 */
#include "ReceivedPackets.h"

#include "Packet.h"
#include "RingBuffer.h"

#include <algorithm>
#include <cstring>

void storeReceivedPackets(RingBuffer &ring, const uint8_t *data, size_t size)
{
    for (size_t at = 0; at < size; at += PACKET_SIZE) {
        quint8 packet[PACKET_SIZE] = {};
        std::memcpy(packet, data + at, std::min(size - at, size_t(PACKET_SIZE)));
        // The checksum byte is cleared before the XOR is taken. The XOR covers the header plus
        // packet[3] payload bytes, capped at PACKET_SIZE, so even a mutated length stays inside
        // the array.
        packet[2] = 0;
        packet[2] = xorChecksum(packet, std::min(PACKET_HEADER_SIZE + packet[3], int(PACKET_SIZE)));
        int walked = 0;
        if (checkPacket(packet, &walked) == PacketFault::None)
            ring.put(packet, PACKET_HEADER_SIZE + packet[3], false);
    }
}

QVector<QByteArray> receivedPacketSeeds(const QVector<QByteArray> &packets)
{
    QVector<QByteArray> seeds = packets;
    // The last seed joins every packet into one input.
    seeds.append(QByteArray());
    for (const QByteArray &packet : packets)
        seeds.last() += packet;
    return seeds;
}

/*
 * Framing helpers for the 64-byte packet: the XOR checksum, a validator that reports the first
 * framing fault of a received packet, and the log line of each fault.
 */
#include "Packet.h"

#include <algorithm>

quint8 xorChecksum(const quint8 *bytes, int n)
{
    quint8 sum = 0;
    for (int i = 0; i < n; ++i)
        sum ^= bytes[i];
    return sum;
}

PacketFault checkPacket(const quint8 *packet, int *walked)
{
    *walked = PACKET_HEADER_SIZE;
    if (packet[0] != PACKET_MAGIC || (packet[1] & 0x0F) != PACKET_TYPE)
        return PacketFault::Magic;
    const int payload = packet[3];
    // The checksum covers the header plus the declared payload, capped at 64 bytes; for L = 10
    // that is bytes 0 to 13, whose XOR must be zero.
    if (xorChecksum(packet, std::min(PACKET_HEADER_SIZE + payload, int(PACKET_SIZE))) != 0)
        return PacketFault::Checksum;
    // Messages are walked over the whole 60-byte payload room rather than L, so messages that run
    // past L but stay in the room end as a length mismatch, not as a room fault.
    const MessageWalk walk =
        walkMessages(packet + PACKET_HEADER_SIZE, PACKET_MAX_PAYLOAD, messageCount(packet[1]), APP_MESSAGE_MIN_LEN);
    *walked = PACKET_HEADER_SIZE + walk.walked;
    if (walk.end == MessageWalkEnd::PastRoom)
        return PacketFault::MessageLen;
    if (walk.end == MessageWalkEnd::Short || walk.walked != payload)
        return PacketFault::PacketLen;
    return PacketFault::None;
}

const char *packetFaultText(PacketFault fault)
{
    switch (fault) {
    case PacketFault::None:
        break;
    case PacketFault::Magic:
        return "Recv wrong packet: Invalid MAGIC Number";
    case PacketFault::Checksum:
        return "Recv wrong packet: Invalid Checksum";
    case PacketFault::MessageLen:
        return "Recv wrong packet: Invalid app message Len";
    case PacketFault::PacketLen:
        return "Recv wrong packet: Invalid packet len";
    }
    // None gives an empty line.
    return "";
}

#pragma once

#include <QtGlobal>

// The 64-byte packet: magic 0xDB; message count (high nibble) and type 3 (low nibble);
// checksum making the XOR of bytes 0 to 3 + L zero; payload length L (0 to 60); then the
// messages, each starting with its own length. An output report is the packet behind report id 0.
enum : int {
    PACKET_SIZE = 64,
    REPORT_SIZE = 65,
    PACKET_HEADER_SIZE = 4,
    PACKET_MAX_PAYLOAD = 60,
    PACKET_MAX_MESSAGES = 15,
    APP_MESSAGE_MIN_LEN = 3,
};
// Offsets in an output report: report id 0, then the packet's header and payload.
enum : int {
    REPORT_COUNT_TYPE = 2,
    REPORT_CHECKSUM = 3,
    REPORT_PAYLOAD_LEN = 4,
    REPORT_PAYLOAD = 5,
};
enum : quint8 {
    PACKET_MAGIC = 0xDB,
    PACKET_TYPE = 0x03,
};

// XOR of the n bytes; 0 for n <= 0.
quint8 xorChecksum(const quint8 *bytes, int n);

// How a walk over a packet's messages ended.
enum class MessageWalkEnd {
    Complete,  // every message counted lies inside the room
    PastRoom,  // a message has no length byte inside the room or runs past it
    Short,     // a message is shorter than the shortest length the walk accepts
};

struct MessageWalk
{
    MessageWalkEnd end;
    int walked;  // from the first message to the end of the last length added
};

// The one walk over a packet's messages: count messages, each starting with its own length,
// laid one after the other from messages on, with room bytes there. visit(message, length)
// sees each whole message inside the room of at least shortest bytes, in order; the first
// that is not ends the walk.
template <typename Visit>
MessageWalk walkMessages(const quint8 *messages, int room, int count, int shortest, Visit &&visit)
{
    int p = 0;
    for (; count > 0; --count) {
        if (p >= room)
            return {MessageWalkEnd::PastRoom, p};
        const int len = messages[p];
        if (p + len > room)
            return {MessageWalkEnd::PastRoom, p + len};
        if (len < shortest)
            return {MessageWalkEnd::Short, p + len};
        visit(messages + p, len);
        p += len;
    }
    return {MessageWalkEnd::Complete, p};
}

inline MessageWalk walkMessages(const quint8 *messages, int room, int count, int shortest)
{
    return walkMessages(messages, room, count, shortest, [](const quint8 *, int) {});
}

// The messages' count in a packet's count-and-type byte.
inline int messageCount(quint8 countType)
{
    return countType >> 4;
}

// The first framing fault of a received packet, in the order the reader checks them.
enum class PacketFault {
    None,
    Magic,
    Checksum,
    MessageLen,
    PacketLen,
};

// Checks the packet's header, checksum and message lengths; *walked gets the end of the last
// message walked (header plus payload when the packet is valid). A message shorter than its
// head ends the walk as a payload that its lengths do not fill.
PacketFault checkPacket(const quint8 *packet, int *walked);

// The log line of a framing fault ("Recv wrong packet: ...").
const char *packetFaultText(PacketFault fault);

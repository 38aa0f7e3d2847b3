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

// The first framing fault of a received packet, in the order the reader checks them.
enum class PacketFault {
    None,
    Magic,
    Checksum,
    MessageLen,
    PacketLen,
};

// Checks the packet's header, checksum and message lengths; *walked gets the end of the last
// message walked (header plus payload when the packet is valid).
PacketFault checkPacket(const quint8 *packet, int *walked);

// The log line of a framing fault ("Recv wrong packet: ...").
const char *packetFaultText(PacketFault fault);

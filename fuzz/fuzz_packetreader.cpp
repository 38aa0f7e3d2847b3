// The device link's packet reader: a 64-byte input report's framing check, its log dump and,
// for a valid packet, each message's dump and description as both programs log them.

#include "AppMessage.h"
#include "DeviceSession.h"
#include "FuzzSupport.h"
#include "HexDump.h"
#include "LinkProfile.h"
#include "Packet.h"
#include "Protocol.h"

#include <algorithm>
#include <cstring>

namespace {

// Copies the message into a zero-filled APP_MESSAGE, so the describer sees zeros past len.
void describe(const quint8 *bytes, int len)
{
    APP_MESSAGE msg{};
    std::memcpy(&msg, bytes, size_t(len));
    char dump[HEX_DUMP_TEXT_SIZE];
    hexDumpMessage(dump, bytes, len);
    char text[DESCRIBE_TEXT_SIZE];
    // The message is described under both link profiles, and each text must be NUL-terminated
    // within its buffer.
    for (const LinkProfile &profile : {LinkProfile::tl450(), LinkProfile::updater()}) {
        describeAppMessage(&msg, text, sizeof text, profile);
        fuzzCheck(std::memchr(text, '\0', sizeof text) != nullptr);
    }
}

} // namespace

QVector<QByteArray> fuzzSeeds()
{
    return deviceSessionPackets();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A short input is padded with zeros and a long one is cut at PACKET_SIZE, so every run checks
    // exactly one packet.
    quint8 packet[PACKET_SIZE] = {};
    std::memcpy(packet, data, std::min(size, sizeof packet));
    char dump[HEX_DUMP_TEXT_SIZE];
    // The dump is made before the framing check, so it has to cope with any bytes at all.
    hexDumpPacket(dump, packet, PACKET_SIZE, PACKET_HEADER_SIZE);
    int walked = 0;
    const PacketFault fault = checkPacket(packet, &walked);
    // A refused packet must still have a non-empty fault text to log.
    if (fault != PacketFault::None) {
        fuzzCheck(std::strlen(packetFaultText(fault)) > 0);
        return 0;
    }
    // The message count comes from byte 1, and every message handed on must be at least
    // APP_MESSAGE_MIN_LEN long.
    const MessageWalk walk = walkMessages(packet + PACKET_HEADER_SIZE, PACKET_MAX_PAYLOAD, messageCount(packet[1]),
                                          APP_MESSAGE_MIN_LEN,
                                          [](const quint8 *msg, int len) {
                                              fuzzCheck(len >= APP_MESSAGE_MIN_LEN);
                                              describe(msg, len);
                                          });
    // The walk must agree with checkPacket's walk, and its byte total must equal the payload
    // length in byte 3.
    fuzzCheck(walk.end == MessageWalkEnd::Complete && PACKET_HEADER_SIZE + walk.walked == walked);
    fuzzCheck(walk.walked == packet[3]);
    return 0;
}

/*
 * Reads packets off the receive ring and hands each message to a callback, after checking the
 * packet's checksum and while walking its message lengths.
 */
#include "MessageDrain.h"

#include "AppMessage.h"
#include "Log.h"
#include "Packet.h"
#include "RingBuffer.h"

#include <cstring>

void drainAppMessages(RingBuffer &ring, const std::function<void(APP_MESSAGE *)> &dispatch)
{
    quint8 packet[PACKET_SIZE];
    int n;
    // A read shorter than the four-byte header ends the drain, as an empty ring does.
    while ((n = ring.get(packet, PACKET_SIZE)) >= PACKET_HEADER_SIZE) {
        if (xorChecksum(packet, n) != 0) {
            logLine() << "Transfer wrong packet: Invalid Checksum";
            continue;
        }
        // The room is the bytes actually read past the header, not the payload-length byte, so
        // messages are bounded by what the ring held.
        const MessageWalk walk = walkMessages(packet + PACKET_HEADER_SIZE, n - PACKET_HEADER_SIZE, messageCount(packet[1]),
                                              APP_MESSAGE_MIN_LEN,
                                              [&dispatch](const quint8 *bytes, int len) {
                                                  APP_MESSAGE msg{};
                                                  std::memcpy(&msg, bytes, size_t(len));
                                                  dispatch(&msg);
                                              });
        if (walk.end != MessageWalkEnd::Complete)
            logWarning() << "Transfer wrong packet: Invalid app message Len";
    }
}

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
    while ((n = ring.get(packet, PACKET_SIZE)) >= PACKET_HEADER_SIZE) {
        if (xorChecksum(packet, n) != 0) {
            logLine() << "Transfer wrong packet: Invalid Checksum";
            continue;
        }
        int offset = PACKET_HEADER_SIZE;
        for (int count = packet[1] >> 4; count > 0; --count) {
            const int len = offset < n ? packet[offset] : 0;
            if (len < APP_MESSAGE_MIN_LEN || offset + len > n) {
                logWarning() << "Transfer wrong packet: Invalid app message Len";
                break;
            }
            APP_MESSAGE msg{};
            std::memcpy(&msg, packet + offset, size_t(len));
            dispatch(&msg);
            offset += len;
        }
    }
}

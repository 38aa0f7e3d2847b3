/*
 * Packs queued messages into one output report and decides on each tick whether to send. due looks
 * at the ring and the hold-back; pack opens a zeroed report or extends a pending one; send keeps
 * the report pending when its write fails. pack records the last packed command and byte for the
 * next due.
 */
#include "PacketPacker.h"

#include "AppMessage.h"
#include "RingBuffer.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr quint8 PARAM_FIELD_LIMIT = 0x10;

} // namespace

PacketPacker::PacketPacker(const LinkProfile &profile)
    : m_profile(profile)
{
}

bool PacketPacker::due(const RingBuffer &ring, qint64 nowMs)
{
    if (m_profile.packEveryTick)
        return true;
    const int waiting = ring.count();
    if (waiting == 0)
        return false;
    // With holdBackMs 100, a send at 1000 holds a lone set-parameter message at 1060 and lets it
    // go at 1100; only a byte 3 below 0x10 is held back.
    if (m_profile.holdBack && waiting == 1 && m_lastPackedCmd == CMD_SET_PARAM
        && m_lastPackedParamByte < PARAM_FIELD_LIMIT && nowMs - m_lastSendTick < m_profile.holdBackMs)
        return false;
    m_lastSendTick = nowMs;
    return true;
}

int PacketPacker::pack(RingBuffer &ring)
{
    if (!m_packetPending) {
        // Nothing of an earlier packet (a password, say) may travel on behind the new payload.
        std::fill(std::begin(m_outReport), std::end(m_outReport), quint8(0));
        m_outReport[1] = PACKET_MAGIC;
        m_outReport[REPORT_COUNT_TYPE] = PACKET_TYPE;
        m_packetPending = true;
    }
    int count = m_outReport[REPORT_COUNT_TYPE] >> 4;
    const int before = m_outReport[REPORT_PAYLOAD_LEN];
    int len = before;
    while (count < PACKET_MAX_MESSAGES) {
        quint8 *msg = m_outReport + REPORT_PAYLOAD + len;
        const int n = ring.get(msg, PACKET_MAX_PAYLOAD - len);
        if (n == 0)
            break;
        // A message of one or two bytes has no command byte to record.
        m_lastPackedCmd = n > 2 ? msg[2] : quint8(CMD_DEBUG);
        if (m_lastPackedCmd == CMD_SET_PARAM && n > 3)
            m_lastPackedParamByte = msg[3];
        len += n;
        ++count;
    }
    if (len != before) {
        m_outReport[REPORT_COUNT_TYPE] = quint8(count << 4 | PACKET_TYPE);
        m_outReport[REPORT_PAYLOAD_LEN] = quint8(len);
        m_outReport[REPORT_CHECKSUM] = 0;
        // The checksum byte is zeroed first so the XOR over header and payload, from byte 1 past
        // the report id, comes out zero.
        m_outReport[REPORT_CHECKSUM] = xorChecksum(m_outReport + 1, PACKET_HEADER_SIZE + len);
    }
    // A pending report with nothing new still returns its nonzero length, so send writes it again.
    return len;
}

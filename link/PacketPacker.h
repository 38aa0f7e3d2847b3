#pragma once

#include "LinkProfile.h"
#include "Packet.h"

class RingBuffer;

// Builds the output report from the queued messages: as many as fit into one packet, the
// header and checksum set in place. A packet whose write failed stays pending and is extended
// and written again by the next send.
class PacketPacker
{
public:
    explicit PacketPacker(const LinkProfile &profile);

    // Whether the send step of the tick at nowMs runs: messages wait (or the profile packs on
    // every tick) and a lone set-parameter message is not held back after a set-parameter send.
    bool due(const RingBuffer &ring, qint64 nowMs);

    // Packs what fits and writes the report with write(report) -> 0 on success; returns
    // whether a write was attempted.
    template <typename Write>
    bool send(RingBuffer &ring, Write &&write)
    {
        if (pack(ring) == 0)
            return false;
        m_packetPending = write(m_outReport) != 0;
        return true;
    }

    // Gives up the pending packet (gate closed, or a new connection); queued messages stay.
    void drop() { m_packetPending = false; }

private:
    int pack(RingBuffer &ring);

    const LinkProfile m_profile;
    quint8 m_outReport[REPORT_SIZE] = {};
    bool m_packetPending = false;
    quint8 m_lastPackedCmd = 0;
    quint8 m_lastPackedParamByte = 0;
    qint64 m_lastSendTick = 0;
};

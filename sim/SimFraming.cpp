/*
 * Converts between 65-byte output reports or 64-byte packets and the length-prefixed messages they
 * carry. parseReport checks a report in a fixed order (size, report identifier, magic, type,
 * payload length, checksum, count), then walks the messages. It requires them to fill the payload
 * exactly and gives the first failure in reason. pack goes the other way, filling packets greedily
 * up to 15 messages and 60 payload bytes. Both use xorOf: a packet is valid when its header and
 * payload XOR to zero.
 */
#include "SimFraming.h"

namespace SimFraming {

// Bytes after the payload are outside the checksum and the length; a recognisable
// filler shows up a reader that looks at them.
constexpr char Filler = char(0xA5);

// XOR of count bytes; 0 when count is 0.
quint8 xorOf(const char *bytes, int count)
{
    quint8 x = 0;
    for (int i = 0; i < count; ++i)
        x ^= quint8(bytes[i]);
    return x;
}

QVector<QByteArray> parseReport(const QByteArray &report, QString &reason)
{
    if (report.size() != ReportSize) {
        reason = QStringLiteral("report of %1 bytes, expected %2").arg(report.size()).arg(ReportSize);
        return {};
    }
    if (report.at(0) != 0) {
        reason = QStringLiteral("report identifier %1, expected 0").arg(quint8(report.at(0)));
        return {};
    }
    const char *packet = report.constData() + 1;
    const quint8 magic = quint8(packet[0]);
    // The second header byte holds the message count in its high nibble and the type in its low
    // nibble, so 0x23 means two messages of type 3.
    const int count = quint8(packet[1]) >> 4;
    const int type = quint8(packet[1]) & 0x0F;
    const int payload = quint8(packet[3]);
    if (magic != Magic) {
        reason = QStringLiteral("magic 0x%1, expected 0xDB").arg(magic, 2, 16, QLatin1Char('0'));
        return {};
    }
    if (type != PacketType) {
        reason = QStringLiteral("packet type %1, expected 3").arg(type);
        return {};
    }
    if (payload > MaxPayload) {
        reason = QStringLiteral("payload length %1 exceeds %2").arg(payload).arg(MaxPayload);
        return {};
    }
    // The stored checksum byte is part of the range, so a correct one makes the whole XOR zero.
    const quint8 sum = xorOf(packet, HeaderSize + payload);
    if (sum != 0) {
        reason = QStringLiteral("bad checksum: XOR of header and payload is 0x%1")
                     .arg(sum, 2, 16, QLatin1Char('0'));
        return {};
    }
    if (count == 0) {
        reason = payload == 0 ? QStringLiteral("packet carries no message")
                              : QStringLiteral("message count 0 with payload length %1").arg(payload);
        return {};
    }
    QVector<QByteArray> messages;
    int pos = HeaderSize;
    for (int i = 0; i < count; ++i) {
        // Stops before reading a length byte beyond the payload when the count claims more
        // messages than the payload holds.
        if (pos >= HeaderSize + payload) {
            reason = QStringLiteral("message %1 of %2 lies past the payload length %3")
                         .arg(i + 1).arg(count).arg(payload);
            return {};
        }
        const int len = quint8(packet[pos]);
        if (len < MinMessageSize) {
            reason = QStringLiteral("message %1 has length %2, less than %3")
                         .arg(i + 1).arg(len).arg(MinMessageSize);
            return {};
        }
        // For example, a payload of 10 whose first message claims length 12 fails here instead of
        // copying bytes beyond the payload.
        if (pos + len > HeaderSize + payload) {
            reason = QStringLiteral("message %1 of length %2 runs past the payload length %3")
                         .arg(i + 1).arg(len).arg(payload);
            return {};
        }
        messages.append(QByteArray(packet + pos, len));
        pos += len;
    }
    // Payload bytes that no counted message claims are rejected, for example count 1 with a 5-byte
    // message in a 9-byte payload.
    if (pos != HeaderSize + payload) {
        reason = QStringLiteral("message lengths add up to %1, payload length is %2")
                     .arg(pos - HeaderSize).arg(payload);
        return {};
    }
    return messages;
}

static QByteArray packet(const QByteArray &payload, int count)
{
    // Bytes after the payload keep the filler. The checksum byte starts at 0 so that the XOR below
    // does not include it.
    QByteArray p(PacketSize, Filler);
    p[0] = char(Magic);
    p[1] = char((count << 4) | PacketType);
    p[2] = 0;
    p[3] = char(payload.size());
    p.replace(HeaderSize, payload.size(), payload);
    // Setting byte 2 to the XOR of the other header and payload bytes makes the XOR over all of
    // them zero, which parseReport checks.
    p[2] = char(xorOf(p.constData(), HeaderSize + payload.size()));
    return p;
}

QVector<QByteArray> pack(const QVector<QByteArray> &messages)
{
    QVector<QByteArray> packets;
    QByteArray payload;
    int count = 0;
    for (const QByteArray &m : messages) {
        // A message that would make a 16th message or exceed 60 payload bytes closes the current
        // packet first. An empty message list yields no packets.
        if (count == MaxMessages || payload.size() + m.size() > MaxPayload) {
            packets.append(packet(payload, count));
            payload.clear();
            count = 0;
        }
        payload += m;
        ++count;
    }
    if (count > 0)
        packets.append(packet(payload, count));
    return packets;
}

}

/*
 * Reads the device thread's send ring directly and builds the set-parameter messages a test
 * expects to find there.
 */
#include "QueuedMessages.h"

#include "AppMessage.h"
#include "DeviceManagerThread.h"

#include <QtEndian>

#include <cstring>

QVector<QByteArray> takeQueuedMessages()
{
    QVector<QByteArray> messages;
    quint8 buffer[RingBuffer::SLOT_SIZE];
    // A zero length from get means the ring is empty and ends the loop.
    while (const int n = DeviceManagerThread::instance()->sendBuffer().get(buffer, sizeof buffer)) {
        // Byte 2 holds the command; shake-hand messages are dropped.
        if (n > 2 && buffer[2] == CMD_SHAKE_HAND)
            continue;
        messages.append(QByteArray(reinterpret_cast<const char *>(buffer), n));
    }
    return messages;
}

QByteArray setParamInt(quint8 seq, quint32 id, qint32 value)
{
    // Layout: length, sequence, command 0x04, then the identifier at 3 and the value at 7, both
    // little-endian; identifier 1 fills bytes 3 to 6 with 01 00 00 00.
    QByteArray m(11, '\0');
    m[0] = 11;
    m[1] = char(seq);
    m[2] = 0x04;
    qToLittleEndian(id, m.data() + 3);
    qToLittleEndian(value, m.data() + 7);
    return m;
}

QByteArray setParamFloat(quint8 seq, quint32 id, float value)
{
    qint32 bits;
    // The float's bits are copied unchanged; 1.0f becomes 0x3F800000, sent as 00 00 80 3F.
    std::memcpy(&bits, &value, sizeof bits);
    return setParamInt(seq, id, bits);
}

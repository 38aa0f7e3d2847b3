#pragma once

#include <QByteArray>

// One application message as it travelled: length, sequence number, command, then a
// little-endian payload.
struct SimMessage
{
    int report = 0;     // number of the PC's report that carried it, from 0 after a reset
    qint64 timeMs = 0;  // when it arrived, in ms after the last reset
    QByteArray bytes;   // the whole message, its three head bytes included

    quint8 seq() const { return byteAt(1); }
    quint8 cmd() const { return byteAt(2); }
    // Little-endian fields; 0 where the message is too short to hold them.
    quint16 u16(int offset) const;
    quint32 u32(int offset) const;
    // The parameter identifier of the parameter commands.
    quint32 paramId() const { return u32(3); }

    static QByteArray build(quint8 seq, quint8 cmd, const QByteArray &payload);
    static QByteArray u16Bytes(quint16 value);
    static QByteArray u32Bytes(quint32 value);
    static QByteArray floatBytes(float value);

private:
    quint8 byteAt(int offset) const;
};

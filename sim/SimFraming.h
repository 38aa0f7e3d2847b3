#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// The 64-byte packet both sides exchange: magic 0xDB, message count and type 3, XOR
// checksum, payload length L, then L bytes of messages, each starting with its own length.
namespace SimFraming {

constexpr int PacketSize = 64;
constexpr int ReportSize = PacketSize + 1;
constexpr int HeaderSize = 4;
constexpr int MaxPayload = PacketSize - HeaderSize;
constexpr int MaxMessages = 15;
constexpr int MinMessageSize = 3;
constexpr quint8 Magic = 0xDB;
constexpr quint8 PacketType = 3;

quint8 xorOf(const char *bytes, int count);

// Checks one output report as the PC wrote it (report identifier, then the packet).
// Returns the messages it carries, or an empty list and the first violation in reason.
QVector<QByteArray> parseReport(const QByteArray &report, QString &reason);

// Packs messages (3 to 60 bytes each) in order into as few packets as hold them.
QVector<QByteArray> pack(const QVector<QByteArray> &messages);

}

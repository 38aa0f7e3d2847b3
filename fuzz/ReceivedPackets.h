#pragma once

#include <QByteArray>
#include <QVector>

#include <cstddef>
#include <cstdint>

class RingBuffer;

// The input of a receive path: 64-byte packets one after the other, the last one filled up with
// zeros. Each is stored in the ring as the device thread stores what it reads, once its
// checksum is set (so that mutations reach the messages) and its framing checked.
void storeReceivedPackets(RingBuffer &ring, const uint8_t *data, size_t size);

// The seeds of a receive path: each packet alone, then all of them in one input.
QVector<QByteArray> receivedPacketSeeds(const QVector<QByteArray> &packets);

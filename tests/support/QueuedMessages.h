#pragma once

// What the PC has queued for the device, for tests that check sent messages byte by byte:
// takeQueuedMessages() empties the device thread's send ring, and setParamInt() /
// setParamFloat() build the 11-byte set-parameter message the link sends.

#include <QByteArray>
#include <QVector>

// Every message waiting in the device thread's send ring, oldest first, except the keep-alive
// a running link queues by itself after a second without traffic; the ring is left empty.
QVector<QByteArray> takeQueuedMessages();

// An 11-byte set-parameter message as the link builds it.
QByteArray setParamInt(quint8 seq, quint32 id, qint32 value);
QByteArray setParamFloat(quint8 seq, quint32 id, float value);

#pragma once

#include <QByteArray>
#include <QVector>

// The 64-byte packets the simulated TL450 sends during a short session: its answers to a
// shake-hand, a set and two gets of parameters, a preset read, a microphone-type write and a
// firmware-log read, then a debug text of its own.
QVector<QByteArray> deviceSessionPackets();

#pragma once

#include "ParamTask.h"

#include <QStringList>

// The DSP's log as the device hands it over: entries of little-endian 32-bit words, each a
// header (bits 24 to 31 the number of data words that follow, 20 to 23 the type, 0 to 15 a
// tick) and its data. A type-0 entry holds a parameter record laid out like a set-parameter
// message from its identifier on.
namespace DspLog {

// The bytes a log may take; a larger one is refused.
constexpr int Capacity = 32768;

// The task that reads the log into buffer, which holds Capacity bytes; the device names the size.
ParamTask readTask(quint8 *buffer);

// Two lines an entry: its hex dump (at most 166 bytes, a password's value shown as "**") and,
// for a parameter record, its tick and the parameter with its value, else its unknown type.
// Only the wordCount words at log are read; an entry that runs past them is shown as far as
// it was received.
QStringList lines(const quint8 *log, int wordCount);

} // namespace DspLog

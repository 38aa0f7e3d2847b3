#pragma once

#include <QtGlobal>

// Hex-dump text: two upper-case digits and a blank per byte, zero-terminated; at most
// HEX_DUMP_MAX_BYTES bytes are shown, so HEX_DUMP_TEXT_SIZE characters always suffice.
enum : int {
    HEX_DUMP_MAX_BYTES = 166,
    HEX_DUMP_TEXT_SIZE = 3 * HEX_DUMP_MAX_BYTES + 1,
};

void hexDump(char *text, const quint8 *bytes, int n);

// The dump of one message of n bytes, its secret bytes shown as "** ": the value of a password
// parameter, and the passwords inside frame 0 of the device-setting block.
void hexDumpMessage(char *text, const quint8 *msg, int n);

// The dump of n bytes of a packet or report whose messages (count in the high nibble of
// bytes[first - 3]) start at offset first; each message's secret bytes are masked as far as
// the message lengths stay inside the n bytes.
void hexDumpPacket(char *text, const quint8 *bytes, int n, int first);

/*
 * Turns bytes into upper-case hex text, three characters a byte, and prints "**" for secret bytes.
 * Each dump builds a mask of HEX_DUMP_MAX_BYTES flags. For a lone message, or for each message
 * walked in a packet, it marks the values of password parameters and the password part of frame 0
 * of the device-setting block. Output stops at HEX_DUMP_MAX_BYTES bytes and always ends with a
 * NUL, so the buffer must hold three characters per dumped byte plus one.
 */
#include "HexDump.h"

#include "AppMessage.h"
#include "Packet.h"
#include "Protocol.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr int VALUE_OFFSET = 7;
// The two passwords of the device-setting block: block bytes 4 to 13, all in frame 0.
constexpr int SETTING_PASSWORD_BEGIN = VALUE_OFFSET + 4;
// The block starts at VALUE_OFFSET, so its bytes 4 to 13 are message bytes 11 to 20; the end bound
// is exclusive.
constexpr int SETTING_PASSWORD_END = VALUE_OFFSET + 14;

using DumpTable = std::array<std::array<char, 3>, 256>;

// Built at compile time: for 0x3C, i >> 4 gives '3' and i & 15 gives 'C', making the entry "3C ".
constexpr DumpTable makeDumpTable()
{
    constexpr char digits[] = "0123456789ABCDEF";
    DumpTable table{};
    for (int i = 0; i < 256; ++i)
        table[i] = {digits[i >> 4], digits[i & 15], ' '};
    return table;
}

constexpr DumpTable s_dumpTable = makeDumpTable();

using Mask = std::array<bool, HEX_DUMP_MAX_BYTES>;

void dump(char *text, const quint8 *bytes, int n, const Mask *mask)
{
    n = std::min(n, int(HEX_DUMP_MAX_BYTES));
    for (int i = 0; i < n; ++i, text += 3)
        std::memcpy(text, mask && (*mask)[i] ? "** " : s_dumpTable[bytes[i]].data(), 3);
    *text = '\0';
}

void maskRange(Mask &mask, int base, int begin, int end)
{
    // Clipped at the mask's end, so a message reaching past HEX_DUMP_MAX_BYTES marks only what
    // will be dumped.
    for (int i = base + begin; i < base + end && i < HEX_DUMP_MAX_BYTES; ++i)
        mask[i] = true;
}

// Marks the secret bytes of the message of len bytes at offset base.
void maskMessage(Mask &mask, const quint8 *msg, int len, int base)
{
    // A message shorter than VALUE_OFFSET cannot hold the parameter identifier and a value.
    if (len < VALUE_OFFSET)
        return;
    switch (msg[2]) {
    case CMD_SET_PARAM:
    case CMD_SET_PARAM_ACK:
    case CMD_GET_PARAM_ACK:
        // The whole value is masked, from offset 7 to the message's end.
        if (isPasswordParam(qFromLittleEndian<quint32>(msg + 3)))
            maskRange(mask, base, VALUE_OFFSET, len);
        break;
    case CMD_GET_LONG_PARAM_DATA_ACK:
    case CMD_SET_LONG_PARAM_DATA:
        // The 16-bit block identifier sits at offset 3 and the frame number at offset 5; only
        // frame 0 holds the passwords.
        if (qFromLittleEndian<quint16>(msg + 3) == LONG_PARAM_ID_TL450_DEVICE_SETTING
            && qFromLittleEndian<quint16>(msg + 5) == 0)
            maskRange(mask, base, SETTING_PASSWORD_BEGIN, std::min(len, SETTING_PASSWORD_END));
        break;
    default:
        break;
    }
}

} // namespace

void hexDump(char *text, const quint8 *bytes, int n)
{
    dump(text, bytes, n, nullptr);
}

void hexDumpMessage(char *text, const quint8 *msg, int n)
{
    Mask mask{};
    maskMessage(mask, msg, n, 0);
    dump(text, msg, n, &mask);
}

void hexDumpPacket(char *text, const quint8 *bytes, int n, int first)
{
    Mask mask{};
    // Past messages too short to hold a secret; one of no bytes would lead nowhere.
    walkMessages(bytes + first, n - first, messageCount(bytes[first - 3]), 1,
                 [&](const quint8 *msg, int len) { maskMessage(mask, msg, len, int(msg - bytes)); });
    dump(text, bytes, n, &mask);
}

#pragma once

#include <QtGlobal>

// One message of the device protocol: total length (head included, 3 to 60), sequence
// number, command, then a little-endian payload. Parameter commands carry the 32-bit
// parameter identifier at offset 3 and the value at offset 7.
struct APP_MESSAGE
{
    quint8 len;
    quint8 seq;
    quint8 cmd;
    quint8 payload[61];
};
static_assert(sizeof(APP_MESSAGE) == 64, "APP_MESSAGE spans one 64-byte buffer");

enum : quint8 {
    CMD_DEBUG = 0x00,
    CMD_SHAKE_HAND = 0x02,
    CMD_SHAKE_HAND_ACK = 0x03,
    CMD_SET_PARAM = 0x04,
    CMD_SET_PARAM_ACK = 0x05,
    CMD_GET_PARAM = 0x06,
    CMD_GET_PARAM_ACK = 0x07,
    CMD_GET_LONG_PARAM_START = 0x10,
    CMD_GET_LONG_PARAM_START_ACK = 0x11,
    CMD_GET_LONG_PARAM_DATA = 0x12,
    CMD_GET_LONG_PARAM_DATA_ACK = 0x13,
    CMD_SET_LONG_PARAM_START = 0x14,
    CMD_SET_LONG_PARAM_START_ACK = 0x15,
    CMD_SET_LONG_PARAM_DATA = 0x16,
    CMD_SET_LONG_PARAM_DATA_ACK = 0x17,
};

#pragma once

#include "LongParamIds.h"

#include <QtGlobal>

struct APP_MESSAGE;
struct LinkProfile;

struct CommandEntry
{
    quint32 code;
    const char *name;
};

struct LongParamEntry
{
    quint32 id;
    const char *name;
};

enum : int {
    COMMAND_TABLE_SIZE = 15,
    LONG_PARAM_TABLE_SIZE = 43,
    DESCRIBE_TEXT_SIZE = 512,  // room for any message description
};

extern const CommandEntry g_commandTable[COMMAND_TABLE_SIZE];
extern const LongParamEntry g_longParamTable[LONG_PARAM_TABLE_SIZE];

// The system parameters the link's senders and log masking name.
enum : quint32 {
    PARAM_ID_SYSTEM_LOGIN = 0x10000000,
    PARAM_ID_SYSTEM_PASSWORD = 0x10000001,
    PARAM_ID_VOLUME_SETTING = 0x10000002,
    PARAM_ID_AUTOLOCK_FLAG = 0x10000003,
    PARAM_ID_AUTOLOCK_PASSWORD = 0x10000004,
    PARAM_ID_AUTOLOCK_TIMEOUT = 0x10000005,
    PARAM_ID_EXTERNAL_REMOTER = 0x10000006,
    PARAM_ID_INITIAL_TL450_PRESET = 0x1000000B,
    PARAM_ID_LOAD_PRESET_TO_CURRENT_TL450 = 0x10000100,
};

// The parameters whose values never appear in a log.
bool isPasswordParam(quint32 id);

// Every function below writes a zero-terminated text of at most size - 1 characters.

// Name of the command with the low 8 bits of code, or "Unknown_Cmd(0x%X)".
void cmdName(quint32 code, char *text, int size);

// Name of the long-parameter identifier at message offset 3, or "Unknow ParamID = 0x%08X".
void longParamName(const APP_MESSAGE *msg, char *text, int size);

// Formats up to two 32-bit value words (of valueBytes bytes at values) with a parameter row's
// format: %f float, %x / %X hexadecimal, %d decimal; any other '%' is copied as text with the
// character after it. A word the value does not hold is shown as "?".
void formatParamValue(const char *format, char *text, int size, const quint8 *values, int valueBytes);

// ", PARAM_ID = <name>" of the identifier at offset 3, or ", Unknown paramID: 0x%X".
void describeParamId(const APP_MESSAGE *msg, char *text, int size);

// ", PARAM_ID = <name> (<value>)", or ", Unknown paramID: 0x%X"; a password's value text is empty.
void describeParamValue(const APP_MESSAGE *msg, char *text, int size);

// "Seq: %d, CMD: <name>" and the command's parameter or long-parameter part. The updater's
// profile describes only set-parameter messages, as ", <name> (<value>)".
void describeAppMessage(const APP_MESSAGE *msg, char *text, int size, const LinkProfile &profile);

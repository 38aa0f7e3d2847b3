/*
 * Turns application messages into log text: command names come from a fixed code table,
 * long-parameter names from a fixed identifier table, and parameter names and values from
 * g_paramTable through its row index. Every public function wraps the caller's buffer in a
 * TextWriter, so output is cut at size - 1 characters and stays zero-terminated.
 * describeAppMessage picks the parts by command and by the link profile: the full describer names
 * parameter identifiers, values and long-parameter identifiers, while the short one names only a
 * set-parameter's name and value. Password parameters are named but their value text is left
 * empty.
 */
#include "Protocol.h"

#include "AppMessage.h"
#include "LinkProfile.h"
#include "ParamTable.h"
#include "TextWriter.h"

#include <QtEndian>

const CommandEntry g_commandTable[COMMAND_TABLE_SIZE] = {
    {0x00, "CMD_DEBUG"},
    {0x02, "CMD_SHAKE_HAND"},
    {0x03, "CMD_SHAKE_HAND_ACK"},
    {0x04, "CMD_SET_PARAM"},
    {0x05, "CMD_SET_PARAM_ACK"},
    {0x06, "CMD_GET_PARAM"},
    {0x07, "CMD_GET_PARAM_ACK"},
    {0x10, "CMD_GET_LONG_PARAM_START"},
    {0x11, "CMD_GET_LONG_PARAM_START_ACK"},
    {0x12, "CMD_GET_LONG_PARAM_DATA"},
    {0x13, "CMD_GET_LONG_PARAM_DATA_ACK"},
    {0x14, "CMD_SET_LONG_PARAM_START"},
    {0x15, "CMD_SET_LONG_PARAM_START_ACK"},
    {0x16, "CMD_SET_LONG_PARAM_DATA"},
    {0x17, "CMD_SET_LONG_PARAM_DATA_ACK"},
};

const LongParamEntry g_longParamTable[LONG_PARAM_TABLE_SIZE] = {
    {0x0000, "LONG_PARAM_ID_TL450_CURRENT_DATA"},
    {0x0001, "LONG_PARAM_ID_TL450_PRESET1"},
    {0x0002, "LONG_PARAM_ID_TL450_PRESET2"},
    {0x0003, "LONG_PARAM_ID_TL450_PRESET3"},
    {0x0004, "LONG_PARAM_ID_TL450_PRESET4"},
    {0x0005, "LONG_PARAM_ID_TL450_PRESET5"},
    {0x0006, "LONG_PARAM_ID_TL450_PRESET6"},
    {0x0007, "LONG_PARAM_ID_TL450_PRESET7"},
    {0x0008, "LONG_PARAM_ID_TL450_PRESET8"},
    {0x0009, "LONG_PARAM_ID_TL450_PRESET9"},
    {0x000A, "LONG_PARAM_ID_TL450_PRESET10"},
    {0x000B, "LONG_PARAM_ID_TL450_PRESET11"},
    {0x000C, "LONG_PARAM_ID_TL450_PRESET12"},
    {0x000D, "LONG_PARAM_ID_TL450_PRESET13"},
    {0x000E, "LONG_PARAM_ID_TL450_PRESET14"},
    {0x000F, "LONG_PARAM_ID_TL450_PRESET15"},
    {0x0010, "LONG_PARAM_ID_MIC_A_CURRENT_DATA"},
    {0x0011, "LONG_PARAM_ID_MIC_B_CURRENT_DATA"},
    {0x0012, "LONG_PARAM_ID_MIC_PRESET1"},
    {0x0013, "LONG_PARAM_ID_MIC_PRESET2"},
    {0x0014, "LONG_PARAM_ID_MIC_PRESET3"},
    {0x0015, "LONG_PARAM_ID_MIC_PRESET4"},
    {0x0016, "LONG_PARAM_ID_MIC_PRESET5"},
    {0x0017, "LONG_PARAM_ID_MIC_PRESET6"},
    {0x0018, "LONG_PARAM_ID_MIC_PRESET7"},
    {0x0019, "LONG_PARAM_ID_MIC_PRESET8"},
    {0x001A, "LONG_PARAM_ID_MIC_PRESET9"},
    {0x001B, "LONG_PARAM_ID_MIC_PRESET10"},
    {0x0020, "LONG_PARAM_ID_SPEAKER_CURRENT_DATA"},
    {0x0021, "LONG_PARAM_ID_SPEAKER_PRESET1"},
    {0x0022, "LONG_PARAM_ID_SPEAKER_PRESET2"},
    {0x0023, "LONG_PARAM_ID_SPEAKER_PRESET3"},
    {0x0024, "LONG_PARAM_ID_SPEAKER_PRESET4"},
    {0x0025, "LONG_PARAM_ID_SPEAKER_PRESET5"},
    {0x0026, "LONG_PARAM_ID_SPEAKER_PRESET6"},
    {0x0027, "LONG_PARAM_ID_SPEAKER_PRESET7"},
    {0x0028, "LONG_PARAM_ID_SPEAKER_PRESET8"},
    {0x0029, "LONG_PARAM_ID_SPEAKER_PRESET9"},
    {0x002A, "LONG_PARAM_ID_SPEAKER_PRESET10"},
    {0x002B, "LONG_PARAM_ID_AFS"},
    {0x0030, "LONG_PARAM_ID_MCU_FIRMWARE"},
    {0x0031, "LONG_PARAM_ID_DSP_FIRMWARE"},
    {0x0100, "LONG_PARAM_ID_TL450_DEVICE_SETTING"},
};

namespace {

// Offsets within a parameter message: identifier, then value.
constexpr int ID_OFFSET = 3;
// The 4-byte identifier spans offsets 3 to 6, so a message needs a length of at least 7 to hold
// it; the value starts right after.
constexpr int VALUE_OFFSET = 7;
// A long-parameter identifier is 16 bits at offsets 3 and 4, so 5 bytes must be present before it
// is read.
constexpr int LONG_ID_END = 5;
// Room for one formatted value; longer text is cut by the TextWriter.
constexpr int VALUE_TEXT_SIZE = 256;

const quint8 *bytesOf(const APP_MESSAGE *msg)
{
    return reinterpret_cast<const quint8 *>(msg);
}

// qFromLittleEndian on a byte pointer reads the identifier byte by byte, so neither alignment nor
// host byte order matters.
quint32 paramIdOf(const APP_MESSAGE *msg)
{
    return qFromLittleEndian<quint32>(bytesOf(msg) + ID_OFFSET);
}

// The parameter's name after head; false when the message is too short to hold an identifier
// or the table has no row for it (the identifier is then named as unknown).
bool appendParamName(const APP_MESSAGE *msg, TextWriter &out, const char *head)
{
    // The length byte counts the whole message from its first byte, so a length below 7 means the
    // identifier is cut.
    if (msg->len < VALUE_OFFSET)
        return false;
    const quint32 id = paramIdOf(msg);
    const int row = paramIndexOf(id);
    if (row < 0) {
        // The unknown case writes its own prefix and does not use head.
        out.appendf(", Unknown paramID: 0x%X", id);
        return false;
    }
    out.appendf("%s%s", head, g_paramTable[row].name);
    return true;
}

void appendParamNameAndValue(const APP_MESSAGE *msg, TextWriter &out, const char *head)
{
    if (!appendParamName(msg, out, head))
        return;
    // appendParamName has already found a row for this identifier, so the index lookup below does
    // not give -1.
    const quint32 id = paramIdOf(msg);
    char value[VALUE_TEXT_SIZE] = "";
    // A password keeps the empty initial text, so the log shows " ()". The value length is
    // whatever the length byte leaves after the identifier: for example, len 11 gives 4 bytes,
    // enough for one word, and a second conversion in the format prints "?".
    if (!isPasswordParam(id))
        formatParamValue(g_paramTable[paramIndexOf(id)].format, value, sizeof value,
                         bytesOf(msg) + VALUE_OFFSET, msg->len - VALUE_OFFSET);
    out.appendf(" (%s)", value);
}

void appendLongParamName(const APP_MESSAGE *msg, TextWriter &out)
{
    // The search is linear over the 43 entries by the 16-bit identifier, and the first match wins.
    const quint16 id = qFromLittleEndian<quint16>(bytesOf(msg) + ID_OFFSET);
    for (const LongParamEntry &entry : g_longParamTable) {
        if (entry.id == id) {
            out.append(entry.name);
            return;
        }
    }
    // The 16-bit identifier is printed as eight hex digits: 0x0040 becomes "Unknow ParamID =
    // 0x00000040".
    out.appendf("Unknow ParamID = 0x%08X", unsigned(id));
}

} // namespace

bool isPasswordParam(quint32 id)
{
    return id == PARAM_ID_SYSTEM_LOGIN || id == PARAM_ID_SYSTEM_PASSWORD || id == PARAM_ID_AUTOLOCK_PASSWORD;
}

void cmdName(quint32 code, char *text, int size)
{
    TextWriter out(text, size);
    // Only the low byte is compared, so code 0x104 matches CMD_SET_PARAM (0x04).
    const quint32 low = code & 0xFF;
    for (const CommandEntry &entry : g_commandTable) {
        if (entry.code == low) {
            out.append(entry.name);
            return;
        }
    }
    out.appendf("Unknown_Cmd(0x%X)", low);
}

void longParamName(const APP_MESSAGE *msg, char *text, int size)
{
    TextWriter out(text, size);
    appendLongParamName(msg, out);
}

void formatParamValue(const char *format, char *text, int size, const quint8 *values, int valueBytes)
{
    TextWriter out(text, size);
    // This is the index of the next 4-byte value word; each conversion uses one, whether it prints
    // a value or "?".
    int word = 0;
    for (const char *p = format; *p; ++p) {
        if (*p != '%') {
            out.appendChar(*p);
            continue;
        }
        // p[1] is the terminating zero when the format ends in '%'; that case falls into the
        // plain-text branch.
        const char conversion = p[1];
        if (conversion != 'f' && conversion != 'x' && conversion != 'X' && conversion != 'd') {
            // Not a conversion: the '%' and the character after it are plain text.
            out.appendChar('%');
            // A trailing '%' is copied alone; advancing p past the terminator would make the loop
            // read beyond the string.
            if (conversion) {
                out.appendChar(conversion);
                ++p;
            }
            continue;
        }
        ++p;
        // The word must lie wholly inside valueBytes. With 6 value bytes, word 0 (bytes 0 to 3)
        // prints, but word 1 would need 8 bytes and shows "?".
        if ((word + 1) * 4 > valueBytes) {
            out.append("?");
            ++word;
            continue;
        }
        const quint32 bits = qFromLittleEndian<quint32>(values + 4 * word++);
        if (conversion == 'f') {
            float f;
            // memcpy reinterprets the bits as a float without breaking aliasing rules.
            std::memcpy(&f, &bits, sizeof f);
            out.appendf("%f", double(f));
        } else if (conversion == 'd') {
            out.appendf("%d", qint32(bits));
        } else {
            out.appendf(conversion == 'x' ? "%x" : "%X", bits);
        }
    }
}

void describeParamId(const APP_MESSAGE *msg, char *text, int size)
{
    TextWriter out(text, size);
    appendParamName(msg, out, ", PARAM_ID = ");
}

void describeParamValue(const APP_MESSAGE *msg, char *text, int size)
{
    TextWriter out(text, size);
    appendParamNameAndValue(msg, out, ", PARAM_ID = ");
}

// name holds the command name; a longer one would be cut by its own TextWriter.
void describeAppMessage(const APP_MESSAGE *msg, char *text, int size, const LinkProfile &profile)
{
    TextWriter out(text, size);
    char name[64];
    cmdName(msg->cmd, name, sizeof name);
    out.appendf("Seq: %d, CMD: %s", msg->seq, name);
    // The short describer adds a part only to set-parameter messages, and it uses ", " as the head
    // instead of ", PARAM_ID = ".
    if (!profile.fullDescriber) {
        if (msg->cmd == CMD_SET_PARAM)
            appendParamNameAndValue(msg, out, ", ");
        return;
    }
    // Messages that carry a value (a set and a get's answer) show the name and the value; a set's
    // acknowledgement and a get request show the name only.
    if (msg->cmd == CMD_SET_PARAM || msg->cmd == CMD_GET_PARAM_ACK) {
        appendParamNameAndValue(msg, out, ", PARAM_ID = ");
    } else if (msg->cmd == CMD_SET_PARAM_ACK || msg->cmd == CMD_GET_PARAM) {
        appendParamName(msg, out, ", PARAM_ID = ");
    } else if (msg->cmd >= CMD_GET_LONG_PARAM_START && msg->cmd <= CMD_SET_LONG_PARAM_DATA_ACK
               && msg->len >= LONG_ID_END) {
        // The long-parameter commands 0x10 to 0x17 form one contiguous range; their identifier is
        // named only when the message holds its two bytes.
        out.append(", ParamID = ");
        appendLongParamName(msg, out);
    }
}

/*
 * Builds outgoing application messages and queues them on the device thread's send ring.
 * MessageBuilder fills a zeroed APP_MESSAGE from offset 3 with little-endian fields. It takes the
 * next sequence number when constructed and writes the byte count into the length byte on send,
 * and each sender is one builder chain. sendAppMsg checks the length, logs a hex dump with a
 * description when enabled, and queues the bytes, asking the ring to coalesce set-parameter
 * messages.
 */
#include "Senders.h"

#include "AppMessage.h"
#include "DeviceManagerThread.h"
#include "HexDump.h"
#include "LinkOptions.h"
#include "Log.h"
#include "Protocol.h"

#include <QtEndian>

#include <cstring>

namespace {

// The length byte, the sequence number and the command come before the fields, so a bare message
// such as a handshake is 3 bytes long.
constexpr int HEAD_SIZE = 3;
// This is the head plus the 4-byte identifier; the refused size that is logged is this plus the
// data length.
constexpr int PARAM_HEAD_SIZE = 7;

void refuseSize(int size)
{
    logLine() << "sendAppMsg failed for size is too big, size = " << size;
}

// One message built in a stack buffer with the next sequence number, queued by send().
class MessageBuilder
{
public:
    explicit MessageBuilder(quint8 cmd)
    {
        m_msg.seq = DeviceManagerThread::instance()->nextSeq();
        m_msg.cmd = cmd;
    }

    MessageBuilder &u8(quint8 v) { return bytes(&v, 1); }
    // Fields are appended without a check. The longest chains, a set-parameter or a
    // set-long-parameter-data with 53 data bytes, end at 3 + 4 + 53 = 60 bytes, which is
    // APP_MESSAGE_MAX_LEN.
    MessageBuilder &u16(quint16 v)
    {
        qToLittleEndian(v, m_bytes + m_len);
        m_len += 2;
        return *this;
    }
    MessageBuilder &u32(quint32 v)
    {
        qToLittleEndian(v, m_bytes + m_len);
        m_len += 4;
        return *this;
    }
    MessageBuilder &bytes(const void *data, int n)
    {
        if (n > 0)
            std::memcpy(m_bytes + m_len, data, size_t(n));
        m_len += n;
        return *this;
    }
    void send()
    {
        // The length byte is written last, once all fields are in, and it counts the head as well.
        m_msg.len = quint8(m_len);
        sendAppMsg(&m_msg);
    }

private:
    APP_MESSAGE m_msg{};
    quint8 *const m_bytes = reinterpret_cast<quint8 *>(&m_msg);
    int m_len = HEAD_SIZE;
};

void sendSetParamWord(quint32 id, quint32 value)
{
    MessageBuilder(CMD_SET_PARAM).u32(id).u32(value).send();
}

} // namespace

void sendAppMsg(const APP_MESSAGE *msg)
{
    const int n = msg->len;
    if (n > APP_MESSAGE_MAX_LEN) {
        refuseSize(n);
        return;
    }
    DeviceManagerThread *thread = DeviceManagerThread::instance();
    const quint8 *bytes = reinterpret_cast<const quint8 *>(msg);
    // Handshakes are left out of the optional sent-message log, but a profile with
    // alwaysLogSentMsg logs them too.
    const bool keepAlive = msg->cmd == CMD_SHAKE_HAND || msg->cmd == CMD_SHAKE_HAND_ACK;
    if (thread->profile().alwaysLogSentMsg || (g_linkOptions.logSentMsg && !keepAlive)) {
        char dump[HEX_DUMP_TEXT_SIZE];
        char description[DESCRIBE_TEXT_SIZE];
        hexDumpMessage(dump, bytes, n);
        describeAppMessage(msg, description, sizeof description, thread->profile());
        logLine() << "Send msg " << n << " Bytes, APP_MESSAGE = " << dump << "=> " << description;
    }
    // Only set-parameter messages ask for coalescing, so repeated sets of one parameter in a row
    // leave just the latest value queued.
    thread->sendBuffer().put(bytes, n, msg->cmd == CMD_SET_PARAM);
}

void sendShakeHand()
{
    MessageBuilder(CMD_SHAKE_HAND).send();
}

void sendSetParamInt(quint32 id, qint32 value)
{
    sendSetParamWord(id, quint32(value));
}

void sendSetParamFloat(quint32 id, float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    sendSetParamWord(id, bits);
}

void sendGetParam(quint32 id)
{
    MessageBuilder(CMD_GET_PARAM).u32(id).send();
}

void sendSetParamData(quint32 id, const void *bytes, int n)
{
    // n is checked before the builder exists, so a refused call sends nothing and takes no
    // sequence number.
    if (n < 0 || n > PARAM_DATA_MAX) {
        refuseSize(PARAM_HEAD_SIZE + n);
        return;
    }
    MessageBuilder(CMD_SET_PARAM).u32(id).bytes(bytes, n).send();
}

void sendExternalRemoter(const quint8 *setting)
{
    sendSetParamData(PARAM_ID_EXTERNAL_REMOTER, setting, EXTERNAL_REMOTER_SIZE);
}

void sendSystemPassword(const quint8 *password)
{
    sendSetParamData(PARAM_ID_SYSTEM_PASSWORD, password, PASSWORD_SIZE);
}

void sendVolumeSetting(const quint8 *setting)
{
    sendSetParamData(PARAM_ID_VOLUME_SETTING, setting, VOLUME_SETTING_SIZE);
}

// One-byte settings go out as a full 32-bit word, zero-extended.
void sendAutolockFlag(quint8 value)
{
    sendSetParamWord(PARAM_ID_AUTOLOCK_FLAG, value);
}

void sendAutolockTimeout(quint8 value)
{
    sendSetParamWord(PARAM_ID_AUTOLOCK_TIMEOUT, value);
}

void sendInitialPreset(quint8 value)
{
    sendSetParamWord(PARAM_ID_INITIAL_TL450_PRESET, value);
}

void sendLoadPresetToCurrent(quint8 index)
{
    sendSetParamWord(PARAM_ID_LOAD_PRESET_TO_CURRENT_TL450, index);
}

void sendGetLongParamStart(quint16 id)
{
    MessageBuilder(CMD_GET_LONG_PARAM_START).u16(id).send();
}

void sendSetLongParamStart(quint16 id, quint32 size)
{
    MessageBuilder(CMD_SET_LONG_PARAM_START).u16(id).u32(size).send();
}

void sendGetLongParamData(quint16 id, quint16 frame)
{
    MessageBuilder(CMD_GET_LONG_PARAM_DATA).u16(id).u16(frame).send();
}

void sendSetLongParamData(quint16 id, quint16 frame, const void *bytes, int n)
{
    if (n < 0 || n > PARAM_DATA_MAX) {
        refuseSize(PARAM_HEAD_SIZE + n);
        return;
    }
    MessageBuilder(CMD_SET_LONG_PARAM_DATA).u16(id).u16(frame).bytes(bytes, n).send();
}

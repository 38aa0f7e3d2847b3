/*
 * Routes what the device sends. onRecvAppCommand passes each message drained from the device
 * thread's receive buffer to dispatchAppMessage, which looks up the command byte in kRoutes. The
 * table gives the route and the least length that route reads, so a message too short for its
 * fields is dropped before any field is read. Parameter reports go through g_paramTable by
 * identifier, and replies to parameter requests leave unchanged through the two signals.
 */
#include "AppMessageDispatcher.h"

#include "AppMessage.h"
#include "DeviceManagerThread.h"
#include "HexDump.h"
#include "LinkOptions.h"
#include "Log.h"
#include "MessageDrain.h"
#include "ParamRecvHandlers.h"
#include "ParamTable.h"
#include "ParamUpdateSlots.h"
#include "Protocol.h"

#include <QtEndian>

#include <algorithm>

namespace {

// How a command is handled once its length has passed; the switch in dispatchAppMessage has one
// case for each value.
enum class Route { Debug, Ignore, ParamReport, ParamReply, UnexpectedGet, LongParamReply };

// What each command the device sends is routed to, and the bytes it needs for that: the head,
// plus the identifier of the parameter commands and the long-parameter replies.
const struct
{
    quint8 cmd;
    Route route;
    // 7 is the 3-byte head plus the 4-byte identifier that paramIdOf reads at kIdOffset; the debug
    // and handshake routes read nothing past the head.
    int minLen;
} kRoutes[] = {
    {CMD_DEBUG, Route::Debug, 3},
    {CMD_SHAKE_HAND_ACK, Route::Ignore, 3},
    {CMD_SET_PARAM, Route::ParamReport, 7},
    {CMD_SET_PARAM_ACK, Route::ParamReply, 7},
    {CMD_GET_PARAM, Route::UnexpectedGet, 7},
    {CMD_GET_PARAM_ACK, Route::ParamReply, 7},
    {CMD_GET_LONG_PARAM_START_ACK, Route::LongParamReply, 5},
    {CMD_GET_LONG_PARAM_DATA_ACK, Route::LongParamReply, 5},
    {CMD_SET_LONG_PARAM_START_ACK, Route::LongParamReply, 5},
    {CMD_SET_LONG_PARAM_DATA_ACK, Route::LongParamReply, 5},
};

// paramIdOf reads bytes 3 to 6, which is why every route that reads the identifier needs at least
// 7 bytes.
const int kIdOffset = 3;
// A debug message's text starts after the head; its last byte ends the text.
const int kDebugTextOffset = 3;

quint32 paramIdOf(const APP_MESSAGE *msg)
{
    // Read byte by byte as little-endian, so the identifier needs no alignment and comes out the
    // same on any host byte order.
    return qFromLittleEndian<quint32>(reinterpret_cast<const quint8 *>(msg) + kIdOffset);
}

QByteArray commandName(quint8 cmd)
{
    char name[64];
    cmdName(cmd, name, sizeof name);
    return name;
}

void logReceived(const APP_MESSAGE *msg, const LinkProfile &profile)
{
    char dump[HEX_DUMP_TEXT_SIZE];
    char description[DESCRIBE_TEXT_SIZE];
    hexDumpMessage(dump, reinterpret_cast<const quint8 *>(msg), msg->len);
    describeAppMessage(msg, description, sizeof description, profile);
    logLine() << "Recv msg " << int(msg->len) << " Bytes, APP_MESSAGE = " << dump << "<= " << description;
}

// The text from offset 3 up to the first zero byte, the message's last byte counting as one.
QByteArray debugText(const APP_MESSAGE *msg)
{
    // Counts the bytes between the head and the final byte, and is clamped at 0 so a 3-byte
    // message gives empty text. Example: len 10 gives room 6, so offsets 3 to 8 are read and
    // offset 9 never is.
    const int room = std::max(msg->len - kDebugTextOffset - 1, 0);
    const char *text = reinterpret_cast<const char *>(msg) + kDebugTextOffset;
    // qstrnlen stops at the first zero or after room bytes, so text with no zero in it is still
    // bounded.
    return QByteArray(text, int(qstrnlen(text, uint(room))));
}

} // namespace

AppMessageDispatcher::AppMessageDispatcher(DeviceManagerThread *thread, ParamUpdateSlots &updateSlots, QObject *parent)
    : QObject(parent)
    , m_pThread(thread)
    , m_slots(updateSlots)
{
}

void AppMessageDispatcher::onRecvAppCommand()
{
    drainAppMessages(m_pThread->recvBuffer(), [this](APP_MESSAGE *msg) { dispatchAppMessage(msg); });
}

void AppMessageDispatcher::dispatchAppMessage(APP_MESSAGE *pAppMsg)
{
    const quint8 cmd = pAppMsg->cmd;
    // Logging comes before the table lookup, so unknown and too-short messages are still dumped.
    if (g_linkOptions.logRecvedMsg && cmd != CMD_SHAKE_HAND && cmd != CMD_SHAKE_HAND_ACK)
        logReceived(pAppMsg, m_pThread->profile());

    const auto route = std::find_if(std::begin(kRoutes), std::end(kRoutes),
                                    [cmd](const auto &r) { return r.cmd == cmd; });
    if (route == std::end(kRoutes)) {
        logLine() << "Received unknown message: " << int(cmd);
        return;
    }
    // Past this check each handler may read up to minLen bytes; for example, paramIdOf in the
    // ParamReport and UnexpectedGet routes.
    if (pAppMsg->len < route->minLen) {
        logWarning() << "Dropped " << commandName(cmd) << " of " << int(pAppMsg->len) << " bytes, it needs "
                     << route->minLen;
        return;
    }
    switch (route->route) {
    case Route::Debug:
        if (g_linkOptions.logRecvedDebugMsg)
            logLine() << "MCU Debug: " << logSafeText(debugText(pAppMsg));
        break;
    case Route::Ignore:
        break;
    case Route::ParamReport:
        dispatchParamReport(pAppMsg);
        break;
    case Route::ParamReply:
        emit onRecvParamMsg(pAppMsg);
        break;
    case Route::UnexpectedGet:
        logLine() << "Warning: Recv unexpect message: CMD_GET_PARAM for param ID:" << paramIdOf(pAppMsg);
        break;
    case Route::LongParamReply:
        emit onRecvLongParamMsg(pAppMsg);
        break;
    }
}

void AppMessageDispatcher::dispatchParamReport(APP_MESSAGE *pAppMsg)
{
    const quint32 id = paramIdOf(pAppMsg);
    const int index = paramIndexOf(id);
    if (index < 0) {
        logLine() << "Warning: Can not find the recv dispatch function for param ID: " << id;
        return;
    }
    const ParamTableEntry &row = g_paramTable[index];
    // A row's own handler takes precedence. Only rows without one fall back to the EQ routing, and
    // a row matched by neither is logged by name.
    if (row.handler)
        row.handler(pAppMsg);
    else if (!dispatchEQReport(pAppMsg, row))
        logLine() << "Can not find the dispatch function for the message: " << row.name;
}

bool AppMessageDispatcher::dispatchEQReport(APP_MESSAGE *pAppMsg, const ParamTableEntry &row)
{
    // Each EQ kind picks the value type read from the message and the slot it goes to; DELETE_ALL
    // reads no value.
    switch (row.kind) {
    case PARAM_KIND_FREQ:
        dispatchEQValue<float>(pAppMsg, row, &ParamUpdateSlots::onDispatchPEQFreq);
        break;
    case PARAM_KIND_Q:
        dispatchEQValue<float>(pAppMsg, row, &ParamUpdateSlots::onDispatchPEQQ);
        break;
    case PARAM_KIND_GAIN:
        dispatchEQValue<float>(pAppMsg, row, &ParamUpdateSlots::onDispatchPEQGain);
        break;
    case PARAM_KIND_TYPE:
        dispatchEQValue<int>(pAppMsg, row, &ParamUpdateSlots::onDispatchPEQType);
        break;
    case PARAM_KIND_ENABLE:
        dispatchEQValue<bool>(pAppMsg, row, &ParamUpdateSlots::onDispatchPEQEnable);
        break;
    case PARAM_KIND_DELETE_ALL:
        m_slots.onDispatchPEQDeleteAll(row.tab, row.channel);
        break;
    default:
        return false;
    }
    return true;
}

template <typename T, typename Slot>
void AppMessageDispatcher::dispatchEQValue(APP_MESSAGE *pAppMsg, const ParamTableEntry &row, Slot slot)
{
    T value;
    // When the read fails, no slot is called and value is never used.
    if (readParamValue(pAppMsg, &value))
        (m_slots.*slot)(row.tab, row.channel, row.band, value);
}

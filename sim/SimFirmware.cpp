/*
 * Simulates the device's handling of messages from the PC. check matches the command byte against
 * a table of allowed commands and whole-message lengths. handle offers each message to the added
 * peers in the order they were added, and only then falls back to the built-in answers for the
 * handshake, set-parameter and get-parameter commands. Those answers read and write the parameter
 * store. reset clears the store before resetting every peer.
 */
#include "SimFirmware.h"

#include "SimProtocol.h"

using namespace SimProtocol;

namespace {

// The commands the PC sends, with the message lengths each may have.
struct CommandRule
{
    quint8 cmd;
    const char *name;
    int minLen;
    int maxLen;
};

// Lengths count the whole message, its three head bytes included. For CMD_SET_PARAM, 7 is the head
// plus the 4-byte identifier, and 60 leaves room for a value of up to 53 bytes.
const CommandRule kPcCommands[] = {
    {CMD_SHAKE_HAND, "CMD_SHAKE_HAND", 3, 3},
    {CMD_SET_PARAM, "CMD_SET_PARAM", 7, 60},
    {CMD_GET_PARAM, "CMD_GET_PARAM", 7, 7},
    {CMD_GET_LONG_PARAM_START, "CMD_GET_LONG_PARAM_START", 5, 5},
    {CMD_GET_LONG_PARAM_DATA, "CMD_GET_LONG_PARAM_DATA", 7, 7},
    {CMD_SET_LONG_PARAM_START, "CMD_SET_LONG_PARAM_START", 9, 9},
    {CMD_SET_LONG_PARAM_DATA, "CMD_SET_LONG_PARAM_DATA", 8, 59},
};

// Linear search. It returns nullptr for a command the table lacks, which check reports as one the
// PC does not send.
const CommandRule *ruleOf(quint8 cmd)
{
    for (const CommandRule &r : kPcCommands) {
        if (r.cmd == cmd)
            return &r;
    }
    return nullptr;
}

}

QString SimFirmware::check(const SimMessage &msg) const
{
    const CommandRule *rule = ruleOf(msg.cmd());
    if (!rule)
        return QStringLiteral("message seq %1: command 0x%2 is not one the PC sends")
            .arg(msg.seq()).arg(msg.cmd(), 2, 16, QLatin1Char('0'));
    // For example, an 8-byte CMD_GET_PARAM fails against 7..7 and the text reads "expected 7",
    // while a range prints as "7 to 60".
    const int len = msg.bytes.size();
    if (len < rule->minLen || len > rule->maxLen) {
        const QString allowed = rule->minLen == rule->maxLen
            ? QString::number(rule->minLen)
            : QStringLiteral("%1 to %2").arg(rule->minLen).arg(rule->maxLen);
        return QStringLiteral("message seq %1: %2 of %3 bytes, expected %4")
            .arg(msg.seq()).arg(QLatin1String(rule->name)).arg(len).arg(allowed);
    }
    return {};
}

void SimFirmware::handle(const SimMessage &msg, SimReplies &replies)
{
    // The first peer that returns true ends handling, so the order of the peers decides which
    // answer wins.
    for (const auto &peer : m_peers) {
        if (peer->handle(msg, replies))
            return;
    }
    switch (msg.cmd()) {
    case CMD_SHAKE_HAND:
        onShakeHand(msg, replies);
        break;
    case CMD_SET_PARAM:
        onSetParam(msg, replies);
        break;
    case CMD_GET_PARAM:
        onGetParam(msg, replies);
        break;
    default:
        break;  // the long-parameter requests stay unanswered without their peer
    }
}

void SimFirmware::reset()
{
    m_params.clear();
    for (const auto &peer : m_peers)
        peer->reset();
}

void SimFirmware::onShakeHand(const SimMessage &msg, SimReplies &replies)
{
    replies.add(msg.seq(), CMD_SHAKE_HAND_ACK, {});
}

void SimFirmware::onSetParam(const SimMessage &msg, SimReplies &replies)
{
    const quint32 id = msg.paramId();
    // The result of set is not checked. check's 60-byte limit keeps the value at 53 bytes or
    // fewer.
    m_params.set(id, msg.bytes.mid(7));
    // The acknowledgement always carries four value bytes. A 2-byte or empty value is padded with
    // zeros, and a 13-byte value is cut to its first four.
    QByteArray ackValue = m_params.value(id).left(4);
    ackValue.append(4 - ackValue.size(), char(0));
    replies.add(msg.seq(), CMD_SET_PARAM_ACK, SimMessage::u32Bytes(id) + ackValue);
}

void SimFirmware::onGetParam(const SimMessage &msg, SimReplies &replies)
{
    const quint32 id = msg.paramId();
    // Sends the stored value at its own length, or four zero bytes for an identifier never set.
    replies.add(msg.seq(), CMD_GET_PARAM_ACK, SimMessage::u32Bytes(id) + m_params.value(id));
}

/*
 * Builds a fuzz seed by replaying a fixed session against a simulated device. Eleven requests,
 * numbered 1 to 11, are fed in order to a SimFirmware holding a long-parameter peer and an upgrade
 * peer, and the replies are collected in one list. An unprompted debug message is then appended,
 * and the list is framed into 64-byte packets.
 */
#include "DeviceSession.h"

#include "AppMessage.h"
#include "Protocol.h"
#include "SimFirmware.h"
#include "SimFraming.h"
#include "SimLongParam.h"
#include "SimUpgradePeer.h"

namespace {

QByteArray u16(quint16 v)
{
    return SimMessage::u16Bytes(v);
}

QByteArray u32(quint32 v)
{
    return SimMessage::u32Bytes(v);
}

} // namespace

QVector<QByteArray> deviceSessionPackets()
{
    const quint32 musicLevel = 0x00010000;
    const quint32 mcuVersion = 0x10000500;
    const quint32 dspVersion = 0x10000501;
    const quint16 preset = LONG_PARAM_ID_TL450_PRESET1;
    const quint16 micType = LONG_PARAM_ID_MIC_PRESET1;
    const quint16 dspLog = LONG_PARAM_ID_DSP_LOG;
    const QVector<QByteArray> requests = {
        SimMessage::build(1, CMD_SHAKE_HAND, {}),
        SimMessage::build(2, CMD_SET_PARAM, u32(musicLevel) + SimMessage::floatBytes(-6.0f)),
        SimMessage::build(3, CMD_GET_PARAM, u32(mcuVersion)),
        SimMessage::build(4, CMD_GET_PARAM, u32(dspVersion)),
        SimMessage::build(5, CMD_GET_LONG_PARAM_START, u16(preset)),
        SimMessage::build(6, CMD_GET_LONG_PARAM_DATA, u16(preset) + u16(0)),
        SimMessage::build(7, CMD_GET_LONG_PARAM_DATA, u16(preset) + u16(1)),
        SimMessage::build(8, CMD_SET_LONG_PARAM_START, u16(micType) + u32(276)),
        SimMessage::build(9, CMD_SET_LONG_PARAM_DATA, u16(micType) + u16(0) + QByteArray(52, '\x11')),
        SimMessage::build(10, CMD_GET_LONG_PARAM_START, u16(dspLog)),
        SimMessage::build(11, CMD_GET_LONG_PARAM_DATA, u16(dspLog) + u16(0)),
    };
    // The upgrade peer is handed the long-parameter peer, and reset runs only once both are added.
    SimFirmware firmware;
    SimLongParam &longParams = firmware.addPeer<SimLongParam>();
    firmware.addPeer<SimUpgradePeer>(longParams);
    firmware.reset();
    SimReplies replies;
    // Handled in list order, so the data reads at 6, 7 and 11 come after their starts.
    for (const QByteArray &bytes : requests) {
        SimMessage msg;
        msg.bytes = bytes;
        firmware.handle(msg, replies);
    }
    // Added after every reply, so the debug text is the last message of the session.
    replies.add(0, CMD_DEBUG, QByteArrayLiteral("DSP boot ok\n"));
    return SimFraming::pack(replies.messages());
}

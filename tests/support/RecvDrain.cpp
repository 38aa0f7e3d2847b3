#include "RecvDrain.h"

#include "AppMessage.h"
#include "DeviceManagerThread.h"
#include "Packet.h"
#include "ParamDialog.h"

#include <cstring>

RecvDrain::RecvDrain(DeviceManagerThread *thread, QObject *parent)
    : QObject(parent)
    , m_pThread(thread)
{
    connect(thread, &DeviceManagerThread::recvAppCommand, this, &RecvDrain::onRecvAppCommand, Qt::UniqueConnection);
}

void RecvDrain::attach(ParamDialog *dialog)
{
    connect(this, &RecvDrain::onRecvParamMsg, dialog, &ParamDialog::onDispatchParamMsg, Qt::DirectConnection);
    connect(this, &RecvDrain::onRecvLongParamMsg, dialog, &ParamDialog::onDispatchLongParamMsg, Qt::DirectConnection);
}

void RecvDrain::detach(ParamDialog *dialog)
{
    disconnect(this, nullptr, dialog, nullptr);
}

void RecvDrain::onRecvAppCommand()
{
    quint8 packet[PACKET_SIZE];
    for (;;) {
        const int n = m_pThread->recvBuffer().get(packet, PACKET_SIZE);
        if (n < PACKET_HEADER_SIZE)
            return;
        if (xorChecksum(packet, n) != 0)
            continue;
        int offset = PACKET_HEADER_SIZE;
        for (int i = 0; i < packet[1] >> 4 && offset < n; ++i) {
            const int len = packet[offset];
            if (len < APP_MESSAGE_MIN_LEN || offset + len > n)
                break;
            APP_MESSAGE msg{};
            std::memcpy(&msg, packet + offset, size_t(len));
            route(&msg);
            offset += len;
        }
    }
}

void RecvDrain::route(APP_MESSAGE *msg)
{
    switch (msg->cmd) {
    case CMD_SET_PARAM_ACK:
    case CMD_GET_PARAM_ACK:
        emit onRecvParamMsg(msg);
        break;
    case CMD_GET_LONG_PARAM_START_ACK:
    case CMD_GET_LONG_PARAM_DATA_ACK:
    case CMD_SET_LONG_PARAM_START_ACK:
    case CMD_SET_LONG_PARAM_DATA_ACK:
        emit onRecvLongParamMsg(msg);
        break;
    default:
        break;
    }
}

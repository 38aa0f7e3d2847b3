/*
 * Passes parameter acknowledgements from the device thread's receive ring to parameter dialogs:
 * onRecvAppCommand drains the ring through drainAppMessages, route sorts each message onto one of
 * two signals, and attach wires both to a dialog.
 */
#include "RecvDrain.h"

#include "AppMessage.h"
#include "DeviceManagerThread.h"
#include "MessageDrain.h"
#include "ParamDialog.h"

RecvDrain::RecvDrain(DeviceManagerThread *thread, QObject *parent)
    : QObject(parent)
    , m_pThread(thread)
{
    // UniqueConnection keeps a second connect of the same slot from draining the ring twice per
    // signal.
    connect(thread, &DeviceManagerThread::recvAppCommand, this, &RecvDrain::onRecvAppCommand, Qt::UniqueConnection);
}

void RecvDrain::attach(ParamDialog *dialog)
{
    // A direct connection makes the dialog handle each message inside the emit, while route still
    // holds it.
    connect(this, &RecvDrain::onRecvParamMsg, dialog, &ParamDialog::onDispatchParamMsg, Qt::DirectConnection);
    connect(this, &RecvDrain::onRecvLongParamMsg, dialog, &ParamDialog::onDispatchLongParamMsg, Qt::DirectConnection);
}

void RecvDrain::detach(ParamDialog *dialog)
{
    // Drops every connection from this drain to the dialog, both signals.
    disconnect(this, nullptr, dialog, nullptr);
}

void RecvDrain::onRecvAppCommand()
{
    drainAppMessages(m_pThread->recvBuffer(), [this](APP_MESSAGE *msg) { route(msg); });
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
    // Other commands are dropped.
    default:
        break;
    }
}

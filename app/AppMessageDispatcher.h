#pragma once

#include <QObject>

struct APP_MESSAGE;
struct ParamTableEntry;
class DeviceManagerThread;
class ParamUpdateSlots;

// The receive path: empties the device thread's receive ring, checks each packet's checksum,
// splits it into its messages and routes each one by its command: the device's debug text to
// the log, parameter reports through the parameter table to the update slots, replies to
// parameter tasks to the two signals a running ParamDialog is connected to, anything else to
// the log. Every message is handled completely before the next; nothing here processes events,
// sends to the device, shows a dialog or ends the connection. GUI thread only.
class AppMessageDispatcher : public QObject
{
    Q_OBJECT

public:
    AppMessageDispatcher(DeviceManagerThread *thread, ParamUpdateSlots &updateSlots, QObject *parent = nullptr);

    // Routes one message. A message too short for its command's identifier is logged and
    // dropped, so every message passed on holds at least: 7 bytes for the parameter commands
    // and their replies, 5 for the long-parameter replies (ParamDialog checks the rest). A
    // report's value is read only when the message holds it.
    void dispatchAppMessage(APP_MESSAGE *pAppMsg);

signals:
    // CMD_SET_PARAM_ACK and CMD_GET_PARAM_ACK. The message is valid during the emission only.
    void onRecvParamMsg(APP_MESSAGE *pAppMsg);
    // The four long-parameter acknowledgements.
    void onRecvLongParamMsg(APP_MESSAGE *pAppMsg);

public slots:
    // Empties the whole receive ring, packets stored meanwhile included.
    void onRecvAppCommand();

private:
    void dispatchParamReport(APP_MESSAGE *pAppMsg);
    // Routes a report by the row's EQ kind; false for a row of none.
    bool dispatchEQReport(APP_MESSAGE *pAppMsg, const ParamTableEntry &row);
    template <typename T, typename Slot>
    void dispatchEQValue(APP_MESSAGE *pAppMsg, const ParamTableEntry &row, Slot slot);

    DeviceManagerThread *m_pThread;
    ParamUpdateSlots &m_slots;
};

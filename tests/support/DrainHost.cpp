/*
 * Passes attach and detach on to the receive drain; a disconnect is counted, clears the shared
 * connected flag and is posted to the device thread.
 */
#include "DrainHost.h"

#include "DeviceData.h"
#include "DeviceManagerThread.h"
#include "RecvDrain.h"

void DrainHost::attach(ParamDialog *dialog)
{
    m_drain.attach(dialog);
}

void DrainHost::detach(ParamDialog *dialog)
{
    m_drain.detach(dialog);
}

void DrainHost::disconnectDevice()
{
    ++disconnects;
    getDeviceData().connected = false;
    DeviceManagerThread::instance()->post(EVENT_DEVICE_DISCONNECT);
}

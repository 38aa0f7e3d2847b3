#pragma once

// DrainHost: the main window's part of a type transfer played by the receive drain: it
// connects the acknowledgements to the running dialog and counts the disconnects, which close
// the simulated link the way the window does.

#include "TypeTransfer.h"

class RecvDrain;

class DrainHost : public TransferHost
{
public:
    explicit DrainHost(RecvDrain &drain) : m_drain(drain) {}

    void attach(ParamDialog *dialog) override;
    void detach(ParamDialog *dialog) override;
    void disconnectDevice() override;

    int disconnects = 0;

private:
    RecvDrain &m_drain;
};

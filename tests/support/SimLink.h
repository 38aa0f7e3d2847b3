#pragma once

// SimLink: the real device thread against the simulated TL450, opened and gated as after a
// login, with its RecvDrain; waitFor() processes events until a condition holds;
// sentCommands() is what the simulated TL450 took, the link's keep-alive left out.

#include "LinkProfile.h"
#include "RecvDrain.h"
#include "SimMessage.h"

#include <QObject>
#include <QPair>
#include <QVector>

#include <functional>

class DeviceManagerThread;

// The real device thread against the simulated TL450, opened and gated the way a main window
// does it after a login, with the receive drain. One per process (the thread is a singleton).
class SimLink : public QObject
{
    Q_OBJECT

public:
    explicit SimLink(const LinkProfile &profile);
    ~SimLink() override;

    // A fresh simulated device, seen by the presence check, opened, the gate set, records
    // cleared; false when that does not happen within timeoutMs.
    bool open(int timeoutMs = 5000);
    // Gate cleared, device closed.
    void close();

    DeviceManagerThread *thread() const { return m_pThread; }
    RecvDrain &drain() { return m_drain; }

private:
    DeviceManagerThread *m_pThread;
    RecvDrain m_drain;
};

// Processes events until done() holds or timeoutMs pass; returns done().
bool waitFor(const std::function<bool()> &done, int timeoutMs);

// The messages the simulated TL450 took since its last reset or clearRecords(), oldest first,
// without the keep-alive the link sends by itself after a second without traffic.
QVector<SimMessage> sentCommands();

// The set-parameter messages the simulated TL450 took since then, as (identifier, value bytes).
QVector<QPair<quint32, QByteArray>> sentSetParams();

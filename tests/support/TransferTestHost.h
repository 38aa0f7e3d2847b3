#pragma once

// DrainHost: the main window's part of a type transfer (acknowledgements and disconnect)
// played by the receive drain; TransferLink: the simulated TL450's link with that host set.
// TransferWatch: watches one transfer, records whether a type box stayed disabled while it ran
// and answers the warning box with OK. typeBlock() and receivedSetParams(): a type's device
// image and what the simulated device was told.

#include "SimLink.h"
#include "TypeTransfer.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QComboBox;

class DrainHost : public TransferHost
{
public:
    explicit DrainHost(RecvDrain &drain);

    void attach(ParamDialog *dialog) override;
    void detach(ParamDialog *dialog) override;
    // Clears the connected flag and asks the device thread to close the device.
    void disconnectDevice() override;

    int disconnects = 0;

private:
    RecvDrain &m_drain;
};

// The device thread against the simulated TL450 with its drain as the transfers' host, for the
// object's life.
class TransferLink
{
public:
    TransferLink();
    ~TransferLink();

    SimLink link;
    DrainHost host;
};

// The device image of a default type whose second band has gainDb and is enabled.
QByteArray typeBlock(TypeTransfer::Kind kind, double gainDb);

// The set-parameter messages the simulated TL450 received, oldest first.
QVector<QByteArray> receivedSetParams();

class TransferWatch : public QObject
{
public:
    // box: the type box whose state during the run is recorded.
    explicit TransferWatch(QComboBox *box);

    // Runs once while the transfer runs.
    void duringRun(const std::function<void()> &action) { m_duringRun = action; }

    bool ran = false;
    // The progress dialog was shown.
    bool dialogShown = false;
    bool boxEnabledDuringRun = false;
    // "title|text" of the warning box.
    QString warning;

private:
    void poll(QComboBox *box);

    QTimer m_poll;
    std::function<void()> m_duringRun;
};

#pragma once

// DrainHost: the main window's part of a type transfer (acknowledgements and disconnect)
// played by the receive drain; TransferLink: the simulated TL450's link with that host set.
// TransferWatch: watches the transfers through the host's start of each run and the dialog's
// show event, records whether a type box stayed disabled while one ran and answers the warning
// box with OK. typeBlock() and receivedSetParams(): a type's device image and what the
// simulated device was told.

#include "BoxAnswerer.h"
#include "SimLink.h"
#include "TypeTransfer.h"

#include <QObject>
#include <QString>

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
    // Called as each run starts, before its dialog runs.
    std::function<void(ParamDialog *)> onAttach;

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
    // box: the type box whose state during the runs is recorded.
    TransferWatch(DrainHost &host, QComboBox *box);
    ~TransferWatch() override;

    // Runs once from the event loop of the next run.
    void duringRun(const std::function<void()> &action) { m_duringRun = action; }

    bool ran = false;
    // The progress dialog was shown.
    bool dialogShown = false;
    bool boxEnabledDuringRun = false;
    // "title|text" of the warning box.
    QString warning;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void started(ParamDialog *dialog);

    DrainHost &m_host;
    QComboBox *m_box;
    BoxAnswerer m_boxes;
    std::function<void()> m_duringRun;
};

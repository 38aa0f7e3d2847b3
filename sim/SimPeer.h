#pragma once

#include "SimMessage.h"

#include <QStringList>
#include <QVector>

// The messages the device sends back for the messages of one report.
class SimReplies
{
public:
    void add(quint8 seq, quint8 cmd, const QByteArray &payload)
    {
        m_messages.append(SimMessage::build(seq, cmd, payload));
    }
    const QVector<QByteArray> &messages() const { return m_messages; }
    bool isEmpty() const { return m_messages.isEmpty(); }

    // A breach of the protocol by the PC, recorded with the device's violations.
    void violation(const QString &reason) { m_violations.append(reason); }
    const QStringList &violations() const { return m_violations; }

private:
    QVector<QByteArray> m_messages;
    QStringList m_violations;
};

// A part of the device's firmware that answers one family of requests. Peers are asked in
// the order they were added, before the firmware's own handling. All calls come with the
// device's lock held, so a peer works on its own state, the parameter store and the
// replies, and never calls back into SimDevice.
class SimPeer
{
public:
    virtual ~SimPeer() = default;
    // Answers a well-formed message from the PC; false leaves it to the next handler.
    virtual bool handle(const SimMessage &msg, SimReplies &replies) = 0;
    // Back to the state of a fresh device.
    virtual void reset() = 0;
};

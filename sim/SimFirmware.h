#pragma once

#include "SimParamStore.h"
#include "SimPeer.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

// The device's command handling: checks each message from the PC against the length its
// command allows and answers it, first through the added peers, then by command group.
class SimFirmware
{
public:
    SimParamStore &params() { return m_params; }
    const SimParamStore &params() const { return m_params; }

    // Adds a peer asked before the built-in handling; the firmware owns it.
    template <class Peer, class... Args>
    Peer &addPeer(Args &&...args)
    {
        auto peer = std::make_unique<Peer>(std::forward<Args>(args)...);
        Peer &ref = *peer;
        m_peers.push_back(std::move(peer));
        return ref;
    }

    // Empty when the PC may send this message, else why not.
    QString check(const SimMessage &msg) const;
    void handle(const SimMessage &msg, SimReplies &replies);
    void reset();

private:
    void onShakeHand(const SimMessage &msg, SimReplies &replies);
    void onSetParam(const SimMessage &msg, SimReplies &replies);
    void onGetParam(const SimMessage &msg, SimReplies &replies);

    SimParamStore m_params;
    std::vector<std::unique_ptr<SimPeer>> m_peers;
};

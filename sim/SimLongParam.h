#pragma once

#include "SimPeer.h"

#include <QHash>

#include <mutex>

// A fault of the long-parameter peer, armed for one acknowledgement: the start acknowledgement
// (frame -1) or the data acknowledgement of one frame, of one transfer: the transfer-th one
// that starts from now (the first also when it is under way already), counting only transfers
// of the long identifier id when id is not -1.
struct SimLongFault
{
    enum Kind {
        None,
        Drop,        // the acknowledgement is not sent
        WrongId,     // it names the long identifier + 1
        WrongSize,   // a get-start reports the block's size + 1
        WrongFrame,  // a data acknowledgement names the frame + 1
        Reorder,     // a data acknowledgement goes out after the next one
        Short,       // one byte short: a get's data frame lacks its last data byte
        Long,        // one byte more: a get's data frame carries a byte beyond the block's there
        Refuse,      // a set-start is answered with errorCode
    };
    Kind kind = None;
    int frame = -1;
    quint8 errorCode = 0;
    int transfer = 1;
    int id = -1;
};

// The device's side of the long-parameter transfer: blocks by long identifier, read with a
// get-start (size) and get-data requests, written with a set-start (error code) and set-data
// frames, 52 bytes a frame. It records as violations what the PC must not do within a
// transfer: frames out of turn or beyond the block, frames of the wrong length, a third
// request in flight; data of no transfer under way goes unanswered. Safe to call from any thread.
class SimLongParam : public SimPeer
{
public:
    static constexpr int FrameBytes = 52;
    static constexpr int MaxBlockSize = FrameBytes * 65536;  // the frame number has 16 bits
    static constexpr int DefaultDspLogSize = 1000;

    // Size of the block the device keeps under the identifier, 0 when its size is not fixed
    // (firmware images, the DSP log, unknown identifiers).
    static int fixedSize(quint16 id);

    // The block a get reads and a completed set writes. A fresh device holds zero blocks of
    // every fixed size and a DSP log of DefaultDspLogSize bytes. Setting an empty block removes it.
    void setBlock(quint16 id, const QByteArray &bytes);
    QByteArray block(quint16 id) const;

    void setFault(const SimLongFault &fault);

    bool handle(const SimMessage &msg, SimReplies &replies) override;
    void reset() override;

private:
    struct Transfer
    {
        bool active = false;
        bool writing = false;
        quint16 id = 0;
        QByteArray bytes;
        int frames = 0;
        int next = 0;                  // frame the PC must send or ask for next
        QVector<qint64> answeredAt;    // when the start (index 0) and each frame were answered
    };
    struct Held
    {
        bool held = false;
        quint8 seq = 0;
        quint8 cmd = 0;
        QByteArray payload;
    };

    void onGetStart(const SimMessage &msg, SimReplies &replies);
    void onGetData(const SimMessage &msg, SimReplies &replies);
    void onSetStart(const SimMessage &msg, SimReplies &replies);
    void onSetData(const SimMessage &msg, SimReplies &replies);
    bool takeFrame(const SimMessage &msg, bool writing, SimReplies &replies);
    // A transfer of the identifier starts: whether the armed fault applies to it.
    void onTransferStart(quint16 id);
    bool takeFault(int frame, SimLongFault::Kind kind);
    void reply(const SimMessage &msg, quint8 cmd, int frame, QByteArray payload, SimReplies &replies);

    mutable std::mutex m_mutex;
    QHash<quint16, QByteArray> m_blocks;
    Transfer m_transfer;
    SimLongFault m_fault;
    int m_faultSkips = 0;      // transfers still to start before the fault's
    bool m_faultLive = false;  // the fault applies to the transfer under way
    Held m_held;
};

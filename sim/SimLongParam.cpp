/*
 * Implements the device side of long-parameter transfers as a peer. Blocks are kept in a hash
 * keyed by 16-bit identifier. A get or a set opens with a start message and then moves through
 * 52-byte frames, while one Transfer record tracks the identifier, the buffer, the next frame due
 * and when each answer went out. handle takes the mutex and dispatches the four long-parameter
 * commands. takeFrame enforces frame order and pacing. Every acknowledgement passes through reply,
 * where an armed SimLongFault may drop, alter or reorder it. onTransferStart counts transfer
 * starts toward the fault, and takeFault consumes it once.
 */
#include "SimLongParam.h"

#include "SimProtocol.h"

#include <QtEndian>

using namespace SimProtocol;

namespace {

struct BlockRange
{
    quint16 first;
    quint16 last;
    int size;
};

// The blocks of fixed size: current preset and presets 1 to 15, the microphone EQs, the
// speaker EQs, the feedback-suppression table, the device setting.
const BlockRange kFixedBlocks[] = {
    {0x0000, 0x000F, 2036},
    {0x0010, 0x001B, 276},
    {0x0020, 0x002A, 164},
    {0x002B, 0x002B, 720},
    {0x0100, 0x0100, 560},
};

constexpr quint16 kDspLogId = 0x0032;
constexpr quint8 kSizeRefused = 1;

// Rounds up: a 2036-byte preset takes 40 frames, and the last one carries 8 bytes.
int frameCount(int size)
{
    return (size + SimLongParam::FrameBytes - 1) / SimLongParam::FrameBytes;
}

QByteArray u8Bytes(quint8 value)
{
    return QByteArray(1, char(value));
}

// A log of counting 32-bit words, as a device that has been running a while might hold.
QByteArray defaultDspLog()
{
    QByteArray log;
    // Appends counting words 0, 1, 2 and so on in little-endian order. left trims any overshoot
    // when the size is not a multiple of four.
    for (quint32 word = 0; log.size() < SimLongParam::DefaultDspLogSize; ++word)
        log += SimMessage::u32Bytes(word);
    return log.left(SimLongParam::DefaultDspLogSize);
}

QString hexId(quint16 id)
{
    return QStringLiteral("0x%1").arg(id, 4, 16, QLatin1Char('0'));
}

} // namespace

// Returns the size of the range holding id. For example, 0x0015 lies in 0x0010..0x001B and gives
// 276, while 0x0032 gives 0.
int SimLongParam::fixedSize(quint16 id)
{
    for (const BlockRange &r : kFixedBlocks) {
        if (id >= r.first && id <= r.last)
            return r.size;
    }
    return 0;
}

void SimLongParam::setBlock(quint16 id, const QByteArray &bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // An empty block means no block, so a later get-start of it reports size 0 and opens no
    // transfer.
    if (bytes.isEmpty())
        m_blocks.remove(id);
    else
        m_blocks.insert(id, bytes);
}

QByteArray SimLongParam::block(quint16 id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_blocks.value(id);
}

void SimLongParam::setFault(const SimLongFault &fault)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fault = fault;
    // A transfer of 1 or less means no skip, while transfer 3 skips two starts. A fault with no
    // identifier filter and no skip is live at once, even for a transfer already under way.
    m_faultSkips = qMax(fault.transfer, 1) - 1;
    m_faultLive = m_faultSkips == 0 && fault.id < 0;
}

void SimLongParam::onTransferStart(quint16 id)
{
    // Runs with the mutex held, from the start handlers, before the new transfer replaces the old
    // one.
    if (m_fault.kind == SimLongFault::None)
        return;
    // A transfer of another identifier neither fires the fault nor counts toward its skips.
    if (m_fault.id >= 0 && m_fault.id != id) {
        m_faultLive = false;
        return;
    }
    // The check comes before the decrement, so with transfer 2 the first matching start only uses
    // up the skip and the second one fires.
    m_faultLive = m_faultSkips == 0;
    if (m_faultSkips > 0)
        --m_faultSkips;
}

bool SimLongParam::handle(const SimMessage &msg, SimReplies &replies)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    switch (msg.cmd()) {
    case CMD_GET_LONG_PARAM_START:
        onGetStart(msg, replies);
        return true;
    case CMD_GET_LONG_PARAM_DATA:
        onGetData(msg, replies);
        return true;
    case CMD_SET_LONG_PARAM_START:
        onSetStart(msg, replies);
        return true;
    case CMD_SET_LONG_PARAM_DATA:
        onSetData(msg, replies);
        return true;
    default:
        return false;
    }
}

void SimLongParam::reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_blocks.clear();
    // Every fixed identifier gets a zeroed block; 0x0000..0x000F alone give 16 blocks of 2036
    // bytes. The reset also disarms any fault and drops a held reply.
    for (const BlockRange &r : kFixedBlocks) {
        for (int id = r.first; id <= r.last; ++id)
            m_blocks.insert(quint16(id), QByteArray(r.size, 0));
    }
    m_blocks.insert(kDspLogId, defaultDspLog());
    m_transfer = {};
    m_fault = {};
    m_faultSkips = 0;
    m_faultLive = false;
    m_held = {};
}

void SimLongParam::onGetStart(const SimMessage &msg, SimReplies &replies)
{
    const quint16 id = msg.u16(3);
    const QByteArray bytes = m_blocks.value(id);
    onTransferStart(id);
    // Any earlier transfer is abandoned. For an unknown or empty block none stays active, so later
    // data requests for it go unanswered.
    m_transfer = {};
    if (!bytes.isEmpty()) {
        m_transfer.active = true;
        m_transfer.id = id;
        m_transfer.bytes = bytes;
        m_transfer.frames = frameCount(bytes.size());
        m_transfer.answeredAt.append(msg.timeMs);
    }
    // WrongSize only changes the reported size. The transfer keeps the true size.
    const int reported = bytes.size() + (takeFault(-1, SimLongFault::WrongSize) ? 1 : 0);
    reply(msg, CMD_GET_LONG_PARAM_START_ACK, -1,
          SimMessage::u16Bytes(id) + SimMessage::u32Bytes(quint32(reported)), replies);
}

void SimLongParam::onGetData(const SimMessage &msg, SimReplies &replies)
{
    if (!takeFrame(msg, false, replies))
        return;
    const int frame = msg.u16(5);
    // The last frame may be shorter: frame 39 of a 2036-byte block returns 8 bytes.
    const QByteArray data = m_transfer.bytes.mid(FrameBytes * frame, FrameBytes);
    // The answer echoes the identifier and frame number (message bytes 3 to 6) ahead of the data.
    reply(msg, CMD_GET_LONG_PARAM_DATA_ACK, frame, msg.bytes.mid(3, 4) + data, replies);
}

void SimLongParam::onSetStart(const SimMessage &msg, SimReplies &replies)
{
    const quint16 id = msg.u16(3);
    const quint32 size = msg.u32(5);
    const int fixed = fixedSize(id);
    onTransferStart(id);
    // Read before takeFault, because takeFault clears m_fault when it fires.
    const quint8 refusal = m_fault.errorCode;
    quint8 code = takeFault(-1, SimLongFault::Refuse) ? refusal : 0;
    // The size checks run only when no fault refused the start. A size of zero, a size above
    // MaxBlockSize, or a size that differs from a fixed block's (for example 500 for 0x0100, whose
    // size is 560) gets code 1.
    if (code == 0 && (size == 0 || size > quint32(MaxBlockSize) || (fixed != 0 && size != quint32(fixed))))
        code = kSizeRefused;
    m_transfer = {};
    if (code == 0) {
        m_transfer.active = true;
        m_transfer.writing = true;
        m_transfer.id = id;
        // The buffer starts zeroed. The stored block changes only once the last frame has arrived.
        m_transfer.bytes = QByteArray(int(size), 0);
        m_transfer.frames = frameCount(int(size));
        m_transfer.answeredAt.append(msg.timeMs);
    }
    reply(msg, CMD_SET_LONG_PARAM_START_ACK, -1, SimMessage::u16Bytes(id) + u8Bytes(code), replies);
}

void SimLongParam::onSetData(const SimMessage &msg, SimReplies &replies)
{
    if (!takeFrame(msg, true, replies))
        return;
    const int frame = msg.u16(5);
    const int offset = FrameBytes * frame;
    // For example, a 560-byte block has 11 frames, and frame 10 at offset 520 must carry 40 bytes.
    const int expected = qMin(FrameBytes, m_transfer.bytes.size() - offset);
    const QByteArray data = msg.bytes.mid(7);
    // A frame of the wrong length is recorded and goes unacknowledged. takeFrame has already moved
    // next past it.
    if (data.size() != expected) {
        replies.violation(QStringLiteral("CMD_SET_LONG_PARAM_DATA frame %1 of %2 carries %3 bytes, expected %4")
                              .arg(frame).arg(hexId(m_transfer.id)).arg(data.size()).arg(expected));
        return;
    }
    m_transfer.bytes.replace(offset, expected, data);
    const quint16 id = m_transfer.id;
    // takeFrame has already advanced next, so equality means this was the final frame.
    if (m_transfer.next == m_transfer.frames) {
        m_blocks.insert(id, m_transfer.bytes);
        m_transfer = {};
    }
    reply(msg, CMD_SET_LONG_PARAM_DATA_ACK, frame, msg.bytes.mid(3, 4), replies);
}

// Checks a data request or frame against the transfer under way; true when it is answered.
// One that belongs to no transfer goes unanswered.
// The PC may have two frames outstanding: frame k only after it saw the answer to frame k - 2
// (or to the start, for frames 0 and 1), which reaches it a millisecond frame after the request.
bool SimLongParam::takeFrame(const SimMessage &msg, bool writing, SimReplies &replies)
{
    const char *name = writing ? "CMD_SET_LONG_PARAM_DATA" : "CMD_GET_LONG_PARAM_DATA";
    const quint16 id = msg.u16(3);
    const int frame = msg.u16(5);
    Transfer &t = m_transfer;
    // Data for the other direction or another identifier, or with no transfer open, returns false
    // without a violation.
    if (!t.active || t.writing != writing || t.id != id)
        return false;
    if (frame != t.next || frame >= t.frames) {
        replies.violation(QStringLiteral("%1 frame %2 of %3 out of turn, expected frame %4 of %5")
                              .arg(QLatin1String(name)).arg(frame).arg(hexId(id)).arg(t.next).arg(t.frames));
        return false;
    }
    // answeredAt holds the start at index 0 and frame k at k + 1. Index frame - 1 is therefore the
    // answer to frame k - 2, or the start for frames 0 and 1.
    const qint64 seenAt = t.answeredAt.at(qMax(0, frame - 1));
    // Arriving within a millisecond of that answer counts as a third request in flight. The
    // request is still answered.
    if (msg.timeMs < seenAt + 1)
        replies.violation(QStringLiteral("%1 frame %2 of %3 with two requests in flight")
                              .arg(QLatin1String(name)).arg(frame).arg(hexId(id)));
    ++t.next;
    t.answeredAt.append(msg.timeMs);
    return true;
}

bool SimLongParam::takeFault(int frame, SimLongFault::Kind kind)
{
    // A fault fires only when it is live, of the asked kind and for the asked frame, and firing
    // disarms it.
    if (!m_faultLive || m_fault.kind != kind || m_fault.frame != frame)
        return false;
    m_fault = {};
    m_faultLive = false;
    return true;
}

void SimLongParam::reply(const SimMessage &msg, quint8 cmd, int frame, QByteArray payload, SimReplies &replies)
{
    // Start acknowledgements use frame -1. The frame-only faults below therefore apply to data
    // acknowledgements alone.
    const bool data = frame >= 0;
    if (takeFault(frame, SimLongFault::Drop))
        return;
    if (takeFault(frame, SimLongFault::WrongId))
        qToLittleEndian(quint16(msg.u16(3) + 1), payload.data());
    if (data && takeFault(frame, SimLongFault::WrongFrame))
        qToLittleEndian(quint16(frame + 1), payload.data() + 2);
    if (takeFault(frame, SimLongFault::Short))
        payload.chop(1);
    if (takeFault(frame, SimLongFault::Long))
        payload.append('\0');
    // The held acknowledgement goes out right after the next acknowledgement reply sends. A reset
    // discards it.
    if (data && takeFault(frame, SimLongFault::Reorder)) {
        m_held = {true, msg.seq(), cmd, payload};
        return;
    }
    replies.add(msg.seq(), cmd, payload);
    if (m_held.held) {
        replies.add(m_held.seq, m_held.cmd, m_held.payload);
        m_held = {};
    }
}

/*
 * Answers the device's firmware version queries and judges finishing parameters against the images
 * held in the long-parameter store. handle sends the two version reads to an immediate reply and
 * the three finishing writes to onFinish. onFinish records each verdict and marks the images it
 * accepted as confirmed. restart then turns confirmed images into new versions, clears
 * confirmations and records, and empties both held images. Versions, confirmations and the record
 * of finishes sit behind one mutex.
 */
#include "SimUpgradePeer.h"

#include "SimProtocol.h"
#include "SimLongParam.h"

#include <QtEndian>

using namespace SimProtocol;

namespace {

constexpr quint32 kMcuVersionId = 0x10000500;
constexpr quint32 kDspVersionId = 0x10000501;
constexpr quint32 kFinishMcuId = 0x10000502;
constexpr quint32 kFinishDspId = 0x10000503;
constexpr quint32 kFinishBothId = 0x10000504;

} // namespace

SimUpgradePeer::SimUpgradePeer(SimLongParam &images)
    : m_images(images)
{
}

void SimUpgradePeer::setVersions(quint32 mcu, quint32 dsp)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mcuVersion = mcu;
    m_dspVersion = dsp;
}

void SimUpgradePeer::setNewVersions(quint32 mcu, quint32 dsp)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_newMcuVersion = mcu;
    m_newDspVersion = dsp;
}

quint32 SimUpgradePeer::mcuVersion() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mcuVersion;
}

quint32 SimUpgradePeer::dspVersion() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_dspVersion;
}

QVector<SimUpgradePeer::Finish> SimUpgradePeer::finishes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_finishes;
}

void SimUpgradePeer::restart()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only a confirmed image changes its version; an unconfirmed one keeps the version it had.
    if (m_mcuConfirmed)
        m_mcuVersion = m_newMcuVersion;
    if (m_dspConfirmed)
        m_dspVersion = m_newDspVersion;
    m_mcuConfirmed = m_dspConfirmed = false;
    m_finishes.clear();
    m_images.setBlock(McuImageId, {});
    m_images.setBlock(DspImageId, {});
}

quint32 SimUpgradePeer::wordSum(const QByteArray &image)
{
    quint32 sum = 0;
    const auto *bytes = reinterpret_cast<const uchar *>(image.constData());
    // Only whole words count, so 1 to 3 trailing bytes are skipped and an empty image sums to 0;
    // for example bytes 01 00 00 00 02 00 00 00 05 sum to 1 + 2 = 3.
    for (int i = 0; i + 4 <= image.size(); i += 4)
        sum += qFromLittleEndian<quint32>(bytes + i);
    return sum;
}

bool SimUpgradePeer::handle(const SimMessage &msg, SimReplies &replies)
{
    const quint32 id = msg.paramId();
    if (msg.cmd() == CMD_GET_PARAM && (id == kMcuVersionId || id == kDspVersionId)) {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The reply carries the identifier, then the version the device reports now.
        const quint32 version = id == kMcuVersionId ? m_mcuVersion : m_dspVersion;
        replies.add(msg.seq(), CMD_GET_PARAM_ACK, SimMessage::u32Bytes(id) + SimMessage::u32Bytes(version));
        return true;
    }
    if (msg.cmd() == CMD_SET_PARAM && (id == kFinishMcuId || id == kFinishDspId || id == kFinishBothId)) {
        onFinish(msg, replies);
        return true;
    }
    // False leaves the message unhandled here.
    return false;
}

void SimUpgradePeer::reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mcuVersion = DefaultMcuVersion;
    m_dspVersion = DefaultDspVersion;
    // Unlike restart, this leaves the held images in the store as they are.
    m_newMcuVersion = m_newDspVersion = DefaultNewVersion;
    m_mcuConfirmed = m_dspConfirmed = false;
    m_finishes.clear();
}

// The value carries one sum per image the identifier names; each must match the image the
// device holds, and every image named must be there.
void SimUpgradePeer::onFinish(const SimMessage &msg, SimReplies &replies)
{
    const quint32 id = msg.paramId();
    QVector<quint16> images;
    // Each identifier names one image or both, MCU first, so the both-identifier gives MCU then
    // DSP and needs an 8-byte value.
    if (id != kFinishDspId)
        images.append(McuImageId);
    if (id != kFinishMcuId)
        images.append(DspImageId);

    Finish finish;
    finish.id = id;
    const QByteArray value = msg.bytes.mid(7);
    // A value of the wrong length refuses, but the loop still records every sum, with 0 for any
    // the value lacks.
    bool accepted = value.size() == 4 * images.size();
    for (int i = 0; i < images.size(); ++i) {
        const QByteArray image = m_images.block(images[i]);
        const quint32 actual = wordSum(image);
        const quint32 sent = i * 4 + 4 <= value.size() ? msg.u32(7 + 4 * i) : 0;
        finish.actual.append(actual);
        finish.sums.append(sent);
        // An empty image refuses even when the sent sum is 0, which would equal its word sum.
        accepted = accepted && !image.isEmpty() && sent == actual;
    }
    finish.accepted = accepted;

    std::lock_guard<std::mutex> lock(m_mutex);
    if (accepted) {
        // Confirmations only accumulate: an MCU-only finish followed by a DSP-only finish confirms
        // both, and a later refusal clears neither.
        m_mcuConfirmed = m_mcuConfirmed || images.contains(McuImageId);
        m_dspConfirmed = m_dspConfirmed || images.contains(DspImageId);
    }
    m_finishes.append(finish);
    replies.add(msg.seq(), CMD_SET_PARAM_ACK,
                SimMessage::u32Bytes(id) + SimMessage::u32Bytes(accepted ? FinishAccepted : FinishRefused));
}

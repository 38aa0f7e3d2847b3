#pragma once

#include "SimPeer.h"

#include <QVector>

#include <mutex>

class SimLongParam;

// The device's side of a firmware upgrade: it reports its MCU and DSP firmware versions,
// takes the images as long parameters 0x30 (MCU) and 0x31 (DSP) through the long-parameter
// peer, and checks the sums in the finishing parameter against the images it holds. After a
// restart it reports the versions of the images that were confirmed. Safe to call from any thread.
class SimUpgradePeer : public SimPeer
{
public:
    static constexpr quint16 McuImageId = 0x30;
    static constexpr quint16 DspImageId = 0x31;
    static constexpr quint32 DefaultMcuVersion = 0x01000005;
    static constexpr quint32 DefaultDspVersion = 0x01000002;
    static constexpr quint32 DefaultNewVersion = 0x01010303;
    // Acknowledgement values of a finishing parameter.
    static constexpr quint32 FinishAccepted = 0;
    static constexpr quint32 FinishRefused = 1;

    // One finishing parameter as the device judged it.
    struct Finish
    {
        quint32 id = 0;
        QVector<quint32> sums;    // the sums the PC sent, MCU first
        QVector<quint32> actual;  // the sums of the images the device holds, in the same order
        bool accepted = false;
    };

    explicit SimUpgradePeer(SimLongParam &images);

    // The versions the device reports now (0 reports none), and those it takes on from a
    // confirmed image at the next restart.
    void setVersions(quint32 mcu, quint32 dsp);
    void setNewVersions(quint32 mcu, quint32 dsp);
    quint32 mcuVersion() const;
    quint32 dspVersion() const;

    QVector<Finish> finishes() const;

    // The device starts again: confirmed images become its firmware, the held images are gone.
    void restart();

    // The wrapping sum of the image's little-endian words.
    static quint32 wordSum(const QByteArray &image);

    bool handle(const SimMessage &msg, SimReplies &replies) override;
    void reset() override;

private:
    void onFinish(const SimMessage &msg, SimReplies &replies);

    SimLongParam &m_images;
    mutable std::mutex m_mutex;
    quint32 m_mcuVersion = DefaultMcuVersion;
    quint32 m_dspVersion = DefaultDspVersion;
    quint32 m_newMcuVersion = DefaultNewVersion;
    quint32 m_newDspVersion = DefaultNewVersion;
    bool m_mcuConfirmed = false;
    bool m_dspConfirmed = false;
    QVector<Finish> m_finishes;
};

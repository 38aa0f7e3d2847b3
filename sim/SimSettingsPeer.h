#pragma once

#include "SimPeer.h"

#include <QVector>

class SimLongParam;
class SimParamStore;

// The device's own settings: the installer login, the preset version, the volume record, the
// device-setting block and the commands that copy blocks between the current data and the
// stored presets and types. A fresh device holds the defaults below. Set-parameters that the
// device keeps in its setting block (passwords, auto-lock, volume limits, remote codes, lock
// words, preset setting word, names, initial preset) are folded into the block as well as
// stored, so a later read of either returns them. Called with the device's lock held only.
class SimSettingsPeer : public SimPeer
{
public:
    // What the device answers to a login: the comparison, or a verdict a test forced.
    enum class LoginVerdict { Compare, Accept, Refuse };
    static constexpr quint32 LoginAccepted = 0;
    static constexpr quint32 LoginRefused = 1;

    static constexpr int SettingBlockSize = 560;
    static constexpr int VolumeRecordSize = 20;
    static constexpr int PasswordOffset = 0x004;
    static constexpr int PasswordSize = 6;
    static const char DefaultSystemPassword[];

    SimSettingsPeer(SimParamStore &params, SimLongParam &blocks);

    // The fresh device's blocks and values.
    static QByteArray defaultSettingBlock();
    static QByteArray defaultVolumeRecord();
    static QByteArray defaultPresetVersion();

    void setLoginVerdict(LoginVerdict verdict) { m_verdict = verdict; }
    // The verdicts of the logins so far, oldest first; the attempts themselves are not kept.
    const QVector<bool> &logins() const { return m_logins; }

    bool handle(const SimMessage &msg, SimReplies &replies) override;
    void reset() override;

private:
    void onLogin(const SimMessage &msg, SimReplies &replies);
    // False when the message is no copy command.
    bool onCopy(const SimMessage &msg, SimReplies &replies);
    void fold(const SimMessage &msg, SimReplies &replies);
    void patchSetting(int offset, const QByteArray &bytes);

    SimParamStore &m_params;
    SimLongParam &m_blocks;
    LoginVerdict m_verdict = LoginVerdict::Compare;
    QVector<bool> m_logins;
};

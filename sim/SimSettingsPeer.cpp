/*
 * A peer that gives set-parameter messages their effect on the device's blocks, working by
 * reference on the firmware's parameter store and the SimLongParam block table. A login is
 * compared with the password held in the setting block and answered here. Copy commands copy one
 * block into another, choosing it by the index in the message. Identifiers in the field table are
 * written into the setting block, and the firmware then stores and acknowledges them as usual.
 * reset writes the default setting block, so it must run after SimLongParam's reset, which would
 * otherwise zero that block again.
 */
#include "SimSettingsPeer.h"

#include "SimLongParam.h"
#include "SimParamStore.h"
#include "SimProtocol.h"

using namespace SimProtocol;

const char SimSettingsPeer::DefaultSystemPassword[] = "739258";

namespace {

constexpr int kNameSize = 13;
// Byte of the volume record that holds the index of the preset last loaded into the current one.
constexpr int kVolumeRecordPresetByte = 17;

// A set-parameter the device keeps in its setting block: identifiers first to first + count - 1,
// each with a value of valueSize bytes, whose first `bytes` bytes land in the block at
// offset + (id - first) * bytes.
struct SettingField
{
    quint32 first;
    int count;
    int valueSize;  // bytes the PC sends
    int bytes;      // bytes the block keeps, the value's first ones
    int offset;
};

// For example, MicName1 + 2 writes its 13 bytes at 0x064 + 2 * 13 = 0x07E, and AutoLockFlag keeps
// only the first of its four bytes, at 0x00E.
const SettingField kSettingFields[] = {
    {SystemPassword, 1, 6, 6, 0x004},
    {AutoLockPassword, 1, 4, 4, 0x00A},
    {AutoLockFlag, 1, 4, 1, 0x00E},
    {AutoLockTimeout, 1, 4, 1, 0x00F},
    {ExternalRemote, 1, 26, 26, 0x024},
    {VolumeSetting, 1, 24, 24, 0x040},
    {MicLock, 1, 4, 4, 0x058},
    {SpeakerLock, 1, 4, 4, 0x05C},
    {PresetSetting, 1, 4, 4, 0x060},
    {MicName1, TypeCount, kNameSize, kNameSize, 0x064},
    {SpeakerName1, TypeCount, kNameSize, kNameSize, 0x0E6},
    {PresetName1, PresetCount, kNameSize, kNameSize, 0x168},
    {InitialPreset, 1, 4, 1, 0x22E},
};

// A command that copies block from + index (or from) to block to + index (or to).
struct CopyCommand
{
    quint32 id;
    quint16 from;
    quint16 to;
    int count;         // the indexes the list has
    bool fromIndexed;  // else the target is indexed
    int settingByte;   // where the setting block notes the index, -1 nowhere
};

// For example, LoadTypeToMicA with index 3 copies block 0x0015 to 0x0010 and notes 3 at setting
// byte 0x22B. SaveCurrentToPreset with index 3 copies 0x0000 to 0x0004.
const CopyCommand kCopyCommands[] = {
    {LoadPresetToCurrent, Preset1, CurrentPreset, PresetCount, true, -1},
    {SaveMicAToType, MicACurrent, MicType1, TypeCount, false, -1},
    {SaveMicBToType, MicBCurrent, MicType1, TypeCount, false, -1},
    {SaveSpeakerToType, SpeakerCurrent, SpeakerType1, TypeCount, false, -1},
    {SaveCurrentToPreset, CurrentPreset, Preset1, PresetCount, false, -1},
    {LoadTypeToMicA, MicType1, MicACurrent, TypeCount, true, 0x22B},
    {LoadTypeToMicB, MicType1, MicBCurrent, TypeCount, true, 0x22C},
    {LoadTypeToSpeaker, SpeakerType1, SpeakerCurrent, TypeCount, true, 0x22D},
};

QByteArray le32(qint32 value)
{
    return SimMessage::u32Bytes(quint32(value));
}

QString hexId(quint32 id)
{
    return QStringLiteral("0x%1").arg(id, 8, 16, QLatin1Char('0'));
}

} // namespace

SimSettingsPeer::SimSettingsPeer(SimParamStore &params, SimLongParam &blocks)
    : m_params(params)
    , m_blocks(blocks)
{
}

QByteArray SimSettingsPeer::defaultSettingBlock()
{
    QByteArray block(SettingBlockSize, '\0');
    block.replace(0x000, 4, QByteArray("VER\x02", 4));
    block.replace(PasswordOffset, PasswordSize, DefaultSystemPassword);
    block.replace(0x00A, 4, "5907");
    block[0x00E] = 1;   // auto-lock on
    block[0x00F] = 30;  // after 30 s
    block[0x014] = 1;   // input VOD
    // Limits 5 dB, initial levels -6 dB: microphone, effect, music.
    for (int i = 0; i < 3; ++i)
        block.replace(0x040 + 8 * i, 8, le32(5) + le32(-6));
    block.replace(0x058, 4, le32(0x000FFFFF));  // every microphone type writable and readable
    block.replace(0x05C, 4, le32(0x000FFFFF));  // every speaker type too
    block.replace(0x060, 4, le32(qint32(0xFF800000)));  // nothing locked, every content stored
    return block;
}

QByteArray SimSettingsPeer::defaultVolumeRecord()
{
    QByteArray record(VolumeRecordSize, '\0');
    for (int i = 0; i < 3; ++i)
        record.replace(4 * i, 4, SimMessage::floatBytes(-6.0f));
    record[16] = 1;  // playing VOD
    record[kVolumeRecordPresetByte] = 0;
    return record;
}

QByteArray SimSettingsPeer::defaultPresetVersion()
{
    return QByteArray("\x11\x01\x01\x02", 4);
}

bool SimSettingsPeer::handle(const SimMessage &msg, SimReplies &replies)
{
    // Only set-parameter messages concern this peer; everything else passes on.
    if (msg.cmd() != CMD_SET_PARAM)
        return false;
    if (msg.paramId() == Login) {
        onLogin(msg, replies);
        return true;
    }
    if (onCopy(msg, replies))
        return true;
    // The false below also sends folded fields on to the firmware's own set handling after they
    // have been written into the block.
    fold(msg, replies);
    return false;  // stored and acknowledged as any parameter
}

void SimSettingsPeer::reset()
{
    m_blocks.setBlock(DeviceSetting, defaultSettingBlock());
    m_params.set(VolumeRecord, defaultVolumeRecord());
    m_params.set(PresetVersion, defaultPresetVersion());
    // Logins are compared with the stored password again, and the login history is emptied.
    m_verdict = LoginVerdict::Compare;
    m_logins.clear();
}

void SimSettingsPeer::onLogin(const SimMessage &msg, SimReplies &replies)
{
    const QByteArray attempt = msg.bytes.mid(7);
    // A login of the wrong length is recorded as a violation but is still compared and answered.
    if (attempt.size() != PasswordSize)
        replies.violation(QStringLiteral("message seq %1: login of %2 bytes, expected %3")
                              .arg(msg.seq()).arg(attempt.size()).arg(PasswordSize));
    bool accepted = attempt == m_blocks.block(DeviceSetting).mid(PasswordOffset, PasswordSize);
    // Any verdict other than Compare overrides the comparison, so the answer follows the verdict
    // alone.
    if (m_verdict != LoginVerdict::Compare)
        accepted = m_verdict == LoginVerdict::Accept;
    m_logins.append(accepted);
    replies.add(msg.seq(), CMD_SET_PARAM_ACK,
                SimMessage::u32Bytes(Login) + SimMessage::u32Bytes(accepted ? LoginAccepted : LoginRefused));
}

bool SimSettingsPeer::onCopy(const SimMessage &msg, SimReplies &replies)
{
    const quint32 id = msg.paramId();
    for (const CopyCommand &c : kCopyCommands) {
        if (c.id != id)
            continue;
        // The index is read as a signed 32-bit value only when the message is exactly 11 bytes.
        // Any other length gives -1 and a violation.
        const qint64 index = msg.bytes.size() == 11 ? qint32(msg.u32(7)) : -1;
        if (index < 0 || index >= c.count) {
            replies.violation(QStringLiteral("message seq %1: copy command %2 with index %3, expected 0 to %4")
                                  .arg(msg.seq()).arg(hexId(id)).arg(index).arg(c.count - 1));
        } else {
            // Exactly one side is offset by the index, and fromIndexed chooses which.
            const quint16 from = c.fromIndexed ? quint16(c.from + index) : c.from;
            const quint16 to = c.fromIndexed ? c.to : quint16(c.to + index);
            // setBlock treats an empty source block as removal, so copying an empty block removes
            // the target.
            m_blocks.setBlock(to, m_blocks.block(from));
            if (c.settingByte >= 0)
                patchSetting(c.settingByte, QByteArray(1, char(index)));
            if (id == LoadPresetToCurrent) {
                // The record lives in the parameter store, so the PC's next get of VolumeRecord
                // shows the loaded preset.
                QByteArray record = m_params.value(VolumeRecord);
                record[kVolumeRecordPresetByte] = char(index);
                m_params.set(VolumeRecord, record);
            }
        }
        // The acknowledgement echoes the identifier and index, padded with zeros to eight bytes
        // for a short message, and is sent even after a violation.
        replies.add(msg.seq(), CMD_SET_PARAM_ACK, msg.bytes.mid(3, 8).leftJustified(8, '\0'));
        return true;
    }
    return false;
}

void SimSettingsPeer::fold(const SimMessage &msg, SimReplies &replies)
{
    const quint32 id = msg.paramId();
    const QByteArray value = msg.bytes.mid(7);
    for (const SettingField &f : kSettingFields) {
        // The identifiers of a range map to consecutive slots; PresetName1 + 14 is the last preset
        // name.
        if (id < f.first || id >= f.first + quint32(f.count))
            continue;
        // A value of the wrong size is recorded as a violation and leaves the setting block
        // untouched.
        if (value.size() != f.valueSize) {
            replies.violation(QStringLiteral("message seq %1: parameter %2 of %3 value bytes, expected %4")
                                  .arg(msg.seq()).arg(hexId(id)).arg(value.size()).arg(f.valueSize));
            return;
        }
        patchSetting(f.offset + int(id - f.first) * f.bytes, value.left(f.bytes));
        return;
    }
}

void SimSettingsPeer::patchSetting(int offset, const QByteArray &bytes)
{
    // Changes a copy of the setting block and stores it back whole.
    QByteArray block = m_blocks.block(DeviceSetting);
    block.replace(offset, bytes.size(), bytes);
    m_blocks.setBlock(DeviceSetting, block);
}

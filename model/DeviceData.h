#pragma once

#include "CurrentVolume.h"
#include "DeviceSetting.h"
#include "EQSet.h"
#include "PresetData.h"
#include "PresetList.h"

#include <atomic>

// A bool of the connection state, which the device thread may read without a lock. bindTo makes
// it a view of an atomic that lives elsewhere (the device link's connection gate), so the two can
// never disagree. A copy starts with the value, but assigning one flag to another leaves the
// target as it is: a model replaced from a copy keeps its own connection state, and only a plain
// bool changes it.
class SharedFlag
{
public:
    SharedFlag(bool value = false) : m_own(value) {}
    SharedFlag(const SharedFlag &other) : m_own(bool(other)) {}
    SharedFlag &operator=(const SharedFlag &) { return *this; }
    SharedFlag &operator=(bool value)
    {
        m_value->store(value);
        return *this;
    }
    operator bool() const { return m_value->load(); }

    // The flag's value moves into target, which holds it from then on.
    void bindTo(std::atomic<bool> &target)
    {
        target.store(m_value->load());
        m_value = &target;
    }

private:
    std::atomic<bool> m_own;
    std::atomic<bool> *m_value = &m_own;
};

// The whole device model. The lists are empty until initDefaultPresets fills them.
struct DeviceData
{
    DeviceData() = default;
    DeviceData(const DeviceData &other) = default;
    DeviceData &operator=(const DeviceData &other) = default;
    ~DeviceData();

    bool isConnected() const { return connected; }
    // Connected and no login running: whatever the user does may talk to the device. Otherwise
    // it changes the model only, as offline.
    bool isOnline() const { return connected && !loginRunning; }
    EQSet &mainEQ() { return current.t5_main.eq; }
    EQSet &surEQ() { return current.t8_sur.eq; }

    DeviceSetting setting;
    ERSetting erSetting;
    ContentFlags contentFlags;
    PresetList speakerList;   // MSPresetItem entries
    PresetList presetList;    // TL450PresetItem entries
    MicPresetList micList;    // MSPresetItem entries
    AFSTable afs;
    EQSet micAEQ = micTypeEQ();   // EQ now applied on microphone channel A
    EQSet micBEQ = micTypeEQ();   // channel B
    EQSet speakerEQ = speakerTypeEQ(); // EQ now applied to the speakers
    PresetData current;
    CurrentVolume volume;
    // A logged-in device is connected; the link moves traffic only while set. Assigning a model
    // leaves it.
    SharedFlag connected;
    // From an accepted login until its reading has been loaded: the link is the login's alone.
    // Assigning a model leaves it.
    SharedFlag loginRunning;

    static constexpr int MicTypePeqCount = 15;
    static constexpr int SpeakerTypePeqCount = 8;
    // The layouts of a microphone and a speaker type: one group, edit mode 0, the type's
    // parametric filters, high-pass at 20 Hz and second-order low-pass at 20000 Hz.
    static EQSet micTypeEQ();
    static EQSet speakerTypeEQ();

    // Streams: the device-file body (volume and connected are not filed)
    QDataStream &write(QDataStream &out) const;
    QDataStream &read(QDataStream &in);

    // Device images: the feedback-suppression table (720 bytes) and the device setting
    // (560 bytes). All refuse (false, log line, nothing changed) a buffer shorter than the
    // block. The setting loader needs the lists' entries, keeps a value that is not finite, an
    // index beyond its list or a byte that names no input source, and logs the type masks. The comparison logs each part of the
    // device's setting block that differs from the model's own.
    static constexpr int AFSBlockSize = 720;
    static constexpr int SettingBlockSize = 560;
    bool makeAFSBlock(quint8 *block, int size) const;
    bool loadAFSBlock(const quint8 *block, int size);
    bool makeDeviceSettingBlock(quint8 *block, int size) const;
    bool loadDeviceSettingBlock(const quint8 *block, int size);
    void compareDeviceSettingBlock(const quint8 *block, int size) const;

    // The words the device takes and keeps in its setting block. A type list's lock word:
    // bit i set when type i (0 to 9) is not locked, bit 10 + i when it is readable. The preset
    // setting word: bit i set when preset i (0 to 14) is locked, bit 15 + k when content flag
    // k is off, bits 23 to 31 set.
    static quint32 typeLockWord(const PresetList &list);
    quint32 presetSettingWord() const;
};

// Fills the model with the built-in defaults: device-setting levels and auto-lock, the remote
// codes, ten microphone types, ten speaker types and fifteen presets ("USER-1" current).
void initDefaultPresets(DeviceData &data);

// The program's one model. The application object binds the model it holds right after
// constructing it; a model unbinds itself when destroyed. Unbound, a default model stands in.
void bindDeviceData(DeviceData *data);
DeviceData &getDeviceData();

#pragma once

#include "InputSource.h"

#include <QByteArray>

#include <array>

class QDataStream;
class QTextStream;

// Device-wide settings. A default-constructed setting takes the default passwords.
struct DeviceSetting
{
    // The passwords later default-constructed settings take: the built-in ones
    // (DevicePasswords.h) until the program sets those of its tl450.ini at its start. Values
    // shorter than a field are filled up with '0'.
    static void setDefaultPasswords(const QByteArray &system, const QByteArray &autoLock);

    // Defaults of the three volume limits, their power-on levels and the auto-lock.
    static constexpr qint32 DefaultMaxLevel = 5;
    static constexpr qint32 DefaultInitialLevel = -6;
    static constexpr qint32 DefaultAutoLockTimeS = 30;
    static constexpr bool DefaultAutoLockEnabled = true;

    DeviceSetting();

    std::array<char, 6> systemPassword;   // six digit characters, no terminator
    std::array<char, 4> autoLockPassword; // four digit characters, no terminator
    qint32 maxMusicLevel = DefaultMaxLevel;
    qint32 initialMusicLevel = DefaultInitialLevel;
    qint32 maxMicLevel = DefaultMaxLevel;
    qint32 initialMicLevel = DefaultInitialLevel;
    qint32 maxEffectLevel = DefaultMaxLevel;
    qint32 initialEffectLevel = DefaultInitialLevel;
    qint32 autoLockTimeS = DefaultAutoLockTimeS;
    bool autoLockEnabled = DefaultAutoLockEnabled;
    float vodGainDb = 0.0f;
    float coaxialGainDb = 0.0f;
    float opticalGainDb = 0.0f;
    qint32 inputSource = InputVOD;
    qint32 initialPreset = 0;
    // The device reported an initial preset beyond the preset list: initialPreset keeps the
    // last one of the list (files hold only those) and is neither shown nor sent until one is
    // chosen.
    bool initialPresetUnlisted = false;
    // Main left, main right, centre, subwoofer, surround left, surround right; non-zero negative.
    std::array<qint32, 6> polarity = {};

    // The initial preset as an entry of a list of count presets, -1 when it is none of them.
    int listedInitialPreset(int count) const
    {
        return !initialPresetUnlisted && initialPreset >= 0 && initialPreset < count ? initialPreset : -1;
    }

    // Streams and text (the passwords are filed, not exported)
    QDataStream &write(QDataStream &out) const;
    QDataStream &read(QDataStream &in);
    void writeText(QTextStream &out) const;

    // The volume setting record the device takes and keeps in its setting block: the six
    // levels as little-endian int32, maximum and initial level of mic, effect, then music.
    static constexpr int VolumeSettingSize = 24;
    std::array<quint8, VolumeSettingSize> volumeSettingRecord() const;
};

// Infrared remote set-up, 26 bytes on the device.
struct ERSetting
{
    static constexpr int ByteSize = 26;

    ERSetting();

    // Field order: user code, 15 preset keys, 10 volume keys. Both refuse (false, log line)
    // a buffer shorter than ByteSize.
    bool copyToBytes(quint8 *bytes, int size) const;
    bool copyFromBytes(const quint8 *bytes, int size);

    quint8 userCode;
    std::array<quint8, 15> presetKey; // keys that load presets 1 to 15
    // Music +, Music -, Mic +, Mic -, Effect +, Effect -, Echo +, Echo -, Reverb +, Reverb -.
    std::array<quint8, 10> volumeKey;

    // Streams
    QDataStream &write(QDataStream &out) const;
    QDataStream &read(QDataStream &in);
};

// Store options: flag k true means storing a preset includes page k.
struct ContentFlags
{
    enum Page { Music, Mic, Echo, Reverb, Main, Center, Sub, Sur, PageCount };

    std::array<bool, PageCount> flags = {true, true, true, true, true, true, true, true};

    // Streams
    QDataStream &write(QDataStream &out) const;
    QDataStream &read(QDataStream &in);
};

// The device's feedback-suppression data, carried unchanged.
struct AFSTable
{
    static constexpr int RowCount = 36;
    static constexpr int ValuesPerRow = 5;

    AFSTable();

    std::array<std::array<float, ValuesPerRow>, RowCount> rows;
};

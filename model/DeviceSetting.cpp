/*
 * Gives DeviceSetting, ERSetting and AFSTable their default contents and copies the remote set-up
 * to and from its 26-byte image. The default passwords are held in a single shared record, so
 * setDefaultPasswords affects only settings constructed after the call.
 */
#include "DeviceSetting.h"

#include "DevicePasswords.h"
#include "Log.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr quint8 kUserCode = 0x9F;
constexpr std::array<quint8, 15> kPresetKeys = {0x38, 0xCC, 0x8C, 0xAC, 0x6C, 0xEC, 0x1C, 0x9C,
                                                0x5C, 0x04, 0x84, 0x44, 0xC4, 0x0A, 0x8A};
constexpr std::array<quint8, 10> kVolumeKeys = {0x4A, 0xCA, 0x2A, 0xAA, 0x06,
                                                0x86, 0x46, 0x66, 0x56, 0x33};
constexpr std::array<float, AFSTable::ValuesPerRow> kAfsRow = {0.0f, 0.0f, 1.0f, 0.0f, 0.0f};

// Pads with '0' and cuts to N: "12" in a 4-character field becomes "1200", and a longer value
// keeps only its first N characters.
template<size_t N>
void copyPassword(std::array<char, N> &field, const QByteArray &value)
{
    field.fill('0');
    std::copy_n(value.constData(), std::min<size_t>(N, size_t(value.size())), field.begin());
}

struct DefaultPasswords
{
    QByteArray system = BuiltInSystemPassword;
    QByteArray autoLock = BuiltInAutoLockPassword;
};

// Built on first use, so a DeviceSetting constructed during static initialisation still finds
// initialised passwords.
DefaultPasswords &defaultPasswords()
{
    static DefaultPasswords passwords;
    return passwords;
}

} // namespace

void DeviceSetting::setDefaultPasswords(const QByteArray &system, const QByteArray &autoLock)
{
    // No checking happens here; copyPassword pads or cuts the values at construction.
    defaultPasswords() = {system, autoLock};
}

DeviceSetting::DeviceSetting()
{
    copyPassword(systemPassword, defaultPasswords().system);
    copyPassword(autoLockPassword, defaultPasswords().autoLock);
}

ERSetting::ERSetting()
    : userCode(kUserCode)
    , presetKey(kPresetKeys)
    , volumeKey(kVolumeKeys)
{
}

bool ERSetting::copyToBytes(quint8 *bytes, int size) const
{
    if (!bytes || size < ByteSize) {
        logError() << "Remote set-up needs " << ByteSize << " bytes, buffer has " << size;
        return false;
    }
    // Byte 0 is the user code, bytes 1 to 15 the preset keys and bytes 16 to 25 the volume keys.
    bytes[0] = userCode;
    std::memcpy(bytes + 1, presetKey.data(), presetKey.size());
    std::memcpy(bytes + 1 + presetKey.size(), volumeKey.data(), volumeKey.size());
    return true;
}

bool ERSetting::copyFromBytes(const quint8 *bytes, int size)
{
    if (!bytes || size < ByteSize) {
        logError() << "Remote set-up needs " << ByteSize << " bytes, buffer has " << size;
        return false;
    }
    userCode = bytes[0];
    std::memcpy(presetKey.data(), bytes + 1, presetKey.size());
    std::memcpy(volumeKey.data(), bytes + 1 + presetKey.size(), volumeKey.size());
    return true;
}

AFSTable::AFSTable()
{
    // All 36 rows get the same default row.
    rows.fill(kAfsRow);
}

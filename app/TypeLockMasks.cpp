/*
 * Turns the four mask keys of the ini into per-type flags. read() parses and checks all four keys
 * before anything can be applied, and only its successful result reaches applyTo(). So a bad value
 * in any key leaves every list untouched.
 */
#include "TypeLockMasks.h"

#include "Log.h"
#include "PresetList.h"
#include "TL450Ini.h"

namespace {

constexpr int kTypeCount = 10;

// One key: its name and which flag of which list its bits set.
struct KeyRow
{
    const char *name;
    bool mic;
    bool readable; // readable = bit set; otherwise locked = bit clear
};

const KeyRow kKeys[TypeLockMasks::KeyCount] = {
    {"setting/mic_writable", true, false},
    {"setting/mic_readable", true, true},
    {"setting/speaker_readable", false, true},
    {"setting/speaker_writable", false, false},
};

} // namespace

std::optional<TypeLockMasks> TypeLockMasks::read(const TL450Ini &ini)
{
    TypeLockMasks masks;
    for (int k = 0; k < KeyCount; ++k) {
        const QString text = ini.text(QLatin1String(kKeys[k].name)).value_or(QStringLiteral("NULL"));
        if (k == MicWritable)
            qDebug().noquote() << text;
        const std::optional<quint32> value = TL450Ini::parseHex(text);
        // A bit at 10 or above, for example 0x400, rejects the whole set, even the keys already
        // read.
        if (value && (*value & ~ValidBits) != 0) {
            logWarning() << "Mic/Speaker setting refused: " << kKeys[k].name << " = " << text
                         << " has bits above 0x3FF";
            return std::nullopt;
        }
        masks.m_masks[size_t(k)] = value;
    }
    return masks;
}

void TypeLockMasks::applyTo(MicPresetList &mic, PresetList &speaker) const
{
    for (int k = 0; k < KeyCount; ++k) {
        const std::optional<quint32> value = m_masks[size_t(k)];
        if (!value)
            continue;
        const PresetList &list = kKeys[k].mic ? static_cast<const PresetList &>(mic) : speaker;
        for (int i = 0; i < kTypeCount; ++i) {
            PresetItem *item = list.item(i);
            if (!item)
                continue;
            // Bit i belongs to type i. A MicReadable mask of 0x005 makes types 0 and 2 readable
            // and the rest not. A writable mask of 0x3FE locks only type 0, since locked means the
            // bit is clear.
            const bool bit = (*value >> i) & 1u;
            if (kKeys[k].readable)
                item->readable = bit;
            else
                item->locked = !bit;
        }
    }
}

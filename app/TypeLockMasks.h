#pragma once

#include <QtGlobal>

#include <array>
#include <optional>

class MicPresetList;
class PresetList;
class TL450Ini;

// Which microphone and speaker types may be overwritten and which may be viewed, as the
// `setting` group of tl450.ini gives them: four hexadecimal masks of ten bits, bit i for type i.
// A key that is missing or not hexadecimal leaves its flags as they are.
class TypeLockMasks
{
public:
    enum Key { MicWritable, MicReadable, SpeakerReadable, SpeakerWritable, KeyCount };
    static constexpr quint32 ValidBits = 0x3FF;

    // Reads all four keys; absent when any value has a bit above bit 9, so nothing applies.
    static std::optional<TypeLockMasks> read(const TL450Ini &ini);

    // Sets the flags of types 0 to 9 from the masks that were given.
    void applyTo(MicPresetList &mic, PresetList &speaker) const;

    std::optional<quint32> mask(Key key) const { return m_masks[size_t(key)]; }

private:
    std::array<std::optional<quint32>, KeyCount> m_masks;
};

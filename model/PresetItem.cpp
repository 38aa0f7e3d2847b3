/*
 * Each clone returns a new entry of the object's own class, so list copies keep microphone,
 * speaker and preset entries apart.
 */
#include "PresetItem.h"

std::unique_ptr<PresetItem> PresetItem::clone() const
{
    return std::make_unique<PresetItem>(*this);
}

MSPresetItem::MSPresetItem(const MSPresetItem &other)
    : PresetItem(other)
{
    eq = other.eq;
}

std::unique_ptr<PresetItem> MSPresetItem::clone() const
{
    return std::make_unique<MSPresetItem>(*this);
}

std::unique_ptr<PresetItem> TL450PresetItem::clone() const
{
    // Assigns into a fresh entry because PresetData assignment copies every EQ whole.
    auto copy = std::make_unique<TL450PresetItem>();
    *copy = *this;
    return copy;
}

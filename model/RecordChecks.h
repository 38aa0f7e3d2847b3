#pragma once

#include "DeviceData.h"

// Range checks of records read from untrusted input. Each logs the first value it refuses.

// The slot layout every group of an EQ must have.
struct EQLayout
{
    int peqCount;
    EQLowPass lowPass;
};

constexpr EQLayout MicTypeLayout = {DeviceData::MicTypePeqCount, EQLowPass::SecondOrder};
constexpr EQLayout SpeakerTypeLayout = {DeviceData::SpeakerTypePeqCount, EQLowPass::SecondOrder};

// groupCount 1 or 2, editMode 0 to 2, and each filed group laid out as given: its parametric
// count, the high-pass slot after them, the low-pass slot (if any) after that, the current
// and selected slots among the used ones, filter types 0 to 6 and finite values in all slots.
bool isEQInRange(const EQSet &eq, EQLayout layout);
// Every section's EQ in its own layout and every floating-point value finite.
bool isPresetInRange(const PresetData &preset);
// The device setting (input source 1 to 3, initial preset 0 to 14, finite gains), the lists'
// current indexes inside the lists, the microphone channels' types below the type count,
// every entry, the current preset and EQs. The feedback-suppression table is the device's
// and is carried as it is.
bool isDeviceDataInRange(const DeviceData &model);

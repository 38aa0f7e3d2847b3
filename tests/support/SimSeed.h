#pragma once

// seedSimDevice(): gives the simulated TL450 the blocks a real device holding the given model
// would hold, made by the model's own makers (current preset, presets, current and type EQs,
// feedback-suppression table, device setting) and its volume record (levels, mutes, source,
// the preset list's current index). Lists without an entry in a slot leave that block as it is.

struct DeviceData;

// False when a maker refused; what was seeded before stays.
bool seedSimDevice(const DeviceData &data);

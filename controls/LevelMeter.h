#pragma once

class LEDWidget;
class QWidget;

// A level meter channel: a column of eight LEDs, 0 at the bottom; 0 to 5 green, 6 amber,
// 7 red ("CLIP"). A count of n lights LEDs 0 to n - 1.
namespace LevelMeter {

constexpr int kLedCount = 8;
using Channel = LEDWidget *[kLedCount];

// Creates the LEDs of two channels in pairs, left then right, row 0 first, coloured.
void createChannels(QWidget *parent, Channel &left, Channel &right);

// Lights the LEDs below count; repaints only the LEDs that change.
void update(const Channel &channel, int count);

} // namespace LevelMeter

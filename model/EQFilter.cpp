/*
 * Maps a parametric slot number to a fixed, translucent curve colour from a 17-entry table. It
 * also supplies the single colour that the high-pass and low-pass slots share.
 */
#include "EQFilter.h"

#include <array>

namespace {

struct Rgb
{
    int red;
    int green;
    int blue;
};

constexpr std::array<Rgb, 17> kPalette = {{
    {244, 122, 122}, {24, 224, 24},   {224, 24, 24},   {24, 224, 224},  {224, 224, 24},
    {224, 24, 224},  {24, 124, 224},  {24, 224, 124},  {124, 24, 224},  {124, 224, 24},
    {224, 24, 124},  {224, 124, 24},  {124, 124, 224}, {124, 224, 124}, {224, 124, 124},
    {124, 244, 244}, {24, 24, 224},
}};

constexpr int kPaletteAlpha = 40;

} // namespace

QColor eqPaletteColour(int slot)
{
    // An out-of-range slot, including a negative one, gets fully transparent black instead of an
    // index past the table. For example, slot 17 returns alpha 0.
    if (slot < 0 || slot >= int(kPalette.size()))
        return QColor(0, 0, 0, 0);
    const Rgb &c = kPalette[size_t(slot)];
    return QColor(c.red, c.green, c.blue, kPaletteAlpha);
}

QColor eqPassFilterColour()
{
    return QColor(24, 24, 224, 20);
}

/*
 * Draws the band button pixel by pixel: a background filled by focus, then the lamp rectangle,
 * flat dark grey when disabled, or a dark rim around green shaded by its elliptical distance from
 * the lamp centre. Every constant is in 20-pixel units and multiplied by scale, so at scale 2 the
 * rim is two pixels wide.
 */
#include "EQButtonImages.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSize = 20;
// The lamp: 12 x 9 pixels from (4, 3), its rim one pixel wide.
constexpr int kLampX = 4;
constexpr int kLampY = 3;
constexpr int kLampW = 12;
constexpr int kLampH = 9;

} // namespace

QImage bandButton(bool focus, bool enabled, int scale)
{
    QImage image(kSize * scale, kSize * scale, QImage::Format_RGB32);
    image.fill(focus ? qRgb(38, 64, 153) : qRgb(128, 130, 133));
    const int left = kLampX * scale;
    const int top = kLampY * scale;
    const int right = left + kLampW * scale;
    const int bottom = top + kLampH * scale;
    // The centre falls between pixel centres: at scale 1, cx = 4 + 11 / 2 = 9.5.
    const double cx = left + (kLampW * scale - 1) / 2.0;
    const double cy = top + (kLampH * scale - 1) / 2.0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const bool rim = x < left + scale || y < top + scale || x >= right - scale || y >= bottom - scale;
            if (!enabled) {
                image.setPixel(x, y, qRgb(35, 31, 32));
            } else if (rim) {
                image.setPixel(x, y, qRgb(16, 20, 16));
            } else {
                // Green, lighter towards the rim.
                const double dx = (x - cx) / ((kLampW / 2.0 - 1) * scale);
                const double dy = (y - cy) / ((kLampH / 2.0 - 1) * scale);
                // Dividing by half the lamp size less one pixel makes r reach 1 about a pixel
                // inside the rim; min keeps the corners at 1. At the centre r = 0 gives rgb(0,
                // 180, 0), and at r = 1 it gives rgb(90, 240, 90).
                const double r = std::min(1.0, std::sqrt(dx * dx + dy * dy));
                const int light = int(std::lround(90 * r));
                image.setPixel(x, y, qRgb(light, 180 + int(std::lround(60 * r)), light));
            }
        }
    }
    return image;
}

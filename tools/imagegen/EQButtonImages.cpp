#include "EQButtonImages.h"

#include <QDir>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kSize = 20;
// The lamp: 12 x 9 pixels from (4, 3).
constexpr int kLampX = 4;
constexpr int kLampY = 3;
constexpr int kLampW = 12;
constexpr int kLampH = 9;

QImage bandButton(bool focus, bool enabled)
{
    QImage image(kSize, kSize, QImage::Format_RGB32);
    image.fill(focus ? qRgb(38, 64, 153) : qRgb(128, 130, 133));
    const double cx = kLampX + (kLampW - 1) / 2.0;
    const double cy = kLampY + (kLampH - 1) / 2.0;
    for (int y = kLampY; y < kLampY + kLampH; ++y) {
        for (int x = kLampX; x < kLampX + kLampW; ++x) {
            const bool rim = x == kLampX || y == kLampY || x == kLampX + kLampW - 1
                || y == kLampY + kLampH - 1;
            if (!enabled) {
                image.setPixel(x, y, qRgb(35, 31, 32));
            } else if (rim) {
                image.setPixel(x, y, qRgb(16, 20, 16));
            } else {
                // Green, lighter towards the rim.
                const double dx = (x - cx) / (kLampW / 2.0 - 1);
                const double dy = (y - cy) / (kLampH / 2.0 - 1);
                const double r = std::min(1.0, std::sqrt(dx * dx + dy * dy));
                const int light = int(std::lround(90 * r));
                image.setPixel(x, y, qRgb(light, 180 + int(std::lround(60 * r)), light));
            }
        }
    }
    return image;
}

} // namespace

bool writeEQButtonImages(const QDir &out)
{
    const struct
    {
        const char *name;
        bool focus;
        bool enabled;
    } images[] = {
        {"EQButton-enable-focus.png", true, true},
        {"EQButton-disable-focus.png", true, false},
        {"EQButton-enable-unfocus.png", false, true},
        {"EQButton-disable-unfocus.png", false, false},
    };
    for (const auto &image : images) {
        const QString path = out.filePath(QString::fromLatin1(image.name));
        if (!bandButton(image.focus, image.enabled).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

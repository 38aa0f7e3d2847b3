// Draws the firmware updater's pictures: the 118 x 120 logo, the two 32 x 32 connection
// icons and the 32 x 32 busy animation, each also at twice its size as "name@2x" for a scaled
// screen. Run offscreen with the output folder, e.g.
//     QT_QPA_PLATFORM=offscreen updaterimages resources/updater/images
#include "GifWriter.h"
#include "ScreenPicture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMovie>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>

namespace {

const QColor kRed(0xED, 0x20, 0x24);
const QColor kDarkRed(0x9A, 0x10, 0x14);
const QColor kGrey(0x55, 0x55, 0x55);
const QColor kGreen(0x2E, 0xA0, 0x43);
constexpr int kIcon = 32;
// This is both the number of frames and the number of dots, so the head goes once round per loop
// of the animation.
constexpr int kBusyFrames = 12;

// Painters scale by scale, so drawing code works in 1x units while the canvas is scale times
// larger; the canvas starts fully transparent.
QImage blank(int w, int h, int scale)
{
    QImage img(w * scale, h * scale, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// A chip with pins and an arrow pointing into it, above the product name.
QImage drawLogo(int scale)
{
    QImage img = blank(118, 120, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);

    QLinearGradient bg(0, 0, 0, 120);
    bg.setColorAt(0, kRed.lighter(125));
    bg.setColorAt(1, kDarkRed);
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawRoundedRect(QRectF(3, 3, 112, 114), 14, 14);

    // Four pins above and four below the chip, at x 42, 53, 64 and 75. They are drawn first, so
    // the body is painted over where they meet.
    const QRectF chip(34, 40, 50, 40);
    p.setPen(QPen(Qt::white, 3));
    for (int i = 0; i < 4; ++i) {
        const qreal x = chip.left() + 8 + i * 11;
        p.drawLine(QPointF(x, chip.top() - 6), QPointF(x, chip.top()));
        p.drawLine(QPointF(x, chip.bottom()), QPointF(x, chip.bottom() + 6));
    }
    // The pen is still the white 3-unit one, so the body gets a white outline.
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawRoundedRect(chip, 4, 4);

    // The shaft runs from y 12 to 44 and the head's tip is at 46, inside the chip's top edge at
    // 40.
    QPainterPath arrow;
    arrow.moveTo(59, 12);
    arrow.lineTo(59, 44);
    arrow.moveTo(48, 34);
    arrow.lineTo(59, 46);
    arrow.lineTo(70, 34);
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arrow);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(22);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 88, 118, 26), Qt::AlignCenter, QStringLiteral("TL450"));
    return img;
}

// A USB plug, grey and unplugged with a gap, or green and plugged in.
QImage drawConnection(bool connected, int scale)
{
    QImage img = blank(kIcon, kIcon, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    const QColor colour = connected ? kGreen : kGrey;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(1, 1, 30, 30));

    p.setBrush(Qt::white);
    // Unplugged, the socket loses 2 units and the plug parts move right by 2. The socket then
    // spans 7 to 13, the pins 16 to 19 and the body 19 to 28, against 7 to 15, 14 to 17 and 17 to
    // 26 when plugged in.
    const qreal gap = connected ? 0 : 4;
    p.drawRect(QRectF(7, 12, 8 - gap / 2, 8));            // socket
    p.drawRect(QRectF(17 + gap / 2, 11, 9, 10));          // plug body
    p.drawRect(QRectF(14 + gap / 2, 13, 3, 2));           // pins
    p.drawRect(QRectF(14 + gap / 2, 17, 3, 2));
    if (!connected) {
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        // A slash across the icon marks the unplugged state.
        p.drawLine(QPointF(9, 24), QPointF(23, 8));
    }
    return img;
}

// Twelve dots around a circle with a bright head moving one place per frame.
QVector<QImage> drawBusy(int scale)
{
    QVector<QImage> frames;
    for (int f = 0; f < kBusyFrames; ++f) {
        QImage img = blank(kIcon, kIcon, scale);
        QPainter p(&img);
        // With antialiasing off, each pixel is either transparent or one of the three brush
        // colours. The frames therefore fit the GIF palette and read back exactly in verifyGif.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.scale(scale, scale);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < kBusyFrames; ++i) {
            // Counts how many frames ago the head was at dot i. At frame 0, dot 0 has age 0, dot
            // 11 age 1 and dot 10 age 2.
            const int age = (f - i + kBusyFrames) % kBusyFrames;
            const double angle = 2 * M_PI * i / kBusyFrames;
            // Dot i sits 11 units from the centre, going clockwise from the top.
            const QPointF c(16 + 11 * std::sin(angle), 16 - 11 * std::cos(angle));
            // The head is red and larger, the two dots behind it are a lighter red, and all others
            // are grey.
            p.setBrush(age == 0 ? kRed : age < 3 ? kRed.lighter(140) : QColor(0xB0, 0xB0, 0xB0));
            const qreal r = age == 0 ? 3.5 : 2.5;
            p.drawEllipse(c, r, r);
        }
        frames.append(img);
    }
    return frames;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Fails on a failed open or a short write, printing the path on stderr.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool writePng(const QString &path, const QImage &img)
{
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Reads the animation back as the updater will play it and compares every frame.
bool verifyGif(QByteArray gif, const QVector<QImage> &frames)
{
    // QBuffer needs a non-const QByteArray, which is why gif is taken by value.
    QBuffer buffer(&gif);
    QMovie movie(&buffer, "gif");
    // The frame count must match before any pixel is compared.
    if (!movie.isValid() || movie.frameCount() != frames.size())
        return false;
    for (int i = 0; i < frames.size(); ++i) {
        if (!movie.jumpToFrame(i))
            return false;
        const QImage got = movie.currentImage().convertToFormat(QImage::Format_ARGB32);
        const QImage want = frames[i].convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < want.height(); ++y) {
            for (int x = 0; x < want.width(); ++x) {
                const QRgb w = want.pixel(x, y);
                const QRgb g = got.pixel(x, y);
                // Uses the same 128 alpha threshold as the writer. Coverage must agree, and an
                // opaque pixel must equal the wanted colour with alpha forced to 0xFF.
                if ((qAlpha(w) >= 128) != (qAlpha(g) >= 128) || (qAlpha(w) >= 128 && (w | 0xFF000000u) != g))
                    return false;
            }
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // The application object comes first so that fonts can be used for painting. Usage errors
    // return 2, all other failures 1.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Creates the whole path when the folder is missing.
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (const int scale : {1, 2}) {
        // "name.ext" at scale 1, "name@2x.ext" at scale 2.
        const auto path = [&](const char *name, const char *ext) {
            return out.filePath(scaledFileName(QLatin1String(name) + QLatin1Char('.') + QLatin1String(ext), scale));
        };
        // The animation is built and verified before any file of this scale is written. A GIF that
        // does not read back therefore stops the run before this scale's files, though files of
        // scale 1 may already exist when scale 2 fails.
        const QVector<QImage> busy = drawBusy(scale);
        // A delay of 8 centiseconds, so 80 ms per frame.
        const QByteArray gif = writeAnimatedGif(busy, 8);
        if (gif.isEmpty() || !verifyGif(gif, busy)) {
            std::fprintf(stderr, "the busy animation does not read back\n");
            return 1;
        }
        // The && chain stops at the first failed write, leaving the later files of this scale
        // unwritten.
        const bool ok = writePng(path("logo_big", "png"), drawLogo(scale))
            && writePng(path("connected", "png"), drawConnection(true, scale))
            && writePng(path("disconnected", "png"), drawConnection(false, scale))
            && writeFile(path("deviceBusy", "gif"), gif);
        if (!ok)
            return 1;
    }
    return 0;
}

// Draws every embedded image of the UI controls into the folder given as first argument and,
// when a second folder is given, the programs' desktop icons into it: each picture "name.png"
// and the same drawing at twice its size, "name@2x.png", which Qt shows on a scaled screen.

#include "EQButtonImages.h"
#include "ProgramIcons.h"
#include "ScreenPicture.h"
#include "ShellImages.h"
#include "SystemDiagram.h"
#include "TableIcons.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cstddef>
#include <cstdio>
#include <functional>

namespace {

// Pure red is the key colour the picture panes make transparent.
const QColor kKey(255, 0, 0);

// Tileable light brushed-metal texture: horizontal streaks with fine noise, wrapping at the
// tile edges. At a larger scale the streaks keep their size and the noise stays one pixel fine.
QImage frameBackground(int scale)
{
    // The 128 streak values are drawn first, and the per-pixel noise then comes from the same
    // generator, so both the fixed seed and the order of the calls determine the picture.
    const int rows = 128;
    const int size = rows * scale;
    QImage image(size, size, QImage::Format_RGB32);
    QRandomGenerator random(0x450);
    int streak[rows];
    for (int y = 0; y < rows; ++y)
        streak[y] = random.bounded(-10, 11);
    for (int y = 0; y < size; ++y) {
        const int row = y / scale;
        // A 2:1:1 weighted average of the row and its neighbours, wrapping with the modulo so row
        // 0 reads row 127 and the top and bottom edges of the tile match. For example, streaks 8,
        // 4 and -4 give (16 + 4 - 4) / 4 = 4.
        const int band = (streak[row] * 2 + streak[(row + 1) % rows] + streak[(row + rows - 1) % rows]) / 4;
        for (int x = 0; x < size; ++x) {
            // The band stays within ±10 and the noise within ±4, so grey runs from 186 to 214 with
            // blue 6 higher.
            const int g = qBound(0, 200 + band + random.bounded(-4, 5), 255);
            image.setPixel(x, y, qRgb(g, g, qMin(255, g + 6)));
        }
    }
    return image;
}

// Draws a w x h picture at scale with antialiasing on a transparent canvas, then flattens it
// onto a light grey and fills the untouched pixels with the key colour, so no edge pixel is
// keyed out half-way.
QImage keyed(int w, int h, int scale, const std::function<void(QPainter &)> &draw)
{
    // From here on, w and h are pixel sizes, while draw still works in unscaled units through
    // painter.scale.
    w *= scale;
    h *= scale;
    QImage canvas(w, h, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        draw(painter);
    }
    QImage out(w, h, QImage::Format_RGB32);
    const QRgb backing = qRgb(230, 230, 230);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The ARGB32 canvas is not premultiplied, so the colour is blended by its alpha. For
            // example, a = 128 with red 0 over a backing of 230 gives (0 + 230 × 127) / 255 = 114.
            const QRgb c = canvas.pixel(x, y);
            const int a = qAlpha(c);
            if (a == 0) {
                out.setPixel(x, y, kKey.rgb());
                continue;
            }
            // Unpremultiplied colour over the backing.
            auto mix = [&](int fg, int bg) { return (fg * a + bg * (255 - a)) / 255; };
            QRgb p = qRgb(mix(qRed(c), qRed(backing)), mix(qGreen(c), qGreen(backing)),
                          mix(qBlue(c), qBlue(backing)));
            // Only pixels left untouched should turn transparent; a blend that lands exactly on
            // the key red is shifted to 254, 0, 0 so it stays visible.
            if (p == kKey.rgb())
                p = qRgb(254, 0, 0);
            out.setPixel(x, y, p);
        }
    }
    return out;
}

QImage microphone(int scale)
{
    return keyed(200, 300, scale, [](QPainter &p) {
        // Handle, tapering towards the bottom.
        QPainterPath handle;
        // The handle is 44 units wide at y 118 and narrows to 20 at y 280, closing with a curve
        // whose control point lies at y 292.
        handle.moveTo(78, 118);
        handle.lineTo(122, 118);
        handle.lineTo(110, 280);
        handle.quadTo(100, 292, 90, 280);
        handle.closeSubpath();
        QLinearGradient body(78, 0, 122, 0);
        body.setColorAt(0, QColor(30, 30, 34));
        body.setColorAt(0.45, QColor(96, 98, 106));
        body.setColorAt(1, QColor(24, 24, 28));
        p.setPen(QPen(QColor(12, 12, 14), 2));
        p.setBrush(body);
        p.drawPath(handle);
        // Collar between grille and handle.
        QLinearGradient collar(70, 0, 130, 0);
        collar.setColorAt(0, QColor(120, 120, 126));
        collar.setColorAt(0.5, QColor(220, 222, 228));
        collar.setColorAt(1, QColor(110, 110, 116));
        p.setBrush(collar);
        p.drawRoundedRect(QRectF(70, 104, 60, 20), 4, 4);
        // Grille ball with a wire mesh.
        QRadialGradient ball(86, 50, 70);
        ball.setColorAt(0, QColor(235, 236, 240));
        ball.setColorAt(0.6, QColor(150, 152, 160));
        ball.setColorAt(1, QColor(70, 72, 80));
        p.setBrush(ball);
        const QRectF grille(50, 10, 100, 100);
        p.drawEllipse(grille);
        // The mesh is clipped to an ellipse 3 units inside the grille, so the wires stop short of
        // its outline; save and restore drop the clip again.
        QPainterPath clip;
        clip.addEllipse(grille.adjusted(3, 3, -3, -3));
        p.save();
        p.setClipPath(clip);
        p.setPen(QPen(QColor(60, 62, 70, 150), 1));
        // Two families of diagonals 8 units apart cross to form the mesh; the range from -100 to
        // 100 overhangs the grille, and the clip trims the excess.
        for (int i = -100; i <= 100; i += 8) {
            p.drawLine(QPointF(100 + i - 60, 0), QPointF(100 + i + 60, 120));
            p.drawLine(QPointF(100 + i + 60, 0), QPointF(100 + i - 60, 120));
        }
        p.restore();
    });
}

QImage speaker(int scale)
{
    return keyed(200, 300, scale, [](QPainter &p) {
        QLinearGradient cabinet(0, 20, 0, 290);
        cabinet.setColorAt(0, QColor(70, 70, 76));
        cabinet.setColorAt(1, QColor(28, 28, 32));
        p.setPen(QPen(QColor(10, 10, 12), 2));
        p.setBrush(cabinet);
        p.drawRoundedRect(QRectF(30, 15, 140, 270), 10, 10);
        // Each driver is a ringed radial cone with a dust cap 0.18 of its radius; a radius of 30
        // is drawn at y 70 and one of 58 at y 195.
        auto driver = [&](QPointF centre, qreal radius) {
            QRadialGradient cone(centre, radius);
            cone.setColorAt(0, QColor(150, 152, 160));
            cone.setColorAt(0.3, QColor(40, 40, 44));
            cone.setColorAt(0.85, QColor(90, 92, 100));
            cone.setColorAt(1, QColor(180, 182, 190));
            p.setPen(QPen(QColor(8, 8, 10), 2));
            p.setBrush(cone);
            p.drawEllipse(centre, radius, radius);
            p.setBrush(QColor(200, 202, 210));
            p.drawEllipse(centre, radius * 0.18, radius * 0.18);
        };
        driver(QPointF(100, 70), 30);
        driver(QPointF(100, 195), 58);
    });
}

QImage logo(const QString &text, int scale)
{
    // The lambda captures text by value and runs inside keyed.
    return keyed(96, 24, scale, [text](QPainter &p) {
        p.setPen(QPen(QColor(20, 20, 24), 1));
        p.setBrush(QColor(0, 122, 204));
        p.drawRoundedRect(QRectF(0.5, 0.5, 95, 23), 4, 4);
        QFont font = p.font();
        font.setBold(true);
        font.setPixelSize(13);
        p.setFont(font);
        p.setPen(QColor(250, 250, 250));
        p.drawText(QRect(0, 0, 96, 24), Qt::AlignCenter, text);
    });
}

// A picture's file name and its drawing at a scale of 1 or 2.
struct ImageEntry
{
    // The full file name, with its .png extension, which scaledFileName receives together with the
    // scale.
    const char *name;
    std::function<QImage(int scale)> draw;
};

// Each entry is drawn and saved at scale 1, then at scale 2. The first failed save prints the path
// and returns false; files already written stay in place.
template <std::size_t N>
bool writeImages(const QDir &out, const ImageEntry (&entries)[N])
{
    for (const ImageEntry &entry : entries) {
        for (const int scale : {1, 2}) {
            const QString path = out.filePath(scaledFileName(QString::fromLatin1(entry.name), scale));
            if (!entry.draw(scale).save(path, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return false;
            }
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // The application object comes first, because the drawings render text through QPainter.
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <image folder> [<icon folder>]\n", argv[0]);
        return 2;
    }
    // The folder is not created here; if it is missing, the first save fails and the program exits
    // with 1.
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Functions that take only a scale are listed directly; the others are wrapped in lambdas that
    // fix their flags.
    const ImageEntry images[] = {
        {"FrameBackground.png", frameBackground},
        {"Mic.png", microphone},
        {"Speaker.png", speaker},
        {"Mic-logo.png", [](int scale) { return logo(QStringLiteral("MIC"), scale); }},
        {"Speaker-logo.png", [](int scale) { return logo(QStringLiteral("SPEAKER"), scale); }},
        {"Background.png", windowBackground}, {"Quilonix_logo.png", markLogo},
        {"ChineseChecked.png", [](int scale) { return chineseButton(true, scale); }},
        {"ChineseUnchecked.png", [](int scale) { return chineseButton(false, scale); }},
        {"EnglishChecked.png", [](int scale) { return englishButton(true, scale); }},
        {"EnglishUnchecked.png", [](int scale) { return englishButton(false, scale); }},
        {"SystemDiagram.png", [](int scale) { return systemDiagram(scale); }},
        {"QSlider-button.png", [](int scale) { return sliderHandle(true, false, scale); }},
        {"QSlider-button-selected.png", [](int scale) { return sliderHandle(true, true, scale); }},
        {"QSlider-horizontal-button.png", [](int scale) { return sliderHandle(false, false, scale); }},
        {"QSlider-horizontal-button-selected.png", [](int scale) { return sliderHandle(false, true, scale); }},
        {"lock.png", lockIcon}, {"nullIcon.png", nullIcon},
        {"EQButton-enable-focus.png", [](int scale) { return bandButton(true, true, scale); }},
        {"EQButton-disable-focus.png", [](int scale) { return bandButton(true, false, scale); }},
        {"EQButton-enable-unfocus.png", [](int scale) { return bandButton(false, true, scale); }},
        {"EQButton-disable-unfocus.png", [](int scale) { return bandButton(false, false, scale); }},
    };
    // The icons are written only after every image has been saved.
    if (!writeImages(out, images))
        return 1;
    if (argc == 3) {
        // The icon folder gets its own QDir, and a failed icon save also exits with 1.
        const ImageEntry icons[] = {{"tl450.png", controlProgramIcon}, {"tl450-utility.png", utilityIcon}};
        return writeImages(QDir(QString::fromLocal8Bit(argv[2])), icons) ? 0 : 1;
    }
    return 0;
}

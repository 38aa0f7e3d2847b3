/*
 * Helpers for pixel-level checks of what widgets paint: turning pixmaps into ARGB32 images,
 * sampling and averaging pixels given in logical coordinates, counting mismatches, comparing a
 * picture with its double-size drawing, finding inked rows, and saving pictures to look at.
 * Logical positions become device pixels by multiplying by the image's devicePixelRatio, and each
 * function picks its own rounding, outward in averageColour and inward in differingPixels.
 */
#include "PixmapImage.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

QImage pixmapImage(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage iconImage(const QIcon &icon, const QSize &size)
{
    return pixmapImage(icon.pixmap(size));
}

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRgb pixelAt(const QImage &image, const QPoint &at)
{
    // For example, at ratio 1.5 the point (3,0) has its centre at 3.5 * 1.5 = 5.25, so device
    // column 5 is read.
    const QPointF centre = (QPointF(at) + QPointF(0.5, 0.5)) * image.devicePixelRatio();
    return image.pixel(int(std::floor(centre.x())), int(std::floor(centre.y())));
}

QVector<int> pixelRuns(const QImage &image, QPoint from, QPoint to, const std::function<bool(QRgb)> &inRun)
{
    // Equal x walks down a column, otherwise along a row. from and to must share that row or
    // column, with to at or after from, for the loop to reach to + step.
    const QPoint step = from.x() == to.x() ? QPoint(0, 1) : QPoint(1, 0);
    QVector<int> runs;
    int run = 0;
    // Coordinates here are device pixels, unlike pixelAt. For example, taken, taken, rejected,
    // taken gives {2, 1}.
    for (QPoint p = from; p != to + step; p += step) {
        if (inRun(image.pixel(p))) {
            ++run;
        } else if (run) {
            runs << run;
            run = 0;
        }
    }
    // A run that reaches to is closed here.
    if (run)
        runs << run;
    return runs;
}

QColor averageColour(const QImage &image, const QRect &area)
{
    const qreal ratio = image.devicePixelRatio();
    // toAlignedRect rounds outward to whole device pixels: area 1,1 1x1 at ratio 1.5 covers 1.5 to
    // 3.0 and becomes columns 1 and 2.
    const QRect pixels(QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toAlignedRect());
    qint64 r = 0, g = 0, b = 0, n = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
            ++n;
        }
    }
    // Alpha is ignored, and the area must cover at least one pixel, since n divides the sums.
    return QColor(int(r / n), int(g / n), int(b / n));
}

QString pictureFor(const QString &fileName, qreal ratio)
{
    QString name = fileName;
    if (ratio > 1 && qEnvironmentVariableIsEmpty("QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING"))
        name.insert(name.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
    return name;
}

QImage paintedAt(const QSize &size, qreal ratio, const std::function<void(QPainter &)> &draw)
{
    // The pixmap holds size * ratio device pixels, while setDevicePixelRatio lets draw work in
    // logical coordinates on a cleared background.
    QPixmap canvas((QSizeF(size) * ratio).toSize());
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    draw(painter);
    // The painter is ended before the pixmap is read back.
    painter.end();
    return pixmapImage(canvas);
}

int differingPixels(const QImage &shown, const QImage &want, const QRect &area)
{
    const qreal ratio = want.devicePixelRatio();
    // Rounds inward, so only device pixels wholly inside the area count: left and right 1 at ratio
    // 1.5 give ceil(1.5) = 2 to floor(3.0) - 1 = 2.
    const QRect pixels(QPoint(int(std::ceil(area.left() * ratio)), int(std::ceil(area.top() * ratio))),
                       QPoint(int(std::floor((area.right() + 1) * ratio)) - 1,
                              int(std::floor((area.bottom() + 1) * ratio)) - 1));
    int differing = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QRgb w = want.pixel(x, y);
            // Partly transparent pixels of want are skipped; shown is compared whole, alpha
            // included.
            differing += qAlpha(w) == 255 && shown.pixel(x, y) != w;
        }
    }
    return differing;
}

qreal halvedDifference(const QImage &picture, const QImage &twice)
{
    const QImage one = picture.convertToFormat(QImage::Format_ARGB32);
    const QImage two = twice.convertToFormat(QImage::Format_ARGB32);
    // For example, a 10x6 picture needs a 20x12 drawing.
    if (two.size() != one.size() * 2)
        return -1;
    qint64 sum = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb block[] = {two.pixel(2 * x, 2 * y), two.pixel(2 * x + 1, 2 * y),
                                  two.pixel(2 * x, 2 * y + 1), two.pixel(2 * x + 1, 2 * y + 1)};
            const QRgb p = one.pixel(x, y);
            // Shift 24 is the alpha byte, so four channels count, matching the 4.0 in the divisor.
            for (const int shift : {0, 8, 16, 24}) {
                // Starting at 2 rounds the block mean: a sum of 5 gives 7/4 = 1, and a sum of 6
                // gives 8/4 = 2.
                int mean = 2;
                for (const QRgb b : block)
                    mean += (b >> shift) & 0xFF;
                sum += std::abs(mean / 4 - int((p >> shift) & 0xFF));
            }
        }
    }
    return qreal(sum) / (4.0 * one.width() * one.height());
}

qreal desktopScale()
{
    // An unset or non-numeric QT_FONT_DPI reads as 0 and falls through to the screen. QT_FONT_DPI
    // 144 with QT_SCALE_FACTOR 1.5 gives 1.5 * 1.5 = 2.25; an unparsable factor counts as 1.
    if (const int dpi = qEnvironmentVariableIntValue("QT_FONT_DPI")) {
        bool global = false;
        const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&global);
        return dpi / 96.0 * (global ? factor : 1.0);
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    // For example, 96 logical dpi at pixel ratio 2 gives 2.
    return screen->logicalDotsPerInch() * screen->devicePixelRatio() / 96;
}

QVector<QRectF> inkRuns(QWidget *widget)
{
    const qreal ratio = widget->devicePixelRatioF();
    // Drawn where the window draws it: its top left as far into a device pixel as there.
    const QPointF at = QPointF(widget->mapTo(widget->window(), QPoint())) * ratio;
    const QPointF into(at.x() - std::floor(at.x()), at.y() - std::floor(at.y()));
    // One spare device pixel each way, so the shifted drawing still fits.
    QImage image((QSizeF(widget->size()) * ratio + QSizeF(1, 1)).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // translate works in logical units, hence into / ratio.
    painter.translate(into / ratio);
    widget->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    QVector<QRect> runs;
    bool inRun = false;
    for (int y = 0; y < image.height(); ++y) {
        // right stays -1 unless some pixel on the row has non-zero alpha.
        int left = image.width();
        int right = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                left = std::min(left, x);
                right = x;
            }
        }
        if (right >= 0) {
            const QRect row(left, y, right - left + 1, 1);
            // Consecutive inked rows merge, and the box grows to their union, so it spans the
            // widest extent across the run.
            if (inRun)
                runs.last() |= row;
            else
                runs << row;
        }
        inRun = right >= 0;
    }
    QVector<QRectF> boxes;
    for (const QRect &run : runs)
        boxes << QRectF((QPointF(run.topLeft()) - into) / ratio, QSizeF(run.size()) / ratio);
    return boxes;
}

void saveForLook(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("TL450_GRAB");
    if (folder.isEmpty())
        return;
    const QString file = QDir(folder).filePath(name + QLatin1String(".png"));
    // mkpath also succeeds when the folder exists; a failure at either step only warns.
    if (!QDir().mkpath(folder) || !image.save(file))
        qWarning("could not save %s", qPrintable(file));
}

void grabForLook(QWidget &widget, const QString &name)
{
    saveForLook(widget.grab().toImage(), name);
}

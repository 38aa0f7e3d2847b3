#include "PixmapImage.h"

#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include <algorithm>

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

QColor averageColour(const QImage &image, const QRect &area)
{
    qint64 r = 0, g = 0, b = 0, n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
            ++n;
        }
    }
    return QColor(int(r / n), int(g / n), int(b / n));
}

QVector<QRect> inkRuns(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QVector<QRect> runs;
    bool inRun = false;
    for (int y = 0; y < image.height(); ++y) {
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
            if (inRun)
                runs.last() |= row;
            else
                runs << row;
        }
        inRun = right >= 0;
    }
    return runs;
}

void saveForLook(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("TL450_GRAB");
    if (folder.isEmpty())
        return;
    const QString file = QDir(folder).filePath(name + QLatin1String(".png"));
    if (!QDir().mkpath(folder) || !image.save(file))
        qWarning("could not save %s", qPrintable(file));
}

void grabForLook(QWidget &widget, const QString &name)
{
    saveForLook(widget.grab().toImage(), name);
}

/*
 * Chooses and decodes the resource picture for a device pixel ratio, then stretches, fits or draws
 * it at that ratio. Decodes go through one program-wide hash keyed by the file chosen, so ratios
 * resolving to the same file share one decode. ScreenPicture fetches again only when the ratio
 * changes, and resizes only when the ratio or size changes.
 */
#include "ScreenPicture.h"

#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QtMath>

#include <utility>

namespace {

int g_decodeCount = 0;

// Each file decoded once for the program, its pixels shared by every holder of the picture;
// released with the application object.
QHash<QString, QPixmap> *g_decodedFiles = nullptr;

void releaseDecodedFiles()
{
    delete g_decodedFiles;
    g_decodedFiles = nullptr;
}

QPixmap decodedPixmap(const QString &fileName, qreal ratio)
{
    if (!g_decodedFiles) {
        g_decodedFiles = new QHash<QString, QPixmap>;
        qAddPostRoutine(releaseDecodedFiles);
    }
    const QString file = screenFile(fileName, ratio).name;
    auto decoded = g_decodedFiles->constFind(file);
    if (decoded == g_decodedFiles->cend())
        decoded = g_decodedFiles->insert(file, screenPixmap(fileName, ratio));
    return *decoded;
}

} // namespace

QString scaledFileName(const QString &fileName, int scale)
{
    QString name = fileName;
    if (scale > 1)
        name.insert(name.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(scale));
    return name;
}

ScreenFile screenFile(const QString &fileName, qreal ratio)
{
    qreal sourceRatio = 1;
    const QString name = qt_findAtNxFile(fileName, ratio, &sourceRatio);
    return {name, sourceRatio};
}

QPixmap screenPixmap(const QString &fileName, qreal ratio)
{
    const ScreenFile file = screenFile(fileName, ratio);
    QPixmap pixmap = QPixmap::fromImage(QImage(file.name));
    pixmap.setDevicePixelRatio(file.ratio);
    ++g_decodeCount;
    return pixmap;
}

QSize logicalSize(const QPixmap &pixmap)
{
    return pixmap.size() / pixmap.devicePixelRatio();
}

QPixmap stretchedPixmap(const QPixmap &picture, const QSize &size, qreal ratio)
{
    // Opaque where the picture is, so that drawing it is a copy.
    QPixmap stretched(qCeil(size.width() * ratio), qCeil(size.height() * ratio));
    stretched.setDevicePixelRatio(ratio);
    stretched.fill(picture.hasAlphaChannel() ? Qt::transparent : Qt::black);
    QPainter painter(&stretched);
    painter.drawPixmap(QRect(QPoint(), size), picture);
    return stretched;
}

QPixmap fittedPixmap(const QPixmap &picture, const QSize &size, qreal ratio)
{
    // The box is in device pixels: 200x100 at 1.5 is 300x150, and a 400x400 picture becomes
    // 150x150.
    QPixmap fitted = picture.scaled(size * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(ratio);
    return fitted;
}

void drawDevicePixels(QPainter &painter, const QPointF &at, const QPixmap &picture)
{
    const qreal ratio = picture.devicePixelRatio();
    // Source and target are both in device pixels; with the painter scaled by 1/ratio, a 128x128
    // picture at ratio 2 covers 64x64 logical pixels from at.
    const QRectF pixels(QPointF(), picture.size());
    painter.save();
    painter.translate(at);
    painter.scale(1 / ratio, 1 / ratio);
    painter.drawPixmap(pixels, picture, pixels);
    painter.restore();
}

ScreenPicture::ScreenPicture(const QString &fileName, Finish finish)
    : m_fileName(fileName)
    , m_finish(std::move(finish))
{
}

const QPixmap &ScreenPicture::pixmap(qreal ratio)
{
    // m_ratio starts at 0, so the first call fetches; an empty picture keeps its null pixmap.
    if (ratio != m_ratio && !isEmpty()) {
        m_pixmap = decodedPixmap(m_fileName, ratio);
        // The finish runs on this holder's pixmap each time it is fetched for a new ratio.
        if (m_finish && !m_pixmap.isNull())
            m_finish(m_pixmap);
        m_ratio = ratio;
    }
    return m_pixmap;
}

const QPixmap &ScreenPicture::stretched(qreal ratio, const QSize &size)
{
    return sized(ratio, size, stretchedPixmap);
}

const QPixmap &ScreenPicture::fitted(qreal ratio, const QSize &size)
{
    return sized(ratio, size, fittedPixmap);
}

const QPixmap &ScreenPicture::sized(qreal ratio, const QSize &size, Sizing sizing)
{
    // Only one sized form is held, for the last ratio and size asked; a null picture gives a null
    // sized form.
    if (ratio != m_sizedRatio || size != m_size) {
        const QPixmap &picture = pixmap(ratio);
        m_sized = picture.isNull() ? QPixmap() : sizing(picture, size, ratio);
        m_sizedRatio = ratio;
        m_size = size;
    }
    return m_sized;
}

int ScreenPicture::decodeCount()
{
    return g_decodeCount;
}

/*
 * Draws a translucent rounded pane with a dark shadow along its right and bottom edges, a picture
 * and a small logo, both with pure red keyed out. setPixmap and setLogo only store the pictures
 * and the scale, and the next paint uses them. paintEvent draws the body first, then the shadow,
 * then the centred picture, then the logo. The scale starts at 0, so no picture is drawn until
 * setPixmap has been given a positive scale.
 */
#include "PaneFrame.h"

#include "ScreenPicture.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>

namespace {

ScreenPicture redKeyed(const QString &fileName)
{
    // The callback gets the pixmap and masks out the pixels that are exactly (255, 0, 0).
    return ScreenPicture(fileName, [](QPixmap &pixmap) {
        pixmap.setMask(pixmap.createMaskFromColor(QColor(255, 0, 0), Qt::MaskInColor));
    });
}

} // namespace

PaneFrame::PaneFrame(QWidget *parent)
    : QFrame(parent)
{
}

void PaneFrame::setPixmap(const QString &fileName, double scale)
{
    // Written as !(scale > 0) so that a NaN scale is refused as well, because NaN > 0 is false.
    if (!(scale > 0))
        return;
    m_pane = redKeyed(fileName);
    m_scale = scale;
}

void PaneFrame::setLogo(const QString &fileName)
{
    m_logo = redKeyed(fileName);
}

void PaneFrame::paintEvent(QPaintEvent *)
{
    if (rect().isEmpty())
        return;
    const int W = width();
    const int H = height();
    const int R = m_cornerRadius;
    const int M = m_shadowWidth;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(10, 10, 10), 1));
    painter.setBrush(QColor(255, 255, 255, 150));

    // Rounded rectangle of W - M by H - M with corner radius R, leaving an M-pixel strip at the
    // right and bottom for the shadow.
    QPainterPath body;
    body.moveTo(R, 0);
    body.lineTo(W - M - R, 0);
    body.arcTo(W - 2 * R - M, 0, 2 * R, 2 * R, 90, -90);
    body.lineTo(W - M, H - M - R);
    body.arcTo(W - M - 2 * R, H - 2 * R - M, 2 * R, 2 * R, 0, -90);
    body.lineTo(R, H - M);
    body.arcTo(0, H - 2 * R - M, 2 * R, 2 * R, 270, -90);
    body.lineTo(0, R);
    body.arcTo(0, 0, 2 * R, 2 * R, 180, -90);
    body.closeSubpath();
    painter.drawPath(body);

    QPainterPath shadow;
    shadow.moveTo(W - M, R - 4);
    shadow.lineTo(W - M, H - M - R);
    shadow.arcTo(W - M - 2 * R, H - 2 * R - M, 2 * R, 2 * R, 0, -90);
    shadow.lineTo(R, H - M);
    shadow.arcTo(R - M, H - 2 * R, 2 * R, 2 * R, 190, 80);
    shadow.lineTo(W - R, H);
    shadow.arcTo(W - 2 * R - 4, H - 2 * R - 4, 2 * R + 4, 2 * R + 4, 270, 90);
    shadow.lineTo(W, R + M - 4);
    shadow.arcTo(W - 2 * R, M - 4, 2 * R, 2 * R, 0, 100);
    shadow.closeSubpath();
    painter.fillPath(shadow, QColor(0, 0, 0, 180));

    // The scale decides where the picture is centred, not how large it is drawn.
    const qreal ratio = devicePixelRatioF();
    const QPixmap &picture = m_pane.pixmap(ratio);
    const QSize pane = logicalSize(picture);
    int w = int(pane.width() * m_scale);
    int h = int(pane.height() * m_scale);
    // Shrinks to fit and keeps the aspect ratio. Example: a 200x100 picture at scale 1.5 gives
    // 300x150. In a 250x100 pane that becomes 250x125, then 200x100, drawn at (25, 0).
    if (w > W) {
        h = W * h / w;
        w = W;
    }
    if (h > H) {
        w = H * w / h;
        h = H;
    }
    // Skips drawing when both sizes are 0, as with the starting scale of 0 or an empty picture.
    if (w != 0 || h != 0)
        painter.drawPixmap((W - w) / 2, (H - h) / 2, picture);

    const QPixmap &logo = m_logo.pixmap(ratio);
    // The logo sits 7 pixels from the left edge, with its bottom 10 pixels above the widget's
    // bottom.
    painter.drawPixmap(7, H - 10 - logicalSize(logo).height(), logo);
}

/*
 * Paints a bevelled rounded border out of stacked one-pixel outlines and, when asked, fills the
 * inner area with a tiled texture lightened by translucent white.
 */
#include "GroupFrame.h"

#include <QPainter>
#include <QPainterPath>

GroupFrame::GroupFrame(QWidget *parent, bool drawBackground)
    : QFrame(parent)
    , m_drawBackground(drawBackground)
    , m_texture(QStringLiteral(":FrameBackground.png"))
{
}

void GroupFrame::drawRoundedOutline(QPainter &painter, int x, int y, int w, int h, int r)
{
    const int d = 2 * r;
    painter.drawLine(x + r, y, x + w - r, y);
    // Arc angles are in sixteenths of a degree and a negative span runs clockwise; each arc is a
    // quarter circle in a square of side d.
    painter.drawArc(x + w - d, y, d, d, 90 * 16, -90 * 16);
    painter.drawLine(x + w, y + r, x + w, y + h - r);
    painter.drawArc(x + w - d, y + h - d, d, d, 0, -90 * 16);
    painter.drawLine(x + w - r, y + h, x + r, y + h);
    painter.drawArc(x, y + h - d, d, d, 270 * 16, -90 * 16);
    painter.drawLine(x, y + h - r, x, y + r);
    painter.drawArc(x, y, d, d, 180 * 16, -90 * 16);
}

void GroupFrame::paintEvent(QPaintEvent *)
{
    if (rect().isEmpty())
        return;
    const int w = width();
    const int h = height();
    const int r = m_cornerRadius;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    struct Bevel
    {
        int offset;
        int grey;
        int radius;
    };
    // Each bevel outline is w - 4 by h - 4, shifted by its offset; later outlines paint over
    // earlier ones, and the white one at offset 1 goes last.
    const Bevel bevels[] = {{0, 132, r + 2}, {2, 184, r}, {3, 128, r + 1}, {1, 255, r + 1}};
    for (const Bevel &b : bevels) {
        painter.setPen(QPen(QColor(b.grey, b.grey, b.grey), 1));
        drawRoundedOutline(painter, b.offset, b.offset, w - 4, h - 4, b.radius);
    }
    painter.setPen(QPen(QColor(120, 120, 120), 1));
    drawRoundedOutline(painter, 0, 0, w, h, r + 2);

    const QRectF inner(4, 4, w - 8, h - 8);
    if (!m_drawBackground || inner.isEmpty())
        return;
    // Relative corner roundness 5, corrected for the aspect ratio.
    int xRound = 5;
    int yRound = 5;
    // Example: a 200 by 100 inner area gives xRound 2 and yRound 5; taken relative to half the
    // width and half the height these are 2 and 2.5 pixels, so the corners stay close to round.
    if (inner.width() > inner.height())
        xRound = int(5 * inner.height() / inner.width());
    else
        yRound = int(5 * inner.width() / inner.height());
    QPainterPath path;
    path.addRoundedRect(inner, xRound, yRound, Qt::RelativeSize);
    painter.fillPath(path, QBrush(m_texture.pixmap(devicePixelRatioF())));
    painter.fillPath(path, QColor(255, 255, 255, 100));
}

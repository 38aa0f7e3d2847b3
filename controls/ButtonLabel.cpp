#include "ButtonLabel.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace {

// The smallest size a title is drawn at to keep it whole.
constexpr int kSmallestPixelSize = 9;
// Between the text and the bar's border on each side, besides the style's padding.
constexpr int kTextPadding = 3;

} // namespace

ButtonLabel::ButtonLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setAlignment(Qt::AlignCenter);
    setObjectName(QStringLiteral("ButtonLabel"));
}

void ButtonLabel::paintEvent(QPaintEvent *event)
{
    const int r = width() - 1;
    const int b = height() - 1;
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.moveTo(r - 8, 5);
        path.arcTo(r - 12, 5, 8, 8, 90, -90);
        path.lineTo(r - 4, b - 8);
        path.arcTo(r - 12, b - 12, 8, 8, 0, -90);
        path.lineTo(12, b - 4);
        path.arcTo(4, b - 12, 8, 8, 270, -90);
        path.lineTo(r - 12, b - 8);
        path.arcTo(r - 16, b - 16, 8, 8, 270, 90);
        path.closeSubpath();
        painter.fillPath(path, QColor(0, 0, 0, 30));
    }
    const QFont shown = titleFont();
    if (shown == font()) {
        QLabel::paintEvent(event);
        return;
    }
    // A title wider than its frame is drawn smaller rather than cut at both ends.
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(shown);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), text(),
                          foregroundRole());
}

QFont ButtonLabel::titleFont() const
{
    const int room = contentsRect().width() - 2 * kTextPadding;
    QFont shown = font();
    if (fontMetrics().horizontalAdvance(text()) <= room)
        return shown;
    int size = shown.pixelSize() > 0 ? shown.pixelSize() : QFontInfo(shown).pixelSize();
    while (size > kSmallestPixelSize && QFontMetrics(shown).horizontalAdvance(text()) > room)
        shown.setPixelSize(--size);
    return shown;
}

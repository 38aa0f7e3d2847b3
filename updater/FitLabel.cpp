/*
 * Keeps the font the style set. On each text, size or style-font change it derives from that font
 * the largest pixel size, down to 6, at which the text fits the contents width.
 */
#include "FitLabel.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>

namespace {

constexpr int kSmallestPixelSize = 6;

} // namespace

FitLabel::FitLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
    , m_styleFont(font())
{
}

void FitLabel::setText(const QString &text)
{
    QLabel::setText(text);
    fit();
}

void FitLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // A font change not made by fit() comes from the style: it is the size to start from.
    if (event->type() == QEvent::FontChange && !m_fitting) {
        m_styleFont = font();
        fit();
    }
}

void FitLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fit();
}

void FitLabel::fit()
{
    QFont fitted = m_styleFont;
    const int room = contentsRect().width() - 2 * margin();
    int size = QFontInfo(fitted).pixelSize();
    while (size > kSmallestPixelSize && QFontMetrics(fitted).horizontalAdvance(text()) > room)
        fitted.setPixelSize(--size);
    if (fitted == font())
        return;
    // m_fitting makes changeEvent ignore this font change, so a shrunk font is never taken as the
    // style's.
    m_fitting = true;
    setFont(fitted);
    m_fitting = false;
}

/*
 * Builds a delay row on ValueRow and adds a distance tool tip to user changes.
 */
#include "DelayRow.h"

#include "EQFilterWidget.h"

#include <QCursor>
#include <QToolTip>

DelayRow::DelayRow(EQFilterWidget *page, const char *caption, qint32 *delayMs, quint32 id, int maxMs)
    : ValueRow(page, caption, SliderCaption, delayMs, id, {0, maxMs, 1, " ms"}, true)
{
    QStringList labels;
    for (int i = 0; i <= 4; ++i)
        labels << (i == 0 ? QStringLiteral(" 0") : QString::number(maxMs * i / 4));
    setScale(labels, 10);
}

QString DelayRow::distanceText(int ms)
{
    return QString::asprintf("%4.1f m", ms * 0.34);
}

void DelayRow::change(int value)
{
    // When live() is false the change is dropped entirely: it is neither passed on nor shown.
    if (!live())
        return;
    ValueRow::change(value);
    QToolTip::showText(QCursor::pos(), distanceText(value), page(), page()->rect(), 4000);
}

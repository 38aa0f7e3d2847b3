#include "BalanceRow.h"

#include <QSpinBox>

BalanceRow::BalanceRow(EQFilterWidget *page, qint32 *balance, quint32 id)
    : ValueRow(page, QT_TRANSLATE_NOOP("PageElement", "Balance"), SliderCaption, balance, id,
               {0, 100, 1, nullptr}, true)
{
    setScale({QStringLiteral(" R"), QStringLiteral("L/R"), QStringLiteral(" L")}, 10);
}

void BalanceRow::show()
{
    ValueRow::show();
    box()->setSuffix(QString::asprintf(":%d", 100 - value()));
}

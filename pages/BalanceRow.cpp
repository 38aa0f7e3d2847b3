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
    // The box holds the value within 0 to 100, whatever the model was given.
    box()->setSuffix(QString::asprintf(":%d", 100 - box()->value()));
}

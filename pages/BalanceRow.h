#pragma once

#include "ValueRow.h"

// The L/R balance, 0 (R) to 100 (L); the box reads the value, a colon and 100 minus it.
class BalanceRow : public ValueRow
{
    Q_OBJECT

public:
    BalanceRow(EQFilterWidget *page, qint32 *balance, quint32 id);

    void show() override;
};

#pragma once

#include "ValueRow.h"

// A delay in milliseconds, 0 to maxMs with five scale labels; a change from the user shows
// the delay as a distance in a tool tip for four seconds.
class DelayRow : public ValueRow
{
    Q_OBJECT

public:
    DelayRow(EQFilterWidget *page, const char *caption, qint32 *delayMs, quint32 id, int maxMs);

    // "%4.1f m" of 0.34 m per millisecond: 0 gives " 0.0 m", 40 gives "13.6 m".
    static QString distanceText(int ms);

protected:
    void change(int value) override;
};

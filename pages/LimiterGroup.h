#pragma once

#include "PageElement.h"

class SwitchRow;
class ValueRow;
struct LimiterSetting;

// An output limiter: threshold, attack and release boxes under their labels and the on/off
// switch; while the limiter is off its labels and boxes are greyed.
class LimiterGroup : public PageElement
{
    Q_OBJECT

public:
    // Items 1 threshold, 2 attack, 3 release and 4 on of the page's limiter group.
    struct Ids
    {
        quint32 threshold;
        quint32 attack;
        quint32 release;
        quint32 enable;
    };

    LimiterGroup(EQFilterWidget *page, LimiterSetting &limiter, const Ids &ids, int releaseStep);

    ValueRow *threshold() const { return m_pThreshold; }
    ValueRow *attack() const { return m_pAttack; }
    ValueRow *release() const { return m_pRelease; }
    SwitchRow *onSwitch() const { return m_pSwitch; }

    void show() override;
    void retranslate() override;

private:
    void setRowsEnabled(bool on);

    LimiterSetting &m_limiter;
    ValueRow *m_pThreshold;
    ValueRow *m_pAttack;
    ValueRow *m_pRelease;
    SwitchRow *m_pSwitch;
};

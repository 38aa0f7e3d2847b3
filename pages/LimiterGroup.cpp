/*
 * Groups a limiter's threshold, attack and release value rows and its enable switch, each bound to
 * one field of the same LimiterSetting and sent under its own identifier. The switch's toggled
 * signal greys or ungreys the three rows.
 */
#include "LimiterGroup.h"

#include "PresetSections.h"
#include "SwitchRow.h"
#include "ValueRow.h"

LimiterGroup::LimiterGroup(EQFilterWidget *page, LimiterSetting &limiter, const Ids &ids,
                           int releaseStep)
    : PageElement(page)
    , m_limiter(limiter)
{
    m_pThreshold = new ValueRow(page, QT_TRANSLATE_NOOP("PageElement", "Threshold"),
                                ValueRow::PlainCaption, &limiter.thresholdDb, ids.threshold,
                                {-40, 20, 1, " dB"}, false);
    m_pAttack = new ValueRow(page, QT_TRANSLATE_NOOP("PageElement", "Attack Time"),
                             ValueRow::PlainCaption, &limiter.attackMs, ids.attack,
                             {5, 200, 1, " ms"}, false);
    m_pRelease = new ValueRow(page, QT_TRANSLATE_NOOP("PageElement", "Release Time"),
                              ValueRow::PlainCaption, &limiter.releaseMs, ids.release,
                              {200, 10000, releaseStep, " ms"}, false);
    m_pSwitch = new SwitchRow(page, StateButton::EnableTexts, "yellowButton", &limiter.enable,
                              ids.enable, true);
    connect(m_pSwitch, &SwitchRow::toggled, this, &LimiterGroup::setRowsEnabled);
}

void LimiterGroup::setRowsEnabled(bool on)
{
    for (ValueRow *row : {m_pThreshold, m_pAttack, m_pRelease})
        row->setEnabled(on);
}

void LimiterGroup::show()
{
    m_pSwitch->show();
    // Applies the model's enable state directly, so the rows are greyed correctly before they are
    // shown.
    setRowsEnabled(m_limiter.enable);
    for (ValueRow *row : {m_pThreshold, m_pAttack, m_pRelease})
        row->show();
}

void LimiterGroup::retranslate()
{
    m_pSwitch->retranslate();
    for (ValueRow *row : {m_pThreshold, m_pAttack, m_pRelease})
        row->retranslate();
}

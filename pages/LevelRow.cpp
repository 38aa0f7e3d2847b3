/*
 * Mix level row: a ValueRow bound to one level from -40 to +6 dB in 1 dB steps, with a level-scale
 * slider, plus a SwitchRow mute bound to its own flag and identifier.
 */
#include "LevelRow.h"

#include "ButtonSlider.h"
#include "SwitchRow.h"

LevelRow::LevelRow(EQFilterWidget *page, const char *caption, qint32 *level, quint32 levelId,
                   bool *mute, quint32 muteId)
    : ValueRow(page, caption, SliderCaption, level, levelId, {-40, 6, 1, " dB"}, true)
{
    prepareLevelSlider(slider(), QStringLiteral("  0"));
    m_pMute = new SwitchRow(page, StateButton::MuteTexts, "muteButton", mute, muteId, true);
}

void LevelRow::show()
{
    ValueRow::show();
    m_pMute->show();
}

void LevelRow::retranslate()
{
    ValueRow::retranslate();
    m_pMute->retranslate();
}

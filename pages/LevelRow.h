#pragma once

#include "ValueRow.h"

class SwitchRow;

// A -40 to +6 dB mix level with its mute: caption, decorated slider, box and mute button.
class LevelRow : public ValueRow
{
    Q_OBJECT

public:
    LevelRow(EQFilterWidget *page, const char *caption, qint32 *level, quint32 levelId, bool *mute,
             quint32 muteId);

    SwitchRow *mute() const { return m_pMute; }

    void show() override;
    void retranslate() override;

private:
    SwitchRow *m_pMute;
};

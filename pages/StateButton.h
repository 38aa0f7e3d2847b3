#pragma once

#include "MarkButton.h"

// A MarkButton that shows one of two states: its text and its mark always change together.
class StateButton : public MarkButton
{
    Q_OBJECT

public:
    // The text pairs, on / off.
    enum Texts { MuteTexts, EnableTexts, PolarityTexts };

    // objectName is the style-sheet name ("muteButton", "yellowButton"); on the state shown
    // until the first refresh.
    StateButton(Texts texts, const char *objectName, bool on, QWidget *parent);

    // "Muted" / "Mute", "Enabled" / "Enable" or "Negative" / "Normal", with the mark.
    void showState(bool on);

private:
    Texts m_texts;
};

#pragma once

#include "MarkButton.h"

// A MarkButton that shows one flag of the model: the mark colours it, the text names the state.
// The two texts are source texts translated in the owner's context, so retranslate can set
// them again.
class FlagButton : public MarkButton
{
public:
    FlagButton(const char *context, const char *onText, const char *offText, QWidget *parent);

    // Text and mark for the state; re-polishes even when the state does not change.
    void showState(bool on);
    // The text of the state shown, in the installed language.
    void retranslate();

private:
    const char *m_context;
    const char *m_onText;
    const char *m_offText;
};

// The mute button of the pages: "Muted" (marked, red) or "Mute", object name "muteButton".
FlagButton *makeMuteButton(QWidget *parent);

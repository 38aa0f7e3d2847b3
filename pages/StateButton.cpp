/*
 * A two-state button whose text pair is chosen once at construction. showState sets the matching
 * text and the mark together, and the constructor calls it so both start in step.
 */
#include "StateButton.h"

StateButton::StateButton(Texts texts, const char *objectName, bool on, QWidget *parent)
    : MarkButton(QString(), parent)
    , m_texts(texts)
{
    setObjectName(QLatin1String(objectName));
    showState(on);
}

void StateButton::showState(bool on)
{
    switch (m_texts) {
    case MuteTexts:
        setText(on ? tr("Muted") : tr("Mute"));
        break;
    case EnableTexts:
        setText(on ? tr("Enabled") : tr("Enable"));
        break;
    case PolarityTexts:
        setText(on ? tr("Negative") : tr("Normal"));
        break;
    }
    setMarkFlag(on);
}

/*
 * Shows a model flag on a button: showState sets the mark and then calls retranslate, which
 * translates the on or off source text according to the current mark.
 */
#include "FlagButton.h"

#include <QCoreApplication>

FlagButton::FlagButton(const char *context, const char *onText, const char *offText,
                       QWidget *parent)
    : MarkButton(QString(), parent)
    , m_context(context)
    , m_onText(onText)
    , m_offText(offText)
{
}

void FlagButton::showState(bool on)
{
    setMarkFlag(on);
    // The text depends on the mark, so it has to be set after the mark.
    retranslate();
}

void FlagButton::retranslate()
{
    setText(QCoreApplication::translate(m_context, markFlag() ? m_onText : m_offText));
}

FlagButton *makeMuteButton(QWidget *parent)
{
    auto *button = new FlagButton("FlagButton", QT_TRANSLATE_NOOP("FlagButton", "Muted"),
                                  QT_TRANSLATE_NOOP("FlagButton", "Mute"), parent);
    button->setObjectName(QStringLiteral("muteButton"));
    return button;
}

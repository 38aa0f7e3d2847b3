#pragma once

#include "PageElement.h"
#include "StateButton.h"

// A model flag on a StateButton (a mute, the sub delay switch, the limiter switch), sent as
// an int 0 or 1. A click stores the negated model flag, so the button and the model cannot
// disagree; it does not wait for the signals-live flag.
class SwitchRow : public PageElement
{
    Q_OBJECT

public:
    SwitchRow(EQFilterWidget *page, StateButton::Texts texts, const char *objectName, bool *field,
              quint32 id, bool shownOn);

    StateButton *button() const { return m_pButton; }

    void show() override;
    void retranslate() override;

signals:
    void toggled(bool on);

private:
    void onClicked();

    bool *m_pField;
    quint32 m_id;
    StateButton *m_pButton;
};

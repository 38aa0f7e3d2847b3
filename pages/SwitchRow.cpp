/*
 * Binds a bool model field to a StateButton. A click flips the field, redraws the button, sends 0
 * or 1 when online, then emits toggled.
 */
#include "SwitchRow.h"

#include "EQFilterWidget.h"
#include "Senders.h"

SwitchRow::SwitchRow(EQFilterWidget *page, StateButton::Texts texts, const char *objectName,
                     bool *field, quint32 id, bool shownOn)
    : PageElement(page)
    , m_pField(field)
    , m_id(id)
{
    m_pButton = new StateButton(texts, objectName, shownOn, page);
    connect(m_pButton, &QPushButton::clicked, this, &SwitchRow::onClicked);
}

void SwitchRow::show()
{
    m_pButton->showState(*m_pField);
}

void SwitchRow::retranslate()
{
    show();
}

void SwitchRow::onClicked()
{
    // The new state comes from the model, not from the button's checked state.
    const bool on = !*m_pField;
    *m_pField = on;
    m_pButton->showState(on);
    if (online())
        sendSetParamInt(m_id, on ? 1 : 0);
    // Emitted whether or not the value was sent.
    emit toggled(on);
}

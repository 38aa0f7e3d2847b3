/*
 * Binds one polarity entry to a caption and a switch button. A click flips the entry between 0 and
 * 1, redraws and sends the new value while online.
 */
#include "PolarityRow.h"

#include "EQFilterWidget.h"
#include "Senders.h"
#include "StateButton.h"

#include <QLabel>

PolarityRow::PolarityRow(EQFilterWidget *page, const char *caption, qint32 *entry, quint32 id)
    : PageElement(page)
    , m_captionText(caption)
    , m_pEntry(entry)
    , m_id(id)
{
    m_pCaption = new QLabel(translated(caption), page);
    m_pButton = new StateButton(StateButton::PolarityTexts, "yellowButton", false,
                                page);
    connect(m_pButton, &QPushButton::clicked, this, &PolarityRow::onClicked);
}

void PolarityRow::show()
{
    m_pCaption->setText(translated(m_captionText));
    m_pButton->showState(*m_pEntry != 0);
}

void PolarityRow::retranslate()
{
    show();
}

void PolarityRow::onClicked()
{
    *m_pEntry = *m_pEntry == 0 ? 1 : 0;
    // Redraws before sending, so the button shows the new state even when the device is offline
    // and nothing is sent.
    show();
    if (online())
        sendSetParamInt(m_id, *m_pEntry);
}

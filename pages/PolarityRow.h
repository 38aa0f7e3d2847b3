#pragma once

#include "PageElement.h"

class QLabel;
class StateButton;

// An output's polarity: a caption over a "Negative" / "Normal" switch bound to its entry of
// the device setting (1 negative), sent as an int 0 or 1.
class PolarityRow : public PageElement
{
    Q_OBJECT

public:
    PolarityRow(EQFilterWidget *page, const char *caption, qint32 *entry, quint32 id);

    QLabel *caption() const { return m_pCaption; }
    StateButton *button() const { return m_pButton; }

    void show() override;
    void retranslate() override;

private:
    void onClicked();

    const char *m_captionText;
    qint32 *m_pEntry;
    quint32 m_id;
    QLabel *m_pCaption;
    StateButton *m_pButton;
};

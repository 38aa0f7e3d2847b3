/*
 * Forwards every selection and control update from the curve to its EQEditDialog, and draws the
 * dialog's m_pEQSet, which stays null until the dialog binds a set.
 */
#include "MicEQWidget.h"

#include "EQEditDialog.h"

MicEQWidget::MicEQWidget(EQEditDialog *dialog)
    : EQWidget(dialog)
    , m_pDialog(dialog)
{
}

MicEQWidget::~MicEQWidget() = default;

EQSet *MicEQWidget::eqSet()
{
    return m_pDialog->m_pEQSet;
}

void MicEQWidget::selectFilter(int index)
{
    m_pDialog->selectFilter(index);
}

void MicEQWidget::refreshEQControls()
{
    m_pDialog->refreshEQControls();
    // Unlike the other forwards, this one also asks the curve to redraw.
    requestRedraw(1);
}

void MicEQWidget::updateHPFControls()
{
    m_pDialog->updateHPFControls();
}

void MicEQWidget::updateLPFControls()
{
    m_pDialog->updateLPFControls();
}

void MicEQWidget::updateQControls()
{
    m_pDialog->updateQControls();
}

void MicEQWidget::updateFreqControls()
{
    m_pDialog->updateFreqControls();
}

void MicEQWidget::updateGainControls()
{
    m_pDialog->updateGainControls();
}

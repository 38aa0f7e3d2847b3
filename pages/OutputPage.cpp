/*
 * Forwards the page's refresh, polarity update and retranslation to its OutputControls.
 * updateControls holds the signals-live guard, so writing the controls sends nothing.
 */
#include "OutputPage.h"

#include "OutputControls.h"

OutputPage::OutputPage(QWidget *parent)
    : EQFilterWidget(parent)
{
}

void OutputPage::refresh()
{
    updateControls();
}

void OutputPage::updateControls()
{
    const SignalsLiveGuard hold(m_signalsLive);
    m_pOutput->show();
}

void OutputPage::updatePolarityButtons()
{
    m_pOutput->showPolarities();
}

void OutputPage::retranslate()
{
    EQFilterWidget::retranslate();
    m_pOutput->retranslate();
}

/*
 * Test doubles for curve tests: TestEQWidget registers itself as the application's preset EQ
 * widget while alive, forwards filter selection to the application and counts refreshes, and two
 * helpers arm a one-off automatic answer for the next message box or link dialog shown.
 */
#include "CurveTestSupport.h"

#include "EQSet.h"
#include "LRLinkDialog.h"
#include "RadioButton.h"
#include "ShownWindowWatch.h"
#include "TL450Application.h"

#include <QMessageBox>
#include <QPushButton>

TestEQWidget::TestEQWidget(int tabType, EQSet *set)
    : m_tabType(tabType)
    , m_set(set)
{
    g_pApp->presetEQWidget = this;
}

TestEQWidget::~TestEQWidget()
{
    // Clears the global only if it still points here, leaving any newer widget registered.
    if (g_pApp->presetEQWidget == this)
        g_pApp->presetEQWidget = nullptr;
}

void TestEQWidget::selectFilter(int index)
{
    g_pApp->onEQCurveSelected(index);
}

void TestEQWidget::refreshEQControls()
{
    ++m_refreshCount;
    requestRedraw(1);
}

void answerNextMessageBox(int standardButton)
{
    whenShown<QMessageBox>([standardButton](QMessageBox *box) {
        box->button(QMessageBox::StandardButton(standardButton))->click();
    });
}

void answerNextLinkDialog(int choice)
{
    whenShown<LRLinkDialog>([choice](LRLinkDialog *dialog) {
        // The choice indexes this array, so it must be 0, 1 or 2.
        RadioButton *buttons[] = {dialog->m_pKeepFirstButton, dialog->m_pKeepSecondButton,
                                  dialog->m_pKeepCurrentButton};
        buttons[choice]->setChecked(true);
        dialog->m_pOKButton->click();
    });
}

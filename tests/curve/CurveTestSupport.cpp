#include "CurveTestSupport.h"

#include "EQSet.h"
#include "LRLinkDialog.h"
#include "RadioButton.h"
#include "TL450Application.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

TestEQWidget::TestEQWidget(int tabType, EQSet *set)
    : m_tabType(tabType)
    , m_set(set)
{
    g_pApp->presetEQWidget = this;
}

TestEQWidget::~TestEQWidget()
{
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

namespace {

// Runs answer on the first modal widget of type W once one is shown.
template<typename W, typename F>
void whenModal(F answer)
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (auto *w = qobject_cast<W *>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(w);
        }
    });
    poll->start(10);
}

} // namespace

void answerNextMessageBox(int standardButton)
{
    whenModal<QMessageBox>([standardButton](QMessageBox *box) {
        box->button(QMessageBox::StandardButton(standardButton))->click();
    });
}

void answerNextLinkDialog(int choice)
{
    whenModal<LRLinkDialog>([choice](LRLinkDialog *dialog) {
        RadioButton *buttons[] = {dialog->m_pKeepFirstButton, dialog->m_pKeepSecondButton,
                                  dialog->m_pKeepCurrentButton};
        buttons[choice]->setChecked(true);
        dialog->m_pOKButton->click();
    });
}

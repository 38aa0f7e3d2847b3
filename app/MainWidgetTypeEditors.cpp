// The Tool menu's type editors: each is built on first use and kept; every opening shows the
// model's current type of its list, unless that type may not be edited.
#include "MainWidget.h"

#include "LRWidget.h"
#include "PresetItem.h"
#include "SpeakerEQEditDialog.h"
#include "TL450Application.h"

#include <QComboBox>
#include <QMessageBox>

namespace {

// The list's current type, or null after the box saying it may not be edited.
const PresetItem *editableType(const PresetList &list, const char *pattern, QWidget *parent)
{
    const PresetItem *item = list.currentItem();
    if (item && item->readable)
        return item;
    QMessageBox box(QMessageBox::Information, QStringLiteral("warning"),
                    QString::fromLatin1(pattern).arg(item ? item->name() : QString()), QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    box.addButton(MainWidget::tr("OK"), QMessageBox::AcceptRole);
    box.exec();
    return nullptr;
}

} // namespace

void MainWidget::onEditSpeaker()
{
    if (!m_pSpeakerEQEditDialog) {
        m_pSpeakerEQEditDialog = new SpeakerEQEditDialog;
        m_pSpeakerEQEditDialog->setAttribute(Qt::WA_ShowModal);
        connect(m_pSpeakerEQEditDialog, &SpeakerEQEditDialog::speakerEQEditClosed, m_pLRWidget,
                &LRWidget::onSpeakerEQEditClosed);
        connect(m_pSpeakerEQEditDialog, &SpeakerEQEditDialog::speakerTypeChanged, m_pLRWidget,
                &LRWidget::onSpeakerTypeChanged);
    }
    if (!editableType(g_pApp->deviceData.speakerList, "Speaker type: %1 can not be edited!", this))
        return;
    m_pLRWidget->onSpeakerTypeChanged();
    m_pLRWidget->speakerTypeBox()->setEnabled(false);
    m_pSpeakerEQEditDialog->refreshTypeName();
    m_pSpeakerEQEditDialog->exec();
}

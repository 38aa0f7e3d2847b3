// The Tool menu's type editors: each is built on first use and kept; every opening shows the
// model's current type of its list, unless that type may not be edited.
#include "MainWidget.h"

#include "BoxButtons.h"
#include "LRWidget.h"
#include "MicEQEditDialog.h"
#include "MicWidget.h"
#include "ParamIds.h"
#include "PresetItem.h"
#include "Senders.h"
#include "SpeakerEQEditDialog.h"
#include "TL450Application.h"

#include <QMessageBox>
#include <QPushButton>

#include <initializer_list>

namespace {

// Patterns for editableType, used both when an editor is opened and when an open editor is
// refreshed.
constexpr char kMicNotEditable[] = "Mic type: %1 can not be edited!";
constexpr char kSpeakerNotEditable[] = "Speaker type: %1 can not be edited!";

// The list's current type, or null after the box saying it may not be edited.
const PresetItem *editableType(const PresetList &list, const char *pattern, QWidget *parent)
{
    const PresetItem *item = list.currentItem();
    // Only a current item marked readable can be edited. A missing item also shows the box, with
    // an empty name in place of %1.
    if (item && item->readable)
        return item;
    BoxButtons::tell(parent, QMessageBox::Information, QStringLiteral("warning"),
                     QString::fromLatin1(pattern).arg(item ? item->name() : QString()));
    return nullptr;
}

// The channel whose EQ the microphone editor edits: 1 MIC A, 2 MIC B, 0 cancelled.
int askMicChannel(QWidget *parent)
{
    QMessageBox box(QMessageBox::Information, MainWidget::tr("Information"),
                    MainWidget::tr("Which MIC EQs do you want to edit?"), QMessageBox::NoButton, parent);
    QPushButton *micA = box.addButton(MainWidget::tr("MIC A"), QMessageBox::AcceptRole);
    QPushButton *micB = box.addButton(MainWidget::tr("MIC B"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    BoxButtons::translate(box);
    BoxButtons::withoutEscape(box);
    box.setDefaultButton(micA);
    box.exec();
    // Any button other than the two MIC buttons, Cancel included, gives 0.
    return box.clickedButton() == micA ? 1 : box.clickedButton() == micB ? 2 : 0;
}

} // namespace

void MainWidget::onEditMic()
{
    // A hidden transfer or a check still takes input; the editor waits until it has ended.
    if (isTransferRunning())
        return;
    // The channel is asked before the dialog exists, so the dialog is still created and connected
    // when the answer is Cancel.
    const int channel = askMicChannel(this);
    if (!m_pMicEQEditDialog) {
        m_pMicEQEditDialog = new MicEQEditDialog;
        // The dialog is built on first use and kept in the member, so its two connections to the
        // mic widget are made just once.
        m_pMicEQEditDialog->setAttribute(Qt::WA_ShowModal);
        connect(m_pMicEQEditDialog, &MicEQEditDialog::micEQEditClosed, m_pMicWidget, &MicWidget::onMicEQEditClosed);
        connect(m_pMicEQEditDialog, &MicEQEditDialog::micTypeChanged, m_pMicWidget, &MicWidget::onMicTypeChanged);
    }
    if (channel == 0)
        return;
    // The channel and the in-use type are set, and an online device is told the channel, before
    // the editable check. They therefore stay in effect even when the box refuses the edit.
    m_pMicEQEditDialog->setMicChannel(channel);
    m_pMicEQEditDialog->selectTypeInUse();
    if (g_pApp->deviceData.isOnline())
        sendSetParamInt(PARAM_ID_MIC_CHANNEL_SELECT, channel);
    if (!editableType(g_pApp->deviceData.micList, kMicNotEditable, this))
        return;
    // The mic widget is updated for the type and marked as having its editor open before the modal
    // exec.
    m_pMicWidget->onMicTypeChanged();
    m_pMicWidget->setTypeEditorOpen(true);
    m_pMicEQEditDialog->refreshTypeName();
    m_pMicEQEditDialog->exec();
}

void MainWidget::onEditSpeaker()
{
    if (isTransferRunning())
        return;
    if (!m_pSpeakerEQEditDialog) {
        m_pSpeakerEQEditDialog = new SpeakerEQEditDialog;
        m_pSpeakerEQEditDialog->setAttribute(Qt::WA_ShowModal);
        connect(m_pSpeakerEQEditDialog, &SpeakerEQEditDialog::speakerEQEditClosed, m_pLRWidget,
                &LRWidget::onSpeakerEQEditClosed);
        connect(m_pSpeakerEQEditDialog, &SpeakerEQEditDialog::speakerTypeChanged, m_pLRWidget,
                &LRWidget::onSpeakerTypeChanged);
    }
    // There is no channel to ask here; the same editable check alone guards the speaker editor.
    if (!editableType(g_pApp->deviceData.speakerList, kSpeakerNotEditable, this))
        return;
    m_pLRWidget->onSpeakerTypeChanged();
    m_pLRWidget->setTypeEditorOpen(true);
    m_pSpeakerEQEditDialog->refreshTypeName();
    m_pSpeakerEQEditDialog->exec();
}

std::vector<TypeEQEditDialog *> MainWidget::openTypeEditors() const
{
    std::vector<TypeEQEditDialog *> open;
    // The casts give both elements of the list one type. An editor never built is null and is
    // skipped.
    for (TypeEQEditDialog *editor : {static_cast<TypeEQEditDialog *>(m_pMicEQEditDialog),
                                     static_cast<TypeEQEditDialog *>(m_pSpeakerEQEditDialog)}) {
        // Only editors currently shown count, so one opened before and since closed is left out.
        if (editor && !editor->isHidden())
            open.push_back(editor);
    }
    return open;
}

void MainWidget::showReadingInTypeEditors()
{
    const DeviceData &data = g_pApp->deviceData;
    for (TypeEQEditDialog *editor : openTypeEditors()) {
        // The list and the pattern are chosen by comparing with the mic editor's pointer; any
        // other open editor is treated as the speaker editor.
        const bool mic = editor == m_pMicEQEditDialog;
        editor->selectTypeInUse();
        // The box's parent is the editor itself. A type that may not be edited closes that editor
        // without asking, and the loop still handles the next one.
        if (!editableType(mic ? static_cast<const PresetList &>(data.micList) : data.speakerList,
                          mic ? kMicNotEditable : kSpeakerNotEditable, editor)) {
            editor->closeUnasked();
            continue;
        }
        editor->refreshTypeName();
        // Only the mic editor resends its kept channel, and only when the device is online.
        if (mic && data.isOnline())
            sendSetParamInt(PARAM_ID_MIC_CHANNEL_SELECT, m_pMicEQEditDialog->micChannel());
    }
}

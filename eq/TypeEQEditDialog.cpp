/*
 * Implements the editor shared by the microphone and speaker type dialogs; a constant Table
 * supplies each kind's texts, images, file kind, parameter ids and flags. bind() chooses the EQSet
 * being edited, and until then idle() makes recall, store, open and save do nothing. Each action
 * works on the kind's type list from typeList(), changes the bound set or a type, and sends the
 * change when the device is online, with the four buttons off during a transfer. Closing asks
 * whether to save through MSSaveDialog, and storeType() serves both the Store button and that
 * close-time save.
 */
#include "TypeEQEditDialog.h"

#include "BlockBytes.h"
#include "BoxButtons.h"
#include "ButtonLabel.h"
#include "DeviceData.h"
#include "Log.h"
#include "MSSaveDialog.h"
#include "MicEQWidget.h"
#include "PaneFrame.h"
#include "ParamDialog.h"
#include "PresetItem.h"
#include "Protocol.h"
#include "RecallDialog.h"
#include "SaveFilePicker.h"
#include "Senders.h"
#include "StoreDialog.h"
#include "ValueBox.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVector>

namespace {

// The device image of a type's EQ.
int blockSize(TypeTransfer::Kind kind)
{
    return kind == TypeTransfer::Kind::Microphone ? EQSet::MicBlockSize : EQSet::SpeakerBlockSize;
}

bool makeBlock(TypeTransfer::Kind kind, const EQSet &eq, quint8 *block, int size)
{
    return kind == TypeTransfer::Kind::Microphone ? eq.makeMicPresetBlock(block, size)
                                                  : eq.makeSpeakerPresetBlock(block, size);
}

// The long parameter of the EQ now applied on a microphone channel (slot 0 A, 1 B) or the speakers.
int currentDataId(TypeTransfer::Kind kind, int slot)
{
    // Slot 1 gives the id right after channel A's; the speaker id ignores the slot.
    return kind == TypeTransfer::Kind::Microphone ? LONG_PARAM_ID_MIC_A_CURRENT_DATA + slot
                                                  : LONG_PARAM_ID_SPEAKER_CURRENT_DATA;
}

bool loadBlock(TypeTransfer::Kind kind, EQSet &eq, const quint8 *block, int size)
{
    return kind == TypeTransfer::Kind::Microphone ? eq.loadMicPresetBlock(block, size)
                                                  : eq.loadSpeakerPresetBlock(block, size);
}

// The rows of a recall or store table: one per type, a missing one locked and unnamed.
template<typename Add>
void addTypeRows(const PresetList &list, Add add)
{
    // Rows are numbered from 1, so type index 0 shows as "1". A missing item is shown locked,
    // unreadable and unnamed.
    for (int i = 0; i < list.count(); ++i) {
        const PresetItem *item = list.item(i);
        add(QString::number(i + 1), item ? item->locked : true, item ? item->readable : false,
            item ? item->name() : QString());
    }
}

} // namespace

TypeEQEditDialog::TypeEQEditDialog(const Table &table)
    : m_table(table)
{
    // The panes and buttons used here come from the base EQEditDialog, which is fully built before
    // this body runs.
    m_pPicturePane->setPixmap(QString::fromLatin1(table.picture), 1.0);
    m_pPicturePane->setLogo(QString::fromLatin1(table.logo));
    connect(m_pRecallButton, &QPushButton::clicked, this, &TypeEQEditDialog::recall);
    connect(m_pStoreButton, &QPushButton::clicked, this, &TypeEQEditDialog::store);
    connect(m_pOpenButton, &QPushButton::clicked, this, &TypeEQEditDialog::openFile);
    connect(m_pSaveButton, &QPushButton::clicked, this, &TypeEQEditDialog::saveFile);
}

TypeEQEditDialog::~TypeEQEditDialog() = default;

QString TypeEQEditDialog::text(const char *source) const
{
    // Strings are looked up under the table's context, the same one the QT_TRANSLATE_NOOP marks
    // used, so one base class serves both kinds' translations.
    return QCoreApplication::translate(m_table.context, source);
}

bool TypeEQEditDialog::idle() const
{
    // This is false while no set is bound or a TypeTransfer is running, so actions triggered
    // during a transfer are dropped.
    return m_pEQSet && !TypeTransfer::running();
}

void TypeEQEditDialog::bind(EQSet *set)
{
    m_pEQSet = set;
    // The tab type is set before refreshEQ() so the curve starts sending, and retranslate() then
    // finds a set bound and reads the current type name.
    m_pEQWidget->m_tabType = m_table.tabType;
    updateBandButtons();
    retranslate();
    refreshEQ();
}

void TypeEQEditDialog::retranslate()
{
    EQEditDialog::retranslate();
    m_pTypeSettingTitle->setText(text(m_table.typeSettingTitle));
    setWindowTitle(text(m_table.windowTitle));
    // typeList() is read only once a set is bound; before bind() the label keeps its text.
    if (const PresetItem *item = m_pEQSet ? typeList().currentItem() : nullptr)
        m_pPresetNameLabel->setText(item->name());
}

void TypeEQEditDialog::refreshTypeName()
{
    if (!m_pEQSet)
        return;
    refreshEQ();
    if (const PresetItem *item = typeList().currentItem())
        m_pPresetNameLabel->setText(item->name());
}

void TypeEQEditDialog::closeUnasked()
{
    // The dialogs and boxes open over the editor end unanswered, and nothing they were asked for happens.
    for (QDialog *dialog : findChildren<QDialog *>()) {
        if (dialog->isVisible())
            dialog->reject();
    }
    // closeEvent() checks isHidden() after its question box returns, so a prompt interrupted here
    // cannot accept the close or emit closed a second time.
    done(QDialog::Rejected);
    emit closed();
}

MSPresetItem *TypeEQEditDialog::typeAt(int r) const
{
    // Both the range check against TypeCount and the cast must pass. A failure logs a warning and
    // gives null, which every caller treats as nothing to do.
    auto *item = r >= 0 && r < TypeTransfer::TypeCount ? dynamic_cast<MSPresetItem *>(typeList().item(r)) : nullptr;
    if (!item)
        logWarning() << m_table.context << ": no type " << r;
    return item;
}

void TypeEQEditDialog::setActionsEnabled(bool enabled)
{
    for (QPushButton *button : {m_pRecallButton, m_pStoreButton, m_pOpenButton, m_pSaveButton})
        button->setEnabled(enabled);
}

void TypeEQEditDialog::recall()
{
    if (!idle())
        return;
    PresetList &list = typeList();
    RecallDialog dialog(this);
    dialog.setWindowTitle(text(m_table.recallTitle));
    addTypeRows(list, [&dialog](const QString &number, bool locked, bool readable, const QString &name) {
        dialog.addPresetRow(number, locked, readable, name);
    });
    dialog.selectPreset(list.currentIndex());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int r = dialog.selectedRow;
    MSPresetItem *item = typeAt(r);
    if (!item)
        return;
    // The type becomes current and, through typeChosen(), the type in use before any transfer, so
    // the list and label change even if loading fails.
    list.setCurrentIndex(r);
    typeChosen(r);
    m_pPresetNameLabel->setText(item->name());
    if (getDeviceData().isOnline()) {
        const TypeTransfer::Kind kind = m_table.kind;
        setActionsEnabled(false);
        // The device block is loaded into a copy, and item->eq changes only when the block parses,
        // so a bad block leaves the stored type as it was.
        TypeTransfer::run(this, {kind, r, m_table.recallShown, m_table.loadId[channelSlot()]},
                          [item, kind](const quint8 *block, int size) {
                              EQSet type = item->eq;
                              if (!loadBlock(kind, type, block, size))
                                  return false;
                              item->eq = type;
                              return true;
                          });
        setActionsEnabled(true);
    }
    *m_pEQSet = item->eq;
    // The bound set has just taken the type's stored EQ, whether or not a transfer ran.
    refreshEQ();
}

void TypeEQEditDialog::store()
{
    if (!idle())
        return;
    PresetList &list = typeList();
    StoreDialog dialog(this);
    dialog.setWindowTitle(text(m_table.storeTitle));
    addTypeRows(list, [&dialog](const QString &number, bool locked, bool, const QString &name) {
        dialog.addPresetRow(number, locked, name);
    });
    dialog.selectPreset(list.currentIndex());
    if (dialog.exec() == QDialog::Accepted)
        storeType(dialog.selectedRow, dialog.presetName(), NameOrder::First);
}

void TypeEQEditDialog::storeType(int r, const QString &name, NameOrder order)
{
    MSPresetItem *item = typeAt(r);
    if (!item)
        return;
    // The store makes r the current type and the type in use before anything is sent.
    typeList().setCurrentIndex(r);
    typeChosen(r);
    // Names longer than NameMaxChars are cut, so the label and the device get the same name.
    item->setName(name.left(NameMaxChars));
    item->eq = *m_pEQSet;
    m_pPresetNameLabel->setText(item->name());
    // A Store press always reports typeChanged; a store from the close prompt does so only when
    // the table's flag asks for it.
    if (order == NameOrder::First || m_table.typeChangedOnCloseStore)
        emit typeChanged();
    if (!getDeviceData().isOnline())
        return;
    const QByteArray nameField = nameFieldValue(item->name());
    // Each type's name has its own parameter: r = 2 uses firstNameId + 2.
    const auto sendName = [&] { sendSetParamData(m_table.firstNameId + quint32(r), nameField.constData(), nameField.size()); };
    // First sends the name, then save r and load r; Last sends save r and load r, then the name.
    if (order == NameOrder::First)
        sendName();
    sendSetParamInt(m_table.saveId[channelSlot()], r);
    sendSetParamInt(m_table.loadId[channelSlot()], r);
    if (order == NameOrder::Last)
        sendName();

    ParamDialog wait(this);
    ParamTask task;
    task.text = QStringLiteral("Saving Current Preset");
    task.type = PARAM_TASK_WAIT;
    task.timeout = 3;
    wait.addTask(task);
    wait.run(true);
}

void TypeEQEditDialog::openFile()
{
    if (!idle())
        return;
    const QString path = QFileDialog::getOpenFileName(this, QString::fromLatin1(m_table.fileCaption),
                                                      QStringLiteral("."), QString::fromLatin1(m_table.fileFilter));
    if (path.isEmpty())
        return;
    // The file is read straight into the bound set; on Ok the curve follows and, when the device
    // is online, so does the device.
    switch (readTypeFile(path, m_table.fileKind, *m_pEQSet)) {
    case ModelFileResult::Ok:
        break;
    case ModelFileResult::WrongMagic:
        warn(tr("Open File Error"), text(m_table.invalidFileText).arg(path));
        return;
    case ModelFileResult::WrongVersion:
        warn(tr("Open File Error"),
             tr("Cannot open the file: %1, the file version does not matched this software").arg(path));
        return;
    default:
        warn(tr("Open File Error"), text(m_table.cannotOpenText).arg(path));
        return;
    }
    refreshEQ();
    if (!getDeviceData().isOnline())
        return;
    // block must outlive runTask(), because task.data points into it.
    QVector<quint8> block(blockSize(m_table.kind));
    // If a block cannot be built, the file's EQ stays shown locally but is not sent.
    if (!makeBlock(m_table.kind, *m_pEQSet, block.data(), block.size()))
        return;
    ParamTask task;
    task.text = QString::fromLatin1(m_table.loadTaskText);
    task.type = PARAM_TASK_SET_LONG_PARAM;
    // The block goes to the EQ now applied on this editor's channel, not to a stored type.
    task.id = currentDataId(m_table.kind, channelSlot());
    task.data = block.data();
    task.size = block.size();
    task.timeout = 5;
    setActionsEnabled(false);
    TypeTransfer::runTask(this, task, false, QString::fromLatin1(m_table.loadFailedText));
    setActionsEnabled(true);
}

void TypeEQEditDialog::saveFile()
{
    if (!idle())
        return;
    const QString path =
        SaveFilePicker::pick(this, QString::fromLatin1(m_table.fileCaption), QString::fromLatin1(m_table.fileFilter));
    if (!path.isEmpty())
        writeFile(path);
}

bool TypeEQEditDialog::writeFile(const QString &path)
{
    if (writeTypeFile(path, m_table.fileKind, *m_pEQSet) == ModelFileResult::Ok)
        return true;
    warn(tr("Save File Error"), text(m_table.cannotSaveText).arg(path));
    return false;
}

void TypeEQEditDialog::warn(const QString &title, const QString &message)
{
    // File and type names are shown as they are, never as markup.
    BoxButtons::tell(this, QMessageBox::Warning, title, message);
}

void TypeEQEditDialog::reject()
{
    // Escape and other rejects go through close(), so closeEvent() can ask first; done() is what
    // ends the dialog without asking.
    close();
}

void TypeEQEditDialog::closeEvent(QCloseEvent *event)
{
    // Editors that are unbound or already hidden close without a question.
    if (!m_pEQSet || !isVisible()) {
        event->accept();
        return;
    }
    if (TypeTransfer::running()) {
        event->ignore();
        return;
    }
    // A value still being typed is committed first, so the question and any save see it.
    commitFocusedValueBox(this);
    QMessageBox box(QMessageBox::Question, text(m_table.closeTitle), text(m_table.closeText),
                    QMessageBox::NoButton, this);
    QPushButton *yes = box.addButton(QMessageBox::Yes);
    QPushButton *no = box.addButton(QMessageBox::No);
    box.addButton(QMessageBox::Cancel);
    BoxButtons::translate(box);
    BoxButtons::withoutEscape(box);
    box.exec();
    const QAbstractButton *answer = box.clickedButton();
    // No closes at once; Yes closes only when saveOnClose() succeeds; Cancel or any other end
    // keeps the editor open.
    const bool close = answer == no || (answer == yes && saveOnClose());
    // Closed unasked meanwhile.
    if (!close || isHidden()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}

bool TypeEQEditDialog::saveOnClose()
{
    const PresetList &list = typeList();
    MSSaveDialog dialog;
    // The dialog is reparented with its own window flags, so it stays a separate window over the
    // editor, and it is shown modal.
    dialog.setParent(this, dialog.windowFlags());
    dialog.setAttribute(Qt::WA_ShowModal);
    // The magic of this kind's file header picks the filter behind "Select".
    dialog.m_fileMagic = modelFileHeader(m_table.fileKind).magic;
    addTypeRows(list, [&dialog](const QString &number, bool locked, bool, const QString &name) {
        dialog.addPresetRow(number, locked, name);
    });
    dialog.selectPreset(list.currentIndex());
    // A cancelled save dialog still lets the editor close, with nothing saved.
    if (dialog.exec() != QDialog::Accepted)
        return true;
    int row = -1;
    QString name;
    QString path;
    dialog.results(&row, &name, &path);
    if (row != -1)
        storeType(row, name, NameOrder::Last);
    // An empty path counts as done; a failed write shows a warning and keeps the editor open.
    return path.isEmpty() || writeFile(path);
}

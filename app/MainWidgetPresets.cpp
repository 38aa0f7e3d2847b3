// The main window's preset commands: recall a stored preset into the current one, store the
// current preset into a slot.
#include "MainWidget.h"

#include "ParamTask.h"
#include "PresetStoreMessages.h"
#include "Protocol.h"
#include "RecallDialog.h"
#include "Senders.h"
#include "StoreDialog.h"
#include "TL450Application.h"
#include "TL450TabWidget.h"
#include "TransferGuard.h"

#include <vector>

namespace {

// Runs the recall or store dialog over the preset list, the current entry preselected; the
// entry chosen, or null when the dialog was cancelled.
template <class Dialog, class AddRow>
TL450PresetItem *choosePreset(Dialog &dialog, const QString &title, AddRow addRow)
{
    const PresetList &list = g_pApp->deviceData.presetList;
    dialog.setWindowTitle(title);
    dialog.setModal(true);
    for (int i = 0; i < list.count(); ++i) {
        if (const PresetItem *item = list.item(i))
            addRow(QString::number(i + 1), *item);
    }
    dialog.selectPreset(list.currentIndex());
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    // A chosen entry that is not a TL450PresetItem also gives null, which both callers treat like
    // a cancel.
    return dynamic_cast<TL450PresetItem *>(list.item(dialog.selectedRow));
}

} // namespace

void MainWidget::onClickRecallButton()
{
    if (isTransferRunning())
        return;
    // The guard lives until the method returns, so it covers the dialog as well as the download.
    const TransferGuard guard(*this);
    RecallDialog dialog(this);
    const auto addRow = [&dialog](const QString &number, const PresetItem &entry) {
        dialog.addPresetRow(number, entry.locked, entry.readable, entry.name());
    };
    TL450PresetItem *item = choosePreset(dialog, tr("Recall Preset"), addRow);
    if (!item)
        return;
    // The chosen row doubles as the preset's index: it offsets the long parameter id (row 2 reads
    // LONG_PARAM_ID_TL450_PRESET1 + 2) and becomes the list's current index.
    const int index = dialog.selectedRow;

    if (g_pApp->deviceData.isOnline()) {
        std::vector<quint8> block(PresetData::BlockSize);
        ParamTask task;
        task.text = QStringLiteral("Getting Preset Data");
        task.type = PARAM_TASK_GET_LONG_PARAM;
        task.id = LONG_PARAM_ID_TL450_PRESET1 + index;
        task.data = block.data();
        task.size = int(block.size());
        task.timeout = 5;
        // A failed download disconnects before warning, and it leaves the list's current index,
        // the current preset and the shown page as they were.
        if (!runTasks({task})) {
            disconnectDevice();
            showWarningBox(QStringLiteral("Loading preset failed, we need to disconnect the TL450"));
            return;
        }
        // The downloaded block replaces the item's stored data first, so the copy into current
        // below takes the device's version. A load of that slot into the device's current preset
        // is sent after it.
        item->data.loadPresetBlock(block.data(), int(block.size()));
        sendLoadPresetToCurrent(quint8(index));
    }
    // Offline, the item's stored data is used as it is.
    g_pApp->deviceData.presetList.setCurrentIndex(index);
    g_pApp->deviceData.current = item->data;
    refreshShownPage();
    updatePresetNameLabel();
}

void MainWidget::onClickStoreButton()
{
    if (isTransferRunning())
        return;
    const TransferGuard guard(*this);
    StoreDialog dialog(this);
    const auto addRow = [&dialog](const QString &number, const PresetItem &entry) {
        dialog.addPresetRow(number, entry.locked, entry.name());
    };
    if (!choosePreset(dialog, tr("Store Preset"), addRow))
        return;
    storeCurrentPreset(dialog.selectedRow, dialog.presetName());
}

void MainWidget::storeCurrentPreset(int index, const QString &name)
{
    DeviceData &data = g_pApp->deviceData;
    // An index the list refuses makes the store do nothing, not even the rename.
    if (!data.presetList.setCurrentIndex(index))
        return;
    auto *item = dynamic_cast<TL450PresetItem *>(data.presetList.currentItem());
    if (!item)
        return;
    item->setName(name);
    // The name and a copy of the current preset are stored locally first. Only an online device is
    // then sent the store, and the wait for it runs under its own guard.
    item->data = data.current;
    if (data.isOnline()) {
        const TransferGuard guard(*this);
        sendPresetStore(index, item->name());
        waitForDevice(QStringLiteral("Saving Current Preset"));
    }
    updatePresetNameLabel();
}

// The main window's device commands: device setting, preset store configuration, the remote's
// codes, the installer password and the feedback suppression's save and clear.
#include "MainWidget.h"

#include "AppMessage.h"
#include "BoxButtons.h"
#include "DevicePassword.h"
#include "DeviceSettingDialog.h"
#include "ERConfigureDialog.h"
#include "ParamDialog.h"
#include "ParamIds.h"
#include "PasswordSettingDialog.h"
#include "Senders.h"
#include "StoreConfigureDialog.h"
#include "TL450Application.h"
#include "TL450TabWidget.h"
#include "TransferGuard.h"
#include "YesNoQuestion.h"

#include <QMessageBox>

#include <array>

namespace {

// One general volume: the current level, its maximum and where it goes on the device.
struct GeneralLevel
{
    // Pointer to a member of CurrentVolume that picks which level a row reads; the loop reads it
    // as data.volume.*general.level.
    qint32 CurrentVolume::*level;
    // Pointer to the member of DeviceSetting that holds the maximum this row's level is compared
    // against.
    qint32 DeviceSetting::*maximum;
    quint32 id;
};

// Drives the level loop in onDeviceSetting: each row ties a level to its maximum and its parameter
// id, so another general volume needs only another row here.
const GeneralLevel kGeneralLevels[] = {
    {&CurrentVolume::musicLevel, &DeviceSetting::maxMusicLevel, PARAM_ID_GENERAL_MUSIC_VOLUME},
    {&CurrentVolume::micLevel, &DeviceSetting::maxMicLevel, PARAM_ID_GENERAL_MIC_VOLUME},
    {&CurrentVolume::effectLevel, &DeviceSetting::maxEffectLevel, PARAM_ID_GENERAL_EFFECT_VOLUME},
};

} // namespace

// The texts and the parameter of the feedback suppression's save and clear.
struct MainWidget::AFSCommand
{
    const char *question;
    quint32 id;
    const char *waitText;
    const char *doneText;
};

// Every task is queued in one ParamDialog, which is attached for the run and detached after it;
// only a result of 1 counts as success, and any other result gives false.
bool MainWidget::runTasks(const QVector<ParamTask> &tasks)
{
    ParamDialog dialog(this);
    for (const ParamTask &task : tasks)
        dialog.addTask(task);
    attach(&dialog);
    const int result = dialog.run(true);
    detach(&dialog);
    return result == 1;
}

// A single wait task with a timeout of 3; callers check afterwards whether the device is still
// online.
bool MainWidget::waitForDevice(const QString &text)
{
    ParamTask task;
    task.text = text;
    task.type = PARAM_TASK_WAIT;
    task.timeout = 3;
    return runTasks({task});
}

void MainWidget::showWarningBox(const QString &text)
{
    BoxButtons::tell(this, QMessageBox::Warning, QStringLiteral("Warning"), text);
}

void MainWidget::refreshShownPage()
{
    m_pTabWidget->onTabChanged(m_pTabWidget->currentIndex());
}

void MainWidget::onDeviceSetting()
{
    if (isTransferRunning())
        return;
    // The guard lives until the method returns, so it covers the dialog and every send below.
    const TransferGuard guard(*this);
    DeviceSettingDialog dialog(this);
    dialog.setModal(true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The shown page is refreshed after an accepted dialog even when the device is offline, so the
    // window matches the model.
    refreshShownPage();
    const DeviceData &data = g_pApp->deviceData;
    if (!data.isOnline())
        return;
    const DeviceSetting &setting = data.setting;
    sendVolumeSetting(setting.volumeSettingRecord().data());
    // The autolock password is sent only when the dialog reports it changed, while the flag and
    // timeout below are sent on every accept.
    if (dialog.autoLockPasswordChanged())
        sendSetParamData(PARAM_ID_AUTOLOCK_PASSWORD, setting.autoLockPassword.data(),
                         int(setting.autoLockPassword.size()));
    sendAutolockFlag(setting.autoLockEnabled ? 1 : 0);
    // The timeout goes to the device as a single byte.
    sendAutolockTimeout(quint8(setting.autoLockTimeS));
    // One outside the list was never chosen here; the device keeps its own.
    const int initialPreset = setting.listedInitialPreset(data.presetList.count());
    // A negative value means the setting names no preset inside the list, so nothing is sent and
    // the device keeps its own.
    if (initialPreset >= 0)
        sendInitialPreset(quint8(initialPreset));
    // A level is sent only when it equals its maximum; for example a music level of 20 with a
    // maximum of 20 is sent as 20.0, while a level of 15 is not sent.
    for (const GeneralLevel &general : kGeneralLevels) {
        const qint32 level = data.volume.*general.level;
        if (level == setting.*general.maximum)
            sendSetParamFloat(general.id, float(level));
    }
}

void MainWidget::onStoreConfiguration()
{
    if (isTransferRunning())
        return;
    const TransferGuard guard(*this);
    StoreConfigureDialog dialog(this);
    dialog.setWindowTitle(tr("Preset Store Configuration"));
    dialog.setModal(true);
    // Offline, an accepted change stays only in the model; online, the whole preset setting word
    // is sent as one integer.
    if (dialog.exec() == QDialog::Accepted && g_pApp->deviceData.isOnline())
        sendSetParamInt(PARAM_ID_PRESET_SETTING, qint32(g_pApp->deviceData.presetSettingWord()));
}

void MainWidget::onERConfigure()
{
    if (isTransferRunning())
        return;
    const TransferGuard guard(*this);
    ERSetting &setting = g_pApp->deviceData.erSetting;
    ERConfigureDialog dialog(this);
    dialog.setModal(true);
    // The dialog works on the shared ERSetting through this pointer, so the pointer must be set
    // before loadFromSetting reads from it.
    dialog.m_pSetting = &setting;
    dialog.loadFromSetting();
    if (dialog.exec() != QDialog::Accepted || !g_pApp->deviceData.isOnline())
        return;
    // The buffer has exactly ERSetting::ByteSize bytes, since sendExternalRemoter gets only a
    // pointer and no length.
    std::array<quint8, ERSetting::ByteSize> bytes;
    setting.copyToBytes(bytes.data(), int(bytes.size()));
    sendExternalRemoter(bytes.data());
}

void MainWidget::onSetInstallerPwd()
{
    if (isTransferRunning())
        return;
    const TransferGuard guard(*this);
    PasswordSettingDialog dialog(this);
    dialog.setModal(true);
    dialog.setMode(PasswordSettingDialog::InstallerMode);
    if (dialog.exec() != QDialog::Accepted)
        return;
    DeviceData &data = g_pApp->deviceData;
    using Password = decltype(data.setting.systemPassword);
    // Both entries become fixed arrays of the same type as systemPassword, so the check below
    // compares them element by element.
    const Password oldPassword = passwordBytes<PASSWORD_SIZE>(dialog.oldPassword());
    const Password newPassword = passwordBytes<PASSWORD_SIZE>(dialog.newPassword());
    // On a mismatch the model and the device keep the old password.
    if (oldPassword != data.setting.systemPassword) {
        showWarningBox(QStringLiteral("The old password is not correct, Failed to set system password"));
        return;
    }
    // The model takes the new password even offline; the device receives it only while online.
    data.setting.systemPassword = newPassword;
    if (data.isOnline())
        sendSystemPassword(reinterpret_cast<const quint8 *>(newPassword.data()));
}

void MainWidget::onSaveAFS()
{
    // Built once; the question and the done text are marked for translation here and translated
    // with tr when shown, while the wait text is shown untranslated.
    static const AFSCommand save = {
        QT_TR_NOOP("Do you want to save the current AFE as default room AFE?"), PARAM_ID_MIC_AFS_SAVE,
        "Saving AFE...", QT_TR_NOOP("AFE is Saved successfully!")};
    runAFSCommand(save);
}

void MainWidget::onClearAFS()
{
    static const AFSCommand clear = {QT_TR_NOOP("Do you want to clear the current AFE?"), PARAM_ID_MIC_AFS_RESET,
                                     "Clearing AFE...", QT_TR_NOOP("AFE is cleared successfully!")};
    runAFSCommand(clear);
}

// Success is claimed only when the device was there and stayed for the whole wait.
void MainWidget::runAFSCommand(const AFSCommand &command)
{
    if (isTransferRunning())
        return;
    const TransferGuard guard(*this);
    // Any answer but Yes, or a device that is offline, ends the command before anything is sent.
    if (YesNoQuestion::ask(this, QMessageBox::Warning, QStringLiteral("TL450"), tr(command.question),
                           std::nullopt)
            != YesNoQuestion::Yes
        || !g_pApp->deviceData.isOnline())
        return;
    // Setting the command's parameter to 1 starts the save or the clear on the device.
    sendSetParamInt(command.id, 1);
    // The success box appears only if the wait succeeded and the device is still online once it
    // ends.
    if (!waitForDevice(QString::fromLatin1(command.waitText)) || !g_pApp->deviceData.isOnline())
        return;
    BoxButtons::tell(this, QMessageBox::Information, QStringLiteral("TL450"), tr(command.doneText));
}

// The main window's file commands: device and preset files, the factory setting and the text
// export.
#include "MainWidget.h"

#include "AppMessage.h"
#include "AppSaveDialog.h"
#include "BoxButtons.h"
#include "DeviceTransfers.h"
#include "LRWidget.h"
#include "Log.h"
#include "MicWidget.h"
#include "ModelFiles.h"
#include "ParamTask.h"
#include "Protocol.h"
#include "SaveFilePicker.h"
#include "TL450Application.h"
#include "TL450TabWidget.h"
#include "TextExport.h"
#include "TextViewer.h"
#include "TransferGuard.h"
#include "YesNoQuestion.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QTextStream>

namespace {

// Path inside the application's Qt resources, read by the factory restore through the same path as
// a device file.
const char kFactoryFile[] = ":default_factory.device";
// A relative name, so the export lands in the current working directory.
const char kExportFile[] = "currentParam.txt";

// A file chooser of the commands: caption and filter.
struct FileChooser
{
    const char *caption;
    const char *filter;
};

// Captions and filters are only marked in the "MainWidget" context here; chooseFile translates
// them when the chooser opens.
const FileChooser kOpenDevice = {QT_TRANSLATE_NOOP("MainWidget", "Open Device File"),
                                 QT_TRANSLATE_NOOP("MainWidget", "Device File(*.device);; All files (*.*)")};
const FileChooser kSaveDevice = {QT_TRANSLATE_NOOP("MainWidget", "Save Device File"),
                                 QT_TRANSLATE_NOOP("MainWidget", "Device File(*.device);; All files (*.*)")};
const FileChooser kOpenPreset = {QT_TRANSLATE_NOOP("MainWidget", "Open Preset File"),
                                 QT_TRANSLATE_NOOP("MainWidget", "Preset File(*.preset);; All files (*.*)")};
const FileChooser kSavePreset = {QT_TRANSLATE_NOOP("MainWidget", "Save Preset File"),
                                 QT_TRANSLATE_NOOP("MainWidget", "Preset File(*.preset);; All files (*.*)")};

// The "Open File Error" texts of one kind of file for a reader's refusal.
struct OpenErrorTexts
{
    const char *openFailed;
    const char *wrongMagic;
};

// Only these two refusals differ by file kind; the version and damage texts are shared in
// showOpenError.
const OpenErrorTexts kDeviceFileErrors = {
    QT_TRANSLATE_NOOP("MainWidget", "Cannot open the device file: %1."),
    QT_TRANSLATE_NOOP("MainWidget", "Cannot open the file: %1, it is an invalid device type file")};
const OpenErrorTexts kPresetFileErrors = {
    QT_TRANSLATE_NOOP("MainWidget", "Cannot open the preset file: %1."),
    QT_TRANSLATE_NOOP("MainWidget", "Cannot open the file: %1, it is an invalid preset type file")};

// A text marked for the window's catalogue, translated.
QString translated(const char *text)
{
    // The context must match the one used by QT_TRANSLATE_NOOP above, or the lookup finds nothing
    // and the text shows as written.
    return QCoreApplication::translate("MainWidget", text);
}

// Saving goes through SaveFilePicker, while opening uses QFileDialog starting in the current
// directory; callers treat an empty name as a cancel.
QString chooseFile(QWidget *parent, const FileChooser &chooser, bool save)
{
    const QString caption = translated(chooser.caption);
    const QString filter = translated(chooser.filter);
    return save ? SaveFilePicker::pick(parent, caption, filter)
                : QFileDialog::getOpenFileName(parent, caption, QStringLiteral("."), filter);
}

// A modal warning with one "OK"; the text is shown as it is, never as rich text.
void showWarning(QWidget *parent, const QString &title, const QString &text)
{
    BoxButtons::tell(parent, QMessageBox::Warning, title, text);
}

// A modal warning with "Yes" and "No"; true only for "Yes" (escape answers "No").
bool askYes(QWidget *parent, const QString &text)
{
    return YesNoQuestion::ask(parent, QMessageBox::Warning, QCoreApplication::translate("MainWidget", "Warning"),
                              text)
        == YesNoQuestion::Yes;
}

void showOpenError(QWidget *parent, const OpenErrorTexts &texts, ModelFileResult result, const QString &file)
{
    // Default text for every result not named below, so any other refusal from a reader reports
    // the file as damaged or incomplete.
    const char *text = QT_TRANSLATE_NOOP("MainWidget", "Cannot open the file: %1, it is damaged or incomplete");
    switch (result) {
    case ModelFileResult::OpenFailed:
        text = texts.openFailed;
        break;
    case ModelFileResult::WrongMagic:
        text = texts.wrongMagic;
        break;
    case ModelFileResult::WrongVersion:
        text = QT_TRANSLATE_NOOP("MainWidget", "Cannot open the file: %1, the file version does not matched this software");
        break;
    default:
        break;
    }
    // The text is translated first, then %1 is replaced with the file name.
    showWarning(parent, QCoreApplication::translate("MainWidget", "Open File Error"), translated(text).arg(file));
}

void showSaveError(QWidget *parent, const char *text, const QString &file)
{
    showWarning(parent, QCoreApplication::translate("MainWidget", "Save File Error"), translated(text).arg(file));
}

const char kDeviceSaveError[] = QT_TRANSLATE_NOOP("MainWidget", "Cannot save the device settings to file: %1.");
const char kPresetSaveError[] = QT_TRANSLATE_NOOP("MainWidget", "Cannot save the preset settings to file: %1.");

void showRestartNotice(QWidget *parent)
{
    showWarning(parent, QCoreApplication::translate("MainWidget", "Warning"),
                QCoreApplication::translate("MainWidget", "TL450 setting is restored successfully. Please restart "
                                                          "TL450 device to make the setting effective!"));
}

} // namespace

void MainWidget::connectFileActions()
{
    connect(m_pOpenDeviceFileAction, &QAction::triggered, this, &MainWidget::onOpenDeviceFile);
    connect(m_pSaveDeviceFileAction, &QAction::triggered, this, &MainWidget::onSaveDeviceFile);
    connect(m_pOpenPresetFileAction, &QAction::triggered, this, &MainWidget::onOpenPresetFile);
    connect(m_pSavePresetFileAction, &QAction::triggered, this, &MainWidget::onSavePresetFile);
    connect(m_pRestoreFactoryAction, &QAction::triggered, this, &MainWidget::onRestoreFactorySetting);
    connect(m_pExportSettingAction, &QAction::triggered, this, &MainWidget::onExportSetting);
}

void MainWidget::updatePresetNameLabel()
{
    // With no current preset the label is cleared.
    const PresetItem *current = g_pApp->deviceData.presetList.currentItem();
    m_pPresetNameLabel->setText(current ? current->name() : QString());
}

// A device file replaces the whole model, so the shown page, the preset name and both type widgets
// are refreshed together.
void MainWidget::refreshAfterLoad()
{
    m_pTabWidget->onTabChanged(m_pTabWidget->currentIndex());
    updatePresetNameLabel();
    m_pMicWidget->onMicTypeChanged();
    m_pLRWidget->onSpeakerTypeChanged();
}

bool MainWidget::loadDeviceFile(const QString &fileName)
{
    DeviceData &model = g_pApp->deviceData;
    // The file is read straight into the shared model; on any refusal the error is shown and
    // nothing is refreshed or sent.
    const ModelFileResult read = readDeviceFile(fileName, model);
    if (read != ModelFileResult::Ok) {
        showOpenError(this, kDeviceFileErrors, read, fileName);
        return false;
    }
    refreshAfterLoad();
    // Offline, the load counts as success with only the model changed.
    if (!model.isOnline())
        return true;

    // The writes are built from the just-loaded model, and a wait task is appended after them; if
    // the write is invalid the tasks never run.
    DeviceWrite write(model);
    QVector<ParamTask> tasks = write.tasks();
    tasks.append(DeviceWrite::waitTask());
    if (write.isValid() && runTasks(tasks))
        return true;
    // Any failed upload disconnects the device, since it may now differ from the model.
    showWarning(this, tr("Warning"), tr("Setting TL450 device failed, we need to disconnect the TL450"));
    disconnectDevice();
    return false;
}

void MainWidget::onOpenDeviceFile()
{
    if (isTransferRunning())
        return;
    const TransferGuard guard(*this);
    const QString file = chooseFile(this, kOpenDevice, false);
    if (file.isEmpty())
        return;
    // Online, the user must confirm first; No leaves both model and device untouched.
    if (g_pApp->deviceData.isOnline()
        && !askYes(this, tr("Do you want to copy the data of the file to the device?")))
        return;
    // The restart notice is shown only when the file was sent to a connected device.
    if (loadDeviceFile(file) && g_pApp->deviceData.isOnline())
        showRestartNotice(this);
}

void MainWidget::onRestoreFactorySetting()
{
    if (isTransferRunning())
        return;
    const TransferGuard guard(*this);
    if (!askYes(this, tr("Do you want to restore this TL450 device to factory default setting?")))
        return;
    // loadDeviceFile returns true offline as well, so the notice follows a factory restore even
    // with no device connected.
    if (loadDeviceFile(QString::fromLatin1(kFactoryFile)))
        showRestartNotice(this);
}

void MainWidget::onSaveDeviceFile()
{
    if (isTransferRunning())
        return;
    const TransferGuard guard(*this);
    const QString file = chooseFile(this, kSaveDevice, true);
    if (file.isEmpty())
        return;
    // The old file stays as it is until the new one is complete.
    ModelFileWriter writer(ModelFileKind::Device, file);
    if (!writer.open()) {
        showSaveError(this, kDeviceSaveError, file);
        return;
    }
    DeviceData &model = g_pApp->deviceData;
    // Online, the model is first refreshed from the device so the file holds the device's state; a
    // failed read disconnects and nothing is committed.
    if (model.isOnline()) {
        DeviceRead read;
        if (!runTasks(read.tasks()) || !read.loadInto(model)) {
            showWarning(this, tr("Warning"), tr("Reading TL450 device failed, we need to disconnect the TL450"));
            disconnectDevice();
            return;
        }
    }
    model.write(writer.stream());
    // Only a successful commit places the new file under the chosen name.
    if (writer.commit() != ModelFileResult::Ok)
        showSaveError(this, kDeviceSaveError, file);
}

void MainWidget::onOpenPresetFile()
{
    if (isTransferRunning())
        return;
    const TransferGuard guard(*this);
    const QString file = chooseFile(this, kOpenPreset, false);
    if (file.isEmpty())
        return;
    DeviceData &model = g_pApp->deviceData;
    // Only the current preset part of the model is replaced; the device settings and the preset
    // list stay as they were.
    const ModelFileResult read = readPresetFile(file, model.current);
    if (read != ModelFileResult::Ok) {
        showOpenError(this, kPresetFileErrors, read, file);
        return;
    }
    // Only the shown page is refreshed here, unlike refreshAfterLoad, which also updates the
    // preset name and the type widgets.
    m_pTabWidget->onTabChanged(m_pTabWidget->currentIndex());
    if (!model.isOnline())
        return;
    // A zeroed block of PresetData::BlockSize bytes is filled from the current preset; if that
    // fails the task is not run and the device is disconnected.
    QByteArray block(PresetData::BlockSize, '\0');
    const bool made = model.current.makePresetBlock(reinterpret_cast<quint8 *>(block.data()), block.size());
    const ParamTask task{QStringLiteral("Setting Current Preset"), PARAM_TASK_SET_LONG_PARAM,
                         LONG_PARAM_ID_TL450_CURRENT_DATA, block.data(), int(block.size()), 5, 0};
    if (made && runTasks({task}))
        return;
    showWarning(this, tr("Warning"), tr("Setting current preset failed, we need to disconnect the TL450"));
    disconnectDevice();
}

void MainWidget::onSavePresetFile()
{
    if (isTransferRunning())
        return;
    const TransferGuard guard(*this);
    const QString file = chooseFile(this, kSavePreset, true);
    if (file.isEmpty())
        return;
    if (writePresetFile(file, g_pApp->deviceData.current) != ModelFileResult::Ok)
        showSaveError(this, kPresetSaveError, file);
}

void MainWidget::onExportSetting()
{
    if (isTransferRunning())
        return;
    const TransferGuard guard(*this);
    // Export failures reuse the preset save text, naming this file.
    const QString fileName = QString::fromLatin1(kExportFile);
    // QSaveFile writes to a temporary file, so an existing export is replaced only on commit.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        showSaveError(this, kPresetSaveError, fileName);
        return;
    }
    logLine() << " We will save as TXT File here";
    QTextStream out(&file);
    writeCurrentSettingText(out, g_pApp->deviceData, tr("[General Setting]"), tr("[Current Preset]"));
    out.flush();
    // The stream status is checked before commit, so a failed write is discarded instead of
    // replacing the old file.
    if (out.status() != QTextStream::Ok || !file.commit()) {
        showSaveError(this, kPresetSaveError, fileName);
        return;
    }
    // The absolute path is given because the relative name alone does not tell the user where the
    // export was written.
    if (!TextViewer::open(fileName))
        showWarning(this, tr("Warning"),
                    tr("Cannot show the file %1: no program to show it could be started.")
                        .arg(QFileInfo(fileName).absoluteFilePath()));
}

// True means the program may close; a rejected dialog saves nothing and still returns true, while
// a failed write returns false so the window stays open.
bool MainWidget::saveAtExit()
{
    AppSaveDialog dialog(this);
    const PresetList &presets = g_pApp->deviceData.presetList;
    // One row per preset, numbered from 1; a missing item shows as unlocked with an empty name.
    for (int i = 0; i < presets.count(); ++i) {
        const PresetItem *item = presets.item(i);
        dialog.addPresetRow(QString::number(i + 1), item && item->locked, item ? item->name() : QString());
    }
    dialog.selectPreset(presets.currentIndex());
    if (dialog.exec() != QDialog::Accepted)
        return true;

    // Stays -1 when the dialog names no row, and then no preset is stored.
    int row = -1;
    QString presetName, presetFile, deviceFile;
    dialog.getResults(&row, &presetName, &presetFile, &deviceFile);
    DeviceData &model = g_pApp->deviceData;
    if (row != -1)
        storeCurrentPreset(row, presetName);
    // An empty name skips that file; the preset file is written first, and its failure returns
    // before the device file is tried.
    if (!presetFile.isEmpty() && writePresetFile(presetFile, model.current) != ModelFileResult::Ok) {
        showSaveError(this, QT_TRANSLATE_NOOP("MainWidget", "Cannot save the current settings to file: %1."),
                      presetFile);
        return false;
    }
    if (!deviceFile.isEmpty() && writeDeviceFile(deviceFile, model) != ModelFileResult::Ok) {
        showSaveError(this, kDeviceSaveError, deviceFile);
        return false;
    }
    return true;
}

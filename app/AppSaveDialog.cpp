/*
 * Builds the save dialog at fixed positions and keeps its Save button in step with the inputs.
 * Every checkbox toggle, table selection and text edit calls updateState. That asks the SlotTarget
 * and the two FileTargets to enable their own controls, then enables Save only when saveAllowed
 * accepts them and the two chosen files differ. The targets are built afresh on each call from the
 * dialog's widgets and m_rows. Save runs onClickOK, which copies only the chosen parts into the
 * result fields that getResults hands back.
 */
#include "AppSaveDialog.h"

#include "EnterButton.h"
#include "GroupFrame.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Whether two typed paths name one file: existing files by their resolved paths, others by
// their cleaned absolute paths.
bool sameFile(const QString &a, const QString &b)
{
    // QFileInfo gives an absolute path even for a file not yet written, so such paths can still be
    // compared as text.
    const QFileInfo first(a);
    const QFileInfo second(b);
    // canonicalFilePath resolves links but is empty for a missing file, so it is used only when
    // both exist; two missing paths would otherwise compare equal.
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    // Example: "out/../a.device" and "a.device" typed in the same current folder clean to one
    // absolute path and count as one file.
    return QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath());
}

} // namespace

// Every child is created with this dialog or one of its frames as parent, so Qt deletes them along
// with the dialog.
AppSaveDialog::AppSaveDialog(QWidget *)
    : QDialog(nullptr)
    , m_pPresetFrame(new GroupFrame(this, false))
    , m_pPresetFileFrame(new GroupFrame(this, false))
    , m_pDeviceFileFrame(new GroupFrame(this, false))
    , m_pNameLabel(new QLabel(tr("Preset Name"), m_pPresetFrame))
    , m_pPresetCheckBox(new QCheckBox(tr("Save the current setting to preset:"), m_pPresetFrame))
    , m_pPresetFileCheckBox(
          new QCheckBox(tr("Save the current setting to preset file:"), m_pPresetFileFrame))
    , m_pDeviceFileCheckBox(
          new QCheckBox(tr("Save all device setting to device file:"), m_pDeviceFileFrame))
    , m_pPresetTable(new QTableWidget(m_pPresetFrame))
    , m_pPresetNameEdit(new QLineEdit(m_pPresetFrame))
    , m_pPresetFileEdit(new QLineEdit(m_pPresetFileFrame))
    , m_pDeviceFileEdit(new QLineEdit(m_pDeviceFileFrame))
    , m_pSelectButton(new QPushButton(tr("Select"), m_pPresetFileFrame))
    , m_pSaveButton(new QPushButton(tr("Save"), this))
    , m_pCancelButton(new QPushButton(tr("Cancel"), this))
    , m_pDeviceSelectButton(new QPushButton(tr("Select"), m_pDeviceFileFrame))
    , m_rows(m_pPresetTable, tr("Index"), tr("Preset Name"), 175)
{
    // The preset slot part starts chosen, and the two file parts start unchecked, as QCheckBox
    // does by default.
    m_pPresetCheckBox->setChecked(true);
    // The limit also cuts pasted text, so a name never exceeds 12 characters.
    m_pPresetNameEdit->setMaxLength(MaxNameLength);

    // Frames are placed in dialog coordinates and their children in frame coordinates, which is
    // why each frame's checkbox sits at (20, 10).
    m_pPresetFrame->setGeometry(20, 20, 321, 221);
    m_pPresetFileFrame->setGeometry(20, 260, 321, 71);
    m_pDeviceFileFrame->setGeometry(20, 350, 321, 71);
    m_pPresetCheckBox->setGeometry(20, 10, 241, 17);
    m_pPresetTable->setGeometry(20, 35, 281, 136);
    m_pNameLabel->setGeometry(20, 185, 71, 17);
    m_pPresetNameEdit->setGeometry(90, 185, 211, 20);
    m_pPresetFileCheckBox->setGeometry(20, 10, 241, 17);
    m_pPresetFileEdit->setGeometry(20, 35, 241, 20);
    m_pSelectButton->setGeometry(264, 35, 41, 21);
    m_pDeviceFileCheckBox->setGeometry(20, 10, 241, 17);
    m_pDeviceFileEdit->setGeometry(20, 35, 241, 20);
    m_pDeviceSelectButton->setGeometry(264, 35, 41, 21);
    m_pSaveButton->setGeometry(50, 440, 75, 23);
    m_pCancelButton->setGeometry(230, 440, 75, 23);

    for (QPushButton *button :
         {m_pSelectButton, m_pSaveButton, m_pCancelButton, m_pDeviceSelectButton})
        button->setObjectName(QStringLiteral("TL450PushButton"));

    // toggled fires for changes made by code as well as clicks, so every state change of a
    // checkbox reaches updateState.
    connect(m_pPresetCheckBox, &QCheckBox::toggled, this, &AppSaveDialog::onPresetCheckBoxClicked);
    connect(m_pPresetFileCheckBox, &QCheckBox::toggled, this, &AppSaveDialog::onFileCheckBoxClicked);
    connect(m_pDeviceFileCheckBox, &QCheckBox::toggled, this,
            &AppSaveDialog::onDeviceCheckBoxClicked);
    connect(m_pSelectButton, &QPushButton::clicked, this, &AppSaveDialog::onClickSelect);
    connect(m_pDeviceSelectButton, &QPushButton::clicked, this, &AppSaveDialog::onClickDeviceSelect);
    connect(m_pSaveButton, &QPushButton::clicked, this, &AppSaveDialog::onClickOK);
    connect(m_pCancelButton, &QPushButton::clicked, this, &AppSaveDialog::onClickCancel);
    // Listening on the selection model means that selecting a row by keyboard or by code also
    // shows its name and re-checks Save.
    connect(m_pPresetTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &AppSaveDialog::onTableSelectChanged);
    connect(m_pPresetNameEdit, &QLineEdit::textChanged, this, &AppSaveDialog::onPresetNameChanged);
    connect(m_pPresetFileEdit, &QLineEdit::textChanged, this, &AppSaveDialog::onFileNameChanged);
    connect(m_pDeviceFileEdit, &QLineEdit::textChanged, this,
            &AppSaveDialog::onDeviceFileNameChanged);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setObjectName(QStringLiteral("AppSaveDialog"));
    setFixedSize(361, 480);
    // Runs once before the dialog is shown, so the enabled states match the initial checkbox
    // states.
    updateState();
    setEnterButton(*this, m_pSaveButton);
}

AppSaveDialog::~AppSaveDialog() = default;

bool AppSaveDialog::addPresetRow(const QString &number, bool locked, const QString &name)
{
    return m_rows.add({number, locked, true, name});
}

void AppSaveDialog::selectPreset(int index)
{
    slotTarget().select(index);
    updateState();
}

// Each output is written even when its part was not chosen; all four pointers must be valid.
void AppSaveDialog::getResults(int *row, QString *presetName, QString *presetFile,
                               QString *deviceFile) const
{
    *row = m_selectedRow;
    *presetName = m_presetName;
    *presetFile = m_presetFileName;
    *deviceFile = m_deviceFileName;
}

SlotTarget AppSaveDialog::slotTarget()
{
    return {m_pPresetCheckBox, m_pPresetTable, &m_rows, m_pNameLabel, m_pPresetNameEdit};
}

FileTarget AppSaveDialog::presetFileTarget() const
{
    return {m_pPresetFileCheckBox, m_pPresetFileEdit, m_pSelectButton};
}

FileTarget AppSaveDialog::deviceFileTarget() const
{
    return {m_pDeviceFileCheckBox, m_pDeviceFileEdit, m_pDeviceSelectButton};
}

void AppSaveDialog::updateState()
{
    // Fresh views on each call, so they see the current widget state.
    const SlotTarget slot = slotTarget();
    const FileTarget presetFile = presetFileTarget();
    const FileTarget deviceFile = deviceFileTarget();
    slot.updateEnabled();
    presetFile.updateEnabled();
    deviceFile.updateEnabled();
    // The device file would overwrite the preset file written just before it.
    const bool clash = presetFile.chosen() && deviceFile.chosen()
                       && sameFile(presetFile.path(), deviceFile.path());
    // Example: with both boxes checked, "a.preset" and "./a.preset" clash, so Save stays disabled
    // whatever saveAllowed says.
    m_pSaveButton->setEnabled(!clash && saveAllowed(slot, {&presetFile, &deviceFile}));
}

void AppSaveDialog::onPresetCheckBoxClicked(bool)
{
    updateState();
}

void AppSaveDialog::onFileCheckBoxClicked(bool)
{
    updateState();
}

void AppSaveDialog::onDeviceCheckBoxClicked(bool)
{
    updateState();
}

void AppSaveDialog::onClickOK()
{
    const SlotTarget slot = slotTarget();
    const FileTarget presetFile = presetFileTarget();
    const FileTarget deviceFile = deviceFileTarget();
    // Nothing is checked again here, since Save is enabled only while updateState found the
    // choices complete.
    if (slot.chosen()) {
        m_selectedRow = slot.row();
        m_presetName = m_pPresetNameEdit->text();
    }
    if (presetFile.chosen())
        m_presetFileName = presetFile.path();
    if (deviceFile.chosen())
        m_deviceFileName = deviceFile.path();
    accept();
}

void AppSaveDialog::onClickCancel()
{
    reject();
}

void AppSaveDialog::onClickSelect()
{
    presetFileTarget().pick(this, QStringLiteral("Select Preset File for Saving"),
                            tr("Preset File(*.preset);; All files (*.*)"));
}

void AppSaveDialog::onClickDeviceSelect()
{
    deviceFileTarget().pick(this, QStringLiteral("Select Device File for Saving"),
                            tr("Device File(*.device);; All files (*.*)"));
}

void AppSaveDialog::onTableSelectChanged(const QItemSelection &, const QItemSelection &)
{
    // The selected row's name goes into the name field before updateState runs, so Save is judged
    // with that name.
    slotTarget().showSelectedName();
    updateState();
}

void AppSaveDialog::onPresetNameChanged(const QString &)
{
    updateState();
}

// Path edits re-run updateState, so the same-file check follows each keystroke.
void AppSaveDialog::onFileNameChanged(const QString &)
{
    updateState();
}

void AppSaveDialog::onDeviceFileNameChanged(const QString &)
{
    updateState();
}

/*
 * Builds the save dialog shown when a type editor closes, at fixed pixel positions, and keeps its
 * "Save" button in step with what is filled in. SlotTarget and FileTarget views, built fresh from
 * the same widgets by slotTarget() and fileTarget(), hold the rules. Every checkbox, table
 * selection, name or path change runs updateState(), which enables the controls behind each
 * checkbox and lets "Save" through only when saveAllowed() agrees. onClickOK() copies the chosen
 * targets into the three result fields, and results() hands them out after exec().
 */
#include "MSSaveDialog.h"

#include "EnterButton.h"
#include "GroupFrame.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The layout gives corners, both inclusive.
QRect corners(int left, int top, int right, int bottom)
{
    // A QRect built from two points includes both, so corners(20, 20, 320, 280) is 301 wide and
    // 261 high.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

// Widgets inside a frame are parented to it, so their corners below are frame-local. m_rows is
// built last from m_pPresetTable, so it must stay declared after that pointer.
MSSaveDialog::MSSaveDialog()
    : QDialog(nullptr)
    , m_pPresetFrame(new GroupFrame(this, false))
    , m_pFileFrame(new GroupFrame(this, false))
    , m_pNameLabel(new QLabel(tr("Preset Name"), m_pPresetFrame))
    , m_pPresetCheckBox(new QCheckBox(tr("Save to preset"), m_pPresetFrame))
    , m_pFileCheckBox(
          new QCheckBox(tr("Save to this filename (Click Select to choose File)"), m_pFileFrame))
    , m_pPresetTable(new QTableWidget(m_pPresetFrame))
    , m_pPresetNameEdit(new QLineEdit(m_pPresetFrame))
    , m_pFileNameEdit(new QLineEdit(m_pFileFrame))
    , m_pSelectButton(new QPushButton(tr("Select"), m_pFileFrame))
    , m_pSaveButton(new QPushButton(tr("Save"), this))
    , m_pCancelButton(new QPushButton(tr("Cancel"), this))
    , m_rows(m_pPresetTable, tr("Index"), tr("Preset Name"), 175)
{
    // This is checked before the connects below, so no toggled slot runs yet; the preset target
    // starts chosen and the file target unchosen.
    m_pPresetCheckBox->setChecked(true);
    m_pPresetNameEdit->setMaxLength(MaxNameLength);

    m_pPresetFrame->setGeometry(corners(20, 20, 320, 280));
    m_pFileFrame->setGeometry(corners(20, 300, 320, 370));
    m_pPresetCheckBox->setGeometry(corners(20, 10, 250, 26));
    m_pPresetTable->setGeometry(corners(20, 30, 286, 210));
    m_pNameLabel->setGeometry(corners(20, 225, 100, 241));
    m_pPresetNameEdit->setGeometry(corners(90, 225, 280, 244));
    m_pFileCheckBox->setGeometry(corners(20, 10, 280, 26));
    m_pFileNameEdit->setGeometry(corners(20, 35, 240, 54));
    m_pSelectButton->setGeometry(corners(245, 35, 285, 55));
    m_pSaveButton->setGeometry(corners(60, 390, 134, 412));
    m_pCancelButton->setGeometry(corners(210, 390, 284, 412));

    for (QPushButton *button : {m_pSelectButton, m_pSaveButton, m_pCancelButton})
        button->setObjectName(QStringLiteral("TL450PushButton"));

    connect(m_pPresetCheckBox, &QCheckBox::toggled, this, &MSSaveDialog::onPresetCheckBoxClicked);
    connect(m_pFileCheckBox, &QCheckBox::toggled, this, &MSSaveDialog::onFileCheckBoxClicked);
    connect(m_pSaveButton, &QPushButton::clicked, this, &MSSaveDialog::onClickOK);
    connect(m_pCancelButton, &QPushButton::clicked, this, &MSSaveDialog::onClickCancel);
    connect(m_pSelectButton, &QPushButton::clicked, this, &MSSaveDialog::onClickSelect);
    connect(m_pPresetTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MSSaveDialog::onTableSelectChanged);
    connect(m_pPresetNameEdit, &QLineEdit::textChanged, this, &MSSaveDialog::onPresetNameChanged);
    connect(m_pFileNameEdit, &QLineEdit::textChanged, this, &MSSaveDialog::onFileNameChanged);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setObjectName(QStringLiteral("MSSaveDialog"));
    setFixedSize(340, 428);
    // This runs once by hand because setChecked() came before any connection; with the preset
    // target chosen and no row selected yet, Save starts disabled.
    updateState();
    setEnterButton(*this, m_pSaveButton);
}

MSSaveDialog::~MSSaveDialog() = default;

bool MSSaveDialog::addPresetRow(const QString &number, bool locked, const QString &name)
{
    return m_rows.add({number, locked, true, name});
}

void MSSaveDialog::selectPreset(int row)
{
    // select() may change the selection and so run onTableSelectChanged(); the call below still
    // updates the controls when the selection did not change.
    slotTarget().select(row);
    updateState();
}

// All three pointers must be valid. The fields change only in onClickOK(), so a target left
// unchecked keeps row -1 or an empty name and path.
void MSSaveDialog::results(int *row, QString *presetName, QString *fileName) const
{
    *row = m_selectedRow;
    *presetName = m_presetName;
    *fileName = m_fileName;
}

SlotTarget MSSaveDialog::slotTarget()
{
    return {m_pPresetCheckBox, m_pPresetTable, &m_rows, m_pNameLabel, m_pPresetNameEdit};
}

FileTarget MSSaveDialog::fileTarget() const
{
    return {m_pFileCheckBox, m_pFileNameEdit, m_pSelectButton};
}

void MSSaveDialog::updateState()
{
    const SlotTarget slot = slotTarget();
    const FileTarget file = fileTarget();
    slot.updateEnabled();
    file.updateEnabled();
    // For example, with the preset box checked and a locked row selected, Save stays off even when
    // a file path is filled in.
    m_pSaveButton->setEnabled(saveAllowed(slot, {&file}));
}

void MSSaveDialog::onPresetCheckBoxClicked(bool)
{
    updateState();
}

void MSSaveDialog::onFileCheckBoxClicked(bool)
{
    updateState();
}

void MSSaveDialog::onClickOK()
{
    const SlotTarget slot = slotTarget();
    const FileTarget file = fileTarget();
    // The Save button is enabled only while every chosen target is complete, so through it row()
    // here is an unlocked row.
    if (slot.chosen()) {
        m_selectedRow = slot.row();
        m_presetName = m_pPresetNameEdit->text();
    }
    if (file.chosen())
        m_fileName = file.path();
    accept();
}

void MSSaveDialog::onClickCancel()
{
    reject();
}

void MSSaveDialog::onClickSelect()
{
    QString filter;
    if (m_fileMagic == MicFileMagic)
        filter = QStringLiteral("Mic Type File(*.mic);; All files (*.*)");
    else if (m_fileMagic == SpeakerFileMagic)
        filter = QStringLiteral("Speaker Type File(*.spk);; All files (*.*)");
    // A cancelled pick leaves the field as it was; a picked path changes the text, so
    // onFileNameChanged() runs updateState().
    fileTarget().pick(this, QStringLiteral("Select File for Saving"), filter);
}

void MSSaveDialog::onTableSelectChanged(const QItemSelection &, const QItemSelection &)
{
    // The name is copied first, so the completeness check in updateState() sees the newly selected
    // row's name.
    slotTarget().showSelectedName();
    updateState();
}

void MSSaveDialog::onPresetNameChanged(const QString &)
{
    updateState();
}

void MSSaveDialog::onFileNameChanged(const QString &)
{
    updateState();
}

/*
 * Builds a fixed-size dialog with a preset table, a name field and OK and Cancel buttons. Rows are
 * held in a PresetRows. Selecting a row runs showRow, which copies the row's name into the field
 * and enables the field and OK only where canStore allows. onClickOK checks the current row again
 * and refuses an empty name before accepting, so selectedRow and the name are set only together.
 */
#include "StoreDialog.h"

#include "BoxButtons.h"
#include "EnterButton.h"
#include "LinkOptions.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>

StoreDialog::StoreDialog(QWidget *parent)
    : QDialog(parent)
    , m_pOKButton(new QPushButton(tr("OK"), this))
    , m_pCancelButton(new QPushButton(tr("Cancel"), this))
    , m_pTable(new QTableWidget(this))
    , m_pNameLabel(new QLabel(tr("Preset Name"), this))
    , m_pNameEdit(new QLineEdit(this))
    , m_rows(m_pTable, tr("Preset"), tr("Name"), 185)
{
    m_pTable->setGeometry(10, 10, 280, 211);
    m_pNameLabel->setGeometry(10, 230, 62, 16);
    // Ends with the table, inside the dialog.
    m_pNameEdit->setGeometry(82, 230, 208, 20);
    m_pOKButton->setGeometry(30, 260, 75, 23);
    m_pCancelButton->setGeometry(190, 260, 75, 23);
    // Names take at most 12 characters from uppercase A to Z, digits, hyphen and underscore. The
    // field can still be left empty, so onClickOK checks for that.
    m_pNameEdit->setMaxLength(12);
    m_pNameEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-_0-9A-Z]+$")), this));
    m_pOKButton->setObjectName(QStringLiteral("TL450PushButton"));
    m_pCancelButton->setObjectName(QStringLiteral("TL450PushButton"));
    m_pOKButton->setEnabled(false);

    connect(m_pTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &StoreDialog::onSelectChanged);
    connect(m_pOKButton, &QPushButton::clicked, this, &StoreDialog::onClickOK);
    connect(m_pCancelButton, &QPushButton::clicked, this, &StoreDialog::onClickCancel);

    setObjectName(QStringLiteral("RecallDialog"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(300, 289);
    setEnterButton(*this, m_pOKButton);
}

StoreDialog::~StoreDialog() = default;

bool StoreDialog::addPresetRow(const QString &number, bool locked, const QString &name)
{
    // Every store row counts as readable, because only the lock matters here.
    return m_rows.add({number, locked, true, name});
}

void StoreDialog::selectPreset(int index)
{
    // Column 1 makes the name cell current.
    if (m_rows.makeCurrent(index, 1))
        showRow(index);
}

bool StoreDialog::canStore(int row) const
{
    const PresetRow *entry = m_rows.at(row);
    // A locked row can be stored into only while the global link option saveToLockPreset is set,
    // and the option is read at every call.
    return entry && (!entry->locked || g_linkOptions.saveToLockPreset);
}

void StoreDialog::showRow(int row)
{
    // The name is shown even for a locked row, and the field is then disabled.
    if (const PresetRow *entry = m_rows.at(row))
        m_pNameEdit->setText(entry->name);
    const bool enable = canStore(row);
    m_pNameEdit->setEnabled(enable);
    m_pOKButton->setEnabled(enable);
}

void StoreDialog::onClickOK()
{
    const int row = m_rows.currentRow();
    if (!canStore(row))
        return;
    const QString name = m_pNameEdit->text();
    if (name.isEmpty()) {
        // Warns and leaves the dialog open with nothing stored.
        BoxButtons::tell(this, QMessageBox::Warning, tr("TL450 Warning"), tr("Preset Name should not be null!"));
        return;
    }
    // Set only on acceptance, so selectedRow stays -1 after Cancel.
    selectedRow = row;
    m_presetName = name;
    accept();
}

void StoreDialog::onClickCancel()
{
    reject();
}

// A key press selects the new row before it becomes current, so the selection names the row.
void StoreDialog::onSelectChanged(const QItemSelection &selected, const QItemSelection &)
{
    const QModelIndexList indexes = selected.indexes();
    // A change that selects nothing falls back to the current row, which may be -1, and that
    // disables the field and OK.
    showRow(indexes.isEmpty() ? m_rows.currentRow() : indexes.first().row());
}

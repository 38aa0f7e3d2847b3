/*
 * Builds a fixed-size dialog holding a preset table and OK and Cancel buttons. The table's entries
 * live in a PresetRows. Every path that enables OK or accepts the dialog asks isReadable about the
 * table's current row, so double-clicks and OK clicks obey the same rule.
 */
#include "RecallDialog.h"

#include "EnterButton.h"

#include <QPushButton>
#include <QTableWidget>

RecallDialog::RecallDialog(QWidget *parent)
    : QDialog(parent)
    , m_pOKButton(new QPushButton(tr("OK"), this))
    , m_pCancelButton(new QPushButton(tr("Cancel"), this))
    , m_pTable(new QTableWidget(this))
    , m_rows(m_pTable, tr("Preset"), tr("Name"), 185)
{
    m_pTable->setGeometry(10, 10, 275, 211);
    m_pOKButton->setGeometry(30, 230, 75, 23);
    m_pCancelButton->setGeometry(195, 230, 75, 23);
    m_pOKButton->setObjectName(QStringLiteral("TL450PushButton"));
    m_pCancelButton->setObjectName(QStringLiteral("TL450PushButton"));
    m_pOKButton->setEnabled(false);

    connect(m_pOKButton, &QPushButton::clicked, this, &RecallDialog::onClickOK);
    connect(m_pCancelButton, &QPushButton::clicked, this, &RecallDialog::onClickCancel);
    connect(m_pTable, &QTableWidget::currentItemChanged, this, &RecallDialog::onCurrentItemChanged);
    // A double-click goes through the same check as OK, so double-clicking an unreadable row does
    // nothing.
    connect(m_pTable, &QTableWidget::itemDoubleClicked, this, &RecallDialog::onClickOK);

    setObjectName(QStringLiteral("RecallDialog"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(300, 260);
    setEnterButton(*this, m_pOKButton);
}

RecallDialog::~RecallDialog() = default;

bool RecallDialog::addPresetRow(const QString &number, bool locked, bool readable, const QString &name)
{
    return m_rows.add({number, locked, readable, name});
}

void RecallDialog::selectPreset(int index)
{
    m_rows.makeCurrent(index, 0);
    // Enables OK from the row that is actually current after the call, not from index.
    m_pOKButton->setEnabled(isReadable(m_rows.currentRow()));
}

bool RecallDialog::isReadable(int row) const
{
    const PresetRow *entry = m_rows.at(row);
    return entry && entry->readable;
}

void RecallDialog::onClickOK()
{
    const int row = m_rows.currentRow();
    if (!isReadable(row))
        return;
    // Set only on acceptance. Otherwise selectedRow stays -1.
    selectedRow = row;
    accept();
}

void RecallDialog::onClickCancel()
{
    reject();
}

void RecallDialog::onCurrentItemChanged(QTableWidgetItem *current, QTableWidgetItem *)
{
    // A null current item gives row -1, which disables OK.
    m_pOKButton->setEnabled(isReadable(m_rows.rowOf(current)));
}

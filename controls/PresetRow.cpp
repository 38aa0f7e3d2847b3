/*
 * Keeps an entry array and a QTableWidget in step, with the entry for table row i at m_rows[i].
 * Rows are only ever appended, up to MaxRows. Each lookup checks the row against m_count, so
 * indices outside the rows added give null or -1, never an array read.
 */
#include "PresetRow.h"

#include "Log.h"

#include <QHeaderView>
#include <QIcon>
#include <QTableWidget>

PresetRows::PresetRows(QTableWidget *table, const QString &numberHeader, const QString &nameHeader,
                       int nameWidth)
    : m_pTable(table)
{
    // Clears any existing rows so that the table starts empty, matching m_count of 0.
    table->setRowCount(0);
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({numberHeader, nameHeader});
    table->verticalHeader()->hide();
    table->verticalHeader()->setMinimumSectionSize(RowHeight);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setColumnWidth(0, 70);
    table->setColumnWidth(1, nameWidth);
}

bool PresetRows::add(const PresetRow &row)
{
    if (m_count >= MaxRows) {
        logWarning() << "Preset table: row " << row.number << " refused, the table holds "
                     << MaxRows << " rows";
        return false;
    }
    // Written before the table row is inserted, at the same index, which at() relies on.
    m_rows[size_t(m_count)] = row;
    m_pTable->insertRow(m_count);
    const QIcon icon(row.locked ? QStringLiteral(":lock.png") : QStringLiteral(":nullIcon.png"));
    // The table owns the items it is given.
    m_pTable->setItem(m_count, 0, new QTableWidgetItem(icon, row.number));
    m_pTable->setItem(m_count, 1, new QTableWidgetItem(row.name));
    m_pTable->setRowHeight(m_count, RowHeight);
    ++m_count;
    return true;
}

const PresetRow *PresetRows::at(int row) const
{
    // Example: with 3 rows added, at(3) and at(-1) both return null.
    return row >= 0 && row < m_count ? &m_rows[size_t(row)] : nullptr;
}

int PresetRows::rowOf(const QTableWidgetItem *item) const
{
    // An item from another table, or a null item, has no row here.
    if (!item || item->tableWidget() != m_pTable)
        return -1;
    const int row = item->row();
    return at(row) ? row : -1;
}

int PresetRows::currentRow() const
{
    return rowOf(m_pTable->currentItem());
}

bool PresetRows::makeCurrent(int row, int column)
{
    // An out-of-range row leaves the table's current cell as it was.
    if (!at(row))
        return false;
    m_pTable->setCurrentCell(row, column);
    return true;
}

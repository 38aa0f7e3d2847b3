#pragma once

#include <QString>

#include <array>

class QTableWidget;
class QTableWidgetItem;

// One row of a preset table: the number text, the entry's flags and its name.
struct PresetRow
{
    QString number;
    bool locked = false;
    bool readable = true; // only the recall dialog looks at it
    QString name;
};

// The rows of one preset table and the table they fill: two columns (icon and number, name),
// whole rows selected one at a time, nothing editable, 19-pixel rows, at most 15 of them.
class PresetRows
{
public:
    static constexpr int MaxRows = 15;
    static constexpr int RowHeight = 19;

    // Sets the table up with no rows, the two header labels and the column widths.
    PresetRows(QTableWidget *table, const QString &numberHeader, const QString &nameHeader,
               int nameWidth);

    // Appends the row with the lock or empty icon; refuses (false, log line) a sixteenth.
    bool add(const PresetRow &row);
    int count() const { return m_count; }
    // The entry of row; null for a row outside the rows added.
    const PresetRow *at(int row) const;
    // The row of item; -1 for no item or one outside the rows added.
    int rowOf(const QTableWidgetItem *item) const;
    // The row of the table's current item, -1 as rowOf says.
    int currentRow() const;
    // Makes cell column of row current; false for a row outside the rows added.
    bool makeCurrent(int row, int column);

private:
    QTableWidget *m_pTable;
    std::array<PresetRow, MaxRows> m_rows;
    int m_count = 0;
};

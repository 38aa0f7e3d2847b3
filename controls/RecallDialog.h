#pragma once

#include "PresetRow.h"

#include <QDialog>

class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// Picks the entry of a preset or type list to load. The caller sets the title, adds one row
// per entry, preselects the list's current entry and reads selectedRow after Accepted. OK is
// enabled only while the current row is readable; without a current row it does nothing.
class RecallDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RecallDialog(QWidget *parent);
    ~RecallDialog() override;

    // Refuses (false, log line) a sixteenth row.
    bool addPresetRow(const QString &number, bool locked, bool readable, const QString &name);
    // An index outside the rows leaves no row current and OK disabled.
    void selectPreset(int index);

    QPushButton *m_pOKButton;
    QPushButton *m_pCancelButton;
    QTableWidget *m_pTable;
    int selectedRow = -1;

public slots:
    void onClickOK();
    void onClickCancel();
    void onCurrentItemChanged(QTableWidgetItem *current, QTableWidgetItem *previous);

private:
    bool isReadable(int row) const;

    PresetRows m_rows;
};

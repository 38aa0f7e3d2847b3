#pragma once

#include "PresetRow.h"

#include <QDialog>

class QItemSelection;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// Picks the slot of a preset or type list to store into and the name to give it. The caller
// sets the title, adds one row per entry, preselects the list's current entry and reads
// selectedRow and presetName() after Accepted. A locked slot takes neither a new name nor a
// store unless the options allow storing into locked presets; without a current row OK does
// nothing.
class StoreDialog : public QDialog
{
    Q_OBJECT

public:
    explicit StoreDialog(QWidget *parent);
    ~StoreDialog() override;

    // Refuses (false, log line) a sixteenth row.
    bool addPresetRow(const QString &number, bool locked, const QString &name);
    // Makes the row's name current and copies it into the name field; an index outside the
    // rows leaves the dialog as it is.
    void selectPreset(int index);
    QString presetName() const { return m_presetName; }

    QPushButton *m_pOKButton;
    QPushButton *m_pCancelButton;
    QTableWidget *m_pTable;
    QLabel *m_pNameLabel;
    QLineEdit *m_pNameEdit;
    int selectedRow = -1;

public slots:
    void onClickOK();
    void onClickCancel();
    void onSelectChanged(const QItemSelection &selected, const QItemSelection &deselected);

private:
    // The row exists and may be stored into.
    bool canStore(int row) const;
    // Shows the row's name and whether it may be stored into.
    void showRow(int row);

    QString m_presetName;
    PresetRows m_rows;
};

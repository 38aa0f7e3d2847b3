#pragma once

#include <QString>

#include <initializer_list>

class PresetRows;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

// The slot part of a save dialog: behind its check box, the selected row of a preset table
// to store into and the name to give it.
struct SlotTarget
{
    QCheckBox *checkBox;
    QTableWidget *table;
    PresetRows *rows;
    QLabel *nameLabel;
    QLineEdit *nameEdit;

    bool chosen() const;
    // The selected row, -1 when none of the rows added is selected. A key press selects a row
    // before it becomes current, so the selection is what the user sees.
    int row() const;
    // Table, label and name field follow the check box; the name field stays disabled while a
    // locked row (or none) is selected.
    void updateEnabled() const;
    // An unlocked row is selected and the name is not empty.
    bool complete() const;
    // Makes the name cell of row current and copies the name into the field.
    void select(int row) const;
    // Copies the selected row's name into the field.
    void showSelectedName() const;
};

// The file part of a save dialog: behind its check box, a path typed or picked with "Select".
struct FileTarget
{
    QCheckBox *checkBox;
    QLineEdit *pathEdit;
    QPushButton *selectButton;

    bool chosen() const;
    QString path() const;
    // Field and "Select" follow the check box.
    void updateEnabled() const;
    bool complete() const;
    // The path picked in the save-file picker (started in the working directory) replaces the
    // field's text; a cancelled pick leaves it.
    void pick(QWidget *parent, const QString &caption, const QString &filter) const;
};

// "Save" may be pressed when at least one target is chosen and every chosen one is complete.
bool saveAllowed(const SlotTarget &slot, std::initializer_list<const FileTarget *> files);

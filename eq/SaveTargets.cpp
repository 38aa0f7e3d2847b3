/*
 * Implements the slot and file halves of a save dialog as views over widgets the dialog owns, plus
 * the rule that gates its Save button. Each method reads the widgets live, so a target stays
 * correct however often it is rebuilt.
 */
#include "SaveTargets.h"

#include "PresetRow.h"
#include "SaveFilePicker.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

bool SlotTarget::chosen() const
{
    return checkBox->isChecked();
}

int SlotTarget::row() const
{
    // Only the first selected row counts; a row that was not added to rows gives -1.
    const QModelIndexList selected = table->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return -1;
    const int r = selected.first().row();
    return rows->at(r) ? r : -1;
}

void SlotTarget::updateEnabled() const
{
    const bool on = chosen();
    table->setEnabled(on);
    nameLabel->setEnabled(on);
    // row() gives -1 when nothing is selected, so at() is relied on to return null for it.
    const PresetRow *entry = rows->at(row());
    nameEdit->setEnabled(on && entry && !entry->locked);
}

bool SlotTarget::complete() const
{
    const PresetRow *entry = rows->at(row());
    return entry && !entry->locked && !nameEdit->text().isEmpty();
}

void SlotTarget::select(int r) const
{
    // Column 1 is the name cell; the name is copied only when makeCurrent() succeeds.
    if (rows->makeCurrent(r, 1))
        showSelectedName();
}

void SlotTarget::showSelectedName() const
{
    if (const PresetRow *entry = rows->at(row()))
        nameEdit->setText(entry->name);
}

bool FileTarget::chosen() const
{
    return checkBox->isChecked();
}

QString FileTarget::path() const
{
    return pathEdit->text();
}

void FileTarget::updateEnabled() const
{
    const bool on = chosen();
    pathEdit->setEnabled(on);
    selectButton->setEnabled(on);
}

bool FileTarget::complete() const
{
    return !path().isEmpty();
}

void FileTarget::pick(QWidget *parent, const QString &caption, const QString &filter) const
{
    const QString picked = SaveFilePicker::pick(parent, caption, filter);
    if (!picked.isEmpty())
        pathEdit->setText(picked);
}

bool saveAllowed(const SlotTarget &slot, std::initializer_list<const FileTarget *> files)
{
    // For example, slot unchecked and file checked with a path gives true, nothing checked gives
    // false, and a checked slot on a locked row gives false whatever the file holds.
    bool any = slot.chosen();
    if (slot.chosen() && !slot.complete())
        return false;
    for (const FileTarget *file : files) {
        any = any || file->chosen();
        if (file->chosen() && !file->complete())
            return false;
    }
    return any;
}

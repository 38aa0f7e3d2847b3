#pragma once

#include "PresetRow.h"
#include "SaveTargets.h"

#include <QDialog>

class GroupFrame;
class QCheckBox;
class QItemSelection;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// Asks at exit how the current work is kept: stored into a preset slot under a name, saved as
// a preset file, saved as a device file, any of them. The dialog only collects the choices;
// after Accepted the caller reads getResults() (row -1 and empty names for the parts left
// unchecked) and does the storing and writing. "Save" is enabled only while every chosen part
// is complete, a locked slot cannot be chosen, and the two files must be different files.
class AppSaveDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MaxNameLength = 12;

    // A window of its own: parent is not used.
    explicit AppSaveDialog(QWidget *parent = nullptr);
    ~AppSaveDialog() override;

    // Refuses (false, log line) a sixteenth row.
    bool addPresetRow(const QString &number, bool locked, const QString &name);
    // Makes the row current, shows its name and updates the controls.
    void selectPreset(int index);
    void getResults(int *row, QString *presetName, QString *presetFile, QString *deviceFile) const;

    GroupFrame *m_pPresetFrame = nullptr;
    GroupFrame *m_pPresetFileFrame = nullptr;
    GroupFrame *m_pDeviceFileFrame = nullptr;
    QLabel *m_pNameLabel = nullptr;
    QCheckBox *m_pPresetCheckBox = nullptr;
    QCheckBox *m_pPresetFileCheckBox = nullptr;
    QCheckBox *m_pDeviceFileCheckBox = nullptr;
    QTableWidget *m_pPresetTable = nullptr;
    QLineEdit *m_pPresetNameEdit = nullptr;
    QLineEdit *m_pPresetFileEdit = nullptr;
    QLineEdit *m_pDeviceFileEdit = nullptr;
    QPushButton *m_pSelectButton = nullptr;
    QPushButton *m_pSaveButton = nullptr;
    QPushButton *m_pCancelButton = nullptr;
    QPushButton *m_pDeviceSelectButton = nullptr;

public slots:
    void onPresetCheckBoxClicked(bool checked);
    void onFileCheckBoxClicked(bool checked);
    void onDeviceCheckBoxClicked(bool checked);
    void onClickOK();
    void onClickCancel();
    void onClickSelect();
    void onClickDeviceSelect();
    void onTableSelectChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void onPresetNameChanged(const QString &text);
    void onFileNameChanged(const QString &text);
    void onDeviceFileNameChanged(const QString &text);

private:
    SlotTarget slotTarget();
    FileTarget presetFileTarget() const;
    FileTarget deviceFileTarget() const;
    void updateState();

    PresetRows m_rows;
    int m_selectedRow = -1;
    QString m_presetName;
    QString m_presetFileName;
    QString m_deviceFileName;
};

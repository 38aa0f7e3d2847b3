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

// Asks where a microphone or speaker type is saved when its editor closes: into a type slot
// under a name, into a type file, or both. The caller makes it modal, sets m_fileMagic, adds
// the rows, selects the type in use and runs exec(); after Accepted results() tells what was
// chosen (row -1 and an empty file name for a target left unchecked). "Save" is enabled only
// while every chosen target is complete; a locked slot cannot be chosen.
class MSSaveDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr quint32 MicFileMagic = 0x1357AFCD;
    static constexpr quint32 SpeakerFileMagic = 0x1357AFCE;
    // Type names are 13-byte fields on the device.
    static constexpr int MaxNameLength = 12;

    MSSaveDialog();
    ~MSSaveDialog() override;

    // Refuses (false, log line) a sixteenth row.
    bool addPresetRow(const QString &number, bool locked, const QString &name);
    // Makes the row current, shows its name and updates the controls.
    void selectPreset(int row);
    void results(int *row, QString *presetName, QString *fileName) const;

    GroupFrame *m_pPresetFrame = nullptr;
    GroupFrame *m_pFileFrame = nullptr;
    QLabel *m_pNameLabel = nullptr;
    QCheckBox *m_pPresetCheckBox = nullptr;
    QCheckBox *m_pFileCheckBox = nullptr;
    QTableWidget *m_pPresetTable = nullptr;
    QLineEdit *m_pPresetNameEdit = nullptr;
    QLineEdit *m_pFileNameEdit = nullptr;
    QPushButton *m_pSelectButton = nullptr;
    QPushButton *m_pSaveButton = nullptr;
    QPushButton *m_pCancelButton = nullptr;
    quint32 m_fileMagic = 0; // MicFileMagic or SpeakerFileMagic: the filter of "Select"

public slots:
    void onPresetCheckBoxClicked(bool checked);
    void onFileCheckBoxClicked(bool checked);
    void onClickOK();
    void onClickCancel();
    void onClickSelect();
    void onTableSelectChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void onPresetNameChanged(const QString &text);
    void onFileNameChanged(const QString &text);

private:
    SlotTarget slotTarget();
    FileTarget fileTarget() const;
    void updateState();

    PresetRows m_rows;
    int m_selectedRow = -1;
    QString m_presetName;
    QString m_fileName;
};

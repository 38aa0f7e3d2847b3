#pragma once

#include "DeviceSetting.h"

#include <QDialog>

#include <array>

class GroupFrame;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class RadioButton;

// Edits which of the fifteen presets are locked and which pages a preset store includes. It
// shows the model's values as they are when it opens and writes them back on OK; the caller
// sends the preset setting word after Accepted.
class StoreConfigureDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int PresetCount = 15;

    explicit StoreConfigureDialog(QWidget *parent);
    ~StoreConfigureDialog() override;

    std::array<QLabel *, 4> m_headings; // Preset, Lock, Unlock, Select Content in Preset
    std::array<QLabel *, PresetCount> m_nameLabels;
    std::array<QFrame *, PresetCount> m_separators;
    QPushButton *m_pOKButton;
    QPushButton *m_pCancelButton;
    GroupFrame *m_pContentFrame;
    GroupFrame *m_pPresetFrame;
    std::array<QGroupBox *, PresetCount> m_holders;
    std::array<RadioButton *, PresetCount> m_lockButtons;
    std::array<RadioButton *, PresetCount> m_unlockButtons;
    std::array<QCheckBox *, ContentFlags::PageCount> m_contentCheckBoxes;

public slots:
    void onClickOK();
    void onClickCancel();
};

#pragma once

#include "DeviceSetting.h"

#include <QDialog>

#include <array>

class ButtonSlider;
class GroupFrame;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

// Edits the device-wide setting: the maximum and power-on levels of the microphone, effect and
// music volumes, the front-panel auto-lock and the initial preset. It works on a copy of the
// model's setting, with the levels and the auto-lock time brought into the controls' ranges,
// and writes it back when OK or the window's close button is pressed (both accept). Escape
// leaves the model as it was. An initial preset outside the preset list, or one the device
// reported beyond it, shows no entry and is kept until the user chooses one. A password set
// with the Password button is stored and, while online, sent at once; every other setting
// is sent by the caller after Accepted.
class DeviceSettingDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int LevelRowCount = 6; // mic max, mic initial, effect ..., music ...

    explicit DeviceSettingDialog(QWidget *parent);
    ~DeviceSettingDialog() override;

    void updateControls();
    void applySettings();

    const DeviceSetting &setting() const { return m_setting; }
    // The accepted auto-lock password differs from the one the device was last given, so the
    // caller sends it (before the auto-lock flag) when online.
    bool autoLockPasswordChanged() const;

    GroupFrame *m_pVolumeFrame;
    GroupFrame *m_pAutoLockFrame;
    QLabel *m_pVolumeTitle;
    std::array<QLabel *, LevelRowCount> m_levelLabels;
    QLabel *m_pAutoLockTitle;
    QLabel *m_pAutoLockTimeLabel;
    QLabel *m_pInitialPresetLabel;
    std::array<QSpinBox *, LevelRowCount> m_levelSpinBoxes;
    QSpinBox *m_pAutoLockDelaySpinBox;
    QPushButton *m_pOKButton;
    QPushButton *m_pPasswordButton;
    std::array<ButtonSlider *, LevelRowCount> m_levelSliders;
    QCheckBox *m_pAutoLockCheckBox;
    QComboBox *m_pInitialPresetComboBox;

public slots:
    void onClickOK();
    void onClickLockPassword();
    void onMicMaxChanged(int value);
    void onMicInitChanged(int value);
    void onEffectMaxChanged(int value);
    void onEffectInitChanged(int value);
    void onMusicMaxChanged(int value);
    void onMusicInitChanged(int value);
    void onAutolockDelayChanged(int value);
    void onAutolockFlagChanged(bool on);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void onLevelChanged(int row, int value);
    void enableAutoLockControls(bool on);
    // Asks for a new auto-lock password; false when cancelled.
    bool askLockPassword();

    bool m_live = true;
    DeviceSetting m_setting;
    std::array<char, 4> m_lockPassword;
    std::array<char, 4> m_devicePassword; // as the device was last given it
};

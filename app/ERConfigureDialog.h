#pragma once

#include <QDialog>

#include <array>

class GroupFrame;
class QLabel;
class QLineEdit;
class QPushButton;
struct ERSetting;

// Edits the infrared remote's codes: the user code, the keys that load presets 1 to 15 and
// the ten volume keys, each one byte typed as one or two hexadecimal digits (empty is 0). OK
// stores the codes into the record only when all 26 differ; the caller sends them.
class ERConfigureDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int FieldCount = 26; // in the record's byte order
    static constexpr int PresetKeyCount = 15;
    static constexpr int VolumeKeyCount = 10;

    explicit ERConfigureDialog(QWidget *parent);
    ~ERConfigureDialog() override;

    // Fill the fields from m_pSetting and store them into it; both do nothing without one.
    void loadFromSetting();
    void saveToSetting();
    // True when the 26 values are pairwise different; otherwise names the first equal pair
    // in a box and returns false.
    bool validate();

    ERSetting *m_pSetting = nullptr;
    std::array<QLineEdit *, FieldCount> m_fields;
    QPushButton *m_pOKButton;
    QPushButton *m_pCancelButton;

public slots:
    void onClickOK();
    void onClickCancel();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The names of the 26 fields, index k naming byte k.
    QStringList fieldNames() const;
    std::array<quint8, FieldCount> fieldValues() const;

    QLabel *m_pProtocolLabel;
    QLabel *m_pUserCodeLabel;
    GroupFrame *m_pPresetFrame;
    QLabel *m_pPresetTitle;
    std::array<QLabel *, PresetKeyCount> m_presetLabels;
    GroupFrame *m_pVolumeFrame;
    QLabel *m_pVolumeTitle;
    std::array<QLabel *, VolumeKeyCount> m_volumeLabels;
};

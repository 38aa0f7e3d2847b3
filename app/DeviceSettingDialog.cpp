/*
 * Edits a working copy of the device settings. The constructor copies DeviceData's setting into
 * m_setting, clamps it to the control ranges and fills the controls. Each control change writes
 * into m_setting and redraws the controls through updateControls, which clears m_live so the
 * redraw's own signals are ignored. OK, or closing the window, copies m_setting into DeviceData
 * and lowers current volumes to the new maxima. The lock password alone is sent from here, by the
 * Password button while the device is online; autoLockPasswordChanged compares the working copy
 * against the last password sent.
 */
#include "DeviceSettingDialog.h"

#include "ButtonSlider.h"
#include "DeviceData.h"
#include "EnterButton.h"
#include "GroupFrame.h"
#include "PasswordSettingDialog.h"
#include "ParamIds.h"
#include "Senders.h"
#include "ValueBox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTextLayout>

namespace {

// Shared dB range of the level sliders and spin boxes; clampToControls forces reported levels into
// it.
constexpr int kMinLevel = -40;
constexpr int kMaxLevel = 6;
// Auto-lock delay range in seconds, used by the spin box and by clampToControls.
constexpr int kMinDelayS = 1;
constexpr int kMaxDelayS = 80;

// Row i of the volume frame. An initial level names the maximum it stays at or below.
struct LevelRow
{
    const char *label;
    qint32 DeviceSetting::*field;
    // onLevelChanged relies on each maximum row being followed directly by its initial row, at row
    // + 1.
    qint32 DeviceSetting::*maximum; // null for a maximum
};

// Index i matches m_levelLabels, m_levelSliders, m_levelSpinBoxes and the levelSlots array in the
// constructor, so the order must stay in step with all four.
const LevelRow kLevelRows[DeviceSettingDialog::LevelRowCount] = {
    {QT_TRANSLATE_NOOP("DeviceSettingDialog", "Mic Max Volume"), &DeviceSetting::maxMicLevel, nullptr},
    {QT_TRANSLATE_NOOP("DeviceSettingDialog", "Mic Init Volume"), &DeviceSetting::initialMicLevel, &DeviceSetting::maxMicLevel},
    {QT_TRANSLATE_NOOP("DeviceSettingDialog", "Effect Max Volume"), &DeviceSetting::maxEffectLevel, nullptr},
    {QT_TRANSLATE_NOOP("DeviceSettingDialog", "Effect Init Volume"), &DeviceSetting::initialEffectLevel, &DeviceSetting::maxEffectLevel},
    {QT_TRANSLATE_NOOP("DeviceSettingDialog", "Music Max Volume"), &DeviceSetting::maxMusicLevel, nullptr},
    {QT_TRANSLATE_NOOP("DeviceSettingDialog", "Music Init Volume"), &DeviceSetting::initialMusicLevel, &DeviceSetting::maxMusicLevel},
};

// Brings what the device reported into the ranges the controls show, so OK sends what is seen.
void clampToControls(DeviceSetting &s)
{
    // Rows run in order, so each maximum is clamped before the initial level it bounds. Example:
    // max 10 and init 8 become max 6, then init 6.
    for (const LevelRow &row : kLevelRows) {
        const int top = row.maximum ? s.*row.maximum : kMaxLevel;
        s.*row.field = qBound(kMinLevel, s.*row.field, top);
    }
    // Example: a reported delay of 0 s becomes 1 s, and 120 s becomes 80 s.
    s.autoLockTimeS = qBound(kMinDelayS, s.autoLockTimeS, kMaxDelayS);
}

// -40 to +6 dB: a minor tick every dB, a major one every 5 dB, labelled every 10 dB and at +6.
void prepareScale(ButtonSlider *slider)
{
    slider->setRange(kMinLevel, kMaxLevel);
    slider->setSingleStep(1);
    slider->setPageStep(1);
    // Stops before +6, which gets its own labelled tick below. Example: -40 is labelled, -35 gets
    // an unlabelled major tick and -37 a minor one; 0 alone is added with true.
    for (int v = kMinLevel; v < kMaxLevel; ++v) {
        if (v % 5 != 0)
            slider->addMinorTick(v, QString(), false);
        else if (v == 0)
            slider->addMajorTick(v, QStringLiteral("0"), true);
        else
            slider->addMajorTick(v, v % 10 == 0 ? QString::number(v) : QString(), false);
    }
    slider->addMajorTick(kMaxLevel, QStringLiteral("+6"), false);
}

// The first four characters of a password, each as its code, 0 above 0xFF.
std::array<char, 4> lockPasswordChars(const QString &password)
{
    // Example: "ab" gives {'a', 'b', 0, 0}; padding and dropping both keep exactly four bytes, the
    // size sent with PARAM_ID_AUTOLOCK_PASSWORD.
    std::array<char, 4> chars = {};
    for (int i = 0; i < int(chars.size()) && i < password.size(); ++i) {
        const ushort code = password.at(i).unicode();
        chars[size_t(i)] = code <= 0xFF ? char(code) : 0;
    }
    return chars;
}

QLabel *titleLabel(const QString &text, const char *objectName, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setObjectName(QLatin1String(objectName));
    return label;
}

// The number of characters on the last line of text wrapped at width.
int lastLineLength(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    // Every line gets the same width, so the whole text wraps at that width.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();
    // A text that fits on one line counts its full length, so it never causes narrowing.
    return layout.lineCount() > 1 ? layout.lineAt(layout.lineCount() - 1).textLength() : text.size();
}

// A wrapped caption that would leave one character alone on its last line ("效果最大音 / 量")
// is wrapped narrower, by equal margins, until the last line holds two ("效果最大 / 音量").
void keepLastWordTogether(QLabel *label)
{
    // Margins grow by one pixel per side each step; if no width leaves two characters on the last
    // line, the label keeps zero margins.
    for (int margin = 0; 2 * margin < label->width(); ++margin) {
        if (lastLineLength(label->text(), label->font(), label->width() - 2 * margin) > 1) {
            label->setContentsMargins(margin, 0, margin, 0);
            return;
        }
    }
}

} // namespace

DeviceSettingDialog::DeviceSettingDialog(QWidget *parent)
    : QDialog(parent)
    , m_pVolumeFrame(new GroupFrame(this, false))
    , m_pAutoLockFrame(new GroupFrame(this, false))
    , m_pVolumeTitle(titleLabel(tr("Volume Setting"), "BigWidgetLabel", m_pVolumeFrame))
    , m_pAutoLockTitle(titleLabel(tr("Front Panel Buttons Auto-lock Setting"), "BigWidgetLabel", m_pAutoLockFrame))
    , m_pAutoLockTimeLabel(new QLabel(tr("Auto-lock time"), m_pAutoLockFrame))
    , m_pInitialPresetLabel(titleLabel(tr("Initial Preset"), "WidgetLabel", this))
    , m_pAutoLockDelaySpinBox(new IntValueBox(m_pAutoLockFrame))
    , m_pOKButton(new QPushButton(tr("OK"), this))
    , m_pPasswordButton(new QPushButton(tr("Password"), m_pAutoLockFrame))
    , m_pAutoLockCheckBox(new QCheckBox(tr("Auto Lock Enable"), m_pAutoLockFrame))
    , m_pInitialPresetComboBox(new QComboBox(this))
{
    m_pVolumeFrame->setGeometry(20, 20, 456, 331);
    m_pAutoLockFrame->setGeometry(20, 396, 456, 111);
    m_pVolumeTitle->setGeometry(160, 20, 131, 20);
    // Label and slider are children of the volume frame, but the spin box is a child of the
    // dialog. Its (420, 85 + 45 * i) is therefore in dialog coordinates, right of the slider and
    // level with its middle.
    for (int i = 0; i < LevelRowCount; ++i) {
        auto *label = new QLabel(tr(kLevelRows[i].label), m_pVolumeFrame);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setGeometry(20, 50 + 45 * i, 60, 40);
        // Called after setGeometry and setWordWrap, because it measures the wrapping at the
        // label's final width.
        keepLastWordTogether(label);
        m_levelLabels[size_t(i)] = label;
        auto *slider = new ButtonSlider(m_pVolumeFrame, Qt::Horizontal);
        prepareScale(slider);
        slider->setGeometry(85, 50 + 45 * i, 310, 40);
        m_levelSliders[size_t(i)] = slider;
        auto *spin = new IntValueBox(this);
        spin->setRange(kMinLevel, kMaxLevel);
        spin->setSingleStep(1);
        spin->setGeometry(420, 85 + 45 * i, 40, 20);
        m_levelSpinBoxes[size_t(i)] = spin;
    }
    m_pInitialPresetLabel->setGeometry(130, 367, 81, 16);
    m_pInitialPresetComboBox->setGeometry(215, 365, 106, 20);
    m_pAutoLockTitle->setGeometry(80, 20, 301, 20);
    m_pAutoLockCheckBox->setGeometry(80, 50, 200, 20);
    m_pAutoLockTimeLabel->setGeometry(240, 50, 131, 16);
    m_pAutoLockDelaySpinBox->setGeometry(320, 50, 45, 20);
    m_pAutoLockDelaySpinBox->setSuffix(QStringLiteral("s"));
    m_pAutoLockDelaySpinBox->setRange(kMinDelayS, kMaxDelayS);
    m_pAutoLockDelaySpinBox->setSingleStep(1);
    m_pPasswordButton->setGeometry(190, 75, 75, 23);
    m_pOKButton->setGeometry(210, 520, 75, 23);
    m_pPasswordButton->setObjectName(QStringLiteral("TL450PushButton"));
    m_pOKButton->setObjectName(QStringLiteral("TL450PushButton"));

    const DeviceData &data = getDeviceData();
    // One entry per preset position, empty for a missing item, so the combo index equals the
    // preset index.
    for (int i = 0; i < data.presetList.count(); ++i) {
        const PresetItem *item = data.presetList.item(i);
        m_pInitialPresetComboBox->addItem(item ? item->name() : QString());
    }

    using LevelSlot = void (DeviceSettingDialog::*)(int);
    const LevelSlot levelSlots[LevelRowCount] = {
        &DeviceSettingDialog::onMicMaxChanged,   &DeviceSettingDialog::onMicInitChanged,
        &DeviceSettingDialog::onEffectMaxChanged, &DeviceSettingDialog::onEffectInitChanged,
        &DeviceSettingDialog::onMusicMaxChanged, &DeviceSettingDialog::onMusicInitChanged,
    };
    for (int i = 0; i < LevelRowCount; ++i) {
        // A row's slider and spin box share one slot; that slot's updateControls then moves the
        // other control, and the echo is ignored because m_live is false.
        connect(m_levelSliders[size_t(i)], &QSlider::valueChanged, this, levelSlots[i]);
        connect(m_levelSpinBoxes[size_t(i)], QOverload<int>::of(&QSpinBox::valueChanged), this, levelSlots[i]);
    }
    connect(m_pAutoLockDelaySpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &DeviceSettingDialog::onAutolockDelayChanged);
    connect(m_pAutoLockCheckBox, &QCheckBox::toggled, this, &DeviceSettingDialog::onAutolockFlagChanged);
    connect(m_pPasswordButton, &QPushButton::clicked, this, &DeviceSettingDialog::onClickLockPassword);
    connect(m_pOKButton, &QPushButton::clicked, this, &DeviceSettingDialog::onClickOK);
    // The choice is kept in the working copy, so a refresh shows it again.
    connect(m_pInitialPresetComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        // updateControls sets the index with m_live false, so only user choices are stored; -1
        // comes from an empty or cleared combo.
        if (m_live && index >= 0) {
            m_setting.initialPreset = index;
            m_setting.initialPresetUnlisted = false;
        }
    });

    setObjectName(QStringLiteral("DeviceSettingDialog"));
    setWindowTitle(tr("Device Setting"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(496, 558);

    m_setting = data.setting;
    // Clamped before the controls are filled; otherwise a control would show a clamped value while
    // m_setting kept the unclamped one.
    clampToControls(m_setting);
    m_lockPassword = m_setting.autoLockPassword;
    // The baseline for autoLockPasswordChanged; it changes only when a password is actually sent.
    m_devicePassword = data.setting.autoLockPassword;
    updateControls();
    setEnterButton(*this, m_pOKButton);
}

DeviceSettingDialog::~DeviceSettingDialog() = default;

bool DeviceSettingDialog::autoLockPasswordChanged() const
{
    return m_setting.autoLockPassword != m_devicePassword;
}

void DeviceSettingDialog::updateControls()
{
    // Restores m_live on every way out, so the control signals fired below do not write back into
    // m_setting.
    const QScopedValueRollback<bool> quiet(m_live, false);
    for (int i = 0; i < LevelRowCount; ++i) {
        const LevelRow &row = kLevelRows[i];
        // Only the initial rows' spin boxes follow their maximum; the sliders keep -40 to +6 and
        // are held back by onLevelChanged instead.
        if (row.maximum)
            m_levelSpinBoxes[size_t(i)]->setRange(kMinLevel, m_setting.*row.maximum);
        m_levelSliders[size_t(i)]->setValue(m_setting.*row.field);
        m_levelSpinBoxes[size_t(i)]->setValue(m_setting.*row.field);
    }
    m_pAutoLockDelaySpinBox->setValue(m_setting.autoLockTimeS);
    m_pAutoLockCheckBox->setChecked(m_setting.autoLockEnabled);
    enableAutoLockControls(m_setting.autoLockEnabled);
    m_pInitialPresetComboBox->setCurrentIndex(m_setting.listedInitialPreset(m_pInitialPresetComboBox->count()));
}

void DeviceSettingDialog::applySettings()
{
    DeviceData &data = getDeviceData();
    data.setting = m_setting;
    // Current volumes above a newly lowered maximum are brought down to it; lower ones stay as
    // they are.
    data.volume.musicLevel = qMin(data.volume.musicLevel, m_setting.maxMusicLevel);
    data.volume.micLevel = qMin(data.volume.micLevel, m_setting.maxMicLevel);
    data.volume.effectLevel = qMin(data.volume.effectLevel, m_setting.maxEffectLevel);
}

void DeviceSettingDialog::enableAutoLockControls(bool on)
{
    m_pAutoLockTimeLabel->setEnabled(on);
    m_pAutoLockDelaySpinBox->setEnabled(on);
    m_pPasswordButton->setEnabled(on);
}

void DeviceSettingDialog::onLevelChanged(int row, int value)
{
    if (!m_live)
        return;
    const LevelRow &level = kLevelRows[row];
    if (level.maximum) {
        // Example: with mic max 0, dragging mic init to +3 stores 0, and updateControls moves the
        // slider back to 0.
        m_setting.*level.field = qMin(value, m_setting.*level.maximum);
    } else {
        m_setting.*level.field = value;
        // A lowered maximum pulls its initial level down too: max going from 0 to -10 turns init
        // -5 into -10.
        qint32 &initial = m_setting.*kLevelRows[row + 1].field;
        initial = qMin(initial, value);
    }
    // Redraws every row, because a maximum change also moves its initial row and that row's
    // spin-box range.
    updateControls();
}

void DeviceSettingDialog::onMicMaxChanged(int value) { onLevelChanged(0, value); }
void DeviceSettingDialog::onMicInitChanged(int value) { onLevelChanged(1, value); }
void DeviceSettingDialog::onEffectMaxChanged(int value) { onLevelChanged(2, value); }
void DeviceSettingDialog::onEffectInitChanged(int value) { onLevelChanged(3, value); }
void DeviceSettingDialog::onMusicMaxChanged(int value) { onLevelChanged(4, value); }
void DeviceSettingDialog::onMusicInitChanged(int value) { onLevelChanged(5, value); }

void DeviceSettingDialog::onAutolockDelayChanged(int value)
{
    if (m_live)
        m_setting.autoLockTimeS = value;
}

bool DeviceSettingDialog::askLockPassword()
{
    PasswordSettingDialog dialog(this);
    dialog.setModal(true);
    dialog.setMode(PasswordSettingDialog::AutoLockMode);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Both the pending password and the working copy take the new value, so OK carries it into
    // DeviceData even if it is never sent.
    m_lockPassword = lockPasswordChars(dialog.newPassword());
    m_setting.autoLockPassword = m_lockPassword;
    return true;
}

void DeviceSettingDialog::onAutolockFlagChanged(bool on)
{
    if (!m_live)
        return;
    // Checking the box asks for a password first. Cancelling unchecks it again through
    // updateControls, whose m_live false keeps this slot from running again.
    if (on && !askLockPassword()) {
        m_setting.autoLockEnabled = false;
        updateControls();
        return;
    }
    m_setting.autoLockEnabled = on;
    enableAutoLockControls(on);
}

void DeviceSettingDialog::onClickLockPassword()
{
    if (!askLockPassword())
        return;
    DeviceData &data = getDeviceData();
    // Stored in DeviceData at once rather than on OK, and sent only while online; offline,
    // m_devicePassword keeps the old value, so autoLockPasswordChanged reports true.
    data.setting.autoLockPassword = m_lockPassword;
    if (!data.isOnline())
        return;
    sendSetParamData(PARAM_ID_AUTOLOCK_PASSWORD, m_lockPassword.data(), int(m_lockPassword.size()));
    m_devicePassword = m_lockPassword;
}

void DeviceSettingDialog::onClickOK()
{
    // Runs before applySettings, so the focused value box's value can reach m_setting first.
    commitFocusedValueBox(this);
    applySettings();
    accept();
}

// The window's close button is taken as OK.
void DeviceSettingDialog::closeEvent(QCloseEvent *event)
{
    // Closing through onClickOK applies the settings and accepts instead of rejecting; accepting
    // the event lets the window close.
    onClickOK();
    event->accept();
}

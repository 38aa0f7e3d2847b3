/*
 * Edits 26 one-byte codes in hexadecimal fields: the user code beside the title, fifteen preset
 * keys in one framed grid and ten volume keys in another. Field k is byte k of the remote record.
 * loadFromSetting and saveToSetting copy the whole array in that order, and fieldNames gives the
 * name for each index, which the duplicate check also uses in its message. OK stores the codes
 * only when validate finds every value distinct.
 */
#include "ERConfigureDialog.h"

#include "BoxButtons.h"
#include "DeviceSetting.h"
#include "EnterButton.h"
#include "GroupFrame.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

constexpr int kColumnStep = 110;
constexpr int kRowStep = 30;

// Names of fields 16 to 25, in record byte order, with the + and - of each volume in neighbouring
// bytes.
const char *const kVolumeNames[ERConfigureDialog::VolumeKeyCount] = {
    QT_TRANSLATE_NOOP("ERConfigureDialog", "Music +"),  QT_TRANSLATE_NOOP("ERConfigureDialog", "Music -"),
    QT_TRANSLATE_NOOP("ERConfigureDialog", "Mic +"),    QT_TRANSLATE_NOOP("ERConfigureDialog", "Mic -"),
    QT_TRANSLATE_NOOP("ERConfigureDialog", "Effect +"), QT_TRANSLATE_NOOP("ERConfigureDialog", "Effect -"),
    QT_TRANSLATE_NOOP("ERConfigureDialog", "Echo +"),   QT_TRANSLATE_NOOP("ERConfigureDialog", "Echo -"),
    QT_TRANSLATE_NOOP("ERConfigureDialog", "Reverb +"), QT_TRANSLATE_NOOP("ERConfigureDialog", "Reverb -"),
};

GroupFrame *keyFrame(QWidget *parent)
{
    auto *frame = new GroupFrame(parent, false);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

// A label and its field in a frame's grid of five columns.
void placeKey(QLabel *label, QLineEdit *field, int column, int row)
{
    // Presets are placed five per row (column n % 5, row n / 5) and volume keys two per column
    // (column v / 2, row v % 2), so each + sits above its -. Example: preset 7, n 6, lands at
    // column 1, row 1, its label at x 130, y 70.
    label->setGeometry(20 + kColumnStep * column, 40 + kRowStep * row, 51, 16);
    field->setGeometry(75 + kColumnStep * column, 40 + kRowStep * row, 31, 16);
}

} // namespace

ERConfigureDialog::ERConfigureDialog(QWidget *parent)
    : QDialog(parent)
    , m_pOKButton(new QPushButton(tr("OK"), this))
    , m_pCancelButton(new QPushButton(tr("Cancel"), this))
    , m_pProtocolLabel(new QLabel(tr("IRDA: based on standard IRDA protocol"), this))
    , m_pUserCodeLabel(new QLabel(tr("User Code"), this))
    , m_pPresetFrame(keyFrame(this))
    , m_pPresetTitle(new QLabel(tr("Load Preset"), m_pPresetFrame))
    , m_pVolumeFrame(keyFrame(this))
    , m_pVolumeTitle(new QLabel(tr("Volume"), m_pVolumeFrame))
{
    const QStringList names = fieldNames();
    // One validator serves all fields; with the maximum length of 2 a field holds at most two hex
    // digits, so its value always fits a byte. Empty text is allowed as intermediate input and
    // reads as 0.
    auto *hex = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[a-fA-F0-9]+$")), this);
    for (int k = 0; k < FieldCount; ++k) {
        // Field 0 belongs to the dialog itself, fields 1 to 15 to the preset frame and fields 16
        // to 25 to the volume frame.
        QWidget *owner = k == 0 ? static_cast<QWidget *>(this)
                                : k <= PresetKeyCount ? m_pPresetFrame : m_pVolumeFrame;
        m_fields[size_t(k)] = new QLineEdit(owner);
        m_fields[size_t(k)]->setMaxLength(2);
        m_fields[size_t(k)]->setValidator(hex);
    }
    for (int n = 0; n < PresetKeyCount; ++n)
        m_presetLabels[size_t(n)] = new QLabel(names.at(1 + n), m_pPresetFrame);
    for (int v = 0; v < VolumeKeyCount; ++v)
        m_volumeLabels[size_t(v)] = new QLabel(names.at(1 + PresetKeyCount + v), m_pVolumeFrame);
    for (QLabel *label : {m_pProtocolLabel, m_pPresetTitle, m_pVolumeTitle})
        label->setAlignment(Qt::AlignCenter);

    // Fixed places; the frames, their titles, the protocol line and Cancel follow the width.
    m_pUserCodeLabel->setGeometry(235, 60, 51, 16);
    m_fields[0]->setGeometry(300, 60, 31, 16);
    for (int n = 0; n < PresetKeyCount; ++n)
        placeKey(m_presetLabels[size_t(n)], m_fields[size_t(1 + n)], n % 5, n / 5);
    for (int v = 0; v < VolumeKeyCount; ++v)
        placeKey(m_volumeLabels[size_t(v)], m_fields[size_t(1 + PresetKeyCount + v)], v / 2, v % 2);
    m_pOKButton->setGeometry(100, 370, 75, 23);

    m_pOKButton->setObjectName(QStringLiteral("TL450PushButton"));
    m_pCancelButton->setObjectName(QStringLiteral("TL450PushButton"));
    connect(m_pOKButton, &QPushButton::clicked, this, &ERConfigureDialog::onClickOK);
    connect(m_pCancelButton, &QPushButton::clicked, this, &ERConfigureDialog::onClickCancel);

    setWindowTitle(tr("External Remote Configuration"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setObjectName(QStringLiteral("ERConfigureDlg"));
    resize(581, 412);
    setEnterButton(*this, m_pOKButton);
}

ERConfigureDialog::~ERConfigureDialog() = default;

QStringList ERConfigureDialog::fieldNames() const
{
    QStringList names{tr("User Code")};
    for (int n = 1; n <= PresetKeyCount; ++n)
        names << tr("Preset %1").arg(n);
    for (const char *name : kVolumeNames)
        names << tr(name);
    return names;
}

std::array<quint8, ERConfigureDialog::FieldCount> ERConfigureDialog::fieldValues() const
{
    std::array<quint8, FieldCount> values;
    for (int k = 0; k < FieldCount; ++k)
        values[size_t(k)] = quint8(m_fields[size_t(k)]->text().toUInt(nullptr, 16));
    return values;
}

void ERConfigureDialog::loadFromSetting()
{
    if (!m_pSetting)
        return;
    std::array<quint8, FieldCount> bytes;
    m_pSetting->copyToBytes(bytes.data(), FieldCount);
    for (int k = 0; k < FieldCount; ++k)
        m_fields[size_t(k)]->setText(QString::number(bytes[size_t(k)], 16));
}

bool ERConfigureDialog::validate()
{
    const QStringList names = fieldNames();
    const std::array<quint8, FieldCount> values = fieldValues();
    // Compares each pair once, 325 comparisons for 26 fields, and stops at the first match in
    // field order. Two empty fields count as equal, since both read as 0.
    for (int i = 0; i < FieldCount - 1; ++i) {
        for (int j = i + 1; j < FieldCount; ++j) {
            if (values[size_t(i)] != values[size_t(j)])
                continue;
            BoxButtons::tell(this, QMessageBox::Information, tr("Warning"),
                             tr("The Value of %1 and %2 are the same").arg(names.at(i), names.at(j)));
            return false;
        }
    }
    return true;
}

void ERConfigureDialog::saveToSetting()
{
    if (!m_pSetting)
        return;
    const std::array<quint8, FieldCount> values = fieldValues();
    m_pSetting->copyFromBytes(values.data(), FieldCount);
}

void ERConfigureDialog::onClickOK()
{
    if (!validate())
        return;
    // Storing only follows a passing validate, so OK never puts a duplicate into the record.
    saveToSetting();
    accept();
}

void ERConfigureDialog::onClickCancel()
{
    reject();
}

void ERConfigureDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Example at the initial 581 pixels: w is 580, both frames and their titles are 561 wide, and
    // Cancel sits at x 406 while OK stays at 100.
    const int w = width() - 1;
    m_pProtocolLabel->setGeometry(0, 30, w + 1, 16);
    m_pPresetFrame->setGeometry(10, 90, w - 19, 136);
    m_pPresetTitle->setGeometry(0, 10, w - 19, 16);
    m_pVolumeFrame->setGeometry(10, 246, w - 19, 106);
    m_pVolumeTitle->setGeometry(0, 10, w - 19, 16);
    m_pCancelButton->setGeometry(w - 174, 370, 75, 23);
}

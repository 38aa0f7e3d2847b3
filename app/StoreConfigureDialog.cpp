/*
 * Builds a fixed layout of fifteen preset rows, each with the preset's name and a lock and unlock
 * radio pair, beside one check box per page for the store content. Every control is filled from
 * the program's DeviceData when the dialog is built. Nothing changes the model until OK, which
 * copies the radio and check box states back into the presets' lock flags and the content flags.
 * Cancel leaves the model as it was.
 */
#include "StoreConfigureDialog.h"

#include "DeviceData.h"
#include "EnterButton.h"
#include "GroupFrame.h"
#include "RadioButton.h"
#include "SeparatorLine.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Marked for translation in the dialog's context and translated by tr when the boxes are made.
// Holds one text per page, in the order of the content flags.
const char *const kContentTexts[ContentFlags::PageCount] = {
    QT_TRANSLATE_NOOP("StoreConfigureDialog", "Music Tab Parameters"),
    QT_TRANSLATE_NOOP("StoreConfigureDialog", "Mic Tab Parameters"),
    QT_TRANSLATE_NOOP("StoreConfigureDialog", "Echo Tab Parameters"),
    QT_TRANSLATE_NOOP("StoreConfigureDialog", "Reverb Tab Parameters"),
    QT_TRANSLATE_NOOP("StoreConfigureDialog", "Main Tab Parameters"),
    QT_TRANSLATE_NOOP("StoreConfigureDialog", "Center Tab Parameters"),
    QT_TRANSLATE_NOOP("StoreConfigureDialog", "Sub Tab Parameters"),
    QT_TRANSLATE_NOOP("StoreConfigureDialog", "Surr Tab Parameters"),
};

} // namespace

StoreConfigureDialog::StoreConfigureDialog(QWidget *parent)
    : QDialog(parent)
    , m_pContentFrame(new GroupFrame(this, false))
    , m_pPresetFrame(new GroupFrame(this, false))
{
    const DeviceData &data = getDeviceData();
    m_pContentFrame->setGeometry(270, 20, 201, 201);
    m_pPresetFrame->setGeometry(10, 20, 241, 341);

    // Four entries, one per element of m_headings; the loop below walks them by that array's size.
    const struct { QString text; QWidget *parent; QRect place; } headings[] = {
        {tr("Preset"), m_pPresetFrame, {30, 10, 46, 16}},
        {tr("Lock"), m_pPresetFrame, {150, 10, 41, 16}},
        {tr("Unlock"), m_pPresetFrame, {190, 10, 41, 16}},
        {tr("Select Content in Preset"), m_pContentFrame, {35, 10, 141, 16}},
    };
    for (size_t h = 0; h < m_headings.size(); ++h) {
        m_headings[h] = new QLabel(headings[h].text, headings[h].parent);
        m_headings[h]->setGeometry(headings[h].place);
        m_headings[h]->setObjectName(QStringLiteral("WidgetLabel"));
    }
    // Rows are 20 pixels apart, so row 3's name sits at y 90 in the preset frame. A slot without a
    // preset item shows an empty name.
    for (int i = 0; i < PresetCount; ++i) {
        const PresetItem *item = data.presetList.item(i);
        m_nameLabels[size_t(i)] = new QLabel(item ? item->name() : QString(), m_pPresetFrame);
        m_nameLabels[size_t(i)]->setGeometry(20, 30 + 20 * i, 121, 16);
    }
    for (int i = 0; i < PresetCount; ++i) {
        auto *line = new SeparatorLine(Qt::Horizontal, m_pPresetFrame);
        line->setGeometry(20, 40 + 20 * i, 201, 16);
        m_separators[size_t(i)] = line;
    }
    for (int i = 0; i < PresetCount; ++i) {
        const PresetItem *item = data.presetList.item(i);
        // A slot without a preset item counts as unlocked.
        const bool locked = item && item->locked;
        // Each row's two radio buttons get their own holder as parent, which keeps them apart from
        // the buttons of the other rows.
        auto *holder = new QGroupBox(m_pPresetFrame);
        holder->setObjectName(QStringLiteral("GroupBox"));
        holder->setGeometry(140, 28 + 20 * i, 100, 25);
        m_holders[size_t(i)] = holder;
        m_lockButtons[size_t(i)] = new RadioButton(holder);
        m_lockButtons[size_t(i)]->setGeometry(15, 0, 22, 22);
        m_lockButtons[size_t(i)]->setChecked(locked);
        m_unlockButtons[size_t(i)] = new RadioButton(holder);
        m_unlockButtons[size_t(i)]->setGeometry(60, 0, 22, 22);
        m_unlockButtons[size_t(i)]->setChecked(!locked);
    }
    for (int k = 0; k < ContentFlags::PageCount; ++k) {
        auto *box = new QCheckBox(tr(kContentTexts[k]), m_pContentFrame);
        box->setGeometry(40, 30 + 20 * k, 171, 19);
        box->setChecked(data.contentFlags.flags[size_t(k)]);
        m_contentCheckBoxes[size_t(k)] = box;
    }
    m_pOKButton = new QPushButton(tr("OK"), this);
    m_pCancelButton = new QPushButton(tr("Cancel"), this);
    m_pOKButton->setGeometry(155, 380, 75, 23);
    m_pCancelButton->setGeometry(275, 380, 75, 23);
    m_pOKButton->setObjectName(QStringLiteral("TL450PushButton"));
    m_pCancelButton->setObjectName(QStringLiteral("TL450PushButton"));

    connect(m_pOKButton, &QPushButton::clicked, this, &StoreConfigureDialog::onClickOK);
    connect(m_pCancelButton, &QPushButton::clicked, this, &StoreConfigureDialog::onClickCancel);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(494, 420);
    setEnterButton(*this, m_pOKButton);
}

StoreConfigureDialog::~StoreConfigureDialog() = default;

void StoreConfigureDialog::onClickOK()
{
    DeviceData &data = getDeviceData();
    for (int i = 0; i < PresetCount; ++i) {
        // A slot without a preset item is skipped. Only the lock button's state is read; the
        // unlock button's state is never consulted.
        if (PresetItem *item = data.presetList.item(i))
            item->locked = m_lockButtons[size_t(i)]->isChecked();
    }
    for (int k = 0; k < ContentFlags::PageCount; ++k)
        data.contentFlags.flags[size_t(k)] = m_contentCheckBoxes[size_t(k)]->isChecked();
    accept();
}

void StoreConfigureDialog::onClickCancel()
{
    reject();
}

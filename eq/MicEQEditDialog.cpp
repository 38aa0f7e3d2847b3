/*
 * Configures the shared type editor for microphones through kMicTable and remembers which channel
 * it edits. setMicChannel() binds that channel's EQ. selectTypeInUse() and typeChosen() read and
 * write the matching index in the device's mic type list, so a recall or store changes that
 * channel's type.
 */
#include "MicEQEditDialog.h"

#include "DeviceData.h"
#include "ParamIds.h"

namespace {

// The first entry is the context that text() passes to the translator, so it must match the
// context of each QT_TRANSLATE_NOOP below.
const TypeEQEditDialog::Table kMicTable = {
    "MicEQEditDialog",
    8,
    TypeTransfer::Kind::Microphone,
    ModelFileKind::MicType,
    ":Mic.png",
    ":Mic-logo.png",
    QT_TRANSLATE_NOOP("MicEQEditDialog", "Mic Type Setting"),
    QT_TRANSLATE_NOOP("MicEQEditDialog", "Mic Built-in EQ Editor"),
    QT_TRANSLATE_NOOP("MicEQEditDialog", "Mic Recall Preset"),
    false,
    QT_TRANSLATE_NOOP("MicEQEditDialog", "Mic Store Preset"),
    "Select Mic Type File",
    "Mic Type File(*.mic);; All files (*.*)",
    QT_TRANSLATE_NOOP("MicEQEditDialog", "Cannot open the mic settings: %1."),
    QT_TRANSLATE_NOOP("MicEQEditDialog", "Cannot open the file: %1, it is an invalid mic type file"),
    QT_TRANSLATE_NOOP("MicEQEditDialog", "Cannot save the mic settings to file: %1."),
    "Loading MIC Data",
    "Loading MIC Data failed, we need to disconnect the TL450",
    QT_TRANSLATE_NOOP("MicEQEditDialog", "Exit MIC Type Editor"),
    QT_TRANSLATE_NOOP("MicEQEditDialog", "Warning: Do you want to save the current Mic built-in parameters "
                                         "before closing this window now?"),
    PARAM_ID_MIC_NAME1,
    {PARAM_ID_SAVE_CURRENT_MIC_A_TO_PRESET, PARAM_ID_SAVE_CURRENT_MIC_B_TO_PRESET},
    {PARAM_ID_LOAD_PRESET_TO_MIC_A, PARAM_ID_LOAD_PRESET_TO_MIC_B},
    true,
};

} // namespace

MicEQEditDialog::MicEQEditDialog()
    : TypeEQEditDialog(kMicTable)
{
    // Re-emits the base signals under this class's own signal names.
    connect(this, &TypeEQEditDialog::closed, this, &MicEQEditDialog::micEQEditClosed);
    connect(this, &TypeEQEditDialog::typeChanged, this, &MicEQEditDialog::micTypeChanged);
}

MicEQEditDialog::~MicEQEditDialog() = default;

void MicEQEditDialog::setMicChannel(int channel)
{
    m_micChannel = channel;
    DeviceData &d = getDeviceData();
    // Only 1 selects channel A; any other value binds channel B's EQ.
    bind(channel == 1 ? &d.micAEQ : &d.micBEQ);
}

void MicEQEditDialog::selectTypeInUse()
{
    MicPresetList &list = getDeviceData().micList;
    list.setCurrentIndex(m_micChannel == 1 ? list.micAIndex : list.micBIndex);
}

PresetList &MicEQEditDialog::typeList() const
{
    return getDeviceData().micList;
}

void MicEQEditDialog::typeChosen(int r)
{
    MicPresetList &list = getDeviceData().micList;
    (m_micChannel == 1 ? list.micAIndex : list.micBIndex) = r;
}

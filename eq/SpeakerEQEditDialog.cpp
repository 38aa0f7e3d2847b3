/*
 * Configures the shared type editor for speakers through kSpeakerTable and binds the device's
 * single speaker EQ once, at construction. The type list it works on is the device's speaker list.
 * The base class's recall, store, open and save do the rest.
 */
#include "SpeakerEQEditDialog.h"

#include "DeviceData.h"
#include "ParamIds.h"

namespace {

// The two save entries and the two load entries hold the same ids, so whichever channel slot the
// base class indexes sends the speaker parameter.
const TypeEQEditDialog::Table kSpeakerTable = {
    "SpeakerEQEditDialog",
    9,
    TypeTransfer::Kind::Speaker,
    ModelFileKind::SpeakerType,
    ":Speaker.png",
    ":Speaker-logo.png",
    QT_TRANSLATE_NOOP("SpeakerEQEditDialog", "Speaker Type Setting"),
    QT_TRANSLATE_NOOP("SpeakerEQEditDialog", "Speaker Built-in EQ Editor"),
    QT_TRANSLATE_NOOP("SpeakerEQEditDialog", "Speaker Recall Preset"),
    true,
    QT_TRANSLATE_NOOP("SpeakerEQEditDialog", "Speaker Store Preset"),
    "Select Speaker Type File",
    "Speaker Type File(*.spk);; All files (*.*)",
    QT_TRANSLATE_NOOP("SpeakerEQEditDialog", "Cannot open the speaker settings: %1."),
    QT_TRANSLATE_NOOP("SpeakerEQEditDialog", "Cannot open the file: %1, it is an invalid speaker type file"),
    QT_TRANSLATE_NOOP("SpeakerEQEditDialog", "Cannot save the speaker settings to file: %1."),
    "Loading Speaker Data",
    "Loading Speaker Data failed, we need to disconnect the TL450",
    QT_TRANSLATE_NOOP("SpeakerEQEditDialog", "Exit Speaker Type Editor"),
    QT_TRANSLATE_NOOP("SpeakerEQEditDialog", "Warning: Do you want to save the current speaker built-in "
                                             "parameters before closing this window now?"),
    PARAM_ID_SPEAKER_NAME1,
    {PARAM_ID_SAVE_CURRENT_SPEAKER_TO_PRESET, PARAM_ID_SAVE_CURRENT_SPEAKER_TO_PRESET},
    {PARAM_ID_LOAD_PRESET_TO_SPEAKER, PARAM_ID_LOAD_PRESET_TO_SPEAKER},
    false,
};

} // namespace

SpeakerEQEditDialog::SpeakerEQEditDialog()
    : TypeEQEditDialog(kSpeakerTable)
{
    connect(this, &TypeEQEditDialog::closed, this, &SpeakerEQEditDialog::speakerEQEditClosed);
    connect(this, &TypeEQEditDialog::typeChanged, this, &SpeakerEQEditDialog::speakerTypeChanged);
    // The EQ is bound here rather than at each opening because there is only one speaker EQ;
    // bind() also sets the curve's tab type to this table's 9.
    bind(&getDeviceData().speakerEQ);
}

SpeakerEQEditDialog::~SpeakerEQEditDialog() = default;

PresetList &SpeakerEQEditDialog::typeList() const
{
    return getDeviceData().speakerList;
}

#pragma once

#include "TypeEQEditDialog.h"

// The editor of the ten speaker types; it always edits the speaker EQ.
class SpeakerEQEditDialog : public TypeEQEditDialog
{
    Q_OBJECT

public:
    SpeakerEQEditDialog();
    ~SpeakerEQEditDialog() override;

signals:
    void speakerEQEditClosed();
    void speakerTypeChanged();

public slots:
    void onSpeakerRecallButton() { recall(); }
    void onSpeakerStoreButton() { store(); }
    void onSpeakerOpenButton() { openFile(); }
    void onSpeakerSaveButton() { saveFile(); }

protected:
    PresetList &typeList() const override;
};

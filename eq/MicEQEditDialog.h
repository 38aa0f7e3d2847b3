#pragma once

#include "TypeEQEditDialog.h"

// The editor of the ten microphone types. Each opening first tells it the channel whose EQ
// it edits.
class MicEQEditDialog : public TypeEQEditDialog
{
    Q_OBJECT

public:
    MicEQEditDialog();
    ~MicEQEditDialog() override;

    // 1 binds channel A's EQ, 2 channel B's.
    void setMicChannel(int channel);
    int micChannel() const { return m_micChannel; }
    // The channel's type (micAIndex or micBIndex) becomes the list's current one.
    void selectTypeInUse() override;

signals:
    void micEQEditClosed();
    void micTypeChanged();

public slots:
    void onMicRecallButton() { recall(); }
    void onMicStoreButton() { store(); }
    void onMicOpenButton() { openFile(); }
    void onMicSaveButton() { saveFile(); }

protected:
    PresetList &typeList() const override;
    int channelSlot() const override { return m_micChannel == 2 ? 1 : 0; }
    void typeChosen(int r) override;

private:
    int m_micChannel = 0;
};

#pragma once

#include "EQWidget.h"

class EQEditDialog;

// The EQ editor's own curve: it shows and edits the editor's bound set and hands every
// selection and control update to the editor. The editor sets the tab type (8 microphone
// type, 9 speaker type) before it is shown; until then the curve sends nothing.
class MicEQWidget : public EQWidget
{
    Q_OBJECT

public:
    // The dialog becomes the parent.
    explicit MicEQWidget(EQEditDialog *dialog);
    ~MicEQWidget() override;

    EQSet *eqSet() override;
    void selectFilter(int index) override;
    void refreshEQControls() override;
    void updateHPFControls() override;
    void updateLPFControls() override;
    void updateQControls() override;
    void updateFreqControls() override;
    void updateGainControls() override;
    int getTabType() const override { return m_tabType; }

    int m_tabType = -1;

private:
    EQEditDialog *m_pDialog;
};

#pragma once

#include "EQWidget.h"

class EQFilterWidget;

// The main window's one curve: it edits the EQ of the page now shown
// (EQApplication::currentEQWidget, looked up at each call). Pages are built before the
// curve and its timers run before a page is current, so every forward copes with none.
class PresetEQWidget : public EQWidget
{
    Q_OBJECT

public:
    explicit PresetEQWidget(QWidget *parent = nullptr);

    EQSet *eqSet() override;
    void selectFilter(int index) override;
    void refreshEQControls() override;
    void updateHPFControls() override;
    void updateLPFControls() override;
    void updateQControls() override;
    void updateFreqControls() override;
    void updateGainControls() override;
    // The shown page's tab type; -1 while there is none.
    int getTabType() const override;

    // After a link change on the microphone page the type list follows the channel kept.
    void sendLink(int keptChannel) override;
    void sendUnlink(int channel) override;
    // The shown page's captions follow the new edit mode.
    void notifyPage() override;

private:
    static EQFilterWidget *page();
    void followMicChannel(int channel);
};

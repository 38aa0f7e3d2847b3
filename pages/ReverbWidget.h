#pragma once

#include "EffectPage.h"

struct PresetData;

// The reverb page (tab 3): mic dry level and mute (shared with the echo page, reverb
// identifiers first), reverb level and mute, pre-delay and reverb time.
class ReverbWidget : public EffectPage
{
    Q_OBJECT

public:
    explicit ReverbWidget(QWidget *parent);

    int getTabType() const override { return 3; }

public slots:
    void onClickMuteMicDryButton();
    void onClickMuteReverbLevelButton();
    void onMicDryChanged(int value);
    void onReverbChanged(int value);
    void onReverbPreDelayChanged(int value);
    void onReverbTimeChanged(int value);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The page's table: the rows of its effect frame.
    static std::vector<EffectRow> rows(PresetData &p);
};

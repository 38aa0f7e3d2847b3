#pragma once

#include "EffectPage.h"

struct PresetData;

// The echo page (tab 2): mic dry level and mute (shared with the reverb page, echo identifiers
// first), echo level and mute, pre-delay, delay time, repeat and the right channel's pre-delay
// and delay offsets; the percentages go out as fractions.
class EchoWidget : public EffectPage
{
    Q_OBJECT

public:
    explicit EchoWidget(QWidget *parent);

    int getTabType() const override { return 2; }

public slots:
    void onClickMuteMicDryButton();
    void onClickMuteEchoButton();
    void onMicDryChanged(int value);
    void onEchoChanged(int value);
    void onPreDelayChanged(int value);
    void onDelayTimeChanged(int value);
    void onRepeatChanged(int value);
    void onRCHPreDelayChanged(int value);
    void onRCHDelayChanged(int value);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The page's table: the rows of its effect frame.
    static std::vector<EffectRow> rows(PresetData &p);
};

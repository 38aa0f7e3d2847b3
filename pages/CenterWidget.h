#pragma once

#include "OutputPage.h"

// The centre output page (tab 5): four mix levels with mutes, the delay, the speaker mute,
// the limiter and the polarity, and the centre EQ.
class CenterWidget : public OutputPage
{
    Q_OBJECT

public:
    explicit CenterWidget(QWidget *parent);

    int getTabType() const override { return 5; }

protected:
    void resizeEvent(QResizeEvent *event) override;
};

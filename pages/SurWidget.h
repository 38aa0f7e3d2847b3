#pragma once

#include "StereoOutputPage.h"

// The surround output page (tab 7): the stereo controls with delays up to 200 ms and the
// surround EQ.
class SurWidget : public StereoOutputPage
{
    Q_OBJECT

public:
    explicit SurWidget(QWidget *parent);

    int getTabType() const override { return 7; }

protected:
    void resizeEvent(QResizeEvent *event) override;
};

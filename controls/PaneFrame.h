#pragma once

#include "ScreenPicture.h"

#include <QFrame>

// Translucent rounded pane with a drop shadow, a centred picture and a small logo at the
// bottom left. Pure red pixels of both pictures are transparent. Both are the pictures for the
// pane's device pixel ratio, chosen at each paint and held for that ratio, drawn at their
// logical size.
class PaneFrame : public QFrame
{
public:
    explicit PaneFrame(QWidget *parent);

    // Ignored for a scale of 0 or less. No repaint.
    void setPixmap(const QString &fileName, double scale);
    void setLogo(const QString &fileName);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_cornerRadius = 10;
    int m_shadowWidth = 6;
    ScreenPicture m_pane;
    ScreenPicture m_logo;
    double m_scale = 0.0;
};

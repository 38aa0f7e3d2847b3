#pragma once

#include "ScreenPicture.h"

#include <QFrame>

// Bevelled rounded frame around a group of controls, optionally over the textured
// ":FrameBackground.png" (the texture for the frame's device pixel ratio, chosen at each paint
// and held for that ratio, tiled at its logical size).
class GroupFrame : public QFrame
{
public:
    GroupFrame(QWidget *parent, bool drawBackground);

    // Four lines and four quarter arcs with the painter's pen; right edge at x + w, bottom
    // edge at y + h.
    static void drawRoundedOutline(QPainter &painter, int x, int y, int w, int h, int r);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_cornerRadius = 10;
    bool m_drawBackground;
    ScreenPicture m_texture;
};

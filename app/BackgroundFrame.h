#pragma once

#include <QFrame>
#include <QPixmap>

// The picture behind the main window below its top bar, stretched to the frame's size: the
// picture for the screen's device pixel ratio, scaled once to the frame's device pixels.
class BackgroundFrame : public QFrame
{
    Q_OBJECT

public:
    explicit BackgroundFrame(QWidget *parent);
    ~BackgroundFrame() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_pixmap;
};

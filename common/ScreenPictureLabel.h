#pragma once

#include "ScreenPicture.h"

#include <QLabel>

// A label showing a held picture for the device pixel ratio it is drawn at: chosen when the
// picture is set, again when the label is shown (its window then is on its screen) and when its
// window moves to a screen of another ratio.
class ScreenPictureLabel : public QLabel
{
public:
    explicit ScreenPictureLabel(QWidget *parent);

    // The picture at its own logical size, or fitted to fit when that is not empty.
    void setPicture(const ScreenPicture &picture, const QSize &fit = QSize());

protected:
    bool event(QEvent *event) override;

private:
    void showPicture();

    ScreenPicture m_picture;
    QSize m_fit;
};

#pragma once

#include "ScreenPicture.h"

#include <QPushButton>

#include <array>

// A numbered band button. It paints one of four images chosen by its two flags (band enabled,
// band selected), stretched once to its device pixels from the pictures for its device pixel
// ratio, each held for the ratio it was last drawn at, a black frame and then its number; the
// owner sets the flags and repaints.
class EQButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(bool enableFlag MEMBER m_enableFlag)
    Q_PROPERTY(bool selectFlag MEMBER m_selectFlag)

public:
    EQButton(const QString &text, QWidget *parent);
    ~EQButton() override;

    bool enableFlag() const { return m_enableFlag; }
    bool selectFlag() const { return m_selectFlag; }
    void setEnableFlag(bool on) { m_enableFlag = on; }
    // Neither re-polishes nor repaints.
    void setSelectFlag(bool on) { m_selectFlag = on; }

signals:
    void doubleClick();

protected:
    // Emits doubleClick() and swallows the event, so a double click gives one clicked().
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_enableFlag = false;
    bool m_selectFlag = false;
    std::array<ScreenPicture, 4> m_images;  // by selectFlag * 2 + enableFlag
};

#pragma once

#include <QPushButton>

// On/off button; its look is one of two inline style sheets chosen by the flag. Owners call
// setEnableFlag right after construction.
class EnableButton : public QPushButton
{
public:
    EnableButton(const QString &text, QWidget *parent);

    void setEnableFlag(bool on);

private:
    bool m_enableFlag = false;
};

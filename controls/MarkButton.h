#pragma once

#include <QApplication>
#include <QPushButton>
#include <QVariant>

// Push button recoloured by the application style sheet through its "markFlag" property.
// The owner sets an object name the style sheet knows (e.g. "muteButton"), then the flag.
class MarkButton : public QPushButton
{
public:
    MarkButton(const QString &text, QWidget *parent)
        : QPushButton(text, parent)
    {
    }

    bool markFlag() const { return m_markFlag; }

    // Always re-polishes, also when the flag does not change.
    void setMarkFlag(bool on)
    {
        setProperty("markFlag", on);
        m_markFlag = on;
        setStyle(QApplication::style());
        update();
    }

private:
    bool m_markFlag = false;
};

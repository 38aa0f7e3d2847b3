#pragma once

#include <QObject>

#include <functional>

class QComboBox;

// Whether a page's type box takes a choice: never while a type transfer runs (a hidden one
// still takes input, and a second transfer would be refused) or while the type editor is
// open; otherwise when the page's own rule allows it.
class TypeBoxGate : public QObject
{
public:
    TypeBoxGate(QComboBox *box, std::function<bool()> pageAllows);

    void setEditorOpen(bool open);
    // Enables or disables the box by the rules as they now stand.
    void update();

private:
    QComboBox *m_pBox;
    std::function<bool()> m_pageAllows;
    bool m_editorOpen = false;
};

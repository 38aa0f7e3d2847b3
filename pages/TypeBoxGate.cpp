/*
 * Keeps a combo box enabled only while the editor is closed, no type transfer runs and the page's
 * predicate agrees, re-evaluating on each transfer start or end.
 */
#include "TypeBoxGate.h"

#include "TypeTransfer.h"

#include <QComboBox>

TypeBoxGate::TypeBoxGate(QComboBox *box, std::function<bool()> pageAllows)
    : QObject(box)
    , m_pBox(box)
    , m_pageAllows(std::move(pageAllows))
{
    connect(TypeTransfer::notifier(), &TypeTransfer::Notifier::runningChanged, this, &TypeBoxGate::update);
}

void TypeBoxGate::setEditorOpen(bool open)
{
    m_editorOpen = open;
    update();
}

void TypeBoxGate::update()
{
    m_pBox->setEnabled(!m_editorOpen && !TypeTransfer::running() && m_pageAllows());
}

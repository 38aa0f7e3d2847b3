/*
 * Answers whatever modal widget is active, checking on a timer. A file dialog takes the next
 * queued path or is rejected. A message box is recorded once, put to the policy on every tick, and
 * clicked through a button chosen from the answer. Records and seen pointers are appended
 * together, so a box's record index is its index in m_seen.
 */
#include "BoxAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

BoxAnswerer::BoxAnswerer()
    : m_pTimer(new QTimer(this))
    , m_policy(&BoxAnswerer::defaultAnswer)
{
    connect(m_pTimer, &QTimer::timeout, this, &BoxAnswerer::poll);
    m_pTimer->start(20);
}

BoxAnswerer::Answer BoxAnswerer::defaultAnswer(const Box &)
{
    return Accept;
}

QStringList BoxAnswerer::titles() const
{
    QStringList out;
    for (const Box &b : m_boxes)
        out << b.title;
    return out;
}

bool BoxAnswerer::isOpen(const QString &title) const
{
    const auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    return box && box->windowTitle() == title;
}

void BoxAnswerer::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
        // Paths are used first in, first out; when none is queued the dialog is rejected, as it is
        // for an empty path.
        const QString path = m_files.isEmpty() ? QString() : m_files.takeFirst();
        if (path.isEmpty()) {
            dialog->reject();
        } else {
            // Typed as a user would; selectFile() waits for the directory model.
            if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                edit->setText(path);
            QMetaObject::invokeMethod(dialog, "accept");
        }
        return;
    }
    auto *box = qobject_cast<QMessageBox *>(modal);
    if (!box)
        return;
    // A QPointer turns null when its box is destroyed, so a later box at the same address gets a
    // record of its own.
    int index = m_seen.indexOf(box);
    if (index < 0) {
        index = m_boxes.size();
        m_seen.append(box);
        m_boxes.append({box->windowTitle(), box->text()});
    }
    // The policy is asked on every tick while the box stays open, so a box left open with Leave is
    // still recorded only once.
    const Answer answer = m_policy(m_boxes.at(index));
    if (answer == Leave)
        return;
    QAbstractButton *button = nullptr;
    const QMessageBox::StandardButton order[2][2] = {{QMessageBox::Yes, QMessageBox::Ok},
                                                     {QMessageBox::No, QMessageBox::Cancel}};
    // Accept tries Yes then Ok, and Reject tries No then Cancel; the first button the box has is
    // used.
    for (QMessageBox::StandardButton b : order[answer == Accept ? 0 : 1]) {
        if (!button)
            button = box->button(b);
    }
    if (!button)
        button = answer == Accept ? static_cast<QAbstractButton *>(box->defaultButton()) : box->escapeButton();
    if (!button)
        button = box->buttons().value(0);  // a box with one button is answered by it
    if (button)
        button->click();
}

/*
 * Runs a modal Yes/No box with translated buttons and maps the clicked button to an Answer.
 */
#include "YesNoQuestion.h"

#include "BoxButtons.h"

YesNoQuestion::Answer YesNoQuestion::ask(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                         const QString &text, std::optional<Answer> escape)
{
    QMessageBox box(icon, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    BoxButtons::translate(box);
    box.setDefaultButton(QMessageBox::Yes);
    if (!escape)
        BoxButtons::withoutEscape(box);
    else
        box.setEscapeButton(*escape == Yes ? QMessageBox::Yes : QMessageBox::No);
    // Any result other than Yes, including an escape set to No, gives No.
    return box.exec() == QMessageBox::Yes ? Yes : No;
}

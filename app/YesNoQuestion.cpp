#include "YesNoQuestion.h"

#include <QCoreApplication>
#include <QPushButton>

YesNoQuestion::Answer YesNoQuestion::ask(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                         const QString &text, Answer escape)
{
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton *yes = box.addButton(QCoreApplication::translate("YesNoQuestion", "Yes"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QCoreApplication::translate("YesNoQuestion", "No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(escape == Yes ? yes : no);
    box.exec();
    return box.clickedButton() == yes ? Yes : No;
}

#pragma once

#include <QCoreApplication>
#include <QMessageBox>

class QDialogButtonBox;

// The standard buttons of every box the program shows, in one set of translated texts: a box
// says "OK", "Yes", "No" and "Cancel" in the language shown, whoever builds it.
class BoxButtons
{
    Q_DECLARE_TR_FUNCTIONS(BoxButtons)

public:
    // Gives the box's standard OK, Yes, No and Cancel buttons their texts, and gives them again
    // after every language change the box receives (Qt's own texts would come back otherwise).
    static void translate(QMessageBox &box);
    static void translate(QDialogButtonBox &buttons);
    // The box is answered only through its buttons: the Escape key and the window's close
    // button do nothing.
    static void withoutEscape(QMessageBox &box);
    // A modal box with the icon, title and text, shown as written, and one OK. A text ending in
    // two Chinese characters never leaves the last alone on its line.
    static void tell(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text);
    // A modal information box with the title and question, answered Yes (true) or No; the
    // Escape key and the window's close button answer No.
    static bool confirm(QWidget *parent, const QString &title, const QString &question);
};

/*
 * Clears every dialog push button's default and auto-default flags, then makes the given one, when
 * not null, the default.
 */
#include "EnterButton.h"

#include <QDialog>
#include <QPushButton>

void setEnterButton(QDialog &dialog, QPushButton *button)
{
    for (QPushButton *child : dialog.findChildren<QPushButton *>()) {
        child->setDefault(false);
        child->setAutoDefault(false);
    }
    if (button)
        button->setDefault(true);
}

#include "BoxButtons.h"

#include <QPushButton>
#include <QDialogButtonBox>

namespace {

struct ButtonText
{
    QMessageBox::StandardButton button;
    const char *text;
};

const ButtonText kTexts[] = {
    {QMessageBox::Ok, QT_TRANSLATE_NOOP("BoxButtons", "OK")},
    {QMessageBox::Yes, QT_TRANSLATE_NOOP("BoxButtons", "Yes")},
    {QMessageBox::No, QT_TRANSLATE_NOOP("BoxButtons", "No")},
    {QMessageBox::Cancel, QT_TRANSLATE_NOOP("BoxButtons", "Cancel")},
};

// The same values name the standard buttons of both kinds of box.
template <typename Box, typename Button>
void translateButtons(Box &box)
{
    for (const ButtonText &row : kTexts) {
        if (QAbstractButton *button = box.button(Button(row.button)))
            button->setText(BoxButtons::tr(row.text));
    }
}

} // namespace

void BoxButtons::translate(QMessageBox &box)
{
    translateButtons<QMessageBox, QMessageBox::StandardButton>(box);
}

void BoxButtons::translate(QDialogButtonBox &buttons)
{
    translateButtons<QDialogButtonBox, QDialogButtonBox::StandardButton>(buttons);
}

void BoxButtons::tell(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    translate(box);
    box.exec();
}

bool BoxButtons::confirm(QWidget *parent, const QString &title, const QString &question)
{
    QMessageBox box(QMessageBox::Information, title, question, QMessageBox::Yes | QMessageBox::No, parent);
    translate(box);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

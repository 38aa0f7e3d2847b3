#pragma once

#include <QMessageBox>

#include <optional>

class QWidget;

// A modal question with the text buttons "Yes" and "No", "Yes" the default. The answer is the
// button clicked; the Escape key and the window's close button give the escape answer, or do
// nothing when there is none.
class YesNoQuestion
{
public:
    enum Answer { Yes, No };

    static Answer ask(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                      std::optional<Answer> escape = No);
};

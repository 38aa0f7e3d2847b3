/*
 * Gives the standard buttons of message and button boxes their texts under the BoxButtons context,
 * keeps them after language changes through a named child filter, and builds the program's tell
 * and confirm boxes.
 */
#include "BoxButtons.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>

namespace {

struct ButtonText
{
    QDialogButtonBox::StandardButton button;
    const char *text;
};

// QT_TRANSLATE_NOOP only marks the texts for extraction; setTexts translates them with tr when it
// runs.
const ButtonText kTexts[] = {
    {QDialogButtonBox::Ok, QT_TRANSLATE_NOOP("BoxButtons", "OK")},
    {QDialogButtonBox::Yes, QT_TRANSLATE_NOOP("BoxButtons", "Yes")},
    {QDialogButtonBox::No, QT_TRANSLATE_NOOP("BoxButtons", "No")},
    {QDialogButtonBox::Cancel, QT_TRANSLATE_NOOP("BoxButtons", "Cancel")},
};

void setTexts(const QDialogButtonBox &buttons)
{
    for (const ButtonText &row : kTexts) {
        if (QPushButton *button = buttons.button(row.button))
            button->setText(BoxButtons::tr(row.text));
    }
}

// A button box puts Qt's own texts back on a language change; ours follow at once.
class TextKeeper : public QObject
{
public:
    static constexpr char Name[] = "boxButtonTexts";

    explicit TextKeeper(QDialogButtonBox &buttons)
        : QObject(&buttons)
    {
        setObjectName(QLatin1String(Name));
        buttons.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::LanguageChange)
            return false;
        // The box handles the change first, putting Qt's texts back, then ours overwrite them;
        // returning true keeps the box from handling the event a second time.
        watched->event(event);
        setTexts(*static_cast<QDialogButtonBox *>(watched));
        return true;
    }
};

// Takes the Escape key and the window's close from a box that has no escape answer.
class EscapeBlocker : public QObject
{
public:
    explicit EscapeBlocker(QMessageBox &box)
        : QObject(&box)
    {
        box.installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        // Escape (QKeySequence::Cancel) is swallowed; every other key and event passes on.
        return event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel);
    }
};

// A text ending in two Chinese characters keeps them on one line however the text before them
// (a path) wraps: a word joiner stands between them.
QString lastTwoJoined(const QString &text)
{
    const int size = text.size();
    // Both last characters must be Han; shorter texts and any others come back unchanged.
    if (size < 2 || text.at(size - 1).script() != QChar::Script_Han || text.at(size - 2).script() != QChar::Script_Han)
        return text;
    // Inserted before the last character: in a text of 10 characters, after the first 9.
    return text.left(size - 1) + QChar(0x2060) + text.right(1);
}

} // namespace

void BoxButtons::translate(QMessageBox &box)
{
    if (auto *buttons = box.findChild<QDialogButtonBox *>())
        translate(*buttons);
}

void BoxButtons::translate(QDialogButtonBox &buttons)
{
    setTexts(buttons);
    // The keeper's object name lets a second call on the same box find it and add no second
    // filter.
    if (!buttons.findChild<QObject *>(QLatin1String(TextKeeper::Name), Qt::FindDirectChildrenOnly))
        new TextKeeper(buttons);
}

void BoxButtons::withoutEscape(QMessageBox &box)
{
    new EscapeBlocker(box);
}

void BoxButtons::tell(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, lastTwoJoined(text), QMessageBox::Ok, parent);
    // Plain text, so a path holding < or & is shown as written rather than read as rich text.
    box.setTextFormat(Qt::PlainText);
    translate(box);
    box.exec();
}

bool BoxButtons::confirm(QWidget *parent, const QString &title, const QString &question)
{
    QMessageBox box(QMessageBox::Information, title, question, QMessageBox::Yes | QMessageBox::No, parent);
    translate(box);
    // Escape and the close button then answer No, which is not Yes, so confirm returns false.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

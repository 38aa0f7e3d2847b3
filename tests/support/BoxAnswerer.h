#pragma once

// BoxAnswerer: answers the modal widgets the code under test opens, as a user would. Message
// boxes are recorded (title, text, button texts) and answered by a policy: Accept (Yes or OK),
// Reject (No, Cancel or the escape button), Leave (stays open), or the text of the button to
// press. Accept and Reject look for the button by role (Yes before Accept, No before Reject), so
// boxes in any language are answered alike; buttons without such a role are found by their
// English text, then by the default or escape button. File dialogs take the queued
// paths, one for each accept (a dialog still open takes the next). Any other modal dialog is given to the first queued handler that takes its type.
// The top modal widget is looked at whenever a window is shown or hidden, from the event loop,
// so every box is seen however briefly it is open; a box left open is asked about again.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QAbstractButton;
class QMessageBox;
class QTimer;
class QWidget;

class BoxAnswerer : public QObject
{
    Q_OBJECT

public:
    enum Kind {
        Accept,  // Yes or OK (by role, then by text)
        Reject,  // No, Cancel (by role, then by text) or the escape button
        Leave,   // stays open until the code under test closes it
    };
    // What to do with one box: one of the kinds, or press the button with this text.
    struct Answer
    {
        Answer(Kind kind) : kind(kind) {}
        Answer(const QString &text) : kind(Accept), button(text) {}
        Answer(const char *text) : kind(Accept), button(QString::fromUtf8(text)) {}
        Kind kind;
        QString button;
    };
    struct Box
    {
        QString title;
        QString text;
        QStringList buttons;  // texts without their '&'
    };
    using Policy = std::function<Answer(const Box &)>;
    // Drives a modal dialog; false leaves it to the next handler (and keeps this one queued).
    using DialogHandler = std::function<bool(QWidget *)>;

    // By default every box is accepted.
    BoxAnswerer();

    void setPolicy(const Policy &policy);
    // The file the next file dialog picks; an empty path cancels it.
    void setNextFile(const QString &path);
    // Runs once on the next modal dialog the handler takes.
    void onDialog(const DialogHandler &handler);
    // Runs once on the next modal dialog of type D.
    template <typename D>
    void onDialog(const std::function<void(D *)> &drive)
    {
        onDialog([drive](QWidget *w) {
            D *dialog = qobject_cast<D *>(w);
            if (dialog)
                drive(dialog);
            return dialog != nullptr;
        });
    }
    int pendingDialogHandlers() const { return m_handlers.size(); }

    const QVector<Box> &boxes() const { return m_boxes; }
    QStringList titles() const;
    // Whether a box with the title is open now.
    bool isOpen(const QString &title) const;

    static Answer defaultAnswer(const Box &box);
    // The button a box would be answered with, or null (Leave, or no such button).
    static QAbstractButton *buttonFor(QMessageBox *box, const Answer &answer);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Looks at the top modal widget from the event loop.
    void lookSoon();
    void look();
    void answerBox(QMessageBox *box);
    void drive(const QPointer<QWidget> &dialog);

    QTimer *m_pLeftBoxTimer;  // runs while a box is left open
    bool m_lookPosted = false;
    Policy m_policy;
    QStringList m_files;
    QVector<DialogHandler> m_handlers;
    QVector<Box> m_boxes;
    QVector<QPointer<QWidget>> m_seen;  // the box of each record
    QVector<QPointer<QWidget>> m_driven;  // the dialogs handed to the handlers
};

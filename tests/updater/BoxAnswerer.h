#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QTimer;
class QWidget;

// Answers the modal boxes and file dialogs of the code under test: every 20 ms it looks at the
// active modal widget, records a message box once and answers it as the policy says.
class BoxAnswerer : public QObject
{
    Q_OBJECT

public:
    enum Answer {
        Accept,  // Yes or OK
        Reject,  // No, Cancel or the escape button
        Leave,   // stays open until the code under test closes it
    };
    struct Box
    {
        QString title;
        QString text;
    };
    using Policy = std::function<Answer(const Box &)>;

    // By default the upgrade question is answered Yes and every other box OK.
    BoxAnswerer();

    void setPolicy(const Policy &policy) { m_policy = policy; }
    // The file the next file dialog picks; an empty path cancels it.
    void setNextFile(const QString &path) { m_files.append(path); }

    const QVector<Box> &boxes() const { return m_boxes; }
    QStringList titles() const;
    // Whether a box with the title is open now.
    bool isOpen(const QString &title) const;

    static Answer defaultAnswer(const Box &box);

private:
    void poll();

    QTimer *m_pTimer;
    Policy m_policy;
    QStringList m_files;
    QVector<Box> m_boxes;
    QVector<QPointer<QWidget>> m_seen;  // the box of each record
};

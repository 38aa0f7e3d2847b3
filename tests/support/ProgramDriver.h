#pragma once

// ProgramDriver: inside the probe preloaded into the control program, it acts as a user on
// the program and as the world on the simulated TL450, one command a line, in order. A command
// waits until what it acts on is there (a dialog, a button, a caption), then runs from the event
// loop and is traced as "PROBE: <command>"; a question is answered as "PROBE: <command> = <answer>".
//
//   click <text or object name>  the visible, enabled button of the modal dialog, else of the window
//   type <n> <text>              typed into the n-th enabled line edit of the modal dialog
//   tab <n>                      clicks tab n of the window's tab bar
//   slider <caption> <value>     the slider under the caption on the page shown, moved with the arrow keys
//   value <caption>              that slider's value
//   page                         the class of the page shown
//   action <menu>/.../<action>   opens the menus (their refresh runs), then triggers the action
//   file <path>                  the next file dialog takes the path
//   plug                         the simulated device is plugged in
//   report <id> <value>          the device reports the parameter (hexadecimal id, float value)
//   sent <cmd>                   the messages of the command (hexadecimal) the device received, in hex
//   block <id>                   the long-parameter block the device holds, in hex
//   hold <id> <hex>              the device holds the bytes as that long-parameter block

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class BoxAnswerer;
class QSlider;
class QTimer;

class ProgramDriver : public QObject
{
    Q_OBJECT

public:
    // Its name as a child of the application object, by which the box answerer finds it.
    static constexpr char ObjectName[] = "programDriver";

    explicit ProgramDriver(QObject *parent);

    // The program's main window: the first window painted.
    void setWindow(QWidget *window) { m_window = window; }

    Q_INVOKABLE void command(const QByteArray &line);

private:
    // Runs the command; returns its answer, empty for a command that is no question.
    using Action = std::function<QByteArray()>;
    struct Verb;
    static const Verb s_verbs[];

    void poll();
    // Each returns the command's action once its target is there, else null.
    Action click(const QByteArray &name);
    Action type(const QByteArray &args);
    Action tab(const QByteArray &args);
    Action moveSlider(const QByteArray &args);
    Action sliderValue(const QByteArray &caption);
    Action page(const QByteArray &args);
    Action action(const QByteArray &path);
    Action file(const QByteArray &path);
    Action plug(const QByteArray &args);
    Action report(const QByteArray &args);
    Action sent(const QByteArray &cmd);
    Action block(const QByteArray &id);
    Action hold(const QByteArray &args);

    QWidget *pageShown() const;
    // The enabled slider on the page shown whose centre is nearest the caption's, side to side.
    QSlider *sliderUnder(const QString &caption) const;

    QTimer *m_pTimer;
    BoxAnswerer *m_pFiles;
    QPointer<QWidget> m_window;
    QList<QByteArray> m_queue;
    bool m_posted = false; // an action waits in the event queue
};

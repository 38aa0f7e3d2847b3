#pragma once

// ProgramProcess: a built program started as a user starts it, offscreen unless its environment
// names another platform, with helper libraries preloaded (the simulated TL450, the box
// answerer, the probe), with a temporary folder that the programs of this process share and
// nothing else, and optionally in a working folder of its own; everything it writes on stderr
// is collected. With the box answerer and the probe preloaded, lines written on stdin are the
// probe's commands (ProgramDriver).

#include <QByteArray>
#include <QProcess>
#include <QStringList>

#include <optional>

class ProgramProcess
{
public:
    static constexpr int kWaitMs = 30000;

    // environment: "NAME=value" settings added to the test's own environment, QT_QPA_PLATFORM
    // among them.
    ProgramProcess(const QString &program, const QStringList &preloads, const QStringList &environment = {},
                   const QString &workingDirectory = {});
    // Kills the program when it still runs.
    ~ProgramProcess();

    // Waits until the program has written the text on stderr or has ended.
    bool waitForOutput(const QByteArray &text, int timeoutMs = kWaitMs);
    // As above, but only output after the previous match of waitForNext counts.
    bool waitForNext(const QByteArray &text, int timeoutMs = kWaitMs);
    // Writes the line on stdin.
    void send(const QByteArray &line);
    // Sends the probe a question and waits for its answer; nothing when none came.
    std::optional<QByteArray> ask(const QByteArray &question, int timeoutMs = kWaitMs);
    // Waits for the program to end by itself; true when it ended normally with exit code 0.
    bool waitForCleanExit(int timeoutMs = kWaitMs);
    // Writes "quit" on stdin (the box answerer closes the windows), then as above.
    bool quit(int timeoutMs = kWaitMs);
    void kill();

    // stderr so far.
    const QByteArray &output();
    // How the program ended ("exit code 0", "crashed (signal 11)"), or "still running", then
    // the last lines of stderr: the message of a failed wait.
    QByteArray diagnosis();
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    qint64 processId() const { return m_process.processId(); }

private:
    // Reads stderr until the text appears from the offset on; its offset, or -1.
    int waitFrom(int from, const QByteArray &text, int timeoutMs);

    QProcess m_process;
    QByteArray m_output;
    int m_next = 0;  // where waitForNext looks from
};

#pragma once

// ProgramProcess: a built program started as a user starts it, offscreen, with helper
// libraries preloaded (the simulated TL450, the box answerer, the probe) and optionally in a
// working folder of its own; everything it writes on stderr is collected.

#include <QByteArray>
#include <QProcess>
#include <QStringList>

class ProgramProcess
{
public:
    static constexpr int kWaitMs = 30000;

    // environment: "NAME=value" settings added to the test's own environment.
    ProgramProcess(const QString &program, const QStringList &preloads, const QStringList &environment = {},
                   const QString &workingDirectory = {});
    // Kills the program when it still runs.
    ~ProgramProcess();

    // Waits until the program has written the text on stderr or has ended.
    bool waitForOutput(const QByteArray &text, int timeoutMs = kWaitMs);
    // Waits for the program to end by itself; true when it ended normally with exit code 0.
    bool waitForCleanExit(int timeoutMs = kWaitMs);
    // Writes "quit" on stdin (the box answerer closes the windows), then as above.
    bool quit(int timeoutMs = kWaitMs);
    void kill();

    // stderr so far.
    const QByteArray &output();
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    qint64 processId() const { return m_process.processId(); }

private:
    QProcess m_process;
    QByteArray m_output;
};

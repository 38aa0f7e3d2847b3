/*
 * Starts a built program under QProcess with a chosen environment and preloads, and gathers its
 * stderr into one growing buffer that every reading method appends to before it searches. Waits
 * are polls: waitFrom reads in steps of at most 100 ms until a text appears at or after an offset,
 * the program ends or the time runs out. waitForNext keeps a cursor past its last match, so
 * consecutive expectations must appear in order, while ask looks only at output written after its
 * question. Exit checks and the diagnosis read the rest of stderr first, so what is written at the
 * end is kept.
 */
#include "ProgramProcess.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {

// The temporary folder of every program this process starts. The single-instance segments are
// keyed by a file there, so copies running elsewhere on the machine do not count, while the
// programs of one test still meet each other.
QString programTempFolder()
{
    // Static, so it is made on first use, lives until the test process ends, and every
    // ProgramProcess gets the same path.
    static const QTemporaryDir folder;
    return folder.path();
}

} // namespace

ProgramProcess::ProgramProcess(const QString &program, const QStringList &preloads,
                               const QStringList &environment, const QString &workingDirectory)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // TMPDIR points the program's temporary files, and with them its single-instance keys, at the
    // shared folder.
    env.insert(QStringLiteral("TMPDIR"), programTempFolder());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Each setting splits at its first '=': "A=b=c" sets A to "b=c", and one without '=' gives its
    // name an empty value. Inserted after the offscreen default, so a QT_QPA_PLATFORM setting
    // replaces it.
    for (const QString &setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    // Set after the settings, so it replaces any LD_PRELOAD among them.
    env.insert(QStringLiteral("LD_PRELOAD"), preloads.join(QLatin1Char(':')));
    m_process.setProcessEnvironment(env);
    // Separate channels keep stdout out of the collected output.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // The probe reports on stderr: waiting for output must wake on that channel.
    m_process.setReadChannel(QProcess::StandardError);
    if (!workingDirectory.isEmpty())
        m_process.setWorkingDirectory(workingDirectory);
    m_process.start(program, QStringList());
}

ProgramProcess::~ProgramProcess()
{
    if (isRunning())
        kill();
}

int ProgramProcess::waitFrom(int from, const QByteArray &text, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // Reading before the first check lets text already written be found without waiting.
    m_output += m_process.readAllStandardError();
    // The elapsed time is checked only between waits, so a call can run up to about 100 ms past
    // timeoutMs.
    while (m_output.indexOf(text, from) < 0 && isRunning() && clock.elapsed() < timeoutMs) {
        m_process.waitForReadyRead(100);
        m_output += m_process.readAllStandardError();
    }
    // A last read catches what the program wrote just before it ended.
    m_output += m_process.readAllStandardError();
    // Offsets index m_output, which only grows, so they stay valid across calls.
    return m_output.indexOf(text, from);
}

bool ProgramProcess::waitForOutput(const QByteArray &text, int timeoutMs)
{
    return waitFrom(0, text, timeoutMs) >= 0;
}

bool ProgramProcess::waitForNext(const QByteArray &text, int timeoutMs)
{
    // Example: with m_next at 0 and "ready" found at 10, m_next becomes 15, so the next "ready"
    // must start at 15 or later.
    const int at = waitFrom(m_next, text, timeoutMs);
    // A failed wait leaves the cursor where it was.
    if (at < 0)
        return false;
    m_next = at + text.size();
    return true;
}

void ProgramProcess::send(const QByteArray &line)
{
    m_process.write(line + '\n');
}

std::optional<QByteArray> ProgramProcess::ask(const QByteArray &question, int timeoutMs)
{
    // The offset is taken before sending, so an answer to an earlier, identical question is not
    // matched.
    const int from = output().size();
    send(question);
    const QByteArray head = "PROBE: " + question + " = ";
    const int at = waitFrom(from, head, timeoutMs);
    // The answer ends at the first newline after the head; each of the two waits may take up to
    // timeoutMs.
    const int end = at < 0 ? -1 : waitFrom(at, "\n", timeoutMs);
    if (end < 0)
        return std::nullopt;
    // Example: a 17-byte head found at 100 with the newline at 121 gives the 4 bytes from 117.
    return m_output.mid(at + head.size(), end - at - head.size());
}

bool ProgramProcess::waitForCleanExit(int timeoutMs)
{
    const bool finished = m_process.waitForFinished(timeoutMs);
    m_output += m_process.readAllStandardError();
    // A timeout, a crash or a nonzero exit code all count as unclean.
    return finished && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

bool ProgramProcess::quit(int timeoutMs)
{
    send("quit");
    return waitForCleanExit(timeoutMs);
}

void ProgramProcess::kill()
{
    m_process.kill();
    m_process.waitForFinished(kWaitMs);
    m_output += m_process.readAllStandardError();
}

const QByteArray &ProgramProcess::output()
{
    m_output += m_process.readAllStandardError();
    return m_output;
}

QByteArray ProgramProcess::diagnosis()
{
    QByteArray ending;
    if (isRunning())
        ending = "still running";
    else if (m_process.exitStatus() == QProcess::CrashExit)
        ending = "crashed (signal " + QByteArray::number(m_process.exitCode()) + ")";
    else
        ending = "exit code " + QByteArray::number(m_process.exitCode());
    // Only the last 2000 bytes of stderr go into the message.
    return ending + "; stderr:\n" + output().right(2000);
}

#include "ProgramProcess.h"

#include <QElapsedTimer>

ProgramProcess::ProgramProcess(const QString &program, const QStringList &preloads,
                               const QStringList &environment, const QString &workingDirectory)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LD_PRELOAD"), preloads.join(QLatin1Char(':')));
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    if (!workingDirectory.isEmpty())
        m_process.setWorkingDirectory(workingDirectory);
    m_process.start(program, QStringList());
}

ProgramProcess::~ProgramProcess()
{
    if (isRunning())
        kill();
}

bool ProgramProcess::waitForOutput(const QByteArray &text, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!m_output.contains(text) && isRunning() && clock.elapsed() < timeoutMs) {
        m_process.waitForReadyRead(100);
        m_output += m_process.readAllStandardError();
    }
    m_output += m_process.readAllStandardError();
    return m_output.contains(text);
}

bool ProgramProcess::waitForCleanExit(int timeoutMs)
{
    const bool finished = m_process.waitForFinished(timeoutMs);
    m_output += m_process.readAllStandardError();
    return finished && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

bool ProgramProcess::quit(int timeoutMs)
{
    m_process.write("quit\n");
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

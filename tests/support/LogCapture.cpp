/*
 * Installs a message handler for the object's lifetime that appends every Qt message text to a
 * mutex-guarded list, and offers queries over the captured lines, including checks for a leading
 * date-time stamp. s_active points at the most recently constructed instance, and the destructor
 * puts back the handler that was found at construction.
 */
#include "LogCapture.h"

#include <QRegularExpression>

static const QRegularExpression &stamp()
{
    // A static local, so the pattern is compiled once; it is anchored at the start and needs the
    // trailing space.
    static const QRegularExpression re(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d "));
    return re;
}

LogCapture *LogCapture::s_active = nullptr;

LogCapture::LogCapture()
{
    s_active = this;
    m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    s_active = nullptr;
}

QStringList LogCapture::lines() const
{
    QMutexLocker lock(&m_mutex);
    return m_lines;
}

QStringList LogCapture::unstampedLines() const
{
    // lines() copies under the lock, so the stamps are stripped without holding the mutex.
    QStringList out = lines();
    for (QString &line : out)
        line.remove(stamp());
    return out;
}

bool LogCapture::allStamped() const
{
    for (const QString &line : lines()) {
        if (!stamp().match(line).hasMatch())
            return false;
    }
    return true;
}

int LogCapture::count(const QString &text) const
{
    QMutexLocker lock(&m_mutex);
    int n = 0;
    for (const QString &line : m_lines)
        n += line.contains(text) ? 1 : 0;
    return n;
}

void LogCapture::clear()
{
    QMutexLocker lock(&m_mutex);
    m_lines.clear();
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Non-fatal messages are only recorded, never passed on to m_previous; a fatal one is also
    // handed to qt_message_output.
    if (LogCapture *self = s_active) {
        QMutexLocker lock(&self->m_mutex);
        self->m_lines << text;
    }
    if (type == QtFatalMsg)
        qt_message_output(type, context, text);
}

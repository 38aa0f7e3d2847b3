#pragma once

// LogCapture: every line written to Qt's debug stream while it exists, from any thread.

#include <QMutex>
#include <QStringList>

// Collects every line written to Qt's debug stream (from any thread) while it exists.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();

    QStringList lines() const;
    // The lines without their "yyyy-MM-dd hh:mm:ss " stamp.
    QStringList unstampedLines() const;
    // Every line starts with the stamp.
    bool allStamped() const;
    // Lines containing text.
    int count(const QString &text) const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text);

    static LogCapture *s_active;
    QtMessageHandler m_previous;
    mutable QMutex m_mutex;
    QStringList m_lines;
};

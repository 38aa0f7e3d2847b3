/*
 * Stamped diagnostic streams on qDebug, and an escaper that turns outside bytes into one printable
 * line.
 */
#include "Log.h"

#include <QDateTime>

QString logStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss "));
}

// Unquoted and unspaced first, so stamp, mark and caller's text run together as written.
static QDebug stamped(const char *mark)
{
    QDebug d = qDebug().noquote().nospace();
    d << logStamp() << mark;
    return d;
}

QByteArray logSafeText(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so bytes above 0x7F compare as 0x80 to 0xFF even where char is signed: 0xC3
        // becomes \xC3.
        const auto b = quint8(c);
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (b < 0x20 || b > 0x7E)
            out += "\\x" + QByteArray::number(b, 16).rightJustified(2, '0').toUpper();
        else
            out += c;
    }
    return out;
}

QDebug logLine()
{
    return stamped("");
}

QDebug logError()
{
    return stamped(" Error: ");
}

QDebug logWarning()
{
    return stamped(" Warning: ");
}

#include "Log.h"

#include <QDateTime>

QString logStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss "));
}

static QDebug stamped(const char *mark)
{
    QDebug d = qDebug().noquote().nospace();
    d << logStamp() << mark;
    return d;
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

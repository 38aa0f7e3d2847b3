#pragma once

#include <QDebug>

// Diagnostic lines on Qt's debug stream: "yyyy-MM-dd hh:mm:ss " then the text, with
// " Error: " or " Warning: " after the stamp for the two marked kinds. The streams are
// unquoted and unspaced, so `logError() << "Open " << path` prints exactly that.
QDebug logLine();
QDebug logError();
QDebug logWarning();

// The stamp alone, for printf-style callers that want it.
QString logStamp();

// Text from outside (a device's debug text) as one log line: backslash, control characters,
// line breaks and bytes above 0x7E written as \\, \n, \r, \t or \xHH.
QByteArray logSafeText(const QByteArray &text);

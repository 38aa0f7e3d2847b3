/*
 * Starts the platform's text viewer detached on the given file, and logs the process error when it
 * cannot be started.
 */
#include "TextViewer.h"

#include "Log.h"

#include <QFileInfo>
#include <QProcess>

namespace {

#ifdef Q_OS_WIN
const char kViewer[] = "notepad.exe";
#else
const char kViewer[] = "xdg-open";
#endif

} // namespace

bool TextViewer::open(const QString &fileName)
{
    QProcess viewer;
    viewer.setProgram(QString::fromLatin1(kViewer));
    viewer.setArguments({QFileInfo(fileName).absoluteFilePath()});
    // startDetached returns at once: true means only that the viewer was launched, not that it
    // opened the file.
    if (viewer.startDetached())
        return true;
    logWarning() << "Cannot start " << kViewer << ": " << viewer.errorString();
    return false;
}

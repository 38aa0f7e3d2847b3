/*
 * Builds the updater's application object and its look. Desktop scaling is set up before the
 * QApplication base is constructed, and the link gate starts closed. applyStyle then loads the
 * embedded style sheet, the icon and the application font.
 */
#include "PCUpdaterApplication.h"

#include "DesktopScaling.h"
#include "LinkOptions.h"

#include <QFile>
#include <QFont>
#include <QIcon>

PCUpdaterApplication *g_pApp = nullptr;

namespace {

const char kStyleSheet[] = ":TL450-Utility.qss";

} // namespace

PCUpdaterApplication::PCUpdaterApplication(int &argc, char **argv)
    : QApplication(DesktopScaling::beforeApplication(argc), argv)
    , linkEnabled(g_linkGate)
{
    // Starts closed, so no packets move until the window opens the link.
    linkEnabled = false;
    DesktopScaling::fitScreens(windowSize);
}

PCUpdaterApplication::~PCUpdaterApplication()
{
    // The global is cleared only while it still points at this object, so any other pointer stored
    // there is left alone.
    if (g_pApp == this)
        g_pApp = nullptr;
}

void PCUpdaterApplication::applyStyle()
{
    setStyleSheet(readStyleSheet(QString::fromLatin1(kStyleSheet)));
    setWindowIcon(QIcon(QStringLiteral(":tl450-utility.png")));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
}

QString PCUpdaterApplication::readStyleSheet(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // Everything from the first NUL byte on is dropped; a file without one is used whole.
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}

// Preloaded into a built program by its start-up tests: every modal message box is written to
// stderr as "BOX: <title> | <text>" and answered as BoxAnswerer rejects it (No or Cancel, by
// standard button or text), else accepted (its OK, default or only button). Of the lines on
// stdin, "quit" (or the end of input) closes the windows; the others go to the probe's driver
// when the probe is preloaded too.
#include "BoxAnswerer.h"
#include "ProgramDriver.h"
#include "ShownWindowWatch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

void answerBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || box->property("answered").toBool())
        return;
    box->setProperty("answered", true);
    std::fprintf(stderr, "BOX: %s | %s\n", qPrintable(box->windowTitle()), qPrintable(box->text()));
    std::fflush(stderr);
    QAbstractButton *button = BoxAnswerer::buttonFor(box, BoxAnswerer::Reject);
    if (!button)
        button = BoxAnswerer::buttonFor(box, BoxAnswerer::Accept);
    if (button)
        QTimer::singleShot(0, button, &QAbstractButton::click);
}

void closeWindows(QSocketNotifier *input)
{
    input->setEnabled(false);
    QApplication::closeAllWindows();
}

void passOn(const QByteArray &line)
{
    const QString name = QLatin1String(ProgramDriver::ObjectName);
    QObject *driver = QCoreApplication::instance()->findChild<QObject *>(name, Qt::FindDirectChildrenOnly);
    if (driver)
        QMetaObject::invokeMethod(driver, "command", Qt::QueuedConnection, Q_ARG(QByteArray, line));
    else {
        std::fprintf(stderr, "BOX: no probe takes \"%s\"\n", line.constData());
        std::fflush(stderr);
    }
}

void readInput(QSocketNotifier *input)
{
    static QByteArray pending;
    char chunk[512];
    const ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
    if (n <= 0) {
        closeWindows(input);
        return;
    }
    pending.append(chunk, int(n));
    for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
        const QByteArray line = pending.left(end).trimmed();
        pending.remove(0, end + 1);
        if (line == "quit") {
            closeWindows(input);
            return;
        }
        if (!line.isEmpty())
            passOn(line);
    }
}

void start()
{
    // The top modal widget is looked at whenever a window is shown; the watch never ends.
    new ShownWindowWatch([](QWidget *) {
        answerBox();
        return false;
    });
    auto *input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(input, &QSocketNotifier::activated, [input] { readInput(input); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(start)

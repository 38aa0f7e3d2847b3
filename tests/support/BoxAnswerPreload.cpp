// Preloaded into a built program by its start-up tests: every modal message box is written to
// stderr as "BOX: <title> | <text>" and answered as BoxAnswerer rejects it (No or Cancel, by
// standard button or text), else accepted (its OK, default or only button); the line "quit" on
// stdin closes the windows.
#include "BoxAnswerer.h"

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

void start()
{
    auto *timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, &answerBox);
    timer->start(50);
    auto *input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(input, &QSocketNotifier::activated, [input] {
        char line[64];
        const ssize_t n = read(STDIN_FILENO, line, sizeof line);
        if (n <= 0 || QByteArray(line, int(n)).startsWith("quit")) {
            input->setEnabled(false);
            QApplication::closeAllWindows();
        }
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(start)

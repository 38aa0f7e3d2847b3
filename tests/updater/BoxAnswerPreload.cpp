// Preloaded into the real TL450-Utility by its start-up tests: every modal message box is
// written to stderr as "BOX: <title> | <text>" and answered (No to a question, else its only
// or default button); the line "quit" on stdin closes the windows.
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
    QAbstractButton *button = box->button(QMessageBox::No);
    if (!button)
        button = box->button(QMessageBox::Ok);
    if (!button)
        button = box->buttons().value(0);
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

// The idle load TL450 cannot avoid: a 1 ms timer in the main thread that asks the event
// dispatcher for pending events, and one in a second thread, nothing else. Ends on "quit" or
// at the end of stdin.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTimer idle;
    QObject::connect(&idle, &QTimer::timeout, [] { QAbstractEventDispatcher::instance()->hasPendingEvents(); });
    idle.start(1);

    QThread worker;
    QTimer tick;
    tick.setInterval(1);
    tick.moveToThread(&worker);
    QObject::connect(&worker, &QThread::started, &tick, qOverload<>(&QTimer::start));
    QObject::connect(&worker, &QThread::finished, &tick, &QTimer::stop);
    worker.start();

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&app] { app.quit(); });
    std::fprintf(stderr, "PROBE: shown bare\n");
    const int result = app.exec();
    worker.quit();
    worker.wait();
    return result;
}

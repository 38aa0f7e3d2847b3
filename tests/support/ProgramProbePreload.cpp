// Preloaded into a built program by its start-up tests and benchmarks: writes to stderr
// "PROBE: shown <title>" once the first window has been painted, and, when the application
// object is destroyed, "PROBE: threads at exit: <n>" with the names of the threads other than
// the one destroying it.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

class FirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Paint && widget && widget->isWindow()) {
            // The window's children are painted in the same pass; report once it is done.
            QCoreApplication::instance()->removeEventFilter(this);
            const QByteArray title = widget->windowTitle().toUtf8();
            QTimer::singleShot(0, [title] {
                std::fprintf(stderr, "PROBE: shown %s\n", title.constData());
                std::fflush(stderr);
            });
        }
        return false;
    }
};

void reportThreads()
{
    const QString self = QString::number(long(syscall(SYS_gettid)));
    QStringList names;
    for (const QString &task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (task == self)
            continue;
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        names << (comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll().trimmed()) : task);
    }
    std::fprintf(stderr, "PROBE: threads at exit: %d %s\n", int(names.size()), qPrintable(names.join(QLatin1Char(','))));
    std::fflush(stderr);
}

void start()
{
    QCoreApplication::instance()->installEventFilter(new FirstPaint(QCoreApplication::instance()));
    qAddPostRoutine(&reportThreads);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(start)

// Preloaded into a built program by its tests and benchmarks: writes to stderr
// "PROBE: shown <title>" once the first window has been painted, "PROBE: opened <class>" and
// "PROBE: closed <class>" when a dialog window is shown and hidden, and, when the application
// object is destroyed, "PROBE: threads at exit: <n>" with the names of the threads other than
// the one destroying it. Its ProgramDriver takes the commands that the box answerer passes on.
#include "ProgramDriver.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

void say(const char *what, const QByteArray &text)
{
    std::fprintf(stderr, "PROBE: %s %s\n", what, text.constData());
    std::fflush(stderr);
}

class FirstPaint : public QObject
{
public:
    explicit FirstPaint(ProgramDriver *driver)
        : QObject(driver)
        , m_driver(driver)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Paint && widget && widget->isWindow()) {
            // The window's children are painted in the same pass; report once it is done.
            QCoreApplication::instance()->removeEventFilter(this);
            m_driver->setWindow(widget);
            const QByteArray title = widget->windowTitle().toUtf8();
            QTimer::singleShot(0, [title] { say("shown", title); });
        }
        return false;
    }

private:
    ProgramDriver *m_driver;
};

class DialogWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto *dialog = qobject_cast<QDialog *>(watched);
        if (dialog && dialog->isWindow() && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
            say(event->type() == QEvent::Show ? "opened" : "closed", dialog->metaObject()->className());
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
    QCoreApplication *app = QCoreApplication::instance();
    auto *driver = new ProgramDriver(app);
    app->installEventFilter(new FirstPaint(driver));
    app->installEventFilter(new DialogWatch(app));
    qAddPostRoutine(&reportThreads);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(start)

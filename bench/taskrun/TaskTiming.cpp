#include "TaskTiming.h"

#include "ParamDialog.h"
#include "SimLink.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>

namespace {

// Milliseconds of one run, or -1 when it failed.
qint64 runOnce(SimLink &link, const TimedCase &timed)
{
    if (!link.open())
        return -1;
    if (timed.prepare)
        timed.prepare();
    QElapsedTimer clock;
    clock.start();
    int result = 0;
    {
        ParamDialog dialog(nullptr);
        for (const ParamTask &task : timed.tasks)
            dialog.addTask(task);
        link.drain().attach(&dialog);
        result = dialog.run(timed.show);
        link.drain().detach(&dialog);
    }
    const bool finished = result == 1 && (!timed.finish || timed.finish());
    const qint64 ms = clock.elapsed();
    link.close();
    return finished ? ms : -1;
}

} // namespace

int frameBound(const QVector<ParamTask> &tasks)
{
    int frames = 0;
    for (const ParamTask &task : tasks) {
        if (task.type == PARAM_TASK_GET_LONG_PARAM || task.type == PARAM_TASK_SET_LONG_PARAM)
            frames += (task.size + 51) / 52;
    }
    return frames;
}

void reportCase(QTextStream &out, SimLink &link, const TimedCase &timed)
{
    QVector<qint64> times;
    for (int i = 0; i < timed.repeats; ++i) {
        const qint64 ms = runOnce(link, timed);
        if (ms < 0) {
            out << timed.name << ": FAILED\n";
            out.flush();
            return;
        }
        times.append(ms);
    }
    std::sort(times.begin(), times.end());
    const int bound = frameBound(timed.tasks);
    const qint64 median = times.at(times.size() / 2);
    out << qSetFieldWidth(44) << Qt::left << timed.name << qSetFieldWidth(0) << " median " << median << " ms (min "
        << times.first() << ", max " << times.last() << "), " << bound << " frames, bound " << bound << " ms, ratio "
        << QString::number(double(median) / bound, 'f', 2) << "\n";
    out.flush();
}

void prepareBenchEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
}

/*
 * Runs lists of parameter tasks through a ParamDialog attached to the simulated link, and reports
 * their median time as a ratio to the bus bound. reportCase calls runOnce once per repeat. Each
 * run opens the link, runs prepare, then times the dialog run and finish before closing the link
 * again. prepareBenchEnvironment has to run before the application object is built, since Qt reads
 * the platform variable at that point.
 */
#include "TaskTiming.h"

#include "BenchReport.h"
#include "BusFrames.h"
#include "ParamDialog.h"
#include "SimLink.h"

#include <QElapsedTimer>

namespace {

// The dialog's timer ticks from the start of the list; a wait ends on its timeout-th tick.
constexpr int kTickMs = 1000;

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
        // The dialog lives in this block, so it is detached and destroyed before finish runs, and
        // its teardown counts in the time.
        ParamDialog dialog(nullptr);
        for (const ParamTask &task : timed.tasks)
            dialog.addTask(task);
        link.drain().attach(&dialog);
        result = dialog.run(timed.show);
        link.drain().detach(&dialog);
    }
    const bool finished = result == 1 && (!timed.finish || timed.finish());
    // The clock is read after finish, so completing the command is part of the figure.
    const qint64 ms = clock.elapsed();
    link.close();
    return finished ? ms : -1;
}

} // namespace

int busBound(const QVector<ParamTask> &tasks)
{
    int ms = 0;
    for (const ParamTask &task : tasks) {
        if (task.type == PARAM_TASK_GET_LONG_PARAM || task.type == PARAM_TASK_SET_LONG_PARAM)
            ms += busFrames(task.size);
        else if (task.type == PARAM_TASK_WAIT && task.timeout > 0)
            ms = (ms / kTickMs + task.timeout) * kTickMs;
    }
    return ms;
}

void reportCase(SimLink &link, const TimedCase &timed)
{
    const std::string figure = timed.name.toStdString();
    std::vector<qint64> times;
    for (int i = 0; i < timed.repeats; ++i) {
        const qint64 ms = runOnce(link, timed);
        // A single failed run reports FAILED and skips the case's remaining runs.
        if (ms < 0) {
            benchReport(figure, -1, "x bound", BenchGoal::atMost(timed.goal), "FAILED");
            return;
        }
        times.push_back(ms);
    }
    const int bound = busBound(timed.tasks);
    const qint64 median = benchMedian(times);
    const QString note = QStringLiteral("median %1 ms of %2 (min %3, max %4), bound %5 ms")
                             .arg(median)
                             .arg(timed.repeats)
                             .arg(benchQuantile(times, 0))
                             .arg(benchQuantile(times, 1))
                             .arg(bound);
    benchReport(figure, double(median) / bound, "x bound", BenchGoal::atMost(timed.goal), note.toStdString(), 2);
}

void prepareBenchEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
}

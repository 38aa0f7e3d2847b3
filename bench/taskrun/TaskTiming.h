#pragma once

// Times lists of parameter tasks run by ParamDialog through the real device thread against the
// simulated TL450, whose bus carries one 64-byte report each way per millisecond.

#include "ParamTask.h"

#include <QString>
#include <QVector>

#include <functional>

class SimLink;

// One measured case: on a fresh simulated device prepare runs, then the clock starts, the
// tasks run and finish (when given) completes the command; the median of repeats runs is
// compared with the bus bound, goal its largest ratio.
struct TimedCase
{
    QString name;
    QVector<ParamTask> tasks;
    bool show = false;
    int repeats = 1;
    double goal = 1;
    std::function<void()> prepare;
    std::function<bool()> finish;
};

// The bus bound of a list in ms: one 52-byte frame of its long tasks per millisecond; a wait
// lasts until its timeout-th tick of the dialog's 1 s timer, which runs from the list's start.
int busBound(const QVector<ParamTask> &tasks);

// Runs the case and prints its figure through BenchReport.h; FAILED when a run failed.
void reportCase(SimLink &link, const TimedCase &timed);

// The offscreen platform and quiet logs of the benchmarks.
void prepareBenchEnvironment();

#pragma once

// Times lists of parameter tasks run by ParamDialog through the real device thread against the
// simulated TL450, whose bus carries one 64-byte report each way per millisecond.

#include "ParamTask.h"

#include <QString>
#include <QVector>

#include <functional>

class QTextStream;
class SimLink;

// One measured case: a fresh simulated device, then the tasks, then finish (timed with them);
// prepare runs before the clock starts, on the opened device.
struct TimedCase
{
    QString name;
    QVector<ParamTask> tasks;
    bool show = false;
    int repeats = 1;
    std::function<void()> prepare;
    std::function<bool()> finish;
};

// The bound of a list: one 52-byte frame of its long tasks per millisecond.
int frameBound(const QVector<ParamTask> &tasks);

// Runs the case repeats times and prints the median, minimum and maximum with the bound and
// the median's ratio to it; "FAILED" when a run failed.
void reportCase(QTextStream &out, SimLink &link, const TimedCase &timed);

// The offscreen platform and quiet logs of the benchmarks.
void prepareBenchEnvironment();

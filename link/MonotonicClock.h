#pragma once

#include <QtGlobal>

#include <chrono>

// Milliseconds of a clock that never jumps (no midnight, no clock changes).
inline qint64 monotonicMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

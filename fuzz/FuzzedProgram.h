#pragma once

#include "DeviceManagerThread.h"
#include "SimDevice.h"

#include <QByteArray>

#include <sanitizer/lsan_interface.h>

#include <cstdlib>

// The command line a program under fuzzing is started with.
struct FuzzCommandLine
{
    int argc = 1;
    char name[16] = "fuzz";
    char *argv[2] = {name, nullptr};
};

// The program (its application object and main window, built by Program's constructor) made
// once, offscreen, with no device plugged in; the device thread ends before the statics go.
// What Qt keeps or leaks while setting up its platform and fonts is not the code under test's
// doing, so these allocations are left out of the leak checks.
template <typename Program>
Program &fuzzedProgram()
{
    static Program *program = [] {
        __lsan::ScopedDisabler qtSetUp;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        SimDevice::instance().unplug();
        auto *built = new Program;
        std::atexit([] { DeviceManagerThread::instance()->stop(5000); });
        return built;
    }();
    return *program;
}

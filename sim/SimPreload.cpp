// The preloaded build's start: with TL450SIM_UNPLUGGED=1 the device starts unplugged; with
// TL450SIM_PLUG_AFTER_MS=<ms> it starts unplugged and is plugged in that many milliseconds
// after the program started.
#include "Log.h"
#include "SimDevice.h"

#include <QtGlobal>

#include <chrono>
#include <thread>

namespace {

struct PreloadStart
{
    PreloadStart()
    {
        bool timed = false;
        const int afterMs = qEnvironmentVariableIntValue("TL450SIM_PLUG_AFTER_MS", &timed);
        timed = timed && afterMs >= 0;
        if (!timed && qEnvironmentVariableIntValue("TL450SIM_UNPLUGGED") == 0)
            return;
        SimDevice::instance().unplug();
        if (!timed)
            return;
        std::thread([afterMs] {
            std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
            SimDevice::instance().plug();
            logLine() << "simulated TL450: plugged in after " << afterMs << " ms";
        }).detach();
    }
};

const PreloadStart start;

} // namespace

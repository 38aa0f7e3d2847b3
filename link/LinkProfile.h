#pragma once

// What sets one build of the device link apart from the other: the control program runs it
// with keep-alive, receive time-out, the hold-back of a lone set-parameter message, the
// optional packet checks and logs and the full message describer; the firmware updater runs
// it quieter and simpler. Chosen once, when the device thread is created.
struct LinkProfile
{
    bool holdBack;          // a lone set-parameter message waits holdBackMs after a set-parameter send
    bool keepAlive;         // shake-hand every shakeHandInterval ms, drop after recvTimeout ms of silence
    bool packEveryTick;     // run the packer on every tick, not only while messages wait
    bool packetLogs;        // received-packet log, post-write checks and sent-packet log
    bool handleAppQuit;     // event 1003 ends the thread's loop
    bool alwaysLogSentMsg;  // sendAppMsg logs every message, keep-alive included, without a flag
    bool fullDescriber;     // describe every parameter and long-parameter command, not only set-parameter
    int holdBackMs;
    int shakeHandInterval;
    int recvTimeout;
    int maxParamTasks;      // tasks one parameter task runner accepts
    bool paramWaitTasks;    // wait tasks count their seconds and end at their time-out
    bool adoptLongSize;     // a get-long task of size -1 takes the size the device reports
    bool finishFlag;        // sending a firmware-finish parameter sets finishCommandSent

    static constexpr LinkProfile tl450()
    {
        return {true, true, false, true, true, false, true, 100, 1000, 5000, 63, true, true, false};
    }
    static constexpr LinkProfile updater()
    {
        return {false, false, true, false, false, true, false, 100, 1000, 5000, 39, false, false, true};
    }
};

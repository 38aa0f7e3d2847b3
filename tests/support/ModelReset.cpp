/*
 * Resets the application's current preset between tests and maps a page's tab number to that
 * preset's section EQ.
 */
#include "ModelReset.h"

#include "QueuedMessages.h"
#include "TL450Application.h"

EQSet &sectionEQ(int tabType)
{
    PresetData &p = g_pApp->deviceData.current;
    // Array order sets the tab mapping, so tabType must be 0 to 7.
    EQSet *sets[] = {&p.t1_music.eq, &p.t2_mic.eq, &p.t3_echo.eq, &p.t4_reverb.eq,
                     &p.t5_main.eq,  &p.t6_center.eq, &p.t7_sub.eq, &p.t8_sur.eq};
    return *sets[tabType];
}

void resetModel(bool connected)
{
    g_pApp->deviceData.current = PresetData();
    g_pApp->deviceData.connected = connected;
    // Discards whatever the previous test left queued.
    takeQueuedMessages();
}

#pragma once

// What the program tests start TL450 with, and the probe's lines they wait for. The preload
// paths come from the build (SIM_PRELOAD, BOX_ANSWER_PRELOAD, PROBE_PRELOAD).

#include <QByteArray>
#include <QStringList>

inline const QStringList kPreloads{QStringLiteral(SIM_PRELOAD), QStringLiteral(BOX_ANSWER_PRELOAD),
                                   QStringLiteral(PROBE_PRELOAD)};
inline const QStringList kUnplugged{QStringLiteral("TL450SIM_UNPLUGGED=1")};

inline const QByteArray kShown("PROBE: shown TL450 - Zeltrano Entertainment");
inline const QByteArray kNoThreadLeft("PROBE: threads at exit: 0 \n");

#pragma once

#include <QSharedMemory>

// Keeps a 512-byte shared-memory segment under a fixed key for as long as the guard lives,
// so a second copy of the program cannot take it. A segment left behind by a copy that
// crashed is attached and detached once, which removes it when no process holds it.
class SingleInstanceGuard
{
public:
    explicit SingleInstanceGuard(const QString &key);

    // True when this process now holds the segment.
    bool acquire();

private:
    QSharedMemory m_memory;
};

#include "SingleInstanceGuard.h"

#include "Log.h"

namespace {

constexpr int kSegmentSize = 512;

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString &key)
    : m_memory(key)
{
}

bool SingleInstanceGuard::acquire()
{
    if (m_memory.create(kSegmentSize))
        return true;
    if (m_memory.error() != QSharedMemory::AlreadyExists)
        return false;
    // Detaching the last attachment removes the segment; a running copy keeps its own.
    if (m_memory.attach())
        m_memory.detach();
    if (m_memory.create(kSegmentSize)) {
        logLine() << "Removed the single-instance segment of a copy that did not end cleanly";
        return true;
    }
    return false;
}

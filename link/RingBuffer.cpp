/*
 * A fixed ring of 256 copied message slots is guarded by a mutex. The writer side queues messages
 * and may overwrite the newest queued set-parameter for the same identifier; the reader side takes
 * the oldest element whole. put stops at 255 elements, so equal indices mean an empty ring. count
 * reads both indices without the lock.
 */
#include "RingBuffer.h"

#include "AppMessage.h"
#include "Log.h"

#include <cstring>

namespace {

constexpr int CMD_OFFSET = 2;
constexpr int ID_OFFSET = 3;
constexpr int ID_END = 7;

int next(int index)
{
    return (index + 1) % RingBuffer::SLOT_COUNT;
}

bool setsParam(const quint8 *bytes, int len)
{
    // Only a set-parameter message long enough to hold its whole 4-byte identifier at offsets 3 to
    // 6 can be coalesced.
    return len >= ID_END && bytes[CMD_OFFSET] == CMD_SET_PARAM;
}

} // namespace

void RingBuffer::put(const quint8 *bytes, int len, bool coalesce)
{
    if (len < 1 || len > SLOT_SIZE) {
        logError() << "Put RingBuffer error: length exceed, len = " << len;
        return;
    }
    QMutexLocker lock(&m_mutex);
    int write = m_writeIndex.load(std::memory_order_relaxed);
    const int read = m_readIndex.load(std::memory_order_relaxed);
    if (coalesce && write != read && setsParam(bytes, len)) {
        // Stepping write back one slot makes the copy below overwrite the newest element and
        // advance the index again, so the count is unchanged; write 0 gives newest 255.
        const int newest = (write + SLOT_COUNT - 1) % SLOT_COUNT;
        const RingBufferSlot &slot = m_slots[newest];
        if (setsParam(slot.data, slot.len)
            && std::memcmp(slot.data + ID_OFFSET, bytes + ID_OFFSET, ID_END - ID_OFFSET) == 0)
            write = newest;
    }
    if (next(write) == read) {
        logError() << "the RingBuffer is already full!";
        return;
    }
    std::memcpy(m_slots[write].data, bytes, size_t(len));
    m_slots[write].len = len;
    m_writeIndex.store(next(write), std::memory_order_release);
}

int RingBuffer::get(quint8 *dest, int room)
{
    QMutexLocker lock(&m_mutex);
    const int read = m_readIndex.load(std::memory_order_relaxed);
    if (read == m_writeIndex.load(std::memory_order_relaxed)) {
        m_readIndex.store(0, std::memory_order_relaxed);
        m_writeIndex.store(0, std::memory_order_relaxed);
        return 0;
    }
    const RingBufferSlot &slot = m_slots[read];
    if (slot.len > room)
        return 0;
    std::memcpy(dest, slot.data, size_t(slot.len));
    m_readIndex.store(next(read), std::memory_order_release);
    return slot.len;
}

void RingBuffer::reset()
{
    QMutexLocker lock(&m_mutex);
    m_readIndex.store(0, std::memory_order_relaxed);
    m_writeIndex.store(0, std::memory_order_relaxed);
}

int RingBuffer::count() const
{
    const int n = m_writeIndex.load(std::memory_order_acquire) - m_readIndex.load(std::memory_order_acquire);
    return n < 0 ? n + SLOT_COUNT : n;
}

#pragma once

#include <QMutex>

#include <atomic>

struct RingBufferSlot
{
    quint8 data[64];
    int len;
};

// 256 slots of up to 64 bytes, of which 255 are usable; every operation copies under the
// ring's own mutex, nothing is allocated per element.
class RingBuffer
{
public:
    enum : int {
        SLOT_COUNT = 256,
        SLOT_SIZE = 64,
    };

    // Stores a copy of len bytes (1 to 64). With coalesce set, a set-parameter message replaces
    // the newest element when that one sets the same parameter. A full ring drops the new element.
    void put(const quint8 *bytes, int len, bool coalesce);

    // Takes the oldest element into dest when it fits into room bytes; returns its length, or 0
    // when the ring is empty or the element does not fit (it then stays).
    int get(quint8 *dest, int room);

    void reset();

    // Elements waiting; read without the lock, so another thread may change it at once.
    int count() const;

private:
    QMutex m_mutex;
    std::atomic<int> m_readIndex{0};
    std::atomic<int> m_writeIndex{0};
    RingBufferSlot m_slots[SLOT_COUNT];
};

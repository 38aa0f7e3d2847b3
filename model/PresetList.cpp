/*
 * Keeps a fixed array of owned entries, a count of those in use and a current index; each setter
 * refuses an out-of-range value with a log line and leaves the list unchanged. Copies clone every
 * slot, empty ones staying null, so the entries keep their derived classes.
 */
#include "PresetList.h"

#include "Log.h"

PresetList::PresetList(const PresetList &other)
{
    *this = other;
}

PresetList &PresetList::operator=(const PresetList &other)
{
    if (this == &other)
        return *this;
    m_currentIndex = other.m_currentIndex;
    m_count = other.m_count;
    for (int i = 0; i < MaxItems; ++i) {
        const PresetItem *source = other.m_items[size_t(i)].get();
        m_items[size_t(i)] = source ? source->clone() : nullptr;
    }
    return *this;
}

qint32 PresetList::currentIndex() const
{
    return m_currentIndex;
}

bool PresetList::setCurrentIndex(qint32 index)
{
    if (index < 0 || index >= m_count) {
        logWarning() << "List index " << index << " refused: the list has " << m_count << " entries";
        return false;
    }
    m_currentIndex = index;
    return true;
}

PresetItem *PresetList::currentItem() const
{
    // An index left at or above count(), for instance after setCount lowered the count, yields
    // null.
    return m_currentIndex < m_count ? item(m_currentIndex) : nullptr;
}

bool PresetList::setCount(qint32 count)
{
    if (count < 0 || count > MaxItems) {
        logWarning() << "List count " << count << " refused: at most " << MaxItems << " entries";
        return false;
    }
    // The current index is not moved, so it may end up at or above the new count.
    m_count = count;
    return true;
}

PresetItem *PresetList::item(int index) const
{
    return index >= 0 && index < MaxItems ? m_items[size_t(index)].get() : nullptr;
}

bool PresetList::setItem(int index, std::unique_ptr<PresetItem> item)
{
    if (index < 0 || index >= MaxItems) {
        logWarning() << "List slot " << index << " refused: slots are 0 to " << MaxItems - 1;
        return false;
    }
    m_items[size_t(index)] = std::move(item);
    return true;
}

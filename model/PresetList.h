#pragma once

#include "PresetItem.h"

#include <array>
#include <memory>

// Up to 15 owned entries, count of them in use, and the current one. Copies are deep.
class PresetList
{
public:
    static constexpr int MaxItems = 15;

    PresetList() = default;
    PresetList(const PresetList &other);
    PresetList &operator=(const PresetList &other);
    virtual ~PresetList() = default;

    virtual qint32 currentIndex() const;
    // Refuses (false, log line) an index outside 0 to count() - 1.
    virtual bool setCurrentIndex(qint32 index);
    // The entry at the current index; null when that index holds none.
    virtual PresetItem *currentItem() const;

    qint32 count() const { return m_count; }
    // Refuses (false, log line) a count outside 0 to MaxItems.
    bool setCount(qint32 count);

    // The entry in slot index; null for an empty slot or an index outside 0 to MaxItems - 1.
    PresetItem *item(int index) const;
    // Puts item into the slot, deleting the entry that was there. Refuses (false, log line,
    // item deleted) an index outside 0 to MaxItems - 1.
    bool setItem(int index, std::unique_ptr<PresetItem> item);

    // Streams: count, current index, then the entries. Reading ignores the stored count and
    // fills the list's own count() entries in place; a missing entry marks the stream corrupt.
    virtual QDataStream &write(QDataStream &out) const;
    virtual QDataStream &read(QDataStream &in);

private:
    qint32 m_currentIndex = 0;
    qint32 m_count = 0;
    std::array<std::unique_ptr<PresetItem>, MaxItems> m_items;
};

// The microphone type list; also remembers the types in use on channels A and B.
class MicPresetList : public PresetList
{
public:
    // Streams: the list, then micAIndex and micBIndex
    QDataStream &write(QDataStream &out) const override;
    QDataStream &read(QDataStream &in) override;

    qint32 micAIndex = 0;
    qint32 micBIndex = 0;
};

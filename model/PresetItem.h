#pragma once

#include "EQSet.h"
#include "PresetData.h"

#include <QString>

#include <memory>

class QDataStream;

// One entry of a preset or type list: a name (at most 12 characters on the device) and flags.
class PresetItem
{
public:
    PresetItem() = default;
    PresetItem(const PresetItem &other) = default;
    PresetItem &operator=(const PresetItem &other) = default;
    virtual ~PresetItem() = default;

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    // An exact copy of the entry, of its own class.
    virtual std::unique_ptr<PresetItem> clone() const;

    // Streams: name, locked, readable; the derived entries append their content
    virtual QDataStream &read(QDataStream &in);
    virtual QDataStream &write(QDataStream &out) const;

    bool locked = false;  // built-in entry, stored into only when the options allow it
    bool readable = true; // may be recalled and edited

private:
    QString m_name;
};

// One microphone or speaker type.
class MSPresetItem : public PresetItem
{
public:
    MSPresetItem() = default;
    // Copies the entry's fields and its EQ whole (both groups).
    MSPresetItem(const MSPresetItem &other);
    MSPresetItem &operator=(const MSPresetItem &other) = default;

    std::unique_ptr<PresetItem> clone() const override;

    // Streams
    QDataStream &read(QDataStream &in) override;
    QDataStream &write(QDataStream &out) const override;

    EQSet eq;
};

// One stored preset.
class TL450PresetItem : public PresetItem
{
public:
    TL450PresetItem() = default;
    // Copies the entry's fields and copy-constructs the preset (each EQ's first groupCount groups).
    TL450PresetItem(const TL450PresetItem &other) = default;
    TL450PresetItem &operator=(const TL450PresetItem &other) = default;

    std::unique_ptr<PresetItem> clone() const override;

    // Streams
    QDataStream &read(QDataStream &in) override;
    QDataStream &write(QDataStream &out) const override;

    PresetData data;
};

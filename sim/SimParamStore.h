#pragma once

#include <QByteArray>
#include <QHash>

// The device's parameter values by identifier. An identifier nobody has set reads as four
// zero bytes; a value set with another length keeps that length.
class SimParamStore
{
public:
    static constexpr int MaxValueSize = 53;  // what one 60-byte message can carry

    bool set(quint32 id, const QByteArray &value);
    QByteArray value(quint32 id) const;
    void clear();

private:
    QHash<quint32, QByteArray> m_values;
};

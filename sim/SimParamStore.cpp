/*
 * Keeps parameter values in a hash by identifier, refuses values over MaxValueSize, and answers an
 * unset identifier with four zero bytes.
 */
#include "SimParamStore.h"

bool SimParamStore::set(quint32 id, const QByteArray &value)
{
    // A refused value leaves any earlier value in place.
    if (value.size() > MaxValueSize)
        return false;
    m_values.insert(id, value);
    return true;
}

QByteArray SimParamStore::value(quint32 id) const
{
    return m_values.value(id, QByteArray(4, 0));
}

void SimParamStore::clear()
{
    m_values.clear();
}

/*
 * Builds the identifier-to-row hash of the parameter table and looks rows up; missing identifiers
 * give -1.
 */
#include "ParamTable.h"

ParamIndex makeParamIndex(const ParamTable &table)
{
    ParamIndex index;
    index.reserve(table.size());
    for (int row = 0; row < table.size(); ++row)
        index.insert(table[row].id, row);
    return index;
}

int paramIndexOf(quint32 id)
{
    return g_paramIndex.value(id, -1);
}

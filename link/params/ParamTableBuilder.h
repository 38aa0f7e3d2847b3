#pragma once

#include "ParamTable.h"

#include <QByteArrayList>
#include <QHash>

// One EQ group of parameters, expanded by rule into its pass-filter rows, the rows of each PEQ
// band and, where present, its delete-all and enable-all rows.
struct EqParamGroup
{
    const char *prefix;
    quint8 module;
    quint8 group;
    int peqCount;
    int hpfItem;    // item of the high-pass filter; the low-pass filter follows it
    bool lowPass;
    bool switches;  // delete-all and enable-all rows
    int tab;        // page of the routed rows, or notRouted
    int channel;
};

// Rows numbered 1 to count: identifier firstId + n - 1, name prefix followed by n.
struct NumberedParamRows
{
    quint32 firstId;
    const char *prefix;
    int count;
    const char *format;
};

// Builds a parameter table in row order. Generated names are kept in the list handed in,
// which must live as long as the table.
class ParamTableBuilder
{
public:
    static constexpr int notRouted = -1;

    // formatExceptions: generated rows whose format differs from the rule, by name.
    ParamTableBuilder(QByteArrayList &names, QHash<QByteArray, const char *> formatExceptions);

    template <int N>
    void addRows(const ParamTableEntry (&rows)[N])
    {
        for (const ParamTableEntry &row : rows)
            m_table.append(row);
    }
    void addRows(const NumberedParamRows &rows);
    void addEqGroup(const EqParamGroup &group);

    const ParamTable &table() const { return m_table; }

private:
    const char *keepName(const QByteArray &name);

    QByteArrayList &m_names;
    const QHash<QByteArray, const char *> m_formatExceptions;
    ParamTable m_table;
};

#pragma once

#include <QHash>
#include <QVector>

struct APP_MESSAGE;

// Reads the value of a received parameter report and hands it to one update slot.
using ParamRecvHandler = void (*)(const APP_MESSAGE *msg);

enum ParamKind {
    PARAM_KIND_NONE = 0,
    PARAM_KIND_FREQ = 1,
    PARAM_KIND_Q = 2,
    PARAM_KIND_GAIN = 3,
    PARAM_KIND_TYPE = 4,
    PARAM_KIND_ENABLE = 5,
    PARAM_KIND_DELETE_ALL = 6,
};

struct ParamTableEntry
{
    quint32 id;
    ParamRecvHandler handler;
    const char *name;
    const char *format;
    int tab;
    int channel;
    int band;
    int kind;
};

using ParamTable = QVector<ParamTableEntry>;
using ParamIndex = QHash<quint32, int>;

// Maps each identifier to its row; a repeated identifier resolves to the later row.
ParamIndex makeParamIndex(const ParamTable &table);

// Each program (TL450, the updater, a test) defines both in one translation unit, the table
// first, so the index is built from it during static initialisation:
//     const ParamTable g_paramTable = ...;
//     const ParamIndex g_paramIndex = makeParamIndex(g_paramTable);
extern const ParamTable g_paramTable;
extern const ParamIndex g_paramIndex;

// Row number of the identifier in g_paramTable, or -1.
int paramIndexOf(quint32 id);

#pragma once

#include <QtGlobal>

// The six parameter identifiers of one parametric filter.
struct PeqIdRow
{
    quint32 typeId;     // field 1
    quint32 gainId;     // field 2
    quint32 freqId;     // field 3
    quint32 qId;        // field 4
    quint32 enableId;   // field 8
    quint32 gainFreqId; // field 7
};

// EQ identifier lookups keyed by tab type (0 music ... 7 surround, 8 microphone type,
// 9 speaker type) and channel (the EQSet's editMode: 1 selects the second group on the
// microphone, main and surround tabs; 0 and 2 the first). Unknown keys log one line and
// give null or 0.

// Row of filter filterIndex (0 to peqCount - 1 of the tab's group), or null.
const PeqIdRow *getPEQID(int tabType, int filterIndex, int channel);

quint32 getHPFID(int tabType, int channel);
// 0 on the main, centre and surround tabs, which have no LPF.
quint32 getLPFID(int tabType, int channel);
quint32 getDeleteAllID(int tabType, int channel);
quint32 getEnableAllID(int tabType, int channel);

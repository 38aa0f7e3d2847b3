#pragma once

// The EQ boxes a value is typed into, by name ("freq", "gain", "q", "hpf", "lpf"), over a set
// put at known values first, and the stored value each box edits.

#include "EQSet.h"

#include <QDoubleSpinBox>
#include <QString>

struct EQBoxes
{
    QDoubleSpinBox *freq;
    QDoubleSpinBox *gain;
    QDoubleSpinBox *q;
    QDoubleSpinBox *hpf;
    QDoubleSpinBox *lpf;

    // The box of that name, or null.
    QDoubleSpinBox *named(const QString &control) const
    {
        return control == "freq" ? freq
               : control == "gain" ? gain
               : control == "q"    ? q
               : control == "hpf"  ? hpf
               : control == "lpf"  ? lpf
                                   : nullptr;
    }
};

// The current group's first band at 1000 Hz, 0 dB, Q 2, a peak; its HPF at 100 Hz and its LPF,
// where it has one, at 10000 Hz.
inline void setTypingStart(EQSet &set)
{
    EQFilter &band = set.currentGroup().filters[0];
    band.freq = 1000.0;
    band.gain = 0.0;
    band.q = 2.0;
    band.type = 0;
    set.setHpfFrequency(100.0);
    if (set.currentGroup().lpfFilter())
        set.setLpfFrequency(10000.0);
}

// What the box named control edits: the current group's first band or its pass filters.
inline double typedEQValue(const EQSet &set, const QString &control)
{
    const EQFilter &band = set.currentGroup().filters[0];
    return control == "freq" ? band.freq
           : control == "gain" ? band.gain
           : control == "q"    ? band.q
           : control == "hpf"  ? set.hpfFrequency()
                               : set.lpfFrequency();
}

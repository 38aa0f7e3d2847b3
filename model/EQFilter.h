#pragma once

#include <QColor>
#include <QtGlobal>

class QDataStream;
class QString;
class QTextStream;

// Kind of one filter, stored as a 32-bit integer in EQFilter::type.
enum EQFilterType : qint32 {
    EQFilterPeak = 0,
    EQFilterLowShelf = 1,
    EQFilterHighShelf = 2,
    EQFilterLowPass2 = 3,
    EQFilterHighPass2 = 4,
    EQFilterHighPass4 = 5,
    EQFilterLowPass4 = 6,
};

// One filter of an EQ.
struct EQFilter
{
    qint32 type = EQFilterPeak;
    double freq = 1000.0;
    double q = 1.0;
    double gain = 0.0;
    bool enabled = false;
    QColor colour = QColor(0, 0, 0, 0);

    // Streams and text (the filter's stream write is part of EQGroup::write)
    QDataStream &read(QDataStream &in);
    void writeText(QTextStream &out, const QString &label) const;
};

// Curve colour of parametric slot `slot` (0 to 16), alpha 40.
QColor eqPaletteColour(int slot);
// Curve colour of the high-pass and low-pass slots.
QColor eqPassFilterColour();

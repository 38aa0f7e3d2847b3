/*
 * Converts between the model and the little-endian device images. blockFits rejects a null or
 * short block. BlockReader turns 32-bit floats into integer or real fields and counts each value
 * that is not finite instead of storing it. The name helpers write and read the 13-byte name
 * fields. A reader's refusals accumulate across its calls, and reportRefused then logs them once
 * for the image.
 */
#include "BlockBytes.h"

#include "Log.h"

#include <QTextCodec>

#include <cmath>
#include <limits>

namespace {

// Callers pass only finite values. Anything at or beyond a qint32 limit clamps to it, e.g. 3e9
// gives 2147483647.
qint32 saturated(double v)
{
    if (v >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (v <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return qint32(v);
}

// Halves round upward: 2.5 gives 3 and -2.5 gives -2.
double halfUp(double v)
{
    return std::floor(v + 0.5);
}

} // namespace

bool blockFits(const void *block, int size, int need, const char *image)
{
    if (block && size >= need)
        return true;
    logError() << image << " needs " << need << " bytes, got " << size << "; refused";
    return false;
}

bool BlockReader::finite(int offset, double &value)
{
    value = double(getF32(m_block + offset));
    if (std::isfinite(value))
        return true;
    ++m_refused;
    return false;
}

void BlockReader::truncated(int offset, qint32 &field)
{
    double v;
    if (finite(offset, v))
        field = saturated(std::trunc(v));
}

void BlockReader::rounded(int offset, qint32 &field)
{
    double v;
    if (finite(offset, v))
        field = saturated(halfUp(v));
}

// 0.125 becomes 12.5 and then 13.
void BlockReader::percent(int offset, qint32 &field)
{
    double v;
    if (finite(offset, v))
        field = saturated(halfUp(v * 100.0));
}

void BlockReader::real(int offset, double &field)
{
    double v;
    if (finite(offset, v))
        field = v;
}

void BlockReader::real(int offset, float &field)
{
    double v;
    if (finite(offset, v))
        field = float(v);
}

void BlockReader::reportRefused(const char *image) const
{
    if (m_refused > 0)
        logWarning() << image << ": " << m_refused << " values not finite or out of range, kept the old ones";
}

void writeNameField(quint8 *field, const QString &name)
{
    std::memset(field, 0, NameFieldSize);
    const QVector<uint> chars = name.toUcs4();
    // Characters are counted as UCS-4 code points. A 14-character name writes 12 bytes, and byte
    // 12 stays zero from the memset.
    const int n = std::min(int(chars.size()), NameMaxChars);
    for (int i = 0; i < n; ++i)
        field[i] = chars[i] <= 0xFF ? quint8(chars[i]) : quint8('?');
}

QByteArray nameFieldValue(const QString &name)
{
    QByteArray value(NameFieldSize, '\0');
    writeNameField(reinterpret_cast<quint8 *>(value.data()), name);
    return value;
}

QByteArray nameFieldBytes(const quint8 *field, int limit)
{
    int n = 0;
    while (n < limit && field[n] != 0)
        ++n;
    return QByteArray(reinterpret_cast<const char *>(field), n);
}

QString readNameField(const quint8 *field)
{
    const QByteArray bytes = nameFieldBytes(field);
    QTextCodec::ConverterState state;
    // MIB 106 is UTF-8. remainingChars is nonzero when a multi-byte character was cut at the
    // 12-byte limit, and that case also falls back to Latin-1.
    const QString utf8 = QTextCodec::codecForMib(106)->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return utf8;
    return QString::fromLatin1(bytes);
}

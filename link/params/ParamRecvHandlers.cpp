/*
 * Reads the value word of a received parameter report and converts it to float, int or bool for
 * the receive handlers. A report too short for the word is logged, with its identifier when
 * present, and is not read.
 */
#include "ParamRecvHandlers.h"

#include "AppMessage.h"
#include "Log.h"

#include <QtEndian>
#include <cstring>

namespace {

const int idOffset = 3;
const int valueOffset = 7;

quint32 wordAt(const APP_MESSAGE *msg, int offset)
{
    quint32 word;
    std::memcpy(&word, reinterpret_cast<const quint8 *>(msg) + offset, sizeof word);
    return qFromLittleEndian(word);
}

bool readWord(const APP_MESSAGE *msg, quint32 *word)
{
    // A length of 11 is needed, because the identifier ends at offset 7 and the word takes 4 more
    // bytes; a 9-byte report is dropped.
    if (msg->len < valueOffset + int(sizeof *word)) {
        QDebug line = logWarning();
        line << "Parameter report of " << int(msg->len) << " bytes has no value, dropped";
        if (msg->len >= valueOffset)
            line << ", param ID: 0x" << QByteArray::number(wordAt(msg, idOffset), 16).toUpper();
        return false;
    }
    *word = wordAt(msg, valueOffset);
    return true;
}

void fromWord(quint32 word, float *value)
{
    // memcpy keeps the bit pattern exactly as it was sent.
    std::memcpy(value, &word, sizeof *value);
}

void fromWord(quint32 word, int *value)
{
    *value = qint32(word);
}

void fromWord(quint32 word, bool *value)
{
    *value = word != 0;
}

template <typename T>
bool readValue(const APP_MESSAGE *msg, T *value)
{
    quint32 word;
    if (!readWord(msg, &word))
        return false;
    fromWord(word, value);
    return true;
}

} // namespace

bool readParamValue(const APP_MESSAGE *msg, float *value)
{
    return readValue(msg, value);
}

bool readParamValue(const APP_MESSAGE *msg, int *value)
{
    return readValue(msg, value);
}

bool readParamValue(const APP_MESSAGE *msg, bool *value)
{
    return readValue(msg, value);
}

void ignoreParamReport(const APP_MESSAGE *)
{
}

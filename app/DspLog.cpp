/*
 * Reads the DSP log block from the device and turns it into display lines, two per entry: a hex
 * dump with any password value masked, then either the decoded parameter record or the entry's
 * unknown type.
 */
#include "DspLog.h"

#include "AppMessage.h"
#include "HexDump.h"
#include "Protocol.h"
#include "Senders.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kWordBytes = 4;
constexpr int kParamRecord = 0;
// Header and identifier of a parameter record; its value follows.
constexpr int kValueOffset = 2 * kWordBytes;
// A record's data lands in a message image at the identifier's offset.
constexpr int kImageHead = 3;

// Shows the value bytes of a password record as "** ".
void maskValue(char *dump, int entryBytes)
{
    // Each byte takes three characters in the dump, and only bytes within the dumped length are
    // overwritten. Example: a 16-byte entry keeps its header and identifier, and bytes 8 to 15
    // become "** ".
    const int shown = std::min(entryBytes, int(HEX_DUMP_MAX_BYTES));
    for (int i = kValueOffset; i < shown; ++i)
        std::memcpy(dump + 3 * i, "** ", 3);
}

} // namespace

ParamTask DspLog::readTask(quint8 *buffer)
{
    ParamTask task;
    task.text = QStringLiteral("Getting DSP Log");
    task.type = PARAM_TASK_GET_LONG_PARAM;
    task.id = LONG_PARAM_ID_DSP_LOG;
    task.data = buffer;
    // -1 leaves the size to the device's reply, with Capacity as its bound.
    task.size = -1;
    task.capacity = Capacity;
    task.timeout = 5;
    return task;
}

QStringList DspLog::lines(const quint8 *log, int wordCount)
{
    QStringList out;
    // i counts words and entry counts entries; qint64 keeps i + 1 + announced from overflowing.
    for (qint64 i = 0, entry = 0; i < wordCount; ++entry) {
        const quint8 *bytes = log + kWordBytes * i;
        const quint32 header = qFromLittleEndian<quint32>(bytes);
        const int announced = int(header >> 24);
        const int type = int((header >> 20) & 0xF);
        const int tick = int(header & 0xFFFF);
        // An entry announcing more words than remain is cut. With wordCount 10 and an entry at
        // word 8 announcing 5, dataWords is 1, 8 bytes are dumped, and i jumps to 14, ending the
        // loop.
        const int dataWords = int(std::min<qint64>(announced, wordCount - i - 1));
        const int entryBytes = kWordBytes * (dataWords + 1);
        i += 1 + announced;

        char dump[HEX_DUMP_TEXT_SIZE];
        hexDump(dump, bytes, entryBytes);
        const bool record = type == kParamRecord;
        // dataWords > 0 ensures the identifier word was received before it is read.
        if (record && dataWords > 0 && isPasswordParam(qFromLittleEndian<quint32>(bytes + kWordBytes)))
            maskValue(dump, entryBytes);
        out << QStringLiteral("DSP Log Message  %1 :  %2").arg(entry).arg(QLatin1String(dump));
        if (!record) {
            out << QStringLiteral("Unknown log type: %1").arg(type);
            continue;
        }
        APP_MESSAGE image = {};
        // The data words from the identifier on are copied after the image's head bytes, capped so
        // len stays within APP_MESSAGE_MAX_LEN.
        const int dataBytes = std::min(kWordBytes * dataWords, APP_MESSAGE_MAX_LEN - kImageHead);
        std::memcpy(image.payload, bytes + kWordBytes, size_t(dataBytes));
        image.len = quint8(kImageHead + dataBytes);
        char description[256];
        describeParamValue(&image, description, sizeof description);
        out << QStringLiteral("DSP Log Tick:  %1 %2").arg(tick).arg(QLatin1String(description));
    }
    return out;
}

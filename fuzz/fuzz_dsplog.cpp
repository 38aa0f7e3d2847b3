// The DSP log decoder: the input is the log as the device hands it over, read as whole words
// like the main window reads it. Every entry gives its two lines, and a password record's value
// never shows in its dump.

#include "FuzzSupport.h"
#include "DspLog.h"
#include "LongParamIds.h"
#include "Protocol.h"
#include "SimLongParam.h"

#include <QtEndian>

#include <algorithm>
#include <vector>

namespace {

const QString kDumpHead = QStringLiteral("DSP Log Message  %1 :  ");
const QString kMask = QStringLiteral("**");

QByteArray logOf(std::initializer_list<quint32> words)
{
    QByteArray bytes(int(4 * words.size()), '\0');
    int at = 0;
    for (quint32 word : words) {
        qToLittleEndian(word, bytes.data() + at);
        at += 4;
    }
    return bytes;
}

// The dump of an entry with a password record: header and identifier, then masks only.
bool valueMasked(const QString &dumpLine, int entry)
{
    const QStringList bytes = dumpLine.mid(kDumpHead.arg(entry).size()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return std::all_of(bytes.begin() + std::min(8, int(bytes.size())), bytes.end(),
                       [](const QString &b) { return b == kMask; });
}

} // namespace

QVector<QByteArray> fuzzSeeds()
{
    SimLongParam device;
    device.reset();
    return {
        logOf({0x02000005, 0x00010000, 0x41200000, 0x0130FFFF, 0x12345678}),
        logOf({0x02000007, 0x7FFF0001, 0x00000001}),
        logOf({0x05000009, 0x00010000}),
        logOf({0x03000001, 0x10000001, 0x34333231, 0x00003635}),
        logOf({0x02000002, 0x10000004, 0x34333231}),
        logOf({0x03000003, 0x10000000, 0x34333231, 0x00003635}),
        logOf({0x3C300004}) + QByteArray(240, '\xA5') + logOf({0x0030000B}),
        device.block(LONG_PARAM_ID_DSP_LOG),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const int wordCount = int(std::min(size, size_t(DspLog::Capacity)) / 4);
    // Exactly the words on the heap, so that a read past them is caught.
    const std::vector<quint8> words(data, data + 4 * wordCount);
    const QStringList lines = DspLog::lines(words.data(), wordCount);
    fuzzCheck(lines.size() % 2 == 0);
    int line = 0;
    for (int i = 0, entry = 0; i < wordCount; ++entry, line += 2) {
        const quint8 *bytes = words.data() + 4 * i;
        const quint32 header = qFromLittleEndian<quint32>(bytes);
        const bool record = ((header >> 20) & 0xF) == 0;
        const bool withId = i + 1 < wordCount;
        fuzzCheck(line + 1 < lines.size() && lines[line].startsWith(kDumpHead.arg(entry)));
        fuzzCheck(lines[line + 1].startsWith(record ? QStringLiteral("DSP Log Tick:") : QStringLiteral("Unknown log type:")));
        if (record && withId && isPasswordParam(qFromLittleEndian<quint32>(bytes + 4)))
            fuzzCheck(valueMasked(lines[line], entry));
        i += 1 + int(header >> 24);
    }
    fuzzCheck(line == lines.size());
    return 0;
}

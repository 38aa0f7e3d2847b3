// Times the read of a full 32768-byte DSP log through the real device thread against the
// simulated TL450, whose bus carries one 64-byte report each way per millisecond, and compares
// it with the bound of one 52-byte frame per millisecond; then times decoding that log.
#include "BenchReport.h"
#include "BusFrames.h"
#include "DspLog.h"
#include "LinkProfile.h"
#include "ParamDialog.h"
#include "Protocol.h"
#include "SimDevice.h"
#include "SimLink.h"
#include "SimLongParam.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QtEndian>

#include <chrono>
#include <vector>

namespace {

constexpr int kRepeats = 7;
constexpr double kGoal = 1.5;

// A full log of parameter records: header (two data words, tick i), music volume, 10.0.
QByteArray fullLog()
{
    QByteArray log(DspLog::Capacity, '\0');
    for (int i = 0; i + 12 <= log.size(); i += 12) {
        qToLittleEndian<quint32>(0x02000000u | quint32(i / 12 & 0xFFFF), log.data() + i);
        qToLittleEndian<quint32>(0x00010000u, log.data() + i + 4);
        qToLittleEndian<quint32>(0x41200000u, log.data() + i + 8);
    }
    return log;
}

// Milliseconds of one read of the log as the command runs it, or -1 when it failed.
qint64 readOnce(SimLink &link, const QByteArray &log, bool show)
{
    if (!link.open())
        return -1;
    SimDevice::instance().longParams().setBlock(LONG_PARAM_ID_DSP_LOG, log);
    std::vector<quint8> buffer(DspLog::Capacity);
    ParamDialog dialog(nullptr);
    dialog.addTask(DspLog::readTask(buffer.data()));
    link.drain().attach(&dialog);
    QElapsedTimer clock;
    clock.start();
    const int result = dialog.run(show);
    const qint64 ms = clock.elapsed();
    link.drain().detach(&dialog);
    link.close();
    const bool whole = g_dspLogSize == log.size()
        && QByteArray(reinterpret_cast<const char *>(buffer.data()), log.size()) == log;
    return result == 1 && whole ? ms : -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);
    SimLink link(LinkProfile::tl450());
    const QByteArray log = fullLog();
    const int bound = busFrames(log.size());

    for (bool show : {false, true}) {
        const std::string name = std::string("32768-byte DSP log read, ") + (show ? "shown" : "hidden");
        std::vector<qint64> times;
        for (int i = 0; i < kRepeats; ++i) {
            const qint64 ms = readOnce(link, log, show);
            if (ms < 0) {
                benchReport(name, -1, "x bound", BenchGoal::atMost(kGoal), "FAILED");
                return 1;
            }
            times.push_back(ms);
        }
        const qint64 median = benchMedian(times);
        char note[128];
        std::snprintf(note, sizeof note, "median %lld ms of %d (min %lld, max %lld), bound %d frames = %d ms",
                      static_cast<long long>(median), kRepeats, static_cast<long long>(benchQuantile(times, 0)),
                      static_cast<long long>(benchQuantile(times, 1)), bound, bound);
        benchReport(name, double(median) / bound, "x bound", BenchGoal::atMost(kGoal), note, 2);
    }

    std::vector<long long> decode;
    const auto *words = reinterpret_cast<const quint8 *>(log.constData());
    for (int i = 0; i < kRepeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const QStringList lines = DspLog::lines(words, log.size() / 4);
        decode.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
                             .count());
        if (lines.isEmpty())
            return 1;
    }
    benchReportNs("decoding the 32768-byte DSP log", decode, BenchGoal::none());
    return 0;
}

// Times the read of a full 32768-byte DSP log through the real device thread against the
// simulated TL450, whose bus carries one 64-byte report each way per millisecond, and compares
// it with the bound of one 52-byte frame per millisecond; then times decoding that log.
#include "DspLog.h"
#include "LinkProfile.h"
#include "ParamDialog.h"
#include "Protocol.h"
#include "SimDevice.h"
#include "SimLongParam.h"
#include "SimLink.h"

#include <QApplication>

#include <QElapsedTimer>
#include <QTextStream>
#include <QtEndian>

#include <algorithm>
#include <vector>

namespace {

constexpr int kRepeats = 7;
constexpr int kFrameBytes = 52;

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

QString summary(QVector<qint64> times)
{
    std::sort(times.begin(), times.end());
    return QStringLiteral("median %1 ms (min %2, max %3)")
        .arg(times.at(times.size() / 2))
        .arg(times.first())
        .arg(times.last());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);
    SimLink link(LinkProfile::tl450());
    QTextStream out(stdout);
    const QByteArray log = fullLog();
    const int bound = (log.size() + kFrameBytes - 1) / kFrameBytes;

    for (bool show : {false, true}) {
        QVector<qint64> times;
        for (int i = 0; i < kRepeats; ++i) {
            if (!link.open())
                return 1;
            SimDevice::instance().longParams().setBlock(LONG_PARAM_ID_DSP_LOG, log);
            std::vector<quint8> buffer(DspLog::Capacity);
            ParamDialog dialog(nullptr);
            dialog.addTask(DspLog::readTask(buffer.data()));
            link.drain().attach(&dialog);
            QElapsedTimer clock;
            clock.start();
            const int result = dialog.run(show);
            times.append(clock.elapsed());
            link.drain().detach(&dialog);
            link.close();
            if (result != 1 || g_dspLogSize != log.size()
                || QByteArray(reinterpret_cast<const char *>(buffer.data()), log.size()) != log) {
                out << "32768-byte DSP log read: FAILED\n";
                return 1;
            }
        }
        std::sort(times.begin(), times.end());
        const qint64 median = times.at(times.size() / 2);
        out << "32768-byte DSP log read, " << (show ? "shown" : "hidden") << ": " << summary(times) << ", "
            << bound << " frames, bound " << bound << " ms, ratio "
            << QString::number(double(median) / bound, 'f', 2) << "\n";
        out.flush();
    }

    QVector<qint64> decode;
    const auto *words = reinterpret_cast<const quint8 *>(log.constData());
    int lines = 0;
    for (int i = 0; i < kRepeats; ++i) {
        QElapsedTimer clock;
        clock.start();
        lines = DspLog::lines(words, log.size() / 4).size();
        decode.append(clock.elapsed());
    }
    out << "decoding it into " << lines << " lines: " << summary(decode) << "\n";
    return 0;
}

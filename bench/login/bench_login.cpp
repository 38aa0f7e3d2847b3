// Times a DJ login on the real main window and device thread against the simulated TL450, whose
// bus carries one 64-byte report each way per millisecond: from "Connect" in the login dialog to
// the window online after its check and six reads. The bound is one millisecond per request the
// PC writes (two parameter reads, five long-read starts and the 52-byte frames of the five
// blocks); a DJ login has no prescribed wait.
#include "DeviceManagerThread.h"
#include "LinkOptions.h"
#include "MainWidget.h"
#include "MarkButton.h"
#include "OnlineWindow.h"
#include "SimDevice.h"
#include "SimLink.h"
#include "TL450Application.h"
#include "UserLoginDialog.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

constexpr int kRepeats = 15;
constexpr int kFrameBytes = 52;

int frames(int bytes)
{
    return (bytes + kFrameBytes - 1) / kFrameBytes;
}

// Requests of a DJ login: the version and volume reads, then each long read's start and frames.
int requestBound()
{
    int n = 2;
    for (int size : {560, 2036, 276, 276, 164})
        n += 1 + frames(size);
    return n;
}

// One login, timed from "Connect" to online; -1 when it did not come online.
qint64 loginOnce(OnlineWindow &online)
{
    MainWidget &window = online.window();
    QElapsedTimer clock;
    bool reading = false;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<UserLoginDialog *>(QApplication::activeModalWidget())) {
            clock.start();
            dialog->m_pConnectButton->click();
        }
        reading = reading || window.isTransferRunning();
    });
    poll.start();
    if (g_deviceDetected)
        QTest::mouseClick(&online.connectButton(), Qt::LeftButton);
    else
        SimDevice::instance().plug();
    const bool ready = waitFor([&] { return reading && !window.isTransferRunning() && online.isOnline(); }, 30000);
    const qint64 ms = clock.isValid() ? clock.elapsed() : -1;
    poll.stop();
    window.disconnectDevice();
    waitFor([] { return SimDevice::instance().openHandleCount() == 0; }, 10000);
    return ready ? ms : -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    TL450Application app(argc, argv);
    QTextStream out(stdout);
    std::vector<qint64> times;
    {
        OnlineWindow online;
        for (int i = 0; i < kRepeats; ++i) {
            const qint64 ms = loginOnce(online);
            if (ms < 0) {
                out << "DJ login: FAILED\n";
                return 1;
            }
            times.push_back(ms);
        }
    }
    g_pDeviceThread->stop(5000);
    std::sort(times.begin(), times.end());
    const int bound = requestBound();
    const qint64 median = times[times.size() / 2];
    out << "DJ login to ready: median " << median << " ms (min " << times.front() << ", max " << times.back()
        << "), " << bound << " requests, bus bound " << bound << " ms, ratio "
        << QString::number(double(median) / bound, 'f', 2) << " (limit 1.30, " << kRepeats << " runs)\n";
    return 0;
}

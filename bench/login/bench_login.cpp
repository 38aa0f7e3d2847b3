// Times a DJ login on the real main window and device thread against the simulated TL450, whose
// bus carries one 64-byte report each way per millisecond: from "Connect" in the login dialog to
// the window online after its check and six reads. The bound is one millisecond per request the
// PC writes (two parameter reads, five long-read starts and the 52-byte frames of the five
// blocks); a DJ login has no prescribed wait.
// Each repeat answers exactly one login dialog and ends only when the window is online after the
// reading that login started; a second dialog or a failed login fails the benchmark.
// Run: build/bench/login/bench_login
#include "AppMessage.h"
#include "BenchReport.h"
#include "BusFrames.h"
#include "DeviceManagerThread.h"
#include "LinkOptions.h"
#include "MainWidget.h"
#include "MarkButton.h"
#include "OnlineWindow.h"
#include "ParamDialog.h"
#include "ParamIds.h"
#include "SimDevice.h"
#include "SimLink.h"
#include "TL450Application.h"
#include "UserLoginDialog.h"

#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <vector>

namespace {

constexpr int kRepeats = 15;
constexpr int kLoginTimeoutMs = 30000;
constexpr double kGoal = 1.3;

// Requests of a DJ login: the version and volume reads, then each long read's start and frames.
int requestBound()
{
    int n = 2;
    for (int size : {560, 2036, 276, 276, 164})
        n += 1 + busFrames(size);
    return n;
}

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double msBetween(qint64 fromNs, qint64 toNs)
{
    return fromNs < 0 || toNs < 0 ? -1 : double(toNs - fromNs) / 1e6;
}

// One login's times in ms after "Connect": the link open, the read dialog shown and closed,
// online; and on the device's clock the check (first request to first read) and the reads
// (first read request to the last request).
struct Login
{
    QString failure;
    double opened = -1;
    double readShown = -1;
    double readClosed = -1;
    double online = -1;
    qint64 checkOnWire = -1;
    qint64 readsOnWire = -1;
    int requests = 0;
};

// Stamps the read dialog's show and hide.
class ReadDialogWatch : public QObject
{
public:
    qint64 shownNs = -1;
    qint64 closedNs = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (qobject_cast<ParamDialog *>(watched)) {
            if (event->type() == QEvent::Show && shownNs < 0)
                shownNs = nowNs();
            else if (event->type() == QEvent::Hide && shownNs >= 0 && closedNs < 0)
                closedNs = nowNs();
        }
        return false;
    }
};

// The requests on the wire: every message but the keep-alive, in order.
void wireTimes(Login &login)
{
    qint64 first = -1;
    qint64 firstRead = -1;
    qint64 last = -1;
    for (const SimMessage &m : sentCommands()) {
        ++login.requests;
        if (first < 0)
            first = m.timeMs;
        if (firstRead < 0 && m.cmd() == CMD_GET_PARAM && m.paramId() != PARAM_ID_PRESET_VERSION)
            firstRead = m.timeMs;
        last = m.timeMs;
    }
    if (firstRead >= 0) {
        login.checkOnWire = firstRead - first;
        login.readsOnWire = last - firstRead;
    }
}

Login loginOnce(OnlineWindow &online)
{
    MainWidget &window = online.window();
    SimDevice::instance().clearRecords();
    Login login;
    std::atomic<qint64> startNs{-1};
    std::atomic<qint64> openedNs{-1};
    ReadDialogWatch watch;
    qApp->installEventFilter(&watch);
    const QMetaObject::Connection opened = QObject::connect(
        g_pDeviceThread, &DeviceManagerThread::deviceConnected, g_pDeviceThread,
        [&] {
            if (startNs >= 0 && openedNs < 0)
                openedNs = nowNs();
        },
        Qt::DirectConnection);

    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<UserLoginDialog *>(QApplication::activeModalWidget())) {
            if (startNs >= 0) {
                login.failure = QStringLiteral("the login dialog opened again");
                dialog->m_pCancelButton->click();
                loop.quit();
                return;
            }
            startNs = nowNs();
            dialog->m_pConnectButton->click();
            return;
        }
        if (startNs < 0 || window.isTransferRunning() || QApplication::activeModalWidget())
            return;
        if (!g_pApp->deviceData.isConnected()) {
            login.failure = QStringLiteral("the login ended offline");
            loop.quit();
        } else if (watch.closedNs >= 0) {
            login.online = msBetween(startNs, nowNs());
            loop.quit();
        }
    });
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, [&] {
        login.failure = QStringLiteral("no login within %1 ms").arg(kLoginTimeoutMs);
        loop.quit();
    });
    QTimer::singleShot(0, [&online] {
        if (g_deviceDetected)
            QTest::mouseClick(&online.connectButton(), Qt::LeftButton);
        else
            SimDevice::instance().plug();
    });
    poll.start();
    timeout.start(kLoginTimeoutMs);
    loop.exec();
    poll.stop();
    QObject::disconnect(opened);
    qApp->removeEventFilter(&watch);

    login.opened = msBetween(startNs, openedNs);
    login.readShown = msBetween(startNs, watch.shownNs);
    login.readClosed = msBetween(startNs, watch.closedNs);
    wireTimes(login);
    if (g_pApp->deviceData.isConnected())
        window.disconnectDevice();
    waitFor([] { return SimDevice::instance().openHandleCount() == 0 && !QApplication::activeModalWidget(); },
            10000);
    return login;
}

template <typename Field>
double medianOf(const std::vector<Login> &logins, Field field)
{
    std::vector<double> values;
    for (const Login &login : logins)
        values.push_back(double(login.*field));
    return benchMedian(values);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    TL450Application app(argc, argv);
    const int bound = requestBound();
    const std::string figure = "DJ login to ready";
    std::vector<Login> logins;
    {
        OnlineWindow online;
        for (int i = 0; i < kRepeats; ++i) {
            const Login login = loginOnce(online);
            if (!login.failure.isEmpty() || login.requests != bound) {
                const QString why = login.failure.isEmpty()
                                        ? QStringLiteral("%1 requests, expected %2").arg(login.requests).arg(bound)
                                        : login.failure;
                benchReport(figure, -1, "x bound", BenchGoal::atMost(kGoal),
                            QStringLiteral("FAILED in run %1: %2").arg(i + 1).arg(why).toStdString());
                g_pDeviceThread->stop(5000);
                return 1;
            }
            logins.push_back(login);
        }
    }
    g_pDeviceThread->stop(5000);

    std::vector<double> times;
    for (const Login &login : logins)
        times.push_back(login.online);
    const double median = benchMedian(times);
    std::printf("profile (medians, ms after \"Connect\"): link open %.1f, read dialog shown %.1f, closed %.1f, "
                "online %.1f; on the wire: check %.0f, six reads %.0f\n",
                medianOf(logins, &Login::opened), medianOf(logins, &Login::readShown),
                medianOf(logins, &Login::readClosed), median, medianOf(logins, &Login::checkOnWire),
                medianOf(logins, &Login::readsOnWire));
    const QString note = QStringLiteral("median %1 ms of %2 (min %3, max %4), %5 requests, bus bound %5 ms")
                             .arg(median, 0, 'f', 1)
                             .arg(kRepeats)
                             .arg(benchQuantile(times, 0), 0, 'f', 1)
                             .arg(benchQuantile(times, 1), 0, 'f', 1)
                             .arg(bound);
    benchReport(figure, median / bound, "x bound", BenchGoal::atMost(kGoal), note.toStdString(), 2);
    return 0;
}

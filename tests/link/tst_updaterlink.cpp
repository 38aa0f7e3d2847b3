#include "AppMessage.h"
#include "LinkHarness.h"
#include "LinkOptions.h"
#include "LogCapture.h"
#include "Senders.h"
#include "SimDevice.h"

#include <QtTest>

#include <memory>

namespace {

constexpr int LONG_WAIT_MS = 15000;

SimDevice &sim()
{
    return SimDevice::instance();
}

} // namespace

// The updater's build of the device thread against the simulated TL450.
class TestUpdaterLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void silentDeviceStaysWithoutKeepAlive();
    void setParamsLeaveWithoutHoldBack();
    void appQuitIsNotHandled();
    void stopsWithinBound();

private:
    std::unique_ptr<LinkHarness> m_link;
    std::unique_ptr<LogCapture> m_log;
};

void TestUpdaterLink::initTestCase()
{
    sim().reset();
    m_log = std::make_unique<LogCapture>();
    m_link = std::make_unique<LinkHarness>(LinkProfile::updater());
}

void TestUpdaterLink::cleanupTestCase()
{
    m_link.reset();
    m_log.reset();
}

void TestUpdaterLink::init()
{
    m_link->disconnectDevice();
    sim().reset();
    m_log->clear();
    QVERIFY(m_link->connectDevice());
}

void TestUpdaterLink::cleanup()
{
    m_link->disconnectDevice();
    QCOMPARE(sim().violations(), QStringList());
}

void TestUpdaterLink::silentDeviceStaysWithoutKeepAlive()
{
    g_linkOptions.logSentPacket = true;
    g_linkOptions.logRecvedPacket = true;
    sim().setSilent(true);
    QTest::qWait(7000);
    QCOMPARE(m_link->removed, 0);
    QCOMPARE(sim().messages().size(), 0);
    sendGetParam(0x10000500);
    QTRY_COMPARE_WITH_TIMEOUT(sim().messages().size(), 1, LONG_WAIT_MS);
    QCOMPARE(m_log->count("Send msg 7 Bytes"), 1);
    QCOMPARE(m_log->count(" packet "), 0);
}

void TestUpdaterLink::setParamsLeaveWithoutHoldBack()
{
    g_linkGate = false;
    sendSetParamInt(0x10000502, 1);
    QThread::msleep(1);
    sendSetParamInt(0x10000503, 1);
    g_linkGate = true;
    QTRY_COMPARE_WITH_TIMEOUT(sim().messages().size(), 2, LONG_WAIT_MS);
    const QVector<SimMessage> got = sim().messages();
    QCOMPARE(got[0].paramId(), 0x10000502u);
    QCOMPARE(got[1].paramId(), 0x10000503u);
    QCOMPARE(got[0].report, got[1].report);
}

void TestUpdaterLink::appQuitIsNotHandled()
{
    m_link->thread()->post(EVENT_APP_QUIT);
    QTest::qWait(100);
    QVERIFY(m_link->thread()->isRunning());
    sendGetParam(0x10000500);
    QTRY_COMPARE_WITH_TIMEOUT(sim().messages().size(), 1, LONG_WAIT_MS);
}

void TestUpdaterLink::stopsWithinBound()
{
    QVERIFY(m_link->thread()->stop(5000));
    QVERIFY(m_link->thread()->isFinished());
    QCOMPARE(sim().openHandleCount(), 0);
    m_link->thread()->start();
}

QTEST_GUILESS_MAIN(TestUpdaterLink)
#include "tst_updaterlink.moc"

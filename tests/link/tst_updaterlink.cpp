/*
 * Runs the device thread built with the updater profile against a simulated device through the
 * LinkThreadTest fixture. It checks that the thread sends no keep-alive to a silent device, sends
 * set messages queued behind the gate without holding any back, ignores an application quit event
 * and stops within a time bound.
 */
#include "AppMessage.h"
#include "LinkHarness.h"
#include "LinkOptions.h"
#include "LogCapture.h"
#include "Senders.h"
#include "SimDevice.h"

#include <QtTest>

#include <memory>

// The updater's build of the device thread against the simulated TL450.
class TestUpdaterLink : public LinkThreadTest
{
    Q_OBJECT

public:
    TestUpdaterLink()
        : LinkThreadTest(LinkProfile::updater())
    {
    }

private slots:
    void silentDeviceStaysWithoutKeepAlive();
    void setParamsLeaveWithoutHoldBack();
    void appQuitIsNotHandled();
    void stopsWithinBound();
};

void TestUpdaterLink::silentDeviceStaysWithoutKeepAlive()
{
    // Packet logging is turned on, so the absence of packet lines later shows that no packets were
    // logged.
    g_linkOptions.logSentPacket = true;
    g_linkOptions.logRecvedPacket = true;
    sim().setSilent(true);
    // Seven silent seconds bring neither a removal nor any message to the device.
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
    // Both sets reach the device in order and carry the same report value.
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
    // Restarted so the fixture finds a running thread afterwards.
    m_link->thread()->start();
}

QTEST_GUILESS_MAIN(TestUpdaterLink)
#include "tst_updaterlink.moc"

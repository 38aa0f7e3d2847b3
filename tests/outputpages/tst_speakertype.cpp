/*
 * Qt test cases for the speaker-type combo box on LRWidget, run against the simulated device and
 * link. One TransferLink is built for the whole run, and the cases that open the link share its
 * link and host. Each case builds and refreshes its own page, changes the box or calls its slots,
 * then checks the shared device data, the queued and received messages, and the host's disconnect
 * count. g_linkGate is switched per case to control whether a change may send anything.
 */
#include "CurveTestSupport.h"

#include "DeviceManagerThread.h"
#include "EQSet.h"
#include "LRWidget.h"
#include "LinkOptions.h"
#include "LinkProfile.h"
#include "ParamDialog.h"
#include "PresetItem.h"
#include "SimDevice.h"
#include "SimLongParam.h"
#include "SimLink.h"
#include "TL450Application.h"
#include "TransferTestHost.h"
#include "TypeTransfer.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

namespace {

SimDevice &sim()
{
    return SimDevice::instance();
}

double typeGain(int index)
{
    // Reads the gain of filter 1 in group 0 of a stored type's EQ; the static_cast requires every
    // speakerList item to be an MSPresetItem.
    return static_cast<MSPresetItem *>(getDeviceData().speakerList.item(index))->eq.groups[0].filters[1].gain;
}

} // namespace

class TestSpeakerType : public QObject
{
    Q_OBJECT

    TransferLink *m_transfer = nullptr;
    // Points into m_transfer, so it is freed with it and must not be deleted on its own.
    SimLink *m_link = nullptr;
    DrainHost *m_host = nullptr;

private slots:
    void initTestCase()
    {
        m_transfer = new TransferLink;
        m_link = &m_transfer->link;
        m_host = &m_transfer->host;
    }

    void cleanupTestCase() { delete m_transfer; }

    void chosenTypeIsReadAndLoaded()
    {
        QVERIFY(m_link->open());
        LRWidget page(nullptr);
        page.refresh();
        // The sim serves a gain the page has not stored yet, so reading -7.5 afterwards shows the
        // value came from the transfer.
        sim().longParams().setBlock(0x23, typeBlock(TypeTransfer::Kind::Speaker, -7.5));
        // The watch is created before the index changes so it can record the dialog, the box's
        // state during the run and any warning.
        TransferWatch watch(*m_host, page.speakerTypeBox());
        page.speakerTypeBox()->setCurrentIndex(2);
        QCOMPARE(getDeviceData().speakerList.currentIndex(), 2);
        QVERIFY(watch.dialogShown);
        // The box is disabled while the transfer runs and enabled again once it ends.
        QVERIFY(!watch.boxEnabledDuringRun);
        QVERIFY(page.speakerTypeBox()->isEnabled());
        QCOMPARE(typeGain(2), -7.5);
        QCOMPARE(getDeviceData().speakerEQ.groups[0].filters[1].gain, -7.5);
        // The load message arrives asynchronously, so the test polls for up to 5000 ms.
        QVERIFY(waitFor([] { return !receivedSetParams().isEmpty(); }, 5000));
        const QByteArray load = receivedSetParams().last();
        // The first two bytes are skipped; everything after them must match exactly.
        QCOMPARE(load.mid(2), QByteArray::fromHex("0407010010" "02000000"));
        QCOMPARE(sim().messagesOf(0x10).size(), 1);
        QCOMPARE(sim().messagesOf(0x10).first().bytes.mid(3, 2), QByteArray::fromHex("2300"));
        QVERIFY(sim().violations().isEmpty());
        QCOMPARE(m_host->disconnects, 0);
        QVERIFY(watch.warning.isEmpty());
        m_link->close();
    }

    void failedTransferDisconnects_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("frame");
        QTest::newRow("start dropped") << int(SimLongFault::Drop) << -1;
        QTest::newRow("data frame dropped") << int(SimLongFault::Drop) << 1;
        QTest::newRow("wrong size") << int(SimLongFault::WrongSize) << -1;
        QTest::newRow("wrong identifier") << int(SimLongFault::WrongId) << -1;
    }

    void failedTransferDisconnects()
    {
        QFETCH(int, kind);
        QFETCH(int, frame);
        QVERIFY(m_link->open());
        getDeviceData().speakerList.setCurrentIndex(0);
        LRWidget page(nullptr);
        page.refresh();
        const double before = typeGain(4);
        const double speakerBefore = getDeviceData().speakerEQ.groups[0].filters[1].gain;
        // The block differs from the stored gain by 3, so a stored gain of -2 would become 1 if a
        // failed transfer leaked into the data.
        sim().longParams().setBlock(0x25, typeBlock(TypeTransfer::Kind::Speaker, before + 3.0));
        sim().longParams().setFault({SimLongFault::Kind(kind), frame, 0});
        // The shared host keeps counting across rows, so only the increase caused by this row is
        // checked.
        const int disconnects = m_host->disconnects;
        TransferWatch watch(*m_host, page.speakerTypeBox());
        page.speakerTypeBox()->setCurrentIndex(4);
        QCOMPARE(m_host->disconnects, disconnects + 1);
        QVERIFY(!getDeviceData().isConnected());
        QCOMPARE(watch.warning, QStringLiteral("Warning|Loading preset failed, we need to disconnect the TL450"));
        // The index still moves to 4 even though the transfer failed and both gains stay
        // unchanged.
        QCOMPARE(getDeviceData().speakerList.currentIndex(), 4);
        QCOMPARE(typeGain(4), before);
        QCOMPARE(getDeviceData().speakerEQ.groups[0].filters[1].gain, speakerBefore);
        // This wait gives any late message time to arrive before the queues are checked for
        // emptiness.
        QTest::qWait(300);
        QVERIFY(receivedSetParams().isEmpty());
        QVERIFY(takeQueuedMessages().isEmpty());
        QVERIFY(page.speakerTypeBox()->isEnabled());
    }

    void offlineOnlyMovesTheIndex()
    {
        g_linkGate = false;
        LRWidget page(nullptr);
        page.refresh();
        sim().clearRecords();
        page.speakerTypeBox()->setCurrentIndex(6);
        QCOMPARE(getDeviceData().speakerList.currentIndex(), 6);
        QVERIFY(takeQueuedMessages().isEmpty());
        QVERIFY(sim().messages().isEmpty());
    }

    void indexBeyondTheTypesIsRefused()
    {
        LRWidget page(nullptr);
        page.refresh();
        getDeviceData().speakerList.setCurrentIndex(1);
        g_linkGate = true;
        // Both 10 and -1 fall outside the list, so neither call may move the index from 1 or queue
        // anything.
        page.onSpeakerChanged(10);
        page.onSpeakerChanged(-1);
        g_linkGate = false;
        QCOMPARE(getDeviceData().speakerList.currentIndex(), 1);
        QVERIFY(takeQueuedMessages().isEmpty());
    }

    void refillStartsNoTransfer()
    {
        g_linkGate = true;
        LRWidget page(nullptr);
        // The data is changed directly, and the refill must make the box follow it, including the
        // new name, without starting a transfer.
        getDeviceData().speakerList.setCurrentIndex(3);
        getDeviceData().speakerList.item(3)->setName(QStringLiteral("NEW-NAME"));
        page.onSpeakerTypeChanged();
        page.refresh();
        page.onSpeakerEQEditClosed();
        g_linkGate = false;
        QCOMPARE(page.speakerTypeBox()->currentIndex(), 3);
        QCOMPARE(page.speakerTypeBox()->currentText(), QStringLiteral("NEW-NAME"));
        QVERIFY(takeQueuedMessages().isEmpty());
    }
};

int main(int argc, char **argv)
{
    // The application object is created before the test so the widgets have an application to run
    // in.
    TL450Application app(argc, argv);
    TestSpeakerType test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_speakertype.moc"

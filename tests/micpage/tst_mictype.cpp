/*
 * Drives the microphone page's type box against a simulated device and checks what one choice
 * does: a hidden long-parameter read of the type's block, the fetched EQ copied into the list item
 * and into the channel picked by the page's edit mode, then one load request. TransferLink holds
 * the simulated link and the host that counts disconnects. resetMic sets the model up at the start
 * of each case, and cleanup closes the link after it. Other cases cover refused transfers, a
 * second choice made during a run, both pages' boxes being locked during any type transfer, and
 * the offline case.
 */
#include "MicPageAccess.h"

#include "DeviceData.h"
#include "EQSet.h"
#include "LRWidget.h"
#include "LinkOptions.h"
#include "LinkProfile.h"
#include "ModelReset.h"
#include "PresetItem.h"
#include "QueuedMessages.h"
#include "SimDevice.h"
#include "SimLink.h"
#include "SimLongParam.h"
#include "TL450Application.h"
#include "TransferTestHost.h"

#include <QComboBox>
#include <QtTest>

namespace {

DeviceData &model()
{
    return g_pApp->deviceData;
}

SimDevice &sim()
{
    return SimDevice::instance();
}

// The long-parameter get-starts the device received, by identifier.
QVector<QByteArray> longGets()
{
    QVector<QByteArray> out;
    // Takes the two bytes at offset 3 of each recorded message of that kind; the checks expect the
    // block number followed by a zero byte.
    for (const SimMessage &m : sim().messagesOf(0x10))
        out << m.bytes.mid(3, 2);
    return out;
}

MSPresetItem *type(int index)
{
    return static_cast<MSPresetItem *>(model().micList.item(index));
}

EQSet &channelEQ(int mode)
{
    // Mode 0 selects channel A and any other mode selects channel B, matching the rows' 0 and 1.
    return mode == 0 ? model().micAEQ : model().micBEQ;
}

qint32 channelIndex(int mode)
{
    return mode == 0 ? model().micList.micAIndex : model().micList.micBIndex;
}

// A fresh model with the page's EQ edited in mode; both channels' EQs flat.
void resetMic(int mode)
{
    // The index and gain writes come after both resets, so each case starts from them. Filter 1's
    // gain is zeroed in both channels so that a non-zero gain, fetched or copied, shows which
    // channel took it.
    initDefaultPresets(model());
    resetModel(false);
    model().micList.micAIndex = 0;
    model().micList.micBIndex = 0;
    model().micList.setCurrentIndex(0);
    model().current.t2_mic.eq.editMode = mode;
    model().micAEQ.groups[0].filters[1].gain = 0.0;
    model().micBEQ.groups[0].filters[1].gain = 0.0;
}

void addModeRows()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("index");
    // The load column holds each request from its third byte on, because the tests compare mid(2)
    // of what the device received.
    QTest::addColumn<QByteArray>("load");
    // command 0x04, the load request's identifier, the index
    QTest::newRow("CH A") << 0 << 2 << QByteArray::fromHex("04" "05010010" "02000000");
    QTest::newRow("CH B") << 1 << 5 << QByteArray::fromHex("04" "06010010" "05000000");
}

} // namespace

class TestMicType : public QObject
{
    Q_OBJECT

    TransferLink *m_transfer = nullptr;
    SimLink *m_link = nullptr;
    DrainHost *m_host = nullptr;

private slots:
    void initTestCase()
    {
        // m_link and m_host point into m_transfer and are valid only until cleanupTestCase deletes
        // it.
        m_transfer = new TransferLink;
        m_link = &m_transfer->link;
        m_host = &m_transfer->host;
    }

    void cleanupTestCase() { delete m_transfer; }

    void cleanup()
    {
        // Closing the link and resetting to mode 0 after every function keeps one case's
        // connection, fault or selection out of the next; each case reopens the link itself.
        m_link->close();
        resetMic(0);
    }

    // Read hidden from the device, loaded into the type and the channel, then the load request.
    void typeFetched_data() { addModeRows(); }
    void typeFetched()
    {
        QFETCH(int, mode);
        QFETCH(int, index);
        QFETCH(QByteArray, load);
        resetMic(mode);
        OpenMic page;
        page.refresh();
        QVERIFY(m_link->open());
        // Example, CH B row: index 5 reads block 0x12 + 5 = 0x17, so longGets must hold exactly
        // 0x17 then a zero byte, and only micBIndex becomes 5.
        sim().longParams().setBlock(quint16(0x12 + index), typeBlock(TypeTransfer::Kind::Microphone, -7.5));
        // Sampled before the choice, so the final check proves the read caused no disconnect.
        const int disconnects = m_host->disconnects;
        TransferWatch watch(*m_host, page.micTypeBox());
        page.micTypeBox()->setCurrentIndex(index);
        QVERIFY(watch.ran);
        QVERIFY(!watch.dialogShown);
        QVERIFY(!watch.boxEnabledDuringRun);
        QVERIFY(page.micTypeBox()->isEnabled());
        QCOMPARE(model().micList.currentIndex(), index);
        QCOMPARE(channelIndex(mode), index);
        QCOMPARE(channelIndex(1 - mode), 0);
        QCOMPARE(type(index)->eq.groups[0].filters[1].gain, -7.5);
        QCOMPARE(channelEQ(mode).groups[0].filters[1].gain, -7.5);
        QCOMPARE(channelEQ(1 - mode).groups[0].filters[1].gain, 0.0);
        // The read is done when setCurrentIndex returns, but the load request arrives later, so it
        // is awaited for up to ten seconds, and exactly one must arrive.
        QVERIFY(waitFor([] { return !receivedSetParams().isEmpty(); }, 10000));
        QCOMPARE(receivedSetParams().size(), 1);
        QCOMPARE(receivedSetParams().first().mid(2), load);
        QCOMPARE(longGets(), QVector<QByteArray>{QByteArray(1, char(0x12 + index)) + QByteArray(1, '\0')});
        QVERIFY(sim().violations().isEmpty());
        QCOMPARE(m_host->disconnects, disconnects);
        QVERIFY(watch.warning.isEmpty());
    }

    // A refused transfer: disconnected, the warning, no load request; the list's own EQ still
    // becomes the channel's.
    void refusedTransfer_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("frame");
        QTest::newRow("CH A, start dropped") << 0 << int(SimLongFault::Drop) << -1;
        QTest::newRow("CH A, data frame dropped") << 0 << int(SimLongFault::Drop) << 1;
        QTest::newRow("CH B, wrong size") << 1 << int(SimLongFault::WrongSize) << -1;
        QTest::newRow("CH B, wrong identifier") << 1 << int(SimLongFault::WrongId) << -1;
    }

    void refusedTransfer()
    {
        QFETCH(int, mode);
        QFETCH(int, kind);
        QFETCH(int, frame);
        resetMic(mode);
        // The list item holds -2.0 while the device block holds -9.0, so the checks can tell the
        // list's own EQ from a fetched one.
        type(4)->eq.groups[0].filters[1].gain = -2.0;
        OpenMic page;
        page.refresh();
        QVERIFY(m_link->open());
        sim().longParams().setBlock(0x16, typeBlock(TypeTransfer::Kind::Microphone, -9.0));
        // Each row injects one fault; going by the row names, frame -1 hits the start of the
        // transfer and 1 a data frame.
        sim().longParams().setFault({SimLongFault::Kind(kind), frame, 0});
        const int disconnects = m_host->disconnects;
        TransferWatch watch(*m_host, page.micTypeBox());
        page.micTypeBox()->setCurrentIndex(4);
        // The refusal is settled inside the choice: when setCurrentIndex returns, the host has
        // seen one disconnect and the model reports offline.
        QCOMPARE(m_host->disconnects, disconnects + 1);
        QVERIFY(!model().isConnected());
        QCOMPARE(watch.warning, QStringLiteral("Warning|Loading preset failed, we need to disconnect the TL450"));
        QCOMPARE(channelIndex(mode), 4);
        QCOMPARE(type(4)->eq.groups[0].filters[1].gain, -2.0);
        QCOMPARE(channelEQ(mode).groups[0].filters[1].gain, -2.0);
        QCOMPARE(channelEQ(1 - mode).groups[0].filters[1].gain, 0.0);
        // The wait gives any late load request or queued message time to appear before the checks
        // that none was sent.
        QTest::qWait(300);
        QVERIFY(receivedSetParams().isEmpty());
        QVERIFY(takeQueuedMessages().isEmpty());
        QVERIFY(page.micTypeBox()->isEnabled());
    }

    // A second choice while the first is read starts nothing and changes nothing.
    void secondChoiceDuringRun()
    {
        resetMic(0);
        // Type 6 gets -4.0 so that, had the second choice taken effect, channel A's EQ would show
        // it instead of the fetched -7.5.
        type(6)->eq.groups[0].filters[1].gain = -4.0;
        OpenMic page;
        page.refresh();
        QVERIFY(m_link->open());
        sim().longParams().setBlock(0x13, typeBlock(TypeTransfer::Kind::Microphone, -7.5));
        const int disconnects = m_host->disconnects;
        TransferWatch watch(*m_host, page.micTypeBox());
        bool posted = false;
        // The callback makes a second choice while the first read runs. That choice must start no
        // read and leave the index, the box and the EQ with type 1.
        watch.duringRun([&page, &posted] {
            posted = true;
            page.micTypeBox()->setCurrentIndex(6);
        });
        page.micTypeBox()->setCurrentIndex(1);
        QVERIFY(posted);
        QCOMPARE(model().micList.currentIndex(), 1);
        QCOMPARE(model().micList.micAIndex, 1);
        QCOMPARE(page.micTypeBox()->currentIndex(), 1);
        QCOMPARE(model().micAEQ.groups[0].filters[1].gain, -7.5);
        QVERIFY(waitFor([] { return !receivedSetParams().isEmpty(); }, 10000));
        QTest::qWait(300);
        QCOMPARE(longGets(), QVector<QByteArray>{QByteArray::fromHex("1300")});
        QCOMPARE(receivedSetParams().size(), 1);
        QCOMPARE(receivedSetParams().first().mid(2), QByteArray::fromHex("04" "05010010" "01000000"));
        QCOMPARE(m_host->disconnects, disconnects);
    }

    // While any type transfer runs, the hidden microphone read included, neither page's type box
    // takes a choice; both take one again after it.
    void typeBoxesClosedDuringAnyTransfer_data()
    {
        QTest::addColumn<bool>("micChosen");
        QTest::newRow("microphone type, read hidden") << true;
        QTest::newRow("speaker type, read shown") << false;
    }

    void typeBoxesClosedDuringAnyTransfer()
    {
        QFETCH(bool, micChosen);
        resetMic(0);
        OpenMic micPage;
        micPage.refresh();
        LRWidget mainPage(nullptr);
        mainPage.refresh();
        QVERIFY(micPage.micTypeBox()->isEnabled());
        QVERIFY(mainPage.speakerTypeBox()->isEnabled());
        QVERIFY(m_link->open());
        QComboBox *chosen = micChosen ? micPage.micTypeBox() : mainPage.speakerTypeBox();
        QComboBox *other = micChosen ? mainPage.speakerTypeBox() : micPage.micTypeBox();
        // Down arrow moves the focused box one row on, so index is the row the key selects. Both
        // kinds form their block as base plus index: 0x12 for microphone, 0x21 for speaker.
        const int index = chosen->currentIndex() + 1;
        const quint16 block = quint16((micChosen ? 0x12 : 0x21) + index);
        sim().longParams().setBlock(block, typeBlock(micChosen ? TypeTransfer::Kind::Microphone
                                                               : TypeTransfer::Kind::Speaker, -7.5));
        TransferWatch watch(*m_host, chosen);
        bool otherEnabledDuringRun = true;
        // Starts true, so if the callback never ran the check below fails.
        watch.duringRun([&] { otherEnabledDuringRun = other->isEnabled(); });
        chosen->setFocus();
        QTest::keyClick(chosen, Qt::Key_Down);
        QVERIFY(watch.ran);
        QCOMPARE(watch.dialogShown, !micChosen);
        QVERIFY(!watch.boxEnabledDuringRun);
        QVERIFY(!otherEnabledDuringRun);
        QVERIFY(micPage.micTypeBox()->isEnabled());
        QVERIFY(mainPage.speakerTypeBox()->isEnabled());
        QCOMPARE(chosen->currentIndex(), index);
        QVERIFY(watch.warning.isEmpty());
        QCOMPARE(longGets(), QVector<QByteArray>{QByteArray(1, char(block)) + QByteArray(1, '\0')});
        QVERIFY(waitFor([] { return !receivedSetParams().isEmpty(); }, 10000));
        // The prefix differs by kind. The index is appended with u32Bytes, the same layout the
        // load column spells out in hex.
        QCOMPARE(receivedSetParams().first().mid(2),
                 QByteArray::fromHex(micChosen ? "0405010010" : "0407010010") + SimMessage::u32Bytes(quint32(index)));
    }

    // Offline nothing is read or sent.
    void offlineReadsNothing()
    {
        resetMic(1);
        QVERIFY(m_link->open());
        // Clearing g_linkGate after the link opens is what makes this case offline. The records
        // are cleared after refresh, so only traffic caused by the choice would show.
        g_linkGate = false;
        type(3)->eq.groups[0].filters[1].gain = -1.0;
        OpenMic page;
        page.refresh();
        sim().clearRecords();
        page.micTypeBox()->setCurrentIndex(3);
        // Offline, the choice still sets micBIndex (mode 1) to 3 and copies the list item's -1.0
        // gain into channel B, with no read.
        QCOMPARE(model().micList.micBIndex, 3);
        QCOMPARE(model().micBEQ.groups[0].filters[1].gain, -1.0);
        QTest::qWait(100);
        QVERIFY(takeQueuedMessages().isEmpty());
        QVERIFY(sim().messages().isEmpty());
    }
};

int main(int argc, char **argv)
{
    // Built before the test object, and it lives until qExec returns, so every slot runs with it
    // in place.
    TL450Application app(argc, argv);
    TestMicType test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mictype.moc"

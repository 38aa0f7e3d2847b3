#include "CurveTestSupport.h"

#include "DrainHost.h"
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
#include "TypeTransfer.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

namespace {

// Watches the modal windows of one run: whether the type box was disabled while the progress
// dialog ran, and the warning box, answered with OK.
class ModalWatch : public QObject
{
public:
    explicit ModalWatch(QComboBox *box)
    {
        connect(&m_poll, &QTimer::timeout, this, [this, box] {
            QWidget *w = QApplication::activeModalWidget();
            if (qobject_cast<ParamDialog *>(w))
                boxEnabledDuringRun = boxEnabledDuringRun || box->isEnabled(), dialogSeen = true;
            if (auto *m = qobject_cast<QMessageBox *>(w)) {
                warning = m->windowTitle() + QLatin1Char('|') + m->text();
                for (QAbstractButton *b : m->buttons())
                    if (b->text() == QStringLiteral("OK"))
                        b->click();
            }
        });
        m_poll.start(5);
    }

    bool dialogSeen = false;
    bool boxEnabledDuringRun = false;
    QString warning;

private:
    QTimer m_poll;
};

SimDevice &sim()
{
    return SimDevice::instance();
}

QVector<QByteArray> setParams()
{
    QVector<QByteArray> out;
    for (const SimMessage &m : sim().messagesOf(0x04))
        out << m.bytes;
    return out;
}

QByteArray speakerBlock(double gainDb)
{
    EQSet type = DeviceData::speakerTypeEQ();
    type.groups[0].filters[1].gain = gainDb;
    type.groups[0].filters[1].enabled = true;
    QByteArray block(EQSet::SpeakerBlockSize, '\0');
    type.makeSpeakerPresetBlock(reinterpret_cast<quint8 *>(block.data()), block.size());
    return block;
}

double typeGain(int index)
{
    return static_cast<MSPresetItem *>(getDeviceData().speakerList.item(index))->eq.groups[0].filters[1].gain;
}

} // namespace

class TestSpeakerType : public QObject
{
    Q_OBJECT

    SimLink *m_link = nullptr;
    DrainHost *m_host = nullptr;

private slots:
    void initTestCase()
    {
        m_link = new SimLink(LinkProfile::tl450());
        m_host = new DrainHost(m_link->drain());
        TypeTransfer::setHost(m_host);
    }

    void cleanupTestCase()
    {
        TypeTransfer::setHost(nullptr);
        delete m_host;
        delete m_link;
    }

    void chosenTypeIsReadAndLoaded()
    {
        QVERIFY(m_link->open());
        LRWidget page(nullptr);
        page.refresh();
        sim().longParams().setBlock(0x23, speakerBlock(-7.5));
        ModalWatch watch(page.speakerTypeBox());
        page.speakerTypeBox()->setCurrentIndex(2);
        QCOMPARE(getDeviceData().speakerList.currentIndex(), 2);
        QVERIFY(watch.dialogSeen);
        QVERIFY(!watch.boxEnabledDuringRun);
        QVERIFY(page.speakerTypeBox()->isEnabled());
        QCOMPARE(typeGain(2), -7.5);
        QCOMPARE(getDeviceData().speakerEQ.groups[0].filters[1].gain, -7.5);
        QVERIFY(waitFor([] { return !setParams().isEmpty(); }, 5000));
        const QByteArray load = setParams().last();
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
        sim().longParams().setBlock(0x25, speakerBlock(before + 3.0));
        sim().longParams().setFault({SimLongFault::Kind(kind), frame, 0});
        const int disconnects = m_host->disconnects;
        ModalWatch watch(page.speakerTypeBox());
        page.speakerTypeBox()->setCurrentIndex(4);
        QCOMPARE(m_host->disconnects, disconnects + 1);
        QVERIFY(!getDeviceData().isConnected());
        QCOMPARE(watch.warning, QStringLiteral("Warning|Loading preset failed, we need to disconnect the TL450"));
        QCOMPARE(getDeviceData().speakerList.currentIndex(), 4);
        QCOMPARE(typeGain(4), before);
        QCOMPARE(getDeviceData().speakerEQ.groups[0].filters[1].gain, speakerBefore);
        QTest::qWait(300);
        QVERIFY(setParams().isEmpty());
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
    TL450Application app(argc, argv);
    TestSpeakerType test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_speakertype.moc"

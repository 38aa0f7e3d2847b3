/*
 * Drives whole firmware upgrade runs of the updater's MainWindow against the simulated TL450 and
 * checks what reached the bus. Each test builds its own UpgradeHarness, opens a window on image
 * files it writes, and scripts the message boxes through the answerer's policy. It then waits for
 * runsEnded to count the run out before checking the simulator's recorded messages, long-parameter
 * blocks and finishing messages. The helpers in the anonymous namespace derive the expected frame
 * counts and word sums from an image and filter the recorded messages. cleanup checks that the
 * simulator logged no violations and then drops the harness, so every test has to create m_h
 * itself.
 */
#include "UpgradeHarness.h"

#include "AppMessage.h"
#include "FirmwareImage.h"
#include "SimDevice.h"
#include "SimLongParam.h"
#include "SimUpgradePeer.h"
#include "UpdaterParams.h"
#include "UpgradeTexts.h"

#include <QProgressBar>

namespace {

// Box titles that the answer policies match by exact string, so each must equal the window's title
// character for character.
const QString kQuestion = QStringLiteral("upgrade TL450 Firmware");
const QString kSuccess = QStringLiteral("TL450 Upgrade");
const QString kFailure = QStringLiteral("Upgrade Firmware Failed");
const QString kStop = QStringLiteral("Stop upgradeing Firmware");
// The warning the window shows while a transfer runs; it is compared with the status sampled in
// the middle of the progress.
const QString kBusyText = QStringLiteral("!!! FIRMWARE UPGRADE IN PROGRESS. DO NOT DISCONNECT OR POWER OFF !!!");

// Expected count of long-parameter data frames for an image: the padded size divided by 52,
// rounded up so that a partly filled last frame still counts. A padded size of 104 gives 155 / 52
// = 2, and 105 gives 156 / 52 = 3.
int frames(const QByteArray &image)
{
    return (padded(image).size() + 51) / 52;
}

// Collects the recorded data frames whose 16-bit field at offset 3 equals the block id, keeping
// the order in which they were recorded.
QVector<SimMessage> longDataOf(quint16 id)
{
    QVector<SimMessage> out;
    for (const SimMessage &m : sim().messagesOf(CMD_SET_LONG_PARAM_DATA)) {
        if (m.u16(3) == id)
            out.append(m);
    }
    return out;
}

// Expected sums for a finishing message, one per image in the given order, computed over the
// padded bytes that the device receives rather than over the raw file.
QVector<quint32> sumsOf(const QVector<QByteArray> &images)
{
    QVector<quint32> sums;
    for (const QByteArray &image : images) {
        const QByteArray p = padded(image);
        sums.append(FirmwareImage::wordSum(reinterpret_cast<const quint8 *>(p.constData()), p.size()));
    }
    return sums;
}

// Returns -1 when no message has the command. In fullRunAndRestart the mute loop then runs zero
// times, so the mute comparison fails instead of indexing out of range.
int indexOfFirst(const QVector<SimMessage> &messages, quint8 cmd)
{
    for (int i = 0; i < messages.size(); ++i) {
        if (messages[i].cmd() == cmd)
            return i;
    }
    return -1;
}

} // namespace

// Successful upgrades of the real window, task runner and device thread against the
// simulated TL450.
class TestUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void fullRunAndRestart();
    void singleImage_data();
    void singleImage();
    void transientWriteFailure();
    void closingWhileUpgrading();

private:
    std::unique_ptr<UpgradeHarness> m_h;
};

void TestUpgrade::cleanup()
{
    // Comparing with an empty list makes a failure print every violation text that the simulator
    // logged during the test.
    QCOMPARE(sim().violations(), QStringList());
    m_h.reset();
}

// Mode 3 from the device's detection to the success box, then the restart the box asks for.
void TestUpgrade::fullRunAndRestart()
{
    m_h = std::make_unique<UpgradeHarness>();
    // The two images differ in size and in their second argument, so a swapped or mixed-up block
    // fails the byte comparisons below.
    const QByteArray mcu = makeImage(5203, 1);
    const QByteArray dsp = makeImage(3001, 2);
    MainWindow *w = m_h->openWindow({m_h->writeImage("mcu.bin", mcu), m_h->writeImage("dsp.ldr", dsp)});
    QVERIFY(w);

    WindowStatus atQuestion, atSuccess;
    bool restarted = false;
    QVector<WindowStatus> during;
    int maxProgress = 0;
    // Each progress change records the highest value seen so far and a window status, so that a
    // sample from the middle of the transfer can be checked once the run is over.
    connect(w->findChild<QProgressBar *>(), &QProgressBar::valueChanged, w, [&](int value) {
        maxProgress = qMax(maxProgress, value);
        during.append(statusOf(*w));
    });
    m_h->answerer.setPolicy([&](const BoxAnswerer::Box &box) {
        // A state below zero marks a status that has not been captured yet, so only the first
        // showing of each box is sampled.
        if (box.title == kQuestion && atQuestion.state < 0)
            atQuestion = statusOf(*w);
        if (box.title == kSuccess) {
            // The user restarts the device once both finishing messages are out; the box
            // closes when it leaves the bus.
            if (atSuccess.state < 0)
                atSuccess = statusOf(*w);
            // The policy can be called for this box more than once while it is left open;
            // restarted makes the unplug happen only once, and only after both finishing messages
            // have been recorded.
            if (!restarted && sim().upgrade().finishes().size() == 2) {
                restarted = true;
                sim().unplug();
            }
            return BoxAnswerer::Leave;
        }
        // The first question is accepted. The question raised after the replug is rejected, so the
        // second run ends without transferring anything.
        return box.title == kQuestion && m_h->boxCount(kQuestion) > 1 ? BoxAnswerer::Reject : BoxAnswerer::Accept;
    });
    QTRY_COMPARE_WITH_TIMEOUT(m_h->runsEnded(), 1, LONG_WAIT_MS);
    QCOMPARE(m_h->answerer.titles(), QStringList({kQuestion, kSuccess}));
    QCOMPARE(m_h->answerer.boxes().first().text,
             QStringLiteral("Current FW Version is 1.0.0.5. Do you want to upgrade to: 1.1.3.3?"));
    QCOMPARE(m_h->answerer.boxes().last().text, QStringLiteral("Upgrading Finished, Please Restart TL450 !"));

    // The mutes, in order, before the first image starts.
    const QVector<SimMessage> sent = sim().messages();
    // Only the SET_PARAM messages sent before the first long-parameter start count as mutes, and
    // each one must carry 1 in its 32-bit field at offset 7.
    const int start = indexOfFirst(sent, CMD_SET_LONG_PARAM_START);
    QVector<quint32> mutes;
    for (int i = 0; i < start; ++i) {
        if (sent[i].cmd() == CMD_SET_PARAM) {
            mutes.append(sent[i].paramId());
            QCOMPARE(sent[i].u32(7), 1u);
        }
    }
    // The order is part of the check, not just the set of ids.
    QCOMPARE(mutes, QVector<quint32>({0x00030100u, 0x0B030001u, 0x0B030002u, 0x0B030003u, 0x0B030004u}));

    // Both images byte for byte, in as many frames as their padded sizes need.
    const QVector<SimMessage> starts = sim().messagesOf(CMD_SET_LONG_PARAM_START);
    QCOMPARE(starts.size(), 2);
    // The MCU image goes first to block 0x30 and the DSP image second to 0x31; the size field at
    // offset 5 carries the padded size, not the file size.
    QCOMPARE(starts[0].u16(3), quint16(0x30));
    QCOMPARE(starts[0].u32(5), quint32(padded(mcu).size()));
    QCOMPARE(starts[1].u16(3), quint16(0x31));
    QCOMPARE(starts[1].u32(5), quint32(padded(dsp).size()));
    QCOMPARE(longDataOf(0x30).size(), frames(mcu));
    QCOMPARE(longDataOf(0x31).size(), frames(dsp));
    QCOMPARE(sim().longParams().block(0x30), padded(mcu));
    QCOMPARE(sim().longParams().block(0x31), padded(dsp));

    // The finishing message with both sums, sent twice with the same sums.
    const QVector<quint32> sums = sumsOf({mcu, dsp});
    QCOMPARE(sim().upgrade().finishes().size(), 2);
    for (const SimUpgradePeer::Finish &f : sim().upgrade().finishes()) {
        QCOMPARE(f.id, quint32(PARAM_ID_MCU_DSP_UPGRADE_FINISH));
        QCOMPARE(f.sums, sums);
        QVERIFY(f.accepted);
    }

    // States 1 -> 2 -> 1 with their pictures, and the progress up to 100.
    QCOMPARE(atQuestion.state, 1);
    QCOMPARE(atQuestion.status, QStringLiteral("Connected"));
    QVERIFY(atQuestion.picture && !atQuestion.busyRunning && atQuestion.menuEnabled);
    QVERIFY(!during.isEmpty());
    // The middle sample is taken so that the checks hit the busy state rather than the transitions
    // at either end.
    const WindowStatus &busy = during[during.size() / 2];
    QCOMPARE(busy.state, 2);
    QCOMPARE(busy.status, QStringLiteral("Connected"));
    QCOMPARE(busy.warning, kBusyText);
    QVERIFY(busy.busyRunning);
    QCOMPARE(maxProgress, 100);
    QCOMPARE(atSuccess.state, 1);
    QVERIFY(atSuccess.picture && !atSuccess.busyRunning);
    QCOMPARE(atSuccess.warning, QStringLiteral("Connect TL450 with USB to Enter Firmware Upgrade Mode"));

    // The device restarted: the box has closed, and when it is back it reports the new versions.
    QCOMPARE(w->upgradeState(), MainWindow::STATE_DISCONNECTED);
    QCOMPARE(statusOf(*w).status, QStringLiteral("Disconnected"));
    // The restart makes the simulated device report the versions it was given; the plug triggers
    // detection and a second run, whose question is declined by the policy above.
    sim().upgrade().restart();
    sim().plug();
    QTRY_COMPARE_WITH_TIMEOUT(m_h->runsEnded(), 2, LONG_WAIT_MS);
    QCOMPARE(m_h->answerer.boxes().last().title, kQuestion);
    QCOMPARE(m_h->answerer.boxes().last().text,
             QStringLiteral("Current FW Version is 1.1.3.3. Do you want to upgrade to: 1.1.3.3?"));
}

// The rows with a chosen file expect the question to name the part instead of a target version.
void TestUpgrade::singleImage_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("menuShown");
    QTest::addColumn<QString>("question");
    QTest::newRow("MCU") << int(UPGRADE_MCU) << false
                         << "Current MCU Version is 1.0.0.5. Do you want to upgrade to: 1.1.3.3?";
    QTest::newRow("DSP") << int(UPGRADE_DSP) << false
                         << "Current DSP Version is 1.0.0.2. Do you want to upgrade to: 1.1.3.3?";
    QTest::newRow("MCU file chosen") << int(UPGRADE_MCU) << true
                                     << "Current MCU Version is 1.0.0.5. Do you want to upgrade MCU?";
    QTest::newRow("DSP file chosen") << int(UPGRADE_DSP) << true
                                     << "Current DSP Version is 1.0.0.2. Do you want to upgrade DSP?";
}

// Modes 1 and 2 from the menu's actions, with the embedded images or files an expert picks.
void TestUpgrade::singleImage()
{
    QFETCH(int, mode);
    QFETCH(bool, menuShown);
    QFETCH(QString, question);

    m_h = std::make_unique<UpgradeHarness>();
    // The image size depends on the mode, so each row writes an image sized for the part it
    // upgrades.
    const QByteArray image = makeImage(mode == UPGRADE_MCU ? 53 : 10, 7);
    const QString path = m_h->writeImage("image.bin", image);
    const QString unused = m_h->dir.filePath("unused");
    // The path named unused is never written. In the rows with a chosen file, both configured
    // paths point at it, so the image can only come from the file that the answerer hands back.
    MainWindow *w = m_h->openWindow(mode == UPGRADE_MCU ? FirmwareFiles{menuShown ? unused : path, unused}
                                                        : FirmwareFiles{unused, menuShown ? unused : path});
    QVERIFY(w);
    // The run the detection starts is declined.
    m_h->answerer.setPolicy([](const BoxAnswerer::Box &) { return BoxAnswerer::Reject; });
    QTRY_COMPARE_WITH_TIMEOUT(m_h->runsEnded(), 1, LONG_WAIT_MS);
    sim().clearRecords();

    m_h->answerer.setPolicy(&BoxAnswerer::defaultAnswer);
    if (menuShown) {
        // Showing the menu makes the window ask for a file, and the answerer is primed to return
        // the written image for that request.
        w->onMenuShortcutActivated();
        m_h->answerer.setNextFile(path);
    }
    if (mode == UPGRADE_MCU)
        w->onUpdateMCU();
    else
        w->onUpdateDSP();
    // This is compared without waiting, so the run has already ended by the time onUpdateMCU or
    // onUpdateDSP returns. The finishing messages, by contrast, are awaited below.
    QCOMPARE(m_h->runsEnded(), 2);
    // The first box is the declined question from the detection run, so it is skipped.
    QCOMPARE(m_h->answerer.titles().mid(1), QStringList({kQuestion, kSuccess}));
    QCOMPARE(m_h->answerer.boxes().at(1).text, question);

    const quint16 id = mode == UPGRADE_MCU ? 0x30 : 0x31;
    const QVector<SimMessage> starts = sim().messagesOf(CMD_SET_LONG_PARAM_START);
    QCOMPARE(starts.size(), 1);
    QCOMPARE(starts[0].u16(3), id);
    QCOMPARE(sim().longParams().block(id), padded(image));
    QCOMPARE(longDataOf(id).size(), frames(image));
    QTRY_COMPARE_WITH_TIMEOUT(sim().upgrade().finishes().size(), 2, LONG_WAIT_MS);
    const SimUpgradePeer::Finish finish = sim().upgrade().finishes().first();
    QCOMPARE(finish.id, quint32(mode == UPGRADE_MCU ? PARAM_ID_MCU_UPGRADE_FINISH : PARAM_ID_DSP_UPGRADE_FINISH));
    QCOMPARE(finish.sums, sumsOf({image}));
    QVERIFY(finish.accepted);
}

// A write that fails once is written again on the next tick; the images arrive whole.
void TestUpgrade::transientWriteFailure()
{
    m_h = std::make_unique<UpgradeHarness>();
    const QByteArray mcu = makeImage(4001, 3);
    const QByteArray dsp = makeImage(2002, 4);
    MainWindow *w = m_h->openWindow({m_h->writeImage("mcu.bin", mcu), m_h->writeImage("dsp.ldr", dsp)});
    QVERIFY(w);
    bool failed = false;
    connect(w->findChild<QProgressBar *>(), &QProgressBar::valueChanged, w, [&](int value) {
        // A single write failure is injected once progress reaches 20. The failed flag stops
        // further progress changes from injecting it again.
        if (value >= 20 && !failed) {
            failed = true;
            sim().setFailure(SimOp::Write, SimFailure::Once);
        }
    });
    QTRY_COMPARE_WITH_TIMEOUT(m_h->runsEnded(), 1, LONG_WAIT_MS);
    // This confirms that the failure was really injected, so a pass also proves that the retried
    // write filled the blocks.
    QVERIFY(failed);
    QCOMPARE(m_h->answerer.titles(), QStringList({kQuestion, kSuccess}));
    QCOMPARE(sim().longParams().block(0x30), padded(mcu));
    QCOMPARE(sim().longParams().block(0x31), padded(dsp));
    QVERIFY(sim().upgrade().finishes().first().accepted);
}

// Closing asks first: Cancel keeps the transfer going, OK stops it as a failure and closes.
void TestUpgrade::closingWhileUpgrading()
{
    m_h = std::make_unique<UpgradeHarness>();
    // The large MCU image keeps the transfer running long enough for both close requests to land
    // during it.
    MainWindow *w = m_h->openWindow({m_h->writeImage("mcu.bin", makeImage(60000, 5)),
                                     m_h->writeImage("dsp.ldr", makeImage(1000, 6))});
    QVERIFY(w);
    int closes = 0;
    connect(w->findChild<QProgressBar *>(), &QProgressBar::valueChanged, w, [&](int value) {
        // The window is closed once at 5 and once at 30. The zero-delay single shot runs close
        // after this valueChanged handler has returned.
        if ((closes == 0 && value >= 5) || (closes == 1 && value >= 30)) {
            ++closes;
            QTimer::singleShot(0, w, &QWidget::close);
        }
    });
    m_h->answerer.setPolicy([&](const BoxAnswerer::Box &box) {
        // The first stop box is rejected, which is Cancel, so the transfer continues; the second
        // is accepted and ends the run as a failure.
        if (box.title == kStop && m_h->boxCount(kStop) == 1)
            return BoxAnswerer::Reject;
        return BoxAnswerer::Accept;
    });
    QTRY_COMPARE_WITH_TIMEOUT(m_h->runsEnded(), 1, LONG_WAIT_MS);
    QCOMPARE(m_h->answerer.titles(), QStringList({kQuestion, kStop, kStop, kFailure}));
    QCOMPARE(m_h->answerer.boxes().at(1).text,
             QStringLiteral("Current Firmware can't be used any more. Do you want to stop upgrading firmware?"));
    QCOMPARE(m_h->answerer.boxes().last().text,
             QStringLiteral("Upgrade TL450 Firmware failed, please re-upgrade TL450 device!"));
    QVERIFY(!w->isVisible());
    QVERIFY(sim().upgrade().finishes().isEmpty());
    // The MCU block is empty, so the transfer stopped before that block was complete.
    QVERIFY(sim().longParams().block(0x30).isEmpty());
    QCOMPARE(w->upgradeState(), MainWindow::STATE_CONNECTED);
}

UPDATER_TEST_MAIN(TestUpgrade)
#include "tst_upgrade.moc"

/*
 * Checks how an upgrade run is refused or fails, each case with its box, against the simulated
 * TL450. versions reuses the one harness that initTestCase opens, so each row runs on the window
 * and menu state left by the earlier rows. failures and the later tests reset and rebuild the
 * harness for themselves. The checks assert what was sent, that no finishing message was recorded,
 * and the window's state, and failures also checks that no violations were logged after each row.
 */
#include "UpgradeHarness.h"

#include "AppMessage.h"
#include "LinkOptions.h"
#include "ParamDialog.h"
#include "SimDevice.h"
#include "SimLongParam.h"
#include "SimUpgradePeer.h"
#include "UpdaterParams.h"
#include "UpgradeTexts.h"

#include <QMenu>
#include <QProgressBar>

namespace {

// Titles and texts that the version rows expect in the last box shown.
const QString kQuestion = QStringLiteral("upgrade TL450 Firmware");
const QString kWarning = QStringLiteral("Upgrade Warning");
const QString kNotReady = QStringLiteral("TL450 is not in correct status, please check TL450 status first!");
const QString kTooOld =
    QStringLiteral("Current MCU Version is 1.0.0.3, and it can't be upgraded to 1.1.3.3. Please upgrade the MCU to 1.0.0.4 frist!");
// A sysfs attribute: its size says 4096 bytes, reading it gives a few.
const QString kShortFile = QStringLiteral("/sys/devices/system/cpu/online");

// Selects how failures prepares the simulator and the window before it waits for the final box.
enum Setup {
    Detected,             // the run the device's detection starts
    NotDetected,          // a run started from the menu with no device on the bus
    OpenFails,            // the device is seen but cannot be opened
    NotConnectedState,    // a run from the menu while the window never saw the device arrive
    RefuseStart,          // the device refuses the first image
    UnplugDuringTransfer, // the device leaves during the first image
};

// True when no parameter set and no long-parameter start has been recorded since the last clear;
// data frames and finishing messages are not considered.
bool nothingSent()
{
    return sim().messagesOf(CMD_SET_PARAM).isEmpty() && sim().messagesOf(CMD_SET_LONG_PARAM_START).isEmpty();
}

} // namespace

// The refusals and failures of an upgrade run, each with its box, against the simulated TL450.
class TestUpgradeFailures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void versions_data();
    void versions();
    void failures_data();
    void failures();
    void unplugDuringQuestionIsNo();
    void finishFlagNeedsOpenLink();

private:
    std::unique_ptr<UpgradeHarness> m_h;
};

// One window for the version table, with the device connected; its first run is declined.
void TestUpgradeFailures::initTestCase()
{
    m_h = std::make_unique<UpgradeHarness>();
    // Rejecting every box declines the run that detection starts, which leaves the window
    // connected for the version rows.
    m_h->answerer.setPolicy([](const BoxAnswerer::Box &) { return BoxAnswerer::Reject; });
    QVERIFY(m_h->openWindow(FirmwareFiles::embedded()));
    QTRY_COMPARE_WITH_TIMEOUT(m_h->runsEnded(), 1, LONG_WAIT_MS);
}

void TestUpgradeFailures::cleanupTestCase()
{
    QCOMPARE(sim().violations(), QStringList());
    m_h.reset();
}

void TestUpgradeFailures::versions_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("menuShown");
    QTest::addColumn<quint32>("mcu");
    QTest::addColumn<quint32>("dsp");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    const quint32 old = 0x01000003;
    const quint32 oldest = MIN_MCU_VERSION;
    const quint32 dsp = 0x02000109;
    QTest::newRow("MCU 1.0.0.3, mode 1") << 1 << false << old << dsp << kWarning << kTooOld;
    QTest::newRow("MCU 1.0.0.3, mode 2") << 2 << false << old << dsp << kWarning << kTooOld;
    QTest::newRow("MCU 1.0.0.3, mode 3") << 3 << false << old << dsp << kWarning << kTooOld;
    QTest::newRow("MCU 1.0.0.3, mode 3, menu") << 3 << true << old << dsp << kWarning << kTooOld;
    QTest::newRow("mode 1") << 1 << false << oldest << dsp << kQuestion
                            << "Current MCU Version is 1.0.0.4. Do you want to upgrade to: 1.1.3.3?";
    QTest::newRow("mode 1, menu") << 1 << true << oldest << dsp << kQuestion
                                  << "Current MCU Version is 1.0.0.4. Do you want to upgrade MCU?";
    QTest::newRow("mode 2") << 2 << false << oldest << dsp << kQuestion
                            << "Current DSP Version is 2.0.1.9. Do you want to upgrade to: 1.1.3.3?";
    QTest::newRow("mode 2, menu") << 2 << true << oldest << dsp << kQuestion
                                  << "Current DSP Version is 2.0.1.9. Do you want to upgrade DSP?";
    // Without the menu, mode 3 names only the larger of the two versions, here the DSP's 2.0.1.9.
    QTest::newRow("mode 3, the larger version") << 3 << false << oldest << dsp << kQuestion
                                                << "Current FW Version is 2.0.1.9. Do you want to upgrade to: 1.1.3.3?";
    QTest::newRow("mode 3, menu") << 3 << true << oldest << dsp << kQuestion
                                  << "Current MCU Version is 1.0.0.4, DSP Version is 2.0.1.9. Do you want to upgrade MCU and DSP?";
    // A reported version of 0 for a part the mode needs gives the not-ready warning instead of a
    // question.
    QTest::newRow("DSP version 0") << 3 << false << oldest << quint32(0) << kWarning << kNotReady;
    QTest::newRow("MCU version 0, mode 2") << 2 << false << quint32(0) << dsp << kWarning << kNotReady;
}

// The version checks and questions; every row is declined, so nothing is sent.
void TestUpgradeFailures::versions()
{
    QFETCH(int, mode);
    QFETCH(bool, menuShown);
    QFETCH(quint32, mcu);
    QFETCH(quint32, dsp);
    QFETCH(QString, title);
    QFETCH(QString, text);

    MainWindow *w = m_h->window.get();
    // The shortcut is activated only when the menu can be used and its visibility differs from the
    // row's. The check that follows confirms that the toggle took effect.
    if (statusOf(*w).menuEnabled && w->findChild<QMenu *>()->menuAction()->isVisible() != menuShown)
        w->onMenuShortcutActivated();
    QCOMPARE(w->findChild<QMenu *>()->menuAction()->isVisible(), menuShown);
    // The versions are set before the records are cleared, so nothing sent while setting them can
    // make nothingSent fail.
    sim().upgrade().setVersions(mcu, dsp);
    sim().clearRecords();
    // Each row must add exactly one box. The policy set in initTestCase still rejects it, so no
    // row starts a transfer.
    const int boxes = m_h->answerer.boxes().size();
    switch (mode) {
    case UPGRADE_MCU:
        w->onUpdateMCU();
        break;
    case UPGRADE_DSP:
        w->onUpdateDSP();
        break;
    default:
        w->onUpdateMCUDSP();
        break;
    }
    QCOMPARE(m_h->answerer.boxes().size(), boxes + 1);
    QCOMPARE(m_h->answerer.boxes().last().title, title);
    QCOMPARE(m_h->answerer.boxes().last().text, text);
    QVERIFY(nothingSent());
    QCOMPARE(w->upgradeState(), MainWindow::STATE_CONNECTED);
}

void TestUpgradeFailures::failures_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QString>("mcuFile");  // ok, missing, empty, large or short
    QTest::addColumn<QString>("dspFile");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");     // %1 the file refused
    // With exact false, the text carries error information from the system that can vary, so only
    // its start is compared.
    QTest::addColumn<bool>("exact");       // else the text starts so
    QTest::addColumn<bool>("sent");        // anything was sent to the device
    // Compared as an int with the window's upgradeState once the run has ended.
    QTest::addColumn<int>("state");

    const QString connectFailed = QStringLiteral("Connect failed");
    const QString connectText = QStringLiteral("Can not connect TL450 through HID, please check the TL450 first!");
    const QString openError = QStringLiteral("Open File Error");
    const QString readError = QStringLiteral("Read File Error");
    const QString failed = QStringLiteral("Upgrade Firmware Failed");
    const QString failedText = QStringLiteral("Upgrade TL450 Firmware failed, please re-upgrade TL450 device!");

    QTest::newRow("device not detected") << int(NotDetected) << "ok" << "ok" << connectFailed << connectText << true
                                         << false << 0;
    // The failed open drops the device; the presence check sees it again within the 5 s.
    QTest::newRow("link not open within 5 s") << int(OpenFails) << "ok" << "ok" << connectFailed << connectText << true
                                              << false << 1;
    QTest::newRow("state not connected") << int(NotConnectedState) << "ok" << "ok" << "upgrade Firmware failed"
                                         << "Invalid TL450 Connection Status" << true << false << 0;
    QTest::newRow("MCU file does not open") << int(Detected) << "missing" << "ok" << openError
                                            << "Cannot open the MCU Firmware file: %1." << true << false << 1;
    QTest::newRow("MCU file of 0x20000 bytes") << int(Detected) << "large" << "ok" << openError
                                               << "Please select a correct MCU Firmware file: %1." << true << false << 1;
    QTest::newRow("MCU file empty") << int(Detected) << "empty" << "ok" << openError
                                    << "Please select a correct MCU Firmware file: %1." << true << false << 1;
    QTest::newRow("MCU file reads short") << int(Detected) << "short" << "ok" << readError
                                          << "Cannot read the MCU Firmware file: %1." << true << false << 1;
    // The DSP file's name holds a "%2", which must stay as it is.
    QTest::newRow("DSP file does not open") << int(Detected) << "ok" << "missing" << openError
                                            << "Can't open the DSP Firmware file: %1. Error Info: No such file or directory."
                                            << true << false << 1;
    QTest::newRow("DSP file of 0xA0000 bytes") << int(Detected) << "ok" << "large" << openError
                                               << "Please select a correct DSP Firmware file: %1." << true << false << 1;
    QTest::newRow("DSP file empty") << int(Detected) << "ok" << "empty" << openError
                                    << "Please select a correct DSP Firmware file: %1." << true << false << 1;
    // The only inexact row: the error information that follows the prefix comes from the system.
    QTest::newRow("DSP file reads short") << int(Detected) << "ok" << "short" << readError
                                          << "Can't read the DSP Firmware file: %1. Error Info: " << false << false << 1;
    QTest::newRow("image refused") << int(RefuseStart) << "ok" << "ok" << failed << failedText << true << true << 1;
    QTest::newRow("device gone during the transfer") << int(UnplugDuringTransfer) << "ok" << "ok" << failed << failedText
                                                     << true << true << 0;
}

void TestUpgradeFailures::failures()
{
    QFETCH(int, setup);
    QFETCH(QString, mcuFile);
    QFETCH(QString, dspFile);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(bool, exact);
    QFETCH(bool, sent);
    QFETCH(int, state);

    if (mcuFile == QLatin1String("short") || dspFile == QLatin1String("short")) {
        QFile file(kShortFile);
        // The row is skipped when the sysfs file cannot be opened or reads at least as many bytes
        // as its size reports, since the short-read case cannot be produced then.
        if (!file.open(QIODevice::ReadOnly) || file.size() <= file.readAll().size())
            QSKIP("no file here whose size is larger than what it reads");
    }
    m_h.reset();  // one log capture at a time
    m_h = std::make_unique<UpgradeHarness>();
    // Turns a row's spec into a path. missing gives a name that is never written, short gives the
    // sysfs file, empty writes 0 bytes, large writes exactly the capacity, and any other spec
    // writes 20000 bytes.
    const auto pathOf = [this](const QString &spec, const QString &name, int capacity) {
        if (spec == QLatin1String("missing"))
            return m_h->dir.filePath(name);
        if (spec == QLatin1String("short"))
            return kShortFile;
        const int size = spec == QLatin1String("empty") ? 0 : spec == QLatin1String("large") ? capacity : 20000;
        return m_h->writeImage(name, makeImage(size, 9));
    };
    const FirmwareFiles files{pathOf(mcuFile, "mcu.bin", MCU_IMAGE_CAPACITY), pathOf(dspFile, "dsp%2.ldr", DSP_IMAGE_CAPACITY)};
    // The MCU file is named in the expected text whenever its spec is not ok, otherwise the DSP
    // file is.
    const QString refused = mcuFile != QLatin1String("ok") ? files.mcu : files.dsp;

    // The second argument is false only for NotDetected, the row with no device on the bus.
    MainWindow *w = m_h->openWindow(files, setup != NotDetected);
    QVERIFY(w);
    switch (setup) {
    case NotDetected:
        w->onUpdateMCUDSP();
        break;
    case OpenFails:
        // The open failure stays in force until it is cleared after the wait.
        sim().setFailure(SimOp::Open, SimFailure::UntilCleared);
        break;
    case NotConnectedState:
        m_h->answerer.setPolicy([](const BoxAnswerer::Box &) { return BoxAnswerer::Reject; });
        QTRY_COMPARE_WITH_TIMEOUT(m_h->runsEnded(), 1, LONG_WAIT_MS);
        // A fresh MainWindow replaces the one that saw the device arrive, after that window's
        // detection run was declined, so the menu run starts from a window that never saw the
        // device.
        m_h->window = std::make_unique<MainWindow>(files);
        w = m_h->window.get();
        sim().clearRecords();
        m_h->answerer.setPolicy(&BoxAnswerer::defaultAnswer);
        w->onUpdateMCUDSP();
        break;
    case RefuseStart:
        sim().longParams().setFault({SimLongFault::Refuse, -1, 3});
        break;
    case UnplugDuringTransfer:
        // The device is unplugged once progress reaches 10; isPlugged makes it happen only once.
        connect(w->findChild<QProgressBar *>(), &QProgressBar::valueChanged, w, [](int value) {
            if (value >= 10 && sim().isPlugged())
                sim().unplug();
        });
        break;
    default:
        break;
    }
    // The wait ends once at least one run has ended and the last box carries the row's title.
    QTRY_VERIFY_WITH_TIMEOUT(m_h->runsEnded() >= 1 && m_h->answerer.boxes().last().title == title, LONG_WAIT_MS);
    // Clearing the open failure here keeps it from reaching the checks below or the harness's
    // teardown.
    sim().setFailure(SimOp::Open, SimFailure::None);

    const QString got = m_h->answerer.boxes().last().text;
    // arg replaces only the %1 in the template, so a %2 in the inserted file name stays as it is.
    const QString expected = text.contains(QLatin1String("%1")) ? text.arg(refused) : text;
    if (exact)
        QCOMPARE(got, expected);
    else
        QVERIFY2(got.startsWith(expected), qPrintable(got));
    QCOMPARE(!nothingSent(), sent);
    QVERIFY(sim().upgrade().finishes().isEmpty());
    QCOMPARE(int(w->upgradeState()), state);
    // Violations are checked for each row, since cleanupTestCase checks only once for the whole
    // class.
    QCOMPARE(sim().violations(), QStringList());
}

// Pulling the device while the question is open answers it No; nothing is sent.
void TestUpgradeFailures::unplugDuringQuestionIsNo()
{
    m_h.reset();
    m_h = std::make_unique<UpgradeHarness>();
    MainWindow *w = m_h->openWindow(FirmwareFiles::embedded());
    QVERIFY(w);
    // Leave keeps the question open. The unplug then answers it, and the check that follows
    // expects that to be the only box shown.
    m_h->answerer.setPolicy([](const BoxAnswerer::Box &box) {
        if (box.title == kQuestion && sim().isPlugged())
            sim().unplug();
        return BoxAnswerer::Leave;
    });
    QTRY_COMPARE_WITH_TIMEOUT(m_h->runsEnded(), 1, LONG_WAIT_MS);
    QCOMPARE(m_h->answerer.titles(), QStringList({kQuestion}));
    QVERIFY(nothingSent());
    QCOMPARE(w->upgradeState(), MainWindow::STATE_DISCONNECTED);
}

// A finishing message queued while the link is closed never reaches the device and so does
// not count as sent.
void TestUpgradeFailures::finishFlagNeedsOpenLink()
{
    m_h.reset();
    // A ParamDialog is run directly with no harness, holding one DSP finishing task with four sum
    // bytes. finishCommandSent is cleared first, so only this run could set it.
    g_linkGate = false;
    quint8 sums[4] = {1, 2, 3, 4};
    ParamDialog dialog(LinkProfile::updater(), nullptr);
    dialog.addTask({QStringLiteral("Update DSP Firmware"), PARAM_TASK_SET_PARAM, int(PARAM_ID_DSP_UPGRADE_FINISH), sums, 4, 1});
    finishCommandSent = false;
    // The run returns 0 even though the finishing message does not get through, and
    // finishCommandSent stays false.
    QCOMPARE(dialog.run(false), 0);
    QVERIFY(!finishCommandSent);
}

UPDATER_TEST_MAIN(TestUpgradeFailures)
#include "tst_upgradefailures.moc"

/*
 * Runs the window's commands over a live connection to the simulated TL450. Each test builds a
 * fresh OnlineWindow, switches it to English, logs in as installer and then clears the simulator's
 * records, so only that test's traffic is checked. Commands are driven through the big buttons and
 * the actions, and the OnlineWindow's BoxAnswerer answers the dialogs and boxes they open. Results
 * are read back from the simulator: long-parameter reads through longReads, set-parameter messages
 * through sentSetParams, and stored blocks through longParams. Where results arrive later, checks
 * poll with QTRY macros for up to ten seconds, and cleanupTestCase stops the device thread once at
 * the end.
 */
#include "AppMessage.h"
#include "DeviceManagerThread.h"
#include "DeviceSettingDialog.h"
#include "LinkOptions.h"
#include "LogCapture.h"
#include "LongParamIds.h"
#include "MainWidget.h"
#include "MarkButton.h"
#include "OnlineWindow.h"
#include "ParamIds.h"
#include "PasswordSettingDialog.h"
#include "RecallDialog.h"
#include "SimDevice.h"
#include "SimLink.h"
#include "SimLongParam.h"
#include "StoreDialog.h"
#include "TL450Application.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

DeviceData &model()
{
    return g_pApp->deviceData;
}

TL450PresetItem &preset(int index)
{
    return *dynamic_cast<TL450PresetItem *>(model().presetList.item(index));
}

QByteArray blockOf(const PresetData &data)
{
    QByteArray block(PresetData::BlockSize, '\0');
    data.makePresetBlock(reinterpret_cast<quint8 *>(block.data()), block.size());
    return block;
}

// Collects u16(3) of each recorded CMD_GET_LONG_PARAM_START message in recorded order. The
// clearRecords call in init limits this to the current test.
QVector<quint16> longReads()
{
    QVector<quint16> ids;
    for (const SimMessage &m : SimDevice::instance().messagesOf(CMD_GET_LONG_PARAM_START))
        ids.append(m.u16(3));
    return ids;
}

QByteArray u32(quint32 value)
{
    // The byte form of a 32-bit value, used to compare set-parameter payloads.
    return SimMessage::u32Bytes(value);
}

QByteArray words(std::initializer_list<quint32> values)
{
    // Concatenates the u32 bytes of each value; three values give 12 bytes.
    QByteArray bytes;
    for (quint32 v : values)
        bytes += u32(v);
    return bytes;
}

void press(QDialog *dialog, QPushButton *button)
{
    if (button->isEnabled())
        button->click();
    else
        dialog->reject();
}

} // namespace

// The commands of the real window, logged in against the simulated TL450.
class TestPresetCommandsOnline : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cleanupTestCase();

    void recallReadsThenLoads();
    void recallFromASilentDeviceMovesNothing();
    void storeSendsNameSaveAndWaits();
    void passwordButtonMaskedInTheLog();
    void autoLockPasswordBeforeTheFlag();
    void afsLostDuringTheWait();
    void installerPasswordChangesTheLogin();
    void dspLog_data();
    void dspLog();

private:
    MainWidget &window() { return m_online->window(); }
    BoxAnswerer &boxes() { return m_online->boxes(); }
    QString presetLabel() { return window().findChild<QLabel *>(QStringLiteral("m_pPresetNameLabel"))->text(); }
    void click(const QString &text);
    void trigger(const QString &text);

    std::unique_ptr<OnlineWindow> m_online;
};

void TestPresetCommandsOnline::init()
{
    // A new window per test, destroyed in cleanup, so no connection state carries over between
    // tests.
    m_online = std::make_unique<OnlineWindow>();
    window().onClickEnglishButton();
    QVERIFY(m_online->login(OnlineWindow::Installer));
    // Cleared after login, so the login's own messages are not counted.
    SimDevice::instance().clearRecords();
}

void TestPresetCommandsOnline::cleanup()
{
    QCOMPARE(boxes().pendingDialogHandlers(), 0);
    m_online.reset();
}

void TestPresetCommandsOnline::cleanupTestCase()
{
    // The device thread must stop within 5000 ms, or the run fails.
    QVERIFY(g_pDeviceThread->stop(5000));
}

void TestPresetCommandsOnline::click(const QString &text)
{
    for (QPushButton *b : window().findChildren<QPushButton *>(QStringLiteral("TL450BigButton"))) {
        if (b->text() == text) {
            b->click();
            return;
        }
    }
    QFAIL(qPrintable(text));
}

void TestPresetCommandsOnline::trigger(const QString &text)
{
    for (QAction *a : window().findChildren<QAction *>()) {
        if (a->text() == text) {
            a->trigger();
            return;
        }
    }
    QFAIL(qPrintable(text));
}

// The slot's block is read (long parameter 1, 2036 bytes), then the device loads it.
void TestPresetCommandsOnline::recallReadsThenLoads()
{
    // A copy of the current preset is altered, so that the block placed on the simulator can be
    // recognised in the model afterwards.
    PresetData stored = model().current;
    stored.t2_mic.afsLevel = 3;
    stored.t2_mic.value1 = -12.0;
    const QByteArray block = blockOf(stored);
    SimDevice::instance().longParams().setBlock(LONG_PARAM_ID_TL450_PRESET1, block);
    boxes().onDialog<RecallDialog>([](RecallDialog *dialog) {
        dialog->selectPreset(0);
        press(dialog, dialog->m_pOKButton);
    });
    click(QStringLiteral("Recall"));
    // Exactly one long read is expected, and it must be for slot 1.
    QCOMPARE(longReads(), QVector<quint16>{LONG_PARAM_ID_TL450_PRESET1});
    // The load request can arrive later, so the test waits up to 10 s; the payload u32(0) is the
    // index of the selected row.
    QTRY_COMPARE_WITH_TIMEOUT(sentSetParams().size(), 1, 10000);
    QCOMPARE(sentSetParams().first(), qMakePair(PARAM_ID_LOAD_PRESET_TO_CURRENT_TL450, u32(0)));
    // Both the current preset and entry 0 must now hold the block that was read.
    QCOMPARE(blockOf(model().current), block);
    QCOMPARE(blockOf(preset(0).data), block);
    QCOMPARE(model().presetList.currentIndex(), 0);
    QCOMPARE(presetLabel(), preset(0).name());
    QVERIFY(m_online->isOnline());
}

// A read that fails ends the connection, says so, and leaves index, current preset and label.
void TestPresetCommandsOnline::recallFromASilentDeviceMovesNothing()
{
    const int index = model().presetList.currentIndex();
    const QByteArray current = blockOf(model().current);
    const QString label = presetLabel();
    // The index must differ from 2, otherwise an unchanged index would prove nothing.
    QVERIFY(index != 2);
    preset(2).data.t2_mic.afsLevel = 0;
    // The silent simulator makes the read fail; silence is switched off again before the final
    // check.
    SimDevice::instance().setSilent(true);
    boxes().onDialog<RecallDialog>([](RecallDialog *dialog) {
        dialog->selectPreset(2);
        press(dialog, dialog->m_pOKButton);
    });
    click(QStringLiteral("Recall"));
    QCOMPARE(m_online->connectButton().text(), QStringLiteral("Offline"));
    QVERIFY(!model().isConnected());
    // The presence check may also report the silent device gone, before or after the warning.
    QStringList warnings;
    for (const BoxAnswerer::Box &box : boxes().boxes()) {
        QCOMPARE(box.title, QStringLiteral("Warning"));
        warnings << box.text;
    }
    QVERIFY(warnings.contains(QStringLiteral("Loading preset failed, we need to disconnect the TL450")));
    QCOMPARE(model().presetList.currentIndex(), index);
    QCOMPARE(blockOf(model().current), current);
    QCOMPARE(presetLabel(), label);
    SimDevice::instance().setSilent(false);
    // No set-parameter is expected, because the load request must never go out.
    QVERIFY(sentSetParams().isEmpty());
}

// Row 4 as "ABC": the name message, the save request, the wait; the device's setting block
// then holds the name as the model's own block does.
void TestPresetCommandsOnline::storeSendsNameSaveAndWaits()
{
    preset(4).locked = false;
    boxes().onDialog<StoreDialog>([](StoreDialog *dialog) {
        dialog->selectPreset(4);
        dialog->m_pNameEdit->setText(QStringLiteral("ABC"));
        press(dialog, dialog->m_pOKButton);
    });
    QElapsedTimer clock;
    clock.start();
    click(QStringLiteral("Store"));
    // At least 2500 ms shows that the store waited.
    QVERIFY(clock.elapsed() >= 2500);
    // The name payload is "ABC" followed by ten zero bytes, 13 bytes in all, and the save payload
    // is row 4 as a u32.
    QCOMPARE(sentSetParams(), (QVector<QPair<quint32, QByteArray>>{
                              {PARAM_ID_PRESET_NAME5, QByteArray("ABC") + QByteArray(10, '\0')},
                              {PARAM_ID_SAVE_CURRENT_TL450_TO_PRESET, u32(4)}}));
    QVERIFY(m_online->isOnline());

    const QByteArray device = SimDevice::instance().longParams().block(LONG_PARAM_ID_TL450_DEVICE_SETTING);
    QByteArray own(DeviceData::SettingBlockSize, '\0');
    QVERIFY(model().makeDeviceSettingBlock(reinterpret_cast<quint8 *>(own.data()), own.size()));
    // The name's position is found by searching the model's own setting block for the padded name,
    // and the same 13 bytes are then compared in the simulator's block.
    const int names = own.indexOf(QByteArray("ABC") + QByteArray(10, '\0'));
    QVERIFY(names > 0);
    QCOMPARE(device.mid(names, 13), own.mid(names, 13));
}

// The dialog's Password button sends the new auto-lock password at once; the sent-message log
// never shows it.
void TestPresetCommandsOnline::passwordButtonMaskedInTheLog()
{
    // Logging of sent messages and packets is switched on so that masking can be checked, and
    // switched off again before the counts.
    g_pApp->logSentMsg = true;
    g_pApp->logSentPacket = true;
    LogCapture log;
    boxes().onDialog<PasswordSettingDialog>([](PasswordSettingDialog *dialog) {
        QTest::keyClicks(dialog->m_pNewEdit, QStringLiteral("2468"));
        QTest::keyClicks(dialog->m_pConfirmEdit, QStringLiteral("2468"));
        press(dialog, dialog->m_pOKButton);
    });
    boxes().onDialog<DeviceSettingDialog>([](DeviceSettingDialog *dialog) {
        // Pressing Password and then Escape must still send exactly one set-parameter, carrying
        // the new password.
        dialog->m_pPasswordButton->click();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    trigger(QStringLiteral("Device Setting..."));
    QTRY_COMPARE_WITH_TIMEOUT(sentSetParams().size(), 1, 10000);
    QCOMPARE(sentSetParams().first(), qMakePair(PARAM_ID_AUTOLOCK_PASSWORD, QByteArray("2468")));
    // The test waits until the parameter id appears in the log, proving the message was logged
    // before its contents are checked.
    QTRY_VERIFY_WITH_TIMEOUT(log.count(QStringLiteral("PARAM_ID_AUTOLOCK_PASSWORD")) > 0, 10000);
    g_pApp->logSentMsg = false;
    g_pApp->logSentPacket = false;
    // Neither the password text nor the spaced byte form that the test checks may appear anywhere
    // in the captured log.
    QCOMPARE(log.count(QStringLiteral("2468")), 0);
    QCOMPARE(log.count(QStringLiteral("32 34 36 38")), 0);
}

// OK with a new auto-lock password: it is sent after the volume record and before the flag,
// and the device keeps it in its setting block.
void TestPresetCommandsOnline::autoLockPasswordBeforeTheFlag()
{
    boxes().onDialog<PasswordSettingDialog>([](PasswordSettingDialog *dialog) {
        QTest::keyClicks(dialog->m_pNewEdit, QStringLiteral("1357"));
        QTest::keyClicks(dialog->m_pConfirmEdit, QStringLiteral("1357"));
        press(dialog, dialog->m_pOKButton);
    });
    boxes().onDialog<DeviceSettingDialog>([](DeviceSettingDialog *dialog) {
        dialog->m_pAutoLockCheckBox->setChecked(false);
        dialog->m_pAutoLockCheckBox->setChecked(true);
        press(dialog, dialog->m_pOKButton);
    });
    trigger(QStringLiteral("Device Setting..."));
    // The test waits for at least five messages, then requires the first five ids in exactly this
    // order.
    QTRY_VERIFY_WITH_TIMEOUT(sentSetParams().size() >= 5, 10000);
    QVector<quint32> ids;
    for (const auto &param : sentSetParams().mid(0, 5))
        ids.append(param.first);
    QCOMPARE(ids, (QVector<quint32>{PARAM_ID_VOLUME_SETTING, PARAM_ID_AUTOLOCK_PASSWORD, PARAM_ID_AUTOLOCK_FLAG,
                                    PARAM_ID_AUTOLOCK_TIMEOUT, PARAM_ID_INITIAL_TL450_PRESET}));
    QCOMPARE(sentSetParams()[1].second, QByteArray("1357"));
    // The flag's payload is u32(1).
    QCOMPARE(sentSetParams()[2].second, u32(1));
    // The simulator's setting block must come to hold the password in the four bytes at offset
    // 0x00A.
    QTRY_COMPARE_WITH_TIMEOUT(
        SimDevice::instance().longParams().block(LONG_PARAM_ID_TL450_DEVICE_SETTING).mid(0x00A, 4),
        QByteArray("1357"), 10000);
}

// The device gone during the wait: the request went out, no success is claimed.
void TestPresetCommandsOnline::afsLostDuringTheWait()
{
    // Accepting any box that offers Yes also schedules an unplug 500 ms later, so the device
    // disappears after the request has gone out.
    boxes().setPolicy([](const BoxAnswerer::Box &box) -> BoxAnswerer::Answer {
        if (box.buttons.contains(QStringLiteral("Yes")))
            QTimer::singleShot(500, [] { SimDevice::instance().unplug(); });
        return BoxAnswerer::Accept;
    });
    trigger(QStringLiteral("Save AFE"));
    // The test passes if either the model has dropped the connection or the simulator reports
    // itself unplugged.
    QVERIFY(!model().isConnected() || !SimDevice::instance().isPlugged());
    QStringList texts;
    for (const BoxAnswerer::Box &box : boxes().boxes())
        texts << box.text;
    QVERIFY(!texts.contains(QStringLiteral("AFE is Saved successfully!")));
    QCOMPARE(texts.first(), QStringLiteral("Do you want to save the current AFE as default room AFE?"));
    // value(0) yields a default pair when the list is empty, so a missing request fails the
    // comparison rather than the index access.
    QCOMPARE(sentSetParams().value(0), qMakePair(PARAM_ID_MIC_AFS_SAVE, u32(1)));
}

// The new password reaches the device: the next installer login passes with it and fails with
// the old one.
void TestPresetCommandsOnline::installerPasswordChangesTheLogin()
{
    const QString old = OnlineWindow::defaultPassword();
    boxes().onDialog<PasswordSettingDialog>([old](PasswordSettingDialog *dialog) {
        QTest::keyClicks(dialog->m_pOldEdit, old);
        QTest::keyClicks(dialog->m_pNewEdit, QStringLiteral("987654"));
        QTest::keyClicks(dialog->m_pConfirmEdit, QStringLiteral("987654"));
        press(dialog, dialog->m_pOKButton);
    });
    trigger(QStringLiteral("Set Installer Password..."));
    QTRY_COMPARE_WITH_TIMEOUT(sentSetParams().size(), 1, 10000);
    QCOMPARE(sentSetParams().first(), qMakePair(PARAM_ID_SYSTEM_PASSWORD, QByteArray("987654")));
    // The order matters: log out first, then the old password must fail and the new one must pass.
    QVERIFY(m_online->logout());
    QVERIFY(!m_online->login(OnlineWindow::Installer, old));
    QVERIFY(m_online->login(OnlineWindow::Installer, QStringLiteral("987654")));
}

void TestPresetCommandsOnline::dspLog_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<bool>("online");      // afterwards
    QTest::addColumn<QStringList>("lines");
    // The expected dump prints each word low byte first, so 0x02000005 appears as 05 00 00 02.
    QTest::newRow("one record") << words({0x02000005, 0x00010000, 0x41200000}) << true
                                << QStringList{
                                       QStringLiteral("DSP Log Message  0 :  05 00 00 02 00 00 01 00 00 00 20 41 "),
                                       QStringLiteral("DSP Log Tick:  5 , PARAM_ID = PARAM_ID_GENERAL_MUSIC_VOLUME "
                                                      "(Music volume = 10.000000 dB)")};
    // The two trailing bytes do not appear in the dump; only the one whole word is printed.
    QTest::newRow("a remainder of 2 bytes is ignored") << words({0x0030000B}) + QByteArray(2, '\x7F') << true
                                                       << QStringList{QStringLiteral("DSP Log Message  0 :  0B 00 30 00 "),
                                                                      QStringLiteral("Unknown log type: 3")};
    QTest::newRow("empty") << QByteArray() << true << QStringList();
    // This row expects no log lines, a dropped connection and exactly one warning box.
    QTest::newRow("larger than the buffer") << QByteArray(32772, '\0') << false << QStringList();
}

void TestPresetCommandsOnline::dspLog()
{
    QFETCH(QByteArray, log);
    QFETCH(bool, online);
    QFETCH(QStringList, lines);
    SimDevice::instance().longParams().setBlock(LONG_PARAM_ID_DSP_LOG, log);
    LogCapture capture;
    trigger(QStringLiteral("Get DSP Log..."));
    QStringList printed;
    // Only lines starting with "DSP Log" or "Unknown log type" are compared, so other log output
    // does not matter.
    for (const QString &line : capture.lines()) {
        if (line.startsWith(QLatin1String("DSP Log")) || line.startsWith(QLatin1String("Unknown log type")))
            printed << line;
    }
    QCOMPARE(printed, lines);
    QCOMPARE(model().isConnected(), online);
    if (online) {
        QVERIFY(boxes().boxes().isEmpty());
        return;
    }
    // A failed fetch must show exactly one Warning box and leave the connect button reading
    // Offline.
    QCOMPARE(boxes().boxes().size(), 1);
    QCOMPARE(boxes().boxes()[0].title, QStringLiteral("Warning"));
    QCOMPARE(boxes().boxes()[0].text, QStringLiteral("Getting DSP Log failed, we need to disconnect the TL450"));
    QCOMPARE(m_online->connectButton().text(), QStringLiteral("Offline"));
}

int main(int argc, char **argv)
{
    TL450Application app(argc, argv);
    TestPresetCommandsOnline test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_presetcommandsonline.moc"

/*
 * Drives MainWidget's preset, settings and password commands with no device present. SimDevice is
 * unplugged once for the whole run. Each test either leaves the model offline or sets
 * model().connected, so that whatever a command queues can be drained and compared through
 * sentMessages(). A fresh BoxAnswerer for each test answers the dialogs and message boxes a
 * command opens, either through handlers registered with onDialog or through a policy, and cleanup
 * requires that no registered handler is left pending. The run happens inside a temporary current
 * directory, so the relative tl450.ini that lockMasks writes and init removes never touches the
 * real working directory.
 */
#include "BoxAnswerer.h"
#include "DeviceSettingDialog.h"
#include "ERConfigureDialog.h"
#include "LogCapture.h"
#include "MainWidget.h"
#include "ModelReset.h"
#include "ParamDialog.h"
#include "PasswordSettingDialog.h"
#include "QueuedMessages.h"
#include "RadioButton.h"
#include "RecallDialog.h"
#include "SimDevice.h"
#include "StoreConfigureDialog.h"
#include "StoreDialog.h"
#include "TL450Application.h"
#include "TransferGuard.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The single DeviceData that every test reads and changes, reached through g_pApp.
DeviceData &model()
{
    return g_pApp->deviceData;
}

TL450PresetItem &preset(int index)
{
    // Precondition: the entry at index is a TL450PresetItem, because the cast result is
    // dereferenced directly.
    return *dynamic_cast<TL450PresetItem *>(model().presetList.item(index));
}

QByteArray blockOf(const PresetData &data)
{
    // The block has PresetData::BlockSize bytes and is zero-filled before makePresetBlock writes
    // into it. Two presets therefore compare equal as byte arrays exactly when their serialised
    // blocks match, which is how the tests compare whole presets.
    QByteArray block(PresetData::BlockSize, '\0');
    data.makePresetBlock(reinterpret_cast<quint8 *>(block.data()), block.size());
    return block;
}

// The messages queued for the device, oldest first, with their sequence bytes cleared.
QVector<QByteArray> sentMessages()
{
    QVector<QByteArray> messages = takeQueuedMessages();
    // Byte 1 is zeroed so that the expected hex can always carry 00 there; a message of zero or
    // one byte has no index 1 and is left as it is.
    for (QByteArray &m : messages) {
        if (m.size() > 1)
            m[1] = 0;
    }
    return messages;
}

// Messages written as hex with their sequence byte 00.
QVector<QByteArray> hexMessages(std::initializer_list<const char *> texts)
{
    QVector<QByteArray> messages;
    for (const char *text : texts)
        messages.append(QByteArray::fromHex(text));
    return messages;
}

QString presetLabelText(QWidget *window)
{
    return window->findChild<QLabel *>(QStringLiteral("m_pPresetNameLabel"))->text();
}

// Presses the dialog's button; a disabled one ends the dialog as cancelled, so the test fails
// rather than waits.
void press(QDialog *dialog, QPushButton *button)
{
    if (button->isEnabled())
        button->click();
    else
        dialog->reject();
}

QAction *actionNamed(QWidget *window, const QString &text)
{
    // Returns the first action whose text matches, or nullptr if none does; trigger() turns
    // nullptr into a failure naming the text.
    for (QAction *a : window->findChildren<QAction *>()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

} // namespace

// The window's commands with the device simulated away: offline, or with the connected flag set
// so that what they queue can be read from the send ring.
class TestPresetCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void recallOffline();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void storeOffline();
    void storeQueuesNameThenSave();
    void deviceSetting_data();
    void deviceSetting();
    void storeConfiguration_data();
    void storeConfiguration();
    void remoteConfiguration_data();
    void remoteConfiguration();
    void installerPassword_data();
    void installerPassword();
    void afsCommands_data();
    void afsCommands();
    void lockMasks_data();
    void lockMasks();
    void dspLogOffline();
    void nothingWhileATransferRuns_data();
    void nothingWhileATransferRuns();

private:
    void click(const char *button);
    void trigger(const QString &action);

    std::unique_ptr<MainWidget> m_window;
    std::unique_ptr<BoxAnswerer> m_answerer;
    std::unique_ptr<LogCapture> m_log;
    QTemporaryDir m_dir;
    QString m_previousDir;
};

void TestPresetCommands::initTestCase()
{
    // With the simulator unplugged, nothing answers, so commands act only on the model and on the
    // queue.
    SimDevice::instance().unplug();
    QVERIFY(m_dir.isValid());
    // The previous directory is kept so that cleanupTestCase can restore it. Relative file names
    // such as tl450.ini then resolve inside the temporary directory.
    m_previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
    m_window = std::make_unique<MainWidget>();
    g_pMainWidget = m_window.get();
    // The tests find buttons, actions, titles and box texts by their English strings.
    m_window->onClickEnglishButton();
    m_window->show();
    // The window must be exposed before any button click or action trigger reaches it.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestPresetCommands::init()
{
    // Each test starts from default presets, a default DeviceSetting, saveToLockPreset off and no
    // tl450.ini, so no row inherits changes made by an earlier row.
    resetModel(false);
    initDefaultPresets(model());
    model().setting = DeviceSetting();
    g_pApp->saveToLockPreset = false;
    QFile::remove(QStringLiteral("tl450.ini"));
    // The answerer and the log capture are replaced for each test, so boxes() and the captured
    // lines hold only what the current test produced.
    m_answerer = std::make_unique<BoxAnswerer>();
    m_log = std::make_unique<LogCapture>();
}

void TestPresetCommands::cleanup()
{
    // Every handler registered with onDialog must have been consumed; a dialog that was expected
    // but never opened fails the test here.
    QCOMPARE(m_answerer->pendingDialogHandlers(), 0);
    m_log.reset();
    m_answerer.reset();
    resetModel(false);
}

void TestPresetCommands::cleanupTestCase()
{
    m_window.reset();
    QDir::setCurrent(m_previousDir);
}

void TestPresetCommands::click(const char *button)
{
    // Only push buttons whose object name is TL450BigButton are searched, and the first one whose
    // text matches is clicked.
    for (QPushButton *b : m_window->findChildren<QPushButton *>(QStringLiteral("TL450BigButton"))) {
        if (b->text() == QLatin1String(button)) {
            b->click();
            return;
        }
    }
    // When no button matches, the test fails with the button text as its message.
    QFAIL(button);
}

void TestPresetCommands::trigger(const QString &text)
{
    QAction *action = actionNamed(m_window.get(), text);
    QVERIFY2(action, qPrintable(text));
    action->trigger();
}

// Offline the entry's own copy becomes the current preset, named in the label; nothing is sent.
void TestPresetCommands::recallOffline()
{
    // Entry 2 is changed first, and the QVERIFY proves that its block differs from the current
    // one, so the comparison after the recall can only pass if the entry really was copied.
    preset(2).data.t2_mic.afsLevel = 3;
    preset(2).data.t2_mic.value1 = -12.0;
    const QByteArray expected = blockOf(preset(2).data);
    QVERIFY(blockOf(model().current) != expected);
    // The handler runs when the RecallDialog opens: it checks the title, picks entry 2 and presses
    // OK.
    m_answerer->onDialog<RecallDialog>([](RecallDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Recall Preset"));
        dialog->selectPreset(2);
        press(dialog, dialog->m_pOKButton);
    });
    click("Recall");
    QCOMPARE(model().presetList.currentIndex(), 2);
    QCOMPARE(blockOf(model().current), expected);
    QCOMPARE(presetLabelText(m_window.get()), preset(2).name());
    QVERIFY(sentMessages().isEmpty());
}

void TestPresetCommands::cancelChangesNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("connected");
    QTest::newRow("recall offline") << QStringLiteral("Recall") << false;
    QTest::newRow("recall connected") << QStringLiteral("Recall") << true;
    QTest::newRow("store offline") << QStringLiteral("Store") << false;
    QTest::newRow("store connected") << QStringLiteral("Store") << true;
}

void TestPresetCommands::cancelChangesNothing()
{
    QFETCH(QString, button);
    QFETCH(bool, connected);
    model().connected = connected;
    model().current.t2_mic.afsLevel = 0;
    // These snapshots cover everything a recall or a store could change: the current block, entry
    // 3's block and name, the label and the current index.
    const QByteArray current = blockOf(model().current);
    const QByteArray entry = blockOf(preset(3).data);
    const QString name = preset(3).name();
    const QString label = presetLabelText(m_window.get());
    const int index = model().presetList.currentIndex();
    // One handler serves both rows. It returns false for any widget that is neither dialog,
    // leaving that widget unanswered. For either dialog it selects entry 3 first, so that a cancel
    // made after a selection is what gets tested.
    m_answerer->onDialog([](QWidget *w) {
        auto *dialog = qobject_cast<QDialog *>(w);
        if (auto *recall = qobject_cast<RecallDialog *>(w))
            recall->selectPreset(3);
        else if (auto *store = qobject_cast<StoreDialog *>(w))
            store->selectPreset(3);
        else
            return false;
        // Escape ends a QDialog as rejected.
        QTest::keyClick(dialog, Qt::Key_Escape);
        return true;
    });
    click(button == QLatin1String("Recall") ? "Recall" : "Store");
    QCOMPARE(model().presetList.currentIndex(), index);
    QCOMPARE(blockOf(model().current), current);
    QCOMPARE(blockOf(preset(3).data), entry);
    QCOMPARE(preset(3).name(), name);
    QCOMPARE(presetLabelText(m_window.get()), label);
    QVERIFY(sentMessages().isEmpty());
}

// Offline the slot takes the name and the whole current preset; nothing is sent, nothing waited.
void TestPresetCommands::storeOffline()
{
    preset(4).locked = false;
    model().current.t2_mic.afsLevel = 2;
    const QByteArray current = blockOf(model().current);
    m_answerer->onDialog<StoreDialog>([](StoreDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Store Preset"));
        dialog->selectPreset(4);
        dialog->m_pNameEdit->setText(QStringLiteral("ABC"));
        press(dialog, dialog->m_pOKButton);
    });
    QElapsedTimer clock;
    clock.start();
    click("Store");
    // Staying under 2500 ms shows that no save wait ran offline; the connected test expects the
    // wait.
    QVERIFY(clock.elapsed() < 2500);
    QCOMPARE(model().presetList.currentIndex(), 4);
    QCOMPARE(preset(4).name(), QStringLiteral("ABC"));
    // The slot receives the entire current preset block, not just the name.
    QCOMPARE(blockOf(preset(4).data), current);
    QCOMPARE(presetLabelText(m_window.get()), QStringLiteral("ABC"));
    QVERIFY(sentMessages().isEmpty());
}

// Connected, the name message for the slot, then the save request, then the 3-second wait.
void TestPresetCommands::storeQueuesNameThenSave()
{
    preset(4).locked = false;
    model().connected = true;
    m_answerer->onDialog<StoreDialog>([](StoreDialog *dialog) {
        dialog->selectPreset(4);
        dialog->m_pNameEdit->setText(QStringLiteral("ABC"));
        press(dialog, dialog->m_pOKButton);
    });
    bool waited = false;
    // The ParamDialog handler only records whether the first QLabel of the wait dialog reads
    // "Saving Current Preset"; the dialog itself is not answered.
    m_answerer->onDialog<ParamDialog>([&waited](ParamDialog *dialog) {
        waited = dialog->findChild<QLabel *>()->text() == QLatin1String("Saving Current Preset");
    });
    click("Store");
    QVERIFY(waited);
    // Exactly two messages are expected, the name message followed by the save request, each with
    // its sequence byte already cleared by sentMessages.
    QCOMPARE(sentMessages(), hexMessages({"14000405040010" "414243" "00000000000000000000",
                                          "0b00040401001004000000"}));
    QCOMPARE(presetLabelText(m_window.get()), QStringLiteral("ABC"));
}

void TestPresetCommands::deviceSetting_data()
{
    QTest::addColumn<QString>("how");         // how the dialog ends
    QTest::addColumn<int>("musicMax");       // set in the dialog; 5 leaves it
    QTest::addColumn<int>("musicLevel");     // current level before
    QTest::addColumn<bool>("newPassword");   // auto-lock switched off and on with "1234"
    QTest::addColumn<QVector<QByteArray>>("messages");

    // The four messages expected from a plain OK, in this order: record, flag, timeout and
    // initial.
    const char *record = "1f000402000010" "05000000faffffff05000000faffffff05000000faffffff";
    const char *flag = "0b00040300001001000000";
    const char *timeout = "0b0004050000101e000000";
    const char *initial = "0b00040b00001000000000";
    QTest::newRow("OK, nothing changed") << "ok" << 5 << -6 << false << hexMessages({record, flag, timeout, initial});
    // A music level equal to its maximum adds one more message after the initial one.
    QTest::newRow("OK, music at its maximum is sent again")
        << "ok" << 5 << 5 << false
        << hexMessages({record, flag, timeout, initial, "0b0004000001000000a040"});
    // With maximum 0 and level 3, one 4-byte group of the record changes from 05000000 to
    // 00000000, an extra message follows, and the test expects the level clamped to 0.
    QTest::newRow("music maximum lowered below the level")
        << "ok" << 0 << 3 << false
        << hexMessages({"1f000402000010" "05000000faffffff05000000faffffff00000000faffffff", flag, timeout, initial,
                        "0b00040000010000000000"});
    // Closing by the window button is expected to send the same messages as OK.
    QTest::newRow("window button") << "close" << 5 << -6 << false << hexMessages({record, flag, timeout, initial});
    // Escape sends nothing and changes nothing, even though the handler set the maximum to 0.
    QTest::newRow("Escape") << "escape" << 0 << 3 << false << QVector<QByteArray>();
    // The new password message is expected between the record and the flag.
    QTest::newRow("new auto-lock password before the flag")
        << "ok" << 5 << -6 << true << hexMessages({record, "0b00040400001031323334", flag, timeout, initial});
}

void TestPresetCommands::deviceSetting()
{
    QFETCH(QString, how);
    QFETCH(int, musicMax);
    QFETCH(int, musicLevel);
    QFETCH(bool, newPassword);
    model().connected = true;
    model().volume.musicLevel = musicLevel;
    // Kept so that the Escape row can show the setting unchanged.
    const DeviceSetting before = model().setting;
    // The password handler is registered only for the row that toggles auto-lock, so cleanup's
    // pending check also proves that the password dialog opened in that row.
    if (newPassword) {
        m_answerer->onDialog<PasswordSettingDialog>([](PasswordSettingDialog *dialog) {
            QTest::keyClicks(dialog->m_pNewEdit, QStringLiteral("1234"));
            QTest::keyClicks(dialog->m_pConfirmEdit, QStringLiteral("1234"));
            dialog->m_pOKButton->click();
        });
    }
    // The capture is by value, because the handler runs later, from inside trigger().
    m_answerer->onDialog<DeviceSettingDialog>([=](DeviceSettingDialog *dialog) {
        // The fifth level spin box receives the row's maximum; rows that pass 5 leave it as it
        // was.
        dialog->m_levelSpinBoxes[4]->setValue(musicMax);
        if (newPassword) {
            // Switching auto-lock off and then on is what this row relies on to bring up the
            // PasswordSettingDialog.
            dialog->m_pAutoLockCheckBox->setChecked(false);
            dialog->m_pAutoLockCheckBox->setChecked(true);
        }
        if (how == QLatin1String("ok"))
            dialog->m_pOKButton->click();
        else if (how == QLatin1String("close"))
            dialog->close();
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
    });
    trigger(QStringLiteral("Device Setting..."));
    QTEST(sentMessages(), "messages");
    if (how == QLatin1String("escape")) {
        QCOMPARE(model().setting.maxMusicLevel, before.maxMusicLevel);
        QCOMPARE(model().volume.musicLevel, musicLevel);
    } else {
        QCOMPARE(model().setting.maxMusicLevel, musicMax);
        // Worked values: level -6 with maximum 5 stays -6, 5 with 5 stays 5, and 3 with 0 becomes
        // 0.
        QCOMPARE(model().volume.musicLevel, qMin(musicLevel, musicMax));
    }
}

void TestPresetCommands::storeConfiguration_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("changes");  // preset 0 locked and surround content off
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QVector<QByteArray>>("messages");
    QTest::newRow("nothing locked, all contents") << true << false << true << hexMessages({"0b000409000010000080ff"});
    QTest::newRow("preset 0 locked, no surround") << true << true << true << hexMessages({"0b0004090000100100c0ff"});
    QTest::newRow("cancelled") << true << true << false << QVector<QByteArray>();
    QTest::newRow("offline") << false << true << true << QVector<QByteArray>();
}

void TestPresetCommands::storeConfiguration()
{
    QFETCH(bool, connected);
    QFETCH(bool, changes);
    QFETCH(bool, accept);
    // Every slot is unlocked and the content flags reset, so the "nothing locked, all contents"
    // row really starts that way.
    for (int i = 0; i < model().presetList.count(); ++i)
        preset(i).locked = false;
    model().contentFlags = ContentFlags();
    model().connected = connected;
    m_answerer->onDialog<StoreConfigureDialog>([=](StoreConfigureDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Preset Store Configuration"));
        if (changes) {
            // Clicks preset 0's lock button and unchecks the surround content box.
            dialog->m_lockButtons[0]->click();
            dialog->m_contentCheckBoxes[ContentFlags::Sur]->setChecked(false);
        }
        (accept ? dialog->m_pOKButton : dialog->m_pCancelButton)->click();
    });
    trigger(QStringLiteral("Preset Store Configuration..."));
    QTEST(sentMessages(), "messages");
    // Preset 0 ends up locked only when it was changed and accepted; the offline row therefore
    // expects it locked even though nothing is sent.
    QCOMPARE(preset(0).locked, changes && accept);
}

void TestPresetCommands::remoteConfiguration_data()
{
    QTest::addColumn<bool>("connected");
    QTest::newRow("connected") << true;
    QTest::newRow("offline") << false;
}

void TestPresetCommands::remoteConfiguration()
{
    QFETCH(bool, connected);
    model().connected = connected;
    m_answerer->onDialog<ERConfigureDialog>([](ERConfigureDialog *dialog) {
        // The user code is typed as hex text, and 0x7E is expected in the model both offline and
        // connected.
        dialog->m_fields[0]->setText(QStringLiteral("7e"));
        press(dialog, dialog->m_pOKButton);
    });
    trigger(QStringLiteral("Ext Remote Configuration..."));
    QCOMPARE(model().erSetting.userCode, quint8(0x7E));
    const QVector<QByteArray> messages = sentMessages();
    if (!connected) {
        QVERIFY(messages.isEmpty());
        return;
    }
    // The expected message is a 7-byte header followed by the model's own ERSetting bytes. The
    // first of those bytes must be the user code.
    QByteArray record(ERSetting::ByteSize, '\0');
    model().erSetting.copyToBytes(reinterpret_cast<quint8 *>(record.data()), record.size());
    QCOMPARE(messages, QVector<QByteArray>{QByteArray::fromHex("21000406000010") + record});
    QCOMPARE(record.at(0), char(0x7E));
}

void TestPresetCommands::installerPassword_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<bool>("changed");
    QTest::newRow("right, connected") << true << "123456" << true;
    QTest::newRow("right, offline") << false << "123456" << true;
    QTest::newRow("wrong, connected") << true << "123457" << false;
    QTest::newRow("wrong, offline") << false << "654321" << false;
}

void TestPresetCommands::installerPassword()
{
    QFETCH(bool, connected);
    QFETCH(QString, oldPassword);
    QFETCH(bool, changed);
    model().connected = connected;
    // A known stored password lets the rows type it either correctly or wrongly.
    model().setting.systemPassword = {'1', '2', '3', '4', '5', '6'};
    m_answerer->onDialog<PasswordSettingDialog>([oldPassword](PasswordSettingDialog *dialog) {
        QTest::keyClicks(dialog->m_pOldEdit, oldPassword);
        QTest::keyClicks(dialog->m_pNewEdit, QStringLiteral("998877"));
        QTest::keyClicks(dialog->m_pConfirmEdit, QStringLiteral("998877"));
        press(dialog, dialog->m_pOKButton);
    });
    trigger(QStringLiteral("Set Installer Password..."));
    // Only the first six characters are compared, matching the six stored here.
    const QByteArray stored(model().setting.systemPassword.data(), 6);
    QCOMPARE(stored, changed ? QByteArray("998877") : QByteArray("123456"));
    // Each box is flattened to "title|text" so the whole list can be compared in one QCOMPARE.
    const QVector<QByteArray> boxes = [this] {
        QVector<QByteArray> texts;
        for (const BoxAnswerer::Box &box : m_answerer->boxes())
            texts.append((box.title + QLatin1Char('|') + box.text).toUtf8());
        return texts;
    }();
    if (changed) {
        QVERIFY(boxes.isEmpty());
        // The right password updates the model even offline, but only a connected window sends it.
        QCOMPARE(sentMessages(), connected ? hexMessages({"0d000401000010393938383737"}) : QVector<QByteArray>());
    } else {
        QCOMPARE(boxes, QVector<QByteArray>{"Warning|The old password is not correct, Failed to set system password"});
        QVERIFY(sentMessages().isEmpty());
    }
}

void TestPresetCommands::afsCommands_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QVector<QByteArray>>("messages");
    QTest::addColumn<QStringList>("boxes");  // texts of the boxes shown

    const QString save = QStringLiteral("Do you want to save the current AFE as default room AFE?");
    const QString clear = QStringLiteral("Do you want to clear the current AFE?");
    QTest::newRow("save, No") << "Save AFE" << true << "No" << QVector<QByteArray>() << QStringList{save};
    QTest::newRow("clear, rejected") << "Clear AFE" << true << "" << QVector<QByteArray>() << QStringList{clear};
    // Offline, Yes sends nothing, and no success box is expected.
    QTest::newRow("save, Yes offline") << "Save AFE" << false << "Yes" << QVector<QByteArray>() << QStringList{save};
    QTest::newRow("save, Yes connected") << "Save AFE" << true << "Yes" << hexMessages({"0b00040002010201000000"})
                                         << QStringList{save, QStringLiteral("AFE is Saved successfully!")};
    QTest::newRow("clear, Yes connected") << "Clear AFE" << true << "Yes" << hexMessages({"0b00040004010201000000"})
                                          << QStringList{clear, QStringLiteral("AFE is cleared successfully!")};
}

// The two slots are on no menu; their actions are triggered directly.
void TestPresetCommands::afsCommands()
{
    QFETCH(QString, action);
    QFETCH(bool, connected);
    QFETCH(QString, answer);
    QFETCH(QStringList, boxes);
    model().connected = connected;
    // Boxes titled TL450 that offer Yes get the row's answer, and an empty answer rejects them;
    // every other box, such as a success notice, is accepted.
    m_answerer->setPolicy([answer](const BoxAnswerer::Box &box) -> BoxAnswerer::Answer {
        if (box.title == QLatin1String("TL450") && box.buttons.contains(QStringLiteral("Yes")))
            return answer.isEmpty() ? BoxAnswerer::Answer(BoxAnswerer::Reject) : BoxAnswerer::Answer(answer);
        return BoxAnswerer::Accept;
    });
    trigger(action);
    QTEST(sentMessages(), "messages");
    QStringList texts;
    for (const BoxAnswerer::Box &box : m_answerer->boxes()) {
        // Every box shown by these commands must be titled TL450.
        QCOMPARE(box.title, QStringLiteral("TL450"));
        texts << box.text;
    }
    QCOMPARE(texts, boxes);
}

void TestPresetCommands::lockMasks_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QVector<QByteArray>>("messages");
    // The defaults: every type readable and not locked.
    QTest::newRow("no file, connected") << QByteArray() << true
                                        << hexMessages({"0b000407000010ffff0f00", "0b000408000010ffff0f00"});
    // These masks are expected to leave mic entry 0 locked afterwards, as the check at the end
    // shows.
    QTest::newRow("masks applied and sent")
        << QByteArray("[setting]\nmic_writable=0\nmic_readable=3FF\nspeaker_readable=1\nspeaker_writable=2\n") << true
        << hexMessages({"0b00040700001000fc0f00", "0b00040800001002040000"});
    // The test treats any ini containing "400" as rejected: nothing is sent and nothing is
    // applied.
    QTest::newRow("one value too large sends nothing")
        << QByteArray("[setting]\nmic_writable=0\nspeaker_writable=400\n") << true << QVector<QByteArray>();
    QTest::newRow("offline") << QByteArray("[setting]\nmic_writable=0\n") << false << QVector<QByteArray>();
}

void TestPresetCommands::lockMasks()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, connected);
    QFETCH(QVector<QByteArray>, messages);
    // The static_cast gives the initializer list the element type PresetList *. The first ten
    // entries of both lists are reset to unlocked and readable.
    for (PresetList *list : {static_cast<PresetList *>(&model().micList), &model().speakerList}) {
        for (int i = 0; i < 10; ++i) {
            list->item(i)->locked = false;
            list->item(i)->readable = true;
        }
    }
    if (!ini.isEmpty()) {
        // The file is written into the temporary current directory and closed when it leaves
        // scope, so its contents are complete before the action reads them.
        QFile file(QStringLiteral("tl450.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ini);
    }
    model().connected = connected;
    trigger(QStringLiteral("Mic/Speaker setting"));
    QCOMPARE(sentMessages(), messages);
    const bool applied = !ini.contains("400");
    // Worked cases: no file gives false, the masks row gives true, the "400" row gives false, and
    // the offline row gives true even though nothing is sent.
    QCOMPARE(model().micList.item(0)->locked, applied && !ini.isEmpty());
}

void TestPresetCommands::dspLogOffline()
{
    // Offline, the command must show no box, queue nothing and log no "DSP Log" line.
    trigger(QStringLiteral("Get DSP Log..."));
    QVERIFY(m_answerer->boxes().isEmpty());
    QVERIFY(sentMessages().isEmpty());
    QCOMPARE(m_log->count(QStringLiteral("DSP Log")), 0);
}

void TestPresetCommands::nothingWhileATransferRuns_data()
{
    QTest::addColumn<QString>("button");  // or empty for the action
    QTest::addColumn<QString>("action");
    QTest::newRow("Recall") << "Recall" << "";
    QTest::newRow("Store") << "Store" << "";
    const char *actions[] = {"Device Setting...", "Preset Store Configuration...", "Ext Remote Configuration...",
                             "Set Installer Password...", "Save AFE", "Clear AFE", "Get DSP Log..."};
    // Each action gets its own row, with an empty button column.
    for (const char *action : actions)
        QTest::newRow(action) << "" << action;
}

// While another transfer holds the window, a command opens nothing and sends nothing.
void TestPresetCommands::nothingWhileATransferRuns()
{
    QFETCH(QString, button);
    QFETCH(QString, action);
    model().connected = true;
    bool opened = false;
    // Any widget that opens is recorded. A dialog is also rejected so the test never blocks, and
    // returning true claims the widget.
    m_answerer->onDialog([&opened](QWidget *widget) {
        opened = true;
        if (QDialog *dialog = qobject_cast<QDialog *>(widget))
            dialog->reject();
        return true;
    });
    {
        // The guard marks a transfer as running only inside this scope, and the check after the
        // scope shows that the flag clears again.
        const TransferGuard guard(*m_window);
        QVERIFY(m_window->isTransferRunning());
        if (button.isEmpty())
            trigger(action);
        else
            click(qPrintable(button));
    }
    QVERIFY(!m_window->isTransferRunning());
    QVERIFY(!opened);
    QVERIFY(m_answerer->boxes().isEmpty());
    QVERIFY(sentMessages().isEmpty());
    // This handler is never consumed when the test passes, so the answerer is replaced to keep
    // cleanup's pending-handler check from failing.
    m_answerer = std::make_unique<BoxAnswerer>();
}

int main(int argc, char **argv)
{
    // The application object lives for the whole run. qExec runs the private slots in declaration
    // order, calling init and cleanup around each one.
    TL450Application app(argc, argv);
    TestPresetCommands test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_presetcommands.moc"

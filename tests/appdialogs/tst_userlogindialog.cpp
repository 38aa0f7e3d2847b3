/*
 * Qt Test cases for the login dialog: its layout, the two role buttons, the rules for the
 * installer password, and how each way of leaving sets role and password. Most tests drive widgets
 * directly. Those that need a result run the dialog modally through runDialog and act from inside
 * its loop. The unplug case starts the device manager thread against a simulated device and
 * connects its deviceRemoved signal to the dialog's cancel slot, so removing the device ends the
 * dialog as Cancel does.
 */
#include "DeviceManagerThread.h"
#include "LinkOptions.h"
#include "LogCapture.h"
#include "PixmapImage.h"
#include "RadioButton.h"
#include "SimDevice.h"
#include "UserLoginDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Limit in milliseconds for device detection, for stopping the thread and for the forced end of a
// hung run.
constexpr int WAIT_MS = 15000;

// Runs the dialog modally; action runs once its event loop is up. Returns exec()'s result.
int runDialog(QDialog &dialog, const std::function<void()> &action)
{
    // A zero timer fires once exec has started its loop; there is no timeout here except where
    // rejected adds one.
    QTimer::singleShot(0, &dialog, action);
    return dialog.exec();
}

void chooseInstaller(UserLoginDialog &dialog)
{
    // click() rather than setChecked, so the dialog's toggle handling runs as it does for a user.
    dialog.m_pInstallerButton->click();
}

} // namespace

class TestUserLoginDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layout();
    void djConnectsAtOnce();
    void installerPassword_data();
    void installerPassword();
    void switchingRoleClearsTheField();
    void installerConnectsAndClearsThePassword();
    void rejected_data();
    void rejected();
};

// The program's font, as main() sets it before any window exists.
void TestUserLoginDialog::initTestCase()
{
    QApplication::setFont(QFont(QStringLiteral("Tahoma"), 8));
}

void TestUserLoginDialog::layout()
{
    UserLoginDialog dialog(nullptr);
    QCOMPARE(dialog.size(), QSize(230, 140));
    QCOMPARE(dialog.objectName(), QStringLiteral("Login Dialog"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog.m_pDJButton->geometry(), QRect(45, 20, 161, 22));
    QCOMPARE(dialog.m_pInstallerButton->geometry(), QRect(45, 42, 161, 22));
    QCOMPARE(dialog.m_pPasswordLabel->geometry(), QRect(35, 68, 51, 16));
    QCOMPARE(dialog.m_pPasswordEdit->geometry(), QRect(90, 68, 100, 21));
    QCOMPARE(dialog.m_pConnectButton->geometry(), QRect(30, 105, 70, 23));
    QCOMPARE(dialog.m_pCancelButton->geometry(), QRect(125, 105, 70, 23));
    QCOMPARE(dialog.m_pConnectButton->objectName(), QStringLiteral("TL450PushButton"));
    QCOMPARE(dialog.m_pCancelButton->objectName(), QStringLiteral("TL450PushButton"));
    QCOMPARE(dialog.m_pDJButton->text(), QStringLiteral("Login as DJ"));
    QCOMPARE(dialog.m_pInstallerButton->text(), QStringLiteral("Login as Installer"));
    QCOMPARE(dialog.m_pPasswordLabel->text(), QStringLiteral("Password"));
    // The password is masked.
    QCOMPARE(dialog.m_pPasswordEdit->echoMode(), QLineEdit::Password);

    dialog.show();
    grabForLook(dialog, QStringLiteral("userlogindialog"));
}

void TestUserLoginDialog::djConnectsAtOnce()
{
    UserLoginDialog dialog(nullptr);
    // DJ is the default role; it needs no password, so Connect is enabled at once.
    QVERIFY(dialog.m_pDJButton->isChecked());
    QVERIFY(!dialog.m_pPasswordEdit->isEnabled());
    QVERIFY(dialog.m_pConnectButton->isEnabled());
    const int result = runDialog(dialog, [&] { dialog.m_pConnectButton->click(); });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(dialog.role, 0);
    QCOMPARE(dialog.password(), QString());
}

// Keys are typed one by one ("\b" is Backspace); a paste goes through the clipboard.
void TestUserLoginDialog::installerPassword_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("connect");

    QTest::newRow("five digits") << "12345" << "" << "12345" << false;
    QTest::newRow("six digits") << "123456" << "" << "123456" << true;
    // Exactly six digits enable Connect; a seventh key is dropped.
    QTest::newRow("a seventh digit") << "1234567" << "" << "123456" << true;
    QTest::newRow("six, one deleted") << "123456\b" << "" << "12345" << false;
    // A zero is refused like a letter: "12340" keeps "1234".
    QTest::newRow("zero") << "12340" << "" << "1234" << false;
    QTest::newRow("a letter") << "12a" << "" << "12" << false;
    QTest::newRow("a blank") << "12 3" << "" << "123" << false;
    QTest::newRow("pasted digits") << "" << "987654" << "987654" << true;
    // A paste with any refused character is dropped whole, leaving the typed "12".
    QTest::newRow("pasted with a zero") << "12" << "3405" << "12" << false;
    QTest::newRow("pasted with a blank") << "" << "123 45" << "" << false;
}

void TestUserLoginDialog::installerPassword()
{
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, field);
    QFETCH(bool, connect);

    UserLoginDialog dialog(nullptr);
    dialog.show();
    // The installer role enables an empty field and keeps Connect off until the password is
    // complete.
    chooseInstaller(dialog);
    QVERIFY(dialog.m_pPasswordEdit->isEnabled());
    QVERIFY(!dialog.m_pConnectButton->isEnabled());
    QTest::keyClicks(dialog.m_pPasswordEdit, typed);
    if (!pasted.isEmpty()) {
        // Goes through the system clipboard, so paste meets the same input rules as a user's
        // paste.
        QApplication::clipboard()->setText(pasted);
        dialog.m_pPasswordEdit->paste();
    }
    QCOMPARE(dialog.m_pPasswordEdit->text(), field);
    QCOMPARE(dialog.m_pConnectButton->isEnabled(), connect);
}

void TestUserLoginDialog::switchingRoleClearsTheField()
{
    UserLoginDialog dialog(nullptr);
    dialog.show();
    chooseInstaller(dialog);
    QTest::keyClicks(dialog.m_pPasswordEdit, QStringLiteral("123456"));
    QVERIFY(dialog.m_pConnectButton->isEnabled());

    // Switching to DJ clears the password, and switching back does not restore it.
    dialog.m_pDJButton->click();
    QCOMPARE(dialog.m_pPasswordEdit->text(), QString());
    QVERIFY(!dialog.m_pPasswordEdit->isEnabled());
    QVERIFY(dialog.m_pConnectButton->isEnabled());

    chooseInstaller(dialog);
    QCOMPARE(dialog.m_pPasswordEdit->text(), QString());
    QVERIFY(dialog.m_pPasswordEdit->isEnabled());
    QVERIFY(!dialog.m_pConnectButton->isEnabled());
}

void TestUserLoginDialog::installerConnectsAndClearsThePassword()
{
    // Captures log output during the test, so the last check can count occurrences of the
    // password.
    LogCapture log;
    UserLoginDialog dialog(nullptr);
    const int result = runDialog(dialog, [&] {
        chooseInstaller(dialog);
        QTest::keyClicks(dialog.m_pPasswordEdit, QStringLiteral("918273"));
        dialog.m_pConnectButton->click();
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(dialog.role, 2);
    QCOMPARE(dialog.password(), QStringLiteral("918273"));

    // clearPassword empties both the stored value and the field; the password must also never have
    // reached the log.
    dialog.clearPassword();
    QCOMPARE(dialog.password(), QString());
    QCOMPARE(dialog.m_pPasswordEdit->text(), QString());
    QCOMPARE(log.count(QStringLiteral("918273")), 0);
}

// Every way out but "Connect" rejects and leaves role and password as built.
void TestUserLoginDialog::rejected_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("device removed") << "unplug";
}

void TestUserLoginDialog::rejected()
{
    QFETCH(QString, how);

    SimDevice &sim = SimDevice::instance();
    // Reset here and again after the thread stops, so rows never share device state.
    sim.reset();
    DeviceManagerThread *thread = nullptr;
    if (how == QLatin1String("unplug")) {
        thread = DeviceManagerThread::instance();
        thread->start();
        // The thread must have detected the device first, otherwise unplugging would have nothing
        // to remove.
        QVERIFY(QTest::qWaitFor([] { return g_deviceDetected.load(); }, WAIT_MS));
    }

    UserLoginDialog dialog(nullptr);
    if (thread)
        connect(thread, &DeviceManagerThread::deviceRemoved, &dialog, &UserLoginDialog::onClickCancel);
    // A reject that never comes ends the run with a result of its own.
    QTimer::singleShot(WAIT_MS, &dialog, [&] { dialog.done(42); });
    const int result = runDialog(dialog, [&] {
        chooseInstaller(dialog);
        // A full password is typed before leaving, to show that a reject discards it.
        QTest::keyClicks(dialog.m_pPasswordEdit, QStringLiteral("123456"));
        if (how == QLatin1String("cancel"))
            dialog.m_pCancelButton->click();
        else if (how == QLatin1String("escape"))
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            sim.unplug();
    });
    // The thread is stopped and deleted before the compares, because a failing QCOMPARE returns
    // from the function.
    if (thread) {
        QVERIFY(thread->stop(WAIT_MS));
        delete thread;
        sim.reset();
    }
    QCOMPARE(result, int(QDialog::Rejected));
    // After any reject the role is 0 and the password empty, though installer and a full password
    // were set.
    QCOMPARE(dialog.role, 0);
    QCOMPARE(dialog.password(), QString());
}


QTEST_MAIN(TestUserLoginDialog)
#include "tst_userlogindialog.moc"

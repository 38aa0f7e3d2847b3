/*
 * Tests PasswordSettingDialog by reaching into its widget members after calling setMode. The
 * data-driven cases check, for mode 0 and mode 3, the title, the reminder, whether the
 * old-password field is enabled, the length limit and the fixed layout. Further cases check that
 * the OK button follows only the lengths typed, that input keeps only the digits 1 to 9, that a
 * mismatched confirmation raises one warning and leaves the dialog open, and that accepted
 * passwords can be read back. main builds the program's application object and applies the program
 * look before QTest runs the slots.
 */
#include "BoxAnswerer.h"
#include "DialogTestSupport.h"
#include "PasswordSettingDialog.h"
#include "TL450Application.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Each private slot is one test function, and QtTest feeds a slot ending in _data as the row table
// for the slot of the same name.
class TestPasswordSettingDialog : public QObject
{
    Q_OBJECT

private slots:
    void modes_data();
    void modes();
    void okFollowsLengths_data();
    void okFollowsLengths();
    void onlyDigitsOneToNine();
    void mismatchKeepsTheDialogOpen();
    void acceptedPasswords();
};

// Mode 0 leaves the old-password label and edit disabled and limits each edit to 4 characters;
// mode 3 enables them and limits each edit to 6.
void TestPasswordSettingDialog::modes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("reminder");
    QTest::addColumn<bool>("oldEnabled");
    QTest::addColumn<int>("maxLength");

    QTest::newRow("auto-lock") << 0 << "Auto-lock Password Setting" << "Auto-lock password is 4 numbers."
                               << false << 4;
    QTest::newRow("installer") << 3 << "Device Installer Password Setting"
                               << "Device installer password is 6 numbers from '1' to '9'." << true << 6;
}

// The reminder text is checked once before setMode and once after, so the test proves that
// setMode, not the constructor, sets the mode's reminder. The size, geometry and object-name
// checks hold for both modes.
void TestPasswordSettingDialog::modes()
{
    QFETCH(int, mode);
    QFETCH(QString, title);
    QFETCH(QString, reminder);
    QFETCH(bool, oldEnabled);
    QFETCH(int, maxLength);

    PasswordSettingDialog dialog(nullptr);
    QCOMPARE(dialog.m_pReminderLabel->text(), QStringLiteral("Password Reminder"));
    dialog.setMode(mode);
    // The grab is named after the mode, for example "passworddialog3" in mode 3.
    grabForLook(dialog, QStringLiteral("passworddialog%1").arg(mode));
    QCOMPARE(dialog.mode, mode);
    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(dialog.m_pReminderLabel->text(), reminder);
    QCOMPARE(dialog.m_pOldLabel->isEnabled(), oldEnabled);
    QCOMPARE(dialog.m_pOldEdit->isEnabled(), oldEnabled);
    QCOMPARE(dialog.size(), QSize(283, 175));
    QCOMPARE(dialog.objectName(), QStringLiteral("PasswordSettingDialog"));
    QCOMPARE(dialog.m_pConfirmEdit->geometry(), QRect(150, 105, 113, 20));
    QCOMPARE(dialog.m_pCancelButton->geometry(), QRect(175, 145, 75, 23));
    QCOMPARE(dialog.m_pOKButton->objectName(), QStringLiteral("TL450PushButton"));
    QVERIFY(!dialog.m_pOKButton->isEnabled());
    // The old, new and confirm edits all mask their input and share the mode's length limit.
    for (QLineEdit *edit : {dialog.m_pOldEdit, dialog.m_pNewEdit, dialog.m_pConfirmEdit}) {
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        QCOMPARE(edit->maxLength(), maxLength);
    }
}

// Only lengths decide the button: the row "0: both four" enables OK although 1234 and 5678 differ,
// because the mismatch is caught only on a click. In mode 3 the old password must be 6 characters
// too, as "3: old five" shows.
void TestPasswordSettingDialog::okFollowsLengths_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("oldText");
    QTest::addColumn<QString>("newText");
    QTest::addColumn<QString>("confirmText");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("0: new alone") << 0 << "" << "1234" << "" << false;
    QTest::newRow("0: both four") << 0 << "" << "1234" << "5678" << true;
    QTest::newRow("0: three and four") << 0 << "" << "123" << "1234" << false;
    QTest::newRow("3: no old") << 3 << "" << "123456" << "123456" << false;
    QTest::newRow("3: all six") << 3 << "111111" << "123456" << "123456" << true;
    QTest::newRow("3: old five") << 3 << "11111" << "123456" << "123456" << false;
    QTest::newRow("3: confirmation five") << 3 << "111111" << "123456" << "12345" << false;
    QTest::newRow("3: four digits") << 3 << "1111" << "1234" << "1234" << false;
}

// Keys go to each edit in turn, old first; in the mode 0 rows the old text is always empty.
void TestPasswordSettingDialog::okFollowsLengths()
{
    QFETCH(int, mode);
    QFETCH(QString, oldText);
    QFETCH(QString, newText);
    QFETCH(QString, confirmText);
    QFETCH(bool, enabled);

    PasswordSettingDialog dialog(nullptr);
    dialog.setMode(mode);
    QTest::keyClicks(dialog.m_pOldEdit, oldText);
    QTest::keyClicks(dialog.m_pNewEdit, newText);
    QTest::keyClicks(dialog.m_pConfirmEdit, confirmText);
    QCOMPARE(dialog.m_pOKButton->isEnabled(), enabled);
    // Backspace leaves the confirmation one character short, for example 5678 becomes 567, so the
    // length rule turns OK off again.
    if (enabled) {
        // Deleting one digit anywhere disables it again.
        QTest::keyClick(dialog.m_pConfirmEdit, Qt::Key_Backspace);
        QVERIFY(!dialog.m_pOKButton->isEnabled());
    }
}

// In "1a0 2-93456" the letter, the 0, the space and the dash are dropped, which leaves
// 1,2,9,3,4,5,6. The seventh digit, 6, does not fit the mode-3 limit of 6, so "129345" remains.
void TestPasswordSettingDialog::onlyDigitsOneToNine()
{
    PasswordSettingDialog dialog(nullptr);
    dialog.setMode(3);
    QTest::keyClicks(dialog.m_pNewEdit, "1a0 2-93456");
    QCOMPARE(dialog.newPassword(), QStringLiteral("129345"));
}

// The answerer records each message box with its title, text and buttons. runDialog runs the
// dialog, performs the lambda while it is open and returns the result code.
void TestPasswordSettingDialog::mismatchKeepsTheDialogOpen()
{
    BoxAnswerer answerer;
    PasswordSettingDialog dialog(nullptr);
    dialog.setMode(0);
    bool stayedOpen = false;
    QCOMPARE(runDialog(dialog, [&] {
                 QTest::keyClicks(dialog.m_pNewEdit, "1234");
                 QTest::keyClicks(dialog.m_pConfirmEdit, "1243");
                 dialog.m_pOKButton->click();
                 // This is read inside the lambda, before Cancel hides the dialog, and it also
                 // shows that the typed confirmation was not cleared.
                 stayedOpen = dialog.isVisible() && dialog.m_pConfirmEdit->text() == "1243";
                 dialog.m_pCancelButton->click();
             }),
             int(QDialog::Rejected));
    QVERIFY(stayedOpen);
    // A mismatch raises exactly one warning, and that warning has only an OK button.
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(answerer.boxes().at(0).title, QStringLiteral("Warning"));
    QCOMPARE(answerer.boxes().at(0).text, QStringLiteral("The confirmed password can not match the new password!"));
    QCOMPARE(answerer.boxes().at(0).buttons, QStringList{"OK"});
}

// The old password 739258 contains no 0, so the digit filter keeps it whole and the getters return
// exactly what was typed.
void TestPasswordSettingDialog::acceptedPasswords()
{
    PasswordSettingDialog dialog(nullptr);
    dialog.setMode(3);
    QCOMPARE(runDialog(dialog, [&] {
                 QTest::keyClicks(dialog.m_pOldEdit, "739258");
                 QTest::keyClicks(dialog.m_pNewEdit, "123456");
                 QTest::keyClicks(dialog.m_pConfirmEdit, "123456");
                 dialog.m_pOKButton->click();
             }),
             int(QDialog::Accepted));
    QCOMPARE(dialog.oldPassword(), QStringLiteral("739258"));
    QCOMPARE(dialog.newPassword(), QStringLiteral("123456"));
}

int main(int argc, char **argv)
{
    // The application object exists before any dialog is built, and the program look is applied
    // before the first test.
    TL450Application app(argc, argv);
    useProgramLook();
    TestPasswordSettingDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_passwordsettingdialog.moc"

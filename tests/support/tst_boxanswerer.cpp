/*
 * Tests BoxAnswerer, which answers the message boxes and dialogs opened while it lives. It follows
 * a policy that returns Accept, Reject, Leave or a button's text, plus handlers registered per
 * dialog. Each test builds a box the way the programs do and calls exec() itself; exec() returns
 * only because the answerer pressed a button, or, for Leave, because a timer closed the box.
 * Besides the button pressed, the tests check what the answerer recorded: boxes with their titles
 * and button texts, whether a box is still open, and the handlers still waiting.
 */
#include "BoxAnswerer.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// Boxes as the programs build them, answered the way tests rely on.
class TestBoxAnswerer : public QObject
{
    Q_OBJECT

private slots:
    void answersByText_data();
    void answersByText();
    void standardButtons_data();
    void standardButtons();
    void answersByRole_data();
    void answersByRole();
    void leaveKeepsTheBoxOpen();
    void drivesDialogsThroughHandlers();
};

namespace {

// A box with text buttons and no escape button, as the main window builds its questions.
int askWithTextButtons(const QStringList &buttons)
{
    // Every button has ActionRole, so the answerer cannot tell them apart by role; the first is
    // the default. The index of the pressed button is returned, or -1 if none was pressed.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), QStringLiteral("Question?"));
    for (const QString &text : buttons)
        box.addButton(text, QMessageBox::ActionRole);
    box.setDefaultButton(qobject_cast<QPushButton *>(box.buttons().first()));
    box.exec();
    return box.buttons().indexOf(box.clickedButton());
}

} // namespace

void TestBoxAnswerer::answersByText_data()
{
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<int>("kind");      // -1: answer with the text below
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("clicked");

    // Accept presses the default first button, index 0. Reject presses the second, whether it
    // reads No or Cancel. A text answer presses the button with that text.
    const QStringList yesNo = {QStringLiteral("Yes"), QStringLiteral("No")};
    QTest::newRow("accept Yes/No") << yesNo << int(BoxAnswerer::Accept) << QString() << 0;
    QTest::newRow("reject Yes/No") << yesNo << int(BoxAnswerer::Reject) << QString() << 1;
    QTest::newRow("reject OK/Cancel") << QStringList{QStringLiteral("OK"), QStringLiteral("Cancel")}
                                      << int(BoxAnswerer::Reject) << QString() << 1;
    QTest::newRow("by text") << QStringList{QStringLiteral("MIC A"), QStringLiteral("MIC B"), QStringLiteral("Cancel")}
                             << -1 << QStringLiteral("MIC B") << 1;
}

void TestBoxAnswerer::answersByText()
{
    QFETCH(QStringList, buttons);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(int, clicked);

    BoxAnswerer answerer;
    // The explicit return type lets both branches, a QString and a Kind, become an Answer.
    answerer.setPolicy([&](const BoxAnswerer::Box &) -> BoxAnswerer::Answer {
        if (kind < 0)
            return text;
        return BoxAnswerer::Kind(kind);
    });
    QCOMPARE(askWithTextButtons(buttons), clicked);
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(answerer.boxes().first().title, QStringLiteral("Warning"));
    QCOMPARE(answerer.boxes().first().buttons, buttons);
}

void TestBoxAnswerer::standardButtons_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("result");

    const int yesNo = QMessageBox::Yes | QMessageBox::No;
    QTest::newRow("Yes") << yesNo << int(BoxAnswerer::Accept) << int(QMessageBox::Yes);
    QTest::newRow("No") << yesNo << int(BoxAnswerer::Reject) << int(QMessageBox::No);
    // With OK as the only button, even a rejection presses it, and exec() returns Ok.
    QTest::newRow("only OK, rejected") << int(QMessageBox::Ok) << int(BoxAnswerer::Reject) << int(QMessageBox::Ok);
    QTest::newRow("Cancel") << int(QMessageBox::Ok | QMessageBox::Cancel) << int(BoxAnswerer::Reject)
                            << int(QMessageBox::Cancel);
}

void TestBoxAnswerer::standardButtons()
{
    QFETCH(int, buttons);
    QFETCH(int, kind);
    QFETCH(int, result);

    BoxAnswerer answerer;
    answerer.setPolicy([kind](const BoxAnswerer::Box &) { return BoxAnswerer::Kind(kind); });
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), QStringLiteral("Text"),
                    QMessageBox::StandardButtons(buttons));
    QCOMPARE(box.exec(), result);
}

void TestBoxAnswerer::answersByRole_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("clicked");

    QTest::newRow("accept") << int(BoxAnswerer::Accept) << QStringLiteral("是");
    QTest::newRow("reject takes No before Cancel") << int(BoxAnswerer::Reject) << QStringLiteral("否");
}

// Buttons in another language, with their roles, as a translated window shows them.
void TestBoxAnswerer::answersByRole()
{
    QFETCH(int, kind);
    QFETCH(QString, clicked);

    BoxAnswerer answerer;
    answerer.setPolicy([kind](const BoxAnswerer::Box &) { return BoxAnswerer::Kind(kind); });
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), QStringLiteral("Question?"));
    box.addButton(QStringLiteral("是"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("否"), QMessageBox::NoRole);
    // The RejectRole button is also the escape button, yet Reject presses the NoRole button.
    box.setEscapeButton(box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole));
    box.exec();
    QVERIFY(box.clickedButton());
    QCOMPARE(box.clickedButton()->text(), clicked);
}

void TestBoxAnswerer::leaveKeepsTheBoxOpen()
{
    BoxAnswerer answerer;
    answerer.setPolicy([](const BoxAnswerer::Box &) { return BoxAnswerer::Leave; });
    QMessageBox box(QMessageBox::Information, QStringLiteral("Busy"), QStringLiteral("Text"), QMessageBox::Ok);
    bool seenOpen = false;
    // After 300 ms the box is checked as still open under its title and then closed with 7, so
    // exec() returning 7 shows that the timer, not the answerer, closed it.
    QTimer::singleShot(300, &box, [&] {
        seenOpen = answerer.isOpen(QStringLiteral("Busy"));
        box.done(7);
    });
    QCOMPARE(box.exec(), 7);
    QVERIFY(seenOpen);
    // A box that is left open is still recorded, once.
    QCOMPARE(answerer.boxes().size(), 1);
}

void TestBoxAnswerer::drivesDialogsThroughHandlers()
{
    BoxAnswerer answerer;
    QStringList order;
    // The first handler passes on a dialog without the name it waits for.
    answerer.onDialog([&](QWidget *w) {
        // Returning false passes the dialog on to the next handler, so the dialog named first goes
        // to the QDialog handler.
        if (w->objectName() != QLatin1String("second"))
            return false;
        order << QStringLiteral("second");
        static_cast<QDialog *>(w)->reject();
        return true;
    });
    answerer.onDialog<QDialog>([&](QDialog *dialog) {
        order << dialog->objectName();
        // A box the driven dialog opens is answered meanwhile.
        QMessageBox::question(dialog, QStringLiteral("Inner"), QStringLiteral("Sure?"));
        dialog->accept();
    });

    QDialog first;
    first.setObjectName(QStringLiteral("first"));
    QCOMPARE(first.exec(), int(QDialog::Accepted));
    QDialog second;
    second.setObjectName(QStringLiteral("second"));
    QCOMPARE(second.exec(), int(QDialog::Rejected));
    // first is handled before second even though the handler for second was registered earlier,
    // because that handler declined first.
    QCOMPARE(order, QStringList({QStringLiteral("first"), QStringLiteral("second")}));
    // Only the inner box is recorded by title; the two driven dialogs are not.
    QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Inner")});
    // Each handler took one dialog, and none is left waiting.
    QCOMPARE(answerer.pendingDialogHandlers(), 0);
}

QTEST_MAIN(TestBoxAnswerer)
#include "tst_boxanswerer.moc"

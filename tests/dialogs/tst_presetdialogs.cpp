/*
 * Tests the two preset-table dialogs, RecallDialog and StoreDialog, filled from the same four
 * entries in kEntries. The tests cover the table layout, when OK is enabled (a readable row for
 * recall; an unlocked row, or any row with the global saveToLockPreset option on, for store),
 * double-click accepting, selections that name no row, the 15-row limit and its log line, the
 * store name field's filter and length, keyboard moves and cancelling. The option lives on the
 * shared application object, so init turns it off before every test. runDialog and BoxAnswerer
 * drive the modal runs and record the message boxes they raise.
 */
#include "BoxAnswerer.h"
#include "DialogTestSupport.h"
#include "LogCapture.h"
#include "RecallDialog.h"
#include "StoreDialog.h"
#include "TL450Application.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

// One preset row as both fill functions pass it; readable reaches only RecallDialog, whose
// addPresetRow is the only one that takes it.
struct Entry
{
    bool locked;
    bool readable;
    const char *name;
};

// Locked and readable, unreadable, plain, locked and unreadable.
const Entry kEntries[] = {
    {true, true, "MF-1"}, {false, false, "HIDDEN"}, {false, true, "USER-3"}, {true, false, "LOCKED"},
};

// Rows are numbered "1" to "4" in the Preset column, and the bound of 4 matches the four entries
// in kEntries.
void fill(RecallDialog &dialog)
{
    for (int i = 0; i < 4; ++i)
        dialog.addPresetRow(QString::number(i + 1), kEntries[i].locked, kEntries[i].readable, kEntries[i].name);
}

// StoreDialog's rows carry no readable flag, so HIDDEN is an ordinary unlocked row here.
void fill(StoreDialog &dialog)
{
    for (int i = 0; i < 4; ++i)
        dialog.addPresetRow(QString::number(i + 1), kEntries[i].locked, kEntries[i].name);
}

// visualItemRect is in viewport coordinates, so callers send their mouse events to the table's
// viewport. Column 1 is the Name column.
QPoint cellCentre(QTableWidget *table, int row)
{
    return table->visualItemRect(table->item(row, 1)).center();
}

} // namespace

class TestPresetDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void tables();
    void recallOkFollowsReadable_data();
    void recallOkFollowsReadable();
    void recallDoubleClick_data();
    void recallDoubleClick();
    void recallWithoutCurrentRow_data();
    void recallWithoutCurrentRow();
    void sixteenthRowRefused();
    void storeLockedRows_data();
    void storeLockedRows();
    void storeAccepts();
    void storeRefusesAnEmptyName();
    void storeWithoutCurrentRow();
    void storeNameField();
    void storeKeyboardMoveShowsTheNewRow();
    void cancelReturnsNothing();

private:
    // storeLockedRows sets this before it builds a StoreDialog, to choose whether locked rows may
    // be written.
    void setSaveToLockPreset(bool on) { g_pApp->saveToLockPreset = on; }
};

// QtTest calls init before every test function, so a value left by storeLockedRows cannot reach
// the next test.
void TestPresetDialogs::init()
{
    setSaveToLockPreset(false);
}

// Both dialogs are filled with row 2 (USER-3) selected before they are grabbed. Store is 29 pixels
// taller than recall (289 against 260) to make room for its name row at y 230.
void TestPresetDialogs::tables()
{
    RecallDialog recall(nullptr);
    StoreDialog store(nullptr);
    fill(recall);
    fill(store);
    recall.selectPreset(2);
    store.selectPreset(2);
    grabForLook(recall, "recalldialog");
    grabForLook(store, "storedialog");

    QCOMPARE(recall.size(), QSize(300, 260));
    QCOMPARE(store.size(), QSize(300, 289));
    QCOMPARE(recall.m_pTable->geometry(), QRect(10, 10, 275, 211));
    QCOMPARE(store.m_pTable->geometry(), QRect(10, 10, 280, 211));
    // The name field ends with the table, inside the dialog.
    QCOMPARE(store.m_pNameEdit->geometry(), QRect(82, 230, 208, 20));
    QCOMPARE(recall.m_pOKButton->geometry(), QRect(30, 230, 75, 23));
    QCOMPARE(store.m_pCancelButton->geometry(), QRect(190, 260, 75, 23));
    // Both pointers are cast to QDialog so the initializer list has one element type; the loop
    // then checks what the two dialogs share, including the object name "RecallDialog".
    for (QDialog *dialog : {static_cast<QDialog *>(&recall), static_cast<QDialog *>(&store)}) {
        QCOMPARE(dialog->objectName(), QStringLiteral("RecallDialog"));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            QCOMPARE(button->objectName(), QStringLiteral("TL450PushButton"));
        QTableWidget *table = dialog->findChild<QTableWidget *>();
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Preset"));
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Name"));
        QVERIFY(table->verticalHeader()->isHidden());
        QCOMPARE(table->columnWidth(0), 70);
        QCOMPARE(table->columnWidth(1), 185);
        QCOMPARE(table->rowHeight(3), 19);
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("1"));
        QCOMPARE(table->item(2, 1)->text(), QStringLiteral("USER-3"));
        // Locked rows show the lock icon and other rows the empty icon, whatever their readable
        // flag.
        for (int row = 0; row < 4; ++row)
            QVERIFY(showsIcon(table, row, kEntries[row].locked ? ":lock.png" : ":nullIcon.png"));
    }
}

// Recall ignores locking: row 0 is locked yet readable and enables OK, while rows 1 and 3 are
// unreadable and do not.
void TestPresetDialogs::recallOkFollowsReadable_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("locked but readable") << 0 << true;
    QTest::newRow("unreadable") << 1 << false;
    QTest::newRow("plain") << 2 << true;
    QTest::newRow("locked and unreadable") << 3 << false;
}

// The button is checked twice: once after selectPreset, and once after moving with setCurrentCell
// from a different row, so the current-item change path must decide the same way.
void TestPresetDialogs::recallOkFollowsReadable()
{
    QFETCH(int, row);
    QFETCH(bool, enabled);

    RecallDialog dialog(nullptr);
    fill(dialog);
    dialog.selectPreset(row);
    QCOMPARE(dialog.m_pTable->currentRow(), row);
    QCOMPARE(dialog.m_pOKButton->isEnabled(), enabled);
    // Moving to the row from another one decides the same.
    dialog.selectPreset(row == 1 ? 2 : 1);
    dialog.m_pTable->setCurrentCell(row, 1);
    QCOMPARE(dialog.m_pOKButton->isEnabled(), enabled);
}

void TestPresetDialogs::recallDoubleClick_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("result");

    QTest::newRow("readable accepts") << 2 << int(QDialog::Accepted);
    QTest::newRow("unreadable does nothing") << 1 << int(QDialog::Rejected);
}

// The dialog starts on row 1, then gets a click and a double-click at the centre of the target
// row's name. On readable row 2 the double-click accepts and selectedRow becomes 2; on unreadable
// row 1 nothing happens, so the lambda cancels and selectedRow stays -1.
void TestPresetDialogs::recallDoubleClick()
{
    QFETCH(int, row);
    QFETCH(int, result);

    RecallDialog dialog(nullptr);
    fill(dialog);
    dialog.selectPreset(1);
    QCOMPARE(runDialog(dialog, [&] {
                 const QPoint at = cellCentre(dialog.m_pTable, row);
                 QTest::mouseClick(dialog.m_pTable->viewport(), Qt::LeftButton, {}, at);
                 QTest::mouseDClick(dialog.m_pTable->viewport(), Qt::LeftButton, {}, at);
                 // After an accepting double-click the dialog is already hidden, and only a dialog
                 // still open is cancelled.
                 if (dialog.isVisible())
                     dialog.m_pCancelButton->click();
             }),
             result);
    QCOMPARE(dialog.selectedRow, result == QDialog::Accepted ? row : -1);
}

// None of these names a filled row: -1, 4 (one past the four rows) and 15 (past even a full 15-row
// table).
void TestPresetDialogs::recallWithoutCurrentRow_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    QTest::newRow("past the rows") << 4;
    QTest::newRow("past the list") << 15;
}

// With no current item, OK stays disabled, and calling onClickOK directly does not accept either:
// selectedRow stays -1 and the result stays Rejected. onCurrentItemChanged also takes two null
// items without enabling OK.
void TestPresetDialogs::recallWithoutCurrentRow()
{
    QFETCH(int, index);

    RecallDialog dialog(nullptr);
    fill(dialog);
    dialog.selectPreset(index);
    QVERIFY(!dialog.m_pTable->currentItem());
    QVERIFY(!dialog.m_pOKButton->isEnabled());
    dialog.onClickOK();
    QCOMPARE(dialog.selectedRow, -1);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    dialog.onCurrentItemChanged(nullptr, nullptr);
    QVERIFY(!dialog.m_pOKButton->isEnabled());
}

// Both tables accept 15 rows and refuse the 16th, returning false. The capture starts after the 15
// good rows, so the two refusal lines, one per dialog, are the only ones counted.
void TestPresetDialogs::sixteenthRowRefused()
{
    RecallDialog recall(nullptr);
    StoreDialog store(nullptr);
    for (int i = 0; i < 15; ++i) {
        QVERIFY(recall.addPresetRow(QString::number(i + 1), false, true, "P"));
        QVERIFY(store.addPresetRow(QString::number(i + 1), false, "P"));
    }
    LogCapture log;
    QVERIFY(!recall.addPresetRow("16", false, true, "EXTRA"));
    QVERIFY(!store.addPresetRow("16", false, "EXTRA"));
    QCOMPARE(recall.m_pTable->rowCount(), 15);
    QCOMPARE(store.m_pTable->rowCount(), 15);
    QCOMPARE(log.count("Warning: Preset table: row 16 refused, the table holds 15 rows"), 2);
    // Index 15 is past the last row (index 14), so no name is copied into the field.
    store.selectPreset(15);
    QVERIFY(store.m_pNameEdit->text().isEmpty());
}

// A locked row (0) can be stored only with the option on, while an unlocked row (2) can always be
// stored.
void TestPresetDialogs::storeLockedRows_data()
{
    QTest::addColumn<bool>("saveToLocked");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("locked, option off") << false << 0 << false;
    QTest::newRow("unlocked, option off") << false << 2 << true;
    QTest::newRow("locked, option on") << true << 0 << true;
    QTest::newRow("unlocked, option on") << true << 2 << true;
}

// selectPreset makes the Name column current and copies the row's name into the field even when
// the field is disabled. The lambda then calls onClickOK directly, so a disabled OK must still
// refuse: the result is Rejected and selectedRow stays -1.
void TestPresetDialogs::storeLockedRows()
{
    QFETCH(bool, saveToLocked);
    QFETCH(int, row);
    QFETCH(bool, enabled);

    setSaveToLockPreset(saveToLocked);
    StoreDialog dialog(nullptr);
    fill(dialog);
    dialog.selectPreset(row);
    QCOMPARE(dialog.m_pTable->currentColumn(), 1);
    QCOMPARE(dialog.m_pNameEdit->text(), QString::fromLatin1(kEntries[row].name));
    QCOMPARE(dialog.m_pNameEdit->isEnabled(), enabled);
    QCOMPARE(dialog.m_pOKButton->isEnabled(), enabled);

    // The same when the user clicks the row after another one.
    dialog.selectPreset(row == 0 ? 2 : 0);
    QCOMPARE(runDialog(dialog, [&] {
                 QTest::mouseClick(dialog.m_pTable->viewport(), Qt::LeftButton, {},
                                   cellCentre(dialog.m_pTable, row));
                 QCOMPARE(dialog.m_pNameEdit->text(), QString::fromLatin1(kEntries[row].name));
                 QCOMPARE(dialog.m_pNameEdit->isEnabled(), enabled);
                 QCOMPARE(dialog.m_pOKButton->isEnabled(), enabled);
                 dialog.onClickOK();
                 if (dialog.isVisible())
                     dialog.m_pCancelButton->click();
             }),
             enabled ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(dialog.selectedRow, enabled ? row : -1);
}

// The table is filled to all 15 rows, with rows 5 to 15 named USER. Row 4 is selected and renamed
// ABC before OK, and presetName returns the typed name.
void TestPresetDialogs::storeAccepts()
{
    StoreDialog dialog(nullptr);
    fill(dialog);
    for (int i = 4; i < 15; ++i)
        dialog.addPresetRow(QString::number(i + 1), false, "USER");
    dialog.selectPreset(4);
    QCOMPARE(runDialog(dialog, [&] {
                 dialog.m_pNameEdit->clear();
                 QTest::keyClicks(dialog.m_pNameEdit, "ABC");
                 dialog.m_pOKButton->click();
             }),
             int(QDialog::Accepted));
    QCOMPARE(dialog.selectedRow, 4);
    QCOMPARE(dialog.presetName(), QStringLiteral("ABC"));
}

// OK with an empty name shows one warning titled "TL450 Warning" and keeps the dialog open on row
// 2, so the later Cancel yields Rejected, no row and no name.
void TestPresetDialogs::storeRefusesAnEmptyName()
{
    BoxAnswerer answerer;
    StoreDialog dialog(nullptr);
    fill(dialog);
    dialog.selectPreset(2);
    bool stayedOpen = false;
    QCOMPARE(runDialog(dialog, [&] {
                 dialog.m_pNameEdit->clear();
                 dialog.m_pOKButton->click();
                 stayedOpen = dialog.isVisible() && dialog.m_pTable->currentRow() == 2;
                 dialog.m_pCancelButton->click();
             }),
             int(QDialog::Rejected));
    QVERIFY(stayedOpen);
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(answerer.boxes().at(0).title, QStringLiteral("TL450 Warning"));
    QCOMPARE(answerer.boxes().at(0).text, QStringLiteral("Preset Name should not be null!"));
    QCOMPARE(answerer.boxes().at(0).buttons, QStringList{"OK"});
    QCOMPARE(dialog.selectedRow, -1);
    QVERIFY(dialog.presetName().isEmpty());
}

// Selecting -1 and then 7, both outside the four rows, leaves nothing current. Text typed into the
// name field does not let onClickOK accept.
void TestPresetDialogs::storeWithoutCurrentRow()
{
    StoreDialog dialog(nullptr);
    fill(dialog);
    dialog.selectPreset(-1);
    dialog.selectPreset(7);
    QVERIFY(!dialog.m_pTable->currentItem());
    QVERIFY(!dialog.m_pOKButton->isEnabled());
    dialog.m_pNameEdit->setText("NAME");
    dialog.onClickOK();
    QCOMPARE(dialog.selectedRow, -1);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// The row's 20-character name is shortened to its first 12 characters, "lower case l", and keeps
// its lower case and spaces.
void TestPresetDialogs::storeNameField()
{
    StoreDialog dialog(nullptr);
    dialog.addPresetRow("1", false, "lower case long name");
    dialog.selectPreset(0);
    // The dialog's own text is cut, not filtered.
    QCOMPARE(dialog.m_pNameEdit->text(), QStringLiteral("lower case l"));
    dialog.m_pNameEdit->clear();
    // Typing keeps only C, -, _, Z and 9, dropping a, b, the space, the dot and the plus.
    QTest::keyClicks(dialog.m_pNameEdit, "ab C-_Z9.+");
    QCOMPARE(dialog.m_pNameEdit->text(), QStringLiteral("C-_Z9"));
    // Five characters are already there, so only ABCDEFG, 7 more, fit under the 12-character
    // limit.
    QTest::keyClicks(dialog.m_pNameEdit, "ABCDEFGHIJ");
    QCOMPARE(dialog.m_pNameEdit->text(), QStringLiteral("C-_Z9ABCDEFG"));
}

// Each Down key moves one row and reloads the field and the button: row 2 (USER-3, unlocked)
// enables OK, and row 3 (LOCKED) disables it because init turned the option off.
void TestPresetDialogs::storeKeyboardMoveShowsTheNewRow()
{
    StoreDialog dialog(nullptr);
    fill(dialog);
    dialog.selectPreset(1);
    QTest::keyClick(dialog.m_pTable, Qt::Key_Down);
    QCOMPARE(dialog.m_pTable->currentRow(), 2);
    QCOMPARE(dialog.m_pNameEdit->text(), QStringLiteral("USER-3"));
    QVERIFY(dialog.m_pOKButton->isEnabled());
    QTest::keyClick(dialog.m_pTable, Qt::Key_Down);
    QCOMPARE(dialog.m_pNameEdit->text(), QStringLiteral("LOCKED"));
    QVERIFY(!dialog.m_pOKButton->isEnabled());
}

// Recall is cancelled with its button and store with Escape. Store had row 2 selected with USER-3
// in the field, yet it returns no row and no name.
void TestPresetDialogs::cancelReturnsNothing()
{
    RecallDialog recall(nullptr);
    fill(recall);
    recall.selectPreset(2);
    QCOMPARE(runDialog(recall, [&] { recall.m_pCancelButton->click(); }), int(QDialog::Rejected));
    QCOMPARE(recall.selectedRow, -1);

    StoreDialog store(nullptr);
    fill(store);
    store.selectPreset(2);
    QCOMPARE(runDialog(store, [&] { QTest::keyClick(&store, Qt::Key_Escape); }), int(QDialog::Rejected));
    QCOMPARE(store.selectedRow, -1);
    QVERIFY(store.presetName().isEmpty());
}

int main(int argc, char **argv)
{
    // The application object exists before any dialog, and the program look is applied before the
    // tests run.
    TL450Application app(argc, argv);
    useProgramLook();
    TestPresetDialogs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_presetdialogs.moc"

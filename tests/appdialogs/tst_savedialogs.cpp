/*
 * Qt Test cases for two save dialogs, seen through one shared view so that most tests run against
 * both, picked by a kind column of "ms" or "app". SaveDialogs builds the chosen dialog and fills
 * it with the same three preset rows. It then copies pointers to its widgets into SaveDialogParts,
 * so those pointers are valid only while that SaveDialogs object lives. Tests either set widgets
 * directly and check which ones are enabled, or run the dialog modally with runDialog and act from
 * inside its event loop. Pickers opened by Select are answered by answerNextFileDialog, which
 * records what the picker showed.
 */
#include "AppSaveDialog.h"
#include "MSSaveDialog.h"
#include "PixmapImage.h"
#include "ShownWindowWatch.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Limit in milliseconds on a modal run: after 15000 ms a hung dialog is ended by force instead of
// blocking the whole test run.
constexpr int WAIT_MS = 15000;

// The two save dialogs through one face: the slot part and one or two file parts.
struct SaveDialogParts
{
    QDialog *dialog;
    QCheckBox *presetBox;
    QTableWidget *table;
    QLineEdit *nameEdit;
    QPushButton *save;
    QPushButton *cancel;
    // Index 0 is the file part both dialogs have; index 1 is set only for the app dialog and is
    // nullptr for the ms one, so every loop over these arrays must skip null entries.
    QCheckBox *fileBox[2];
    QLineEdit *fileEdit[2];
    QPushButton *select[2];
    // Calls the dialog's own selectPreset with a row index; tests use it to reach a known state
    // without clicking the table.
    std::function<void(int)> selectPreset;
};

// Rows as the callers add them: an unlocked slot, a locked one, an unlocked one without a name.
struct Row
{
    const char *number;
    bool locked;
    const char *name;
};
// Row 0 is an unlocked named slot, row 1 the locked "FACTORY" one and row 2 unlocked with an empty
// name; tests refer to these indices, e.g. selectPreset(1) for the locked row.
const Row kRows[] = {{"1", false, "USER-1"}, {"2", true, "FACTORY"}, {"3", false, ""}};

class SaveDialogs
{
public:
    // Any kind other than "ms" builds the app dialog; exactly one of m_ms and m_app is set, and it
    // deletes the dialog when SaveDialogs goes.
    explicit SaveDialogs(const QString &kind)
    {
        if (kind == QLatin1String("ms")) {
            auto *d = new MSSaveDialog;
            d->m_fileMagic = MSSaveDialog::MicFileMagic;
            for (const Row &row : kRows)
                d->addPresetRow(row.number, row.locked, row.name);
            // Aggregate initialisation in field order; the lambda holds the raw dialog pointer, so
            // it must not be called after m_ms has released the dialog.
            m_parts = {d, d->m_pPresetCheckBox, d->m_pPresetTable, d->m_pPresetNameEdit,
                       d->m_pSaveButton, d->m_pCancelButton, {d->m_pFileCheckBox, nullptr},
                       {d->m_pFileNameEdit, nullptr}, {d->m_pSelectButton, nullptr},
                       [d](int r) { d->selectPreset(r); }};
            m_ms.reset(d);
        } else {
            auto *d = new AppSaveDialog;
            for (const Row &row : kRows)
                d->addPresetRow(row.number, row.locked, row.name);
            // The preset file part goes in slot 0 and the device file part in slot 1; only app
            // rows pass part 1.
            m_parts = {d, d->m_pPresetCheckBox, d->m_pPresetTable, d->m_pPresetNameEdit,
                       d->m_pSaveButton, d->m_pCancelButton, {d->m_pPresetFileCheckBox, d->m_pDeviceFileCheckBox},
                       {d->m_pPresetFileEdit, d->m_pDeviceFileEdit},
                       {d->m_pSelectButton, d->m_pDeviceSelectButton},
                       [d](int r) { d->selectPreset(r); }};
            m_app.reset(d);
        }
    }

    const SaveDialogParts &parts() const { return m_parts; }
    // The parts with a slot chosen and the file part ticked; a type dialog saves the type of magic.
    const SaveDialogParts &withFilePart(quint32 magic, int part)
    {
        // Only the ms dialog has a magic; for the app dialog the argument is ignored, which is why
        // app rows pass 0.
        if (m_ms)
            m_ms->m_fileMagic = magic;
        // Row 0 is unlocked, so Save can become enabled; click() runs the same toggle path as a
        // user, which enables the part's field and Select button.
        m_parts.selectPreset(0);
        // The box starts unticked, so one click ticks it; a second withFilePart call for the same
        // part would untick it again.
        m_parts.fileBox[part]->click();
        return m_parts;
    }
    MSSaveDialog *ms() const { return m_ms.get(); }
    AppSaveDialog *app() const { return m_app.get(); }

private:
    SaveDialogParts m_parts;
    std::unique_ptr<MSSaveDialog> m_ms;
    std::unique_ptr<AppSaveDialog> m_app;
};

// Answers the next file dialog with path (an empty path cancels it) and records its caption,
// filters and whether it is Qt's own; with otherFilter set, the next filter is chosen first,
// with the keyboard.
struct FileDialogAnswer
{
    QString caption;
    QStringList filters;
    // True when the picker was asked not to use the platform's native dialog.
    bool qtsOwn = false;
};
void answerNextFileDialog(const QString &path, FileDialogAnswer *seen, bool otherFilter = false)
{
    // seen is written from inside the callback, so it must outlive the moment the picker appears.
    whenShown<QFileDialog>([path, seen, otherFilter](QFileDialog *dialog) {
        seen->caption = dialog->windowTitle();
        seen->filters = dialog->nameFilters();
        seen->qtsOwn = dialog->testOption(QFileDialog::DontUseNativeDialog);
        // Rejected before anything is typed, so the caller's field keeps its old text.
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        if (otherFilter) {
            // Found by the object name Qt gives its own picker's filter combo; if it is absent
            // nothing changes. Down moves to the next filter, e.g. from the typed filter to "All
            // files".
            if (auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
                QTest::keyClick(types, Qt::Key_Down);
        }
        // The full path is typed into the name field rather than selected, so the picker's
        // handling of a typed name, suffix included, runs as for a user.
        if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            edit->setText(path);
        // Queued so that the callback returns before accept runs; accept may raise an overwrite
        // question, which the test answers through its own handler.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
}

// Runs the dialog modally; action runs once its event loop is up.
int runDialog(QDialog *dialog, const std::function<void()> &action)
{
    // A zero timer fires only after exec() has entered its loop, so action sees the dialog
    // running; with dialog as context the timer is dropped if the dialog is deleted first.
    QTimer::singleShot(0, dialog, action);
    // After WAIT_MS the dialog ends with 42, which is neither Accepted nor Rejected, so any check
    // on the result fails instead of hanging.
    QTimer::singleShot(WAIT_MS, dialog, [dialog] { dialog->done(42); });
    return dialog->exec();
}

// Presses "Select" of the file part in the running dialog; the picker answers with path.
int selectInDialog(const SaveDialogParts &d, int part, const QString &path, FileDialogAnswer *seen,
                   bool otherFilter = false)
{
    // Capturing by reference works because exec does not return before this lambda has run.
    return runDialog(d.dialog, [&] {
        answerNextFileDialog(path, seen, otherFilter);
        // Once click() returns, reject ends the save dialog; callers expect Rejected, and 42 would
        // mean the timeout fired.
        d.select[part]->click();
        d.dialog->reject();
    });
}

} // namespace

// Each slot with a _data partner runs once per row that partner adds.
class TestSaveDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layouts_data();
    void layouts();
    void saveButton_data();
    void saveButton();
    void lockedCurrentSlotOnOpening_data();
    void lockedCurrentSlotOnOpening();
    void choosingARowReplacesTheName_data();
    void choosingARowReplacesTheName();
    void nameField_data();
    void nameField();
    void results_data();
    void results();
    void cancelSavesNothing_data();
    void cancelSavesNothing();
    void selectPicksAFile_data();
    void selectPicksAFile();
    void selectGivesTheFilterExtension_data();
    void selectGivesTheFilterExtension();
};

// The program's font, as main() sets it before any window exists.
void TestSaveDialogs::initTestCase()
{
    QApplication::setFont(QFont(QStringLiteral("Tahoma"), 8));
}

void TestSaveDialogs::layouts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("table");
    QTest::addColumn<QRect>("nameEdit");
    QTest::addColumn<QRect>("save");
    // "type" rows use the ms dialog and "exit" rows the app one; the rects are exact pixel
    // geometry as x, y, width, height.
    QTest::newRow("type") << "ms" << "MSSaveDialog" << QSize(340, 428) << QRect(20, 30, 267, 181)
                          << QRect(90, 225, 191, 20) << QRect(60, 390, 75, 23);
    QTest::newRow("exit") << "app" << "AppSaveDialog" << QSize(361, 480) << QRect(20, 35, 281, 136)
                          << QRect(90, 185, 211, 20) << QRect(50, 440, 75, 23);
}

void TestSaveDialogs::layouts()
{
    QFETCH(QString, kind);
    QFETCH(QString, objectName);
    QFETCH(QSize, size);
    QFETCH(QRect, table);
    QFETCH(QRect, nameEdit);
    QFETCH(QRect, save);

    SaveDialogs dialogs(kind);
    const SaveDialogParts &d = dialogs.parts();
    QCOMPARE(d.dialog->size(), size);
    QCOMPARE(d.dialog->objectName(), objectName);
    // The title bar must not offer the context help button.
    QVERIFY(!(d.dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(!d.dialog->parentWidget());
    QCOMPARE(d.dialog->windowTitle(), QString());
    QCOMPARE(d.table->geometry(), table);
    QCOMPARE(d.nameEdit->geometry(), nameEdit);
    QCOMPARE(d.save->geometry(), save);
    QCOMPARE(d.table->horizontalHeaderItem(0)->text(), QStringLiteral("Index"));
    QCOMPARE(d.table->horizontalHeaderItem(1)->text(), QStringLiteral("Preset Name"));
    // Fixed column widths: 70 + 175 = 245 pixels, which fits in both the 267- and the
    // 281-pixel-wide tables.
    QCOMPARE(d.table->columnWidth(0), 70);
    QCOMPARE(d.table->columnWidth(1), 175);
    // Every push button under the dialog, Select buttons included, must carry this object name.
    for (QPushButton *button : d.dialog->findChildren<QPushButton *>())
        QCOMPARE(button->objectName(), QStringLiteral("TL450PushButton"));
    // On a fresh dialog the slot part is ticked and every file part unticked.
    QVERIFY(d.presetBox->isChecked());
    for (QCheckBox *box : d.fileBox) {
        if (box)
            QVERIFY(!box->isChecked());
    }

    // The locked row is made current before showing, so the look is taken with row 1 selected.
    d.selectPreset(1);
    d.dialog->show();
    grabForLook(*d.dialog, QStringLiteral("%1savedialog").arg(kind));
}

// One row per state of the two dialogs' parts: slot box, selected row (1 is locked, 2 has
// no name), the name typed (into an enabled field), the file boxes and paths.
void TestSaveDialogs::saveButton_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("slotBox");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fileBox");
    QTest::addColumn<QString>("filePath");
    QTest::addColumn<bool>("deviceBox");
    QTest::addColumn<QString>("devicePath");
    QTest::addColumn<bool>("nameEnabled");
    QTest::addColumn<bool>("save");

    const QString n = QStringLiteral("USER-1");
    for (const char *kind : {"ms", "app"}) {
        const QString k = QString::fromLatin1(kind);
        // addRow names the row "kind: name" and puts the kind first, so each row below supplies
        // the other nine columns in declaration order.
        auto row = [&](const char *name) -> QTestData & { return QTest::addRow("%s: %s", kind, name) << k; };
        // Worked case: slot ticked, row 0, name "USER-1", no files gives an enabled name field and
        // an enabled Save.
        row("slot") << true << 0 << n << false << "" << false << "" << true << true;
        row("slot, name cleared") << true << 0 << "" << false << "" << false << "" << true << false;
        row("slot without a name") << true << 2 << "" << false << "" << false << "" << true << false;
        row("slot given a name") << true << 2 << "NEW" << false << "" << false << "" << true << true;
        // Row 1 is locked: the name field and Save are disabled even though the slot is ticked.
        row("locked slot") << true << 1 << "" << false << "" << false << "" << false << false;
        // With the slot unticked and no file ticked there is nothing to save; the name field
        // follows the slot box.
        row("nothing chosen") << false << 0 << n << false << "" << false << "" << false << false;
        row("file without a path") << false << 0 << n << true << "" << false << "" << false << false;
        row("file") << false << 0 << n << true << "a.file" << false << "" << false << true;
        // A locked slot keeps Save off even when a valid file part is ticked.
        row("locked slot and file") << true << 1 << "" << true << "a.file" << false << "" << false << false;
        // With the slot unticked the locked row no longer counts, so the file alone enables Save.
        row("file instead of a locked slot") << false << 1 << "" << true << "a.file" << false << ""
                                             << false << true;
        row("slot and file") << true << 0 << n << true << "a.file" << false << "" << true << true;
        row("slot, file without a path") << true << 0 << n << true << "" << false << "" << true << false;
    }
    // Rows for the device part, which only the app dialog has; this lambda always puts "app"
    // first.
    auto row = [](const char *name) -> QTestData & {
        return QTest::addRow("app: %s", name) << QStringLiteral("app");
    };
    row("device file") << false << 0 << "" << false << "" << true << "a.device" << false << true;
    row("device file instead of a locked slot") << false << 1 << "" << false << "" << true
                                                << "a.device" << false << true;
    row("device file without a path") << false << 0 << "" << false << "" << true << "" << false << false;
    row("all three") << true << 0 << "USER-1" << true << "a.preset" << true << "a.device" << true << true;
    row("all three, device file without a path") << true << 0 << "USER-1" << true << "a.preset"
                                                 << true << "" << true << false;
    // Both parts naming one file keep Save off, also when the spellings differ, as
    // "./sub/../a.file" does; the expectation is that paths are compared in a normalised form.
    row("both files one path") << false << 0 << "" << true << "a.file" << true << "a.file" << false
                               << false;
    row("both files one path written two ways") << false << 0 << "" << true << "a.file" << true
                                                << "./sub/../a.file" << false << false;
    // A shared path counts only when both boxes are ticked; an unticked device part is ignored.
    row("one path, device file unchecked") << false << 0 << "" << true << "a.file" << false
                                           << "a.file" << false << true;
}

void TestSaveDialogs::saveButton()
{
    QFETCH(QString, kind);
    QFETCH(bool, slotBox);
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(bool, fileBox);
    QFETCH(QString, filePath);
    QFETCH(bool, deviceBox);
    QFETCH(QString, devicePath);
    QFETCH(bool, nameEnabled);
    QFETCH(bool, save);

    SaveDialogs dialogs(kind);
    const SaveDialogParts &d = dialogs.parts();
    // The row is selected first because selecting a row replaces the name; text typed afterwards
    // is what stays.
    d.selectPreset(row);
    // A locked row disables the field, so the name is typed only into an enabled field; the locked
    // rows give an empty name anyway.
    if (d.nameEdit->isEnabled())
        d.nameEdit->setText(name);
    // click() sends the same signal as a user toggle; it is clicked only when the state differs,
    // since a fresh dialog starts ticked.
    if (d.presetBox->isChecked() != slotBox)
        d.presetBox->click();
    const bool boxes[2] = {fileBox, deviceBox};
    const QString paths[2] = {filePath, devicePath};
    for (int i = 0; i < 2; ++i) {
        // Skips the ms dialog's missing second part, so its device columns go unused.
        if (!d.fileBox[i])
            continue;
        if (boxes[i])
            d.fileBox[i]->click();
        // The field and the Select button follow the box.
        QCOMPARE(d.fileEdit[i]->isEnabled(), boxes[i]);
        QCOMPARE(d.select[i]->isEnabled(), boxes[i]);
        // A path typed into a disabled field stays there, as a picked one would.
        d.fileEdit[i]->setText(paths[i]);
    }
    // The table follows the slot box; the name field and Save are checked only once every input is
    // in place.
    QCOMPARE(d.table->isEnabled(), slotBox);
    QCOMPARE(d.nameEdit->isEnabled(), nameEnabled);
    QCOMPARE(d.save->isEnabled(), save);
}

void TestSaveDialogs::lockedCurrentSlotOnOpening_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("type") << "ms";
    QTest::newRow("exit") << "app";
}

void TestSaveDialogs::lockedCurrentSlotOnOpening()
{
    QFETCH(QString, kind);
    SaveDialogs dialogs(kind);
    const SaveDialogParts &d = dialogs.parts();
    // The locked row is made current before the dialog is ever shown.
    d.selectPreset(1);
    QCOMPARE(d.table->currentRow(), 1);
    QCOMPARE(d.table->currentColumn(), 1);
    QCOMPARE(d.nameEdit->text(), QStringLiteral("FACTORY"));
    // Row 1's index cell has an icon different from row 0's, compared by cacheKey because QIcon
    // has no equality operator.
    QVERIFY(!d.table->item(1, 0)->icon().isNull());
    QCOMPARE(d.table->item(1, 0)->text(), QStringLiteral("2"));
    QVERIFY(d.table->item(1, 0)->icon().cacheKey() != d.table->item(0, 0)->icon().cacheKey());
    // With a locked row the name field and Save are off, and no file part is ticked or enabled.
    QVERIFY(!d.nameEdit->isEnabled());
    QVERIFY(!d.save->isEnabled());
    for (QCheckBox *box : d.fileBox) {
        if (box)
            QVERIFY(!box->isChecked());
    }
    for (QLineEdit *edit : d.fileEdit) {
        if (edit)
            QVERIFY(!edit->isEnabled());
    }
}

void TestSaveDialogs::choosingARowReplacesTheName_data()
{
    // The same two kind rows as lockedCurrentSlotOnOpening.
    lockedCurrentSlotOnOpening_data();
}

// Clicked as a user would: the row's name replaces what was typed; a locked row disables the
// field and Save; the keys move the same way.
void TestSaveDialogs::choosingARowReplacesTheName()
{
    QFETCH(QString, kind);
    SaveDialogs dialogs(kind);
    const SaveDialogParts &d = dialogs.parts();
    d.selectPreset(0);
    d.dialog->show();
    // Waits for exposure so that visualItemRect and the mouse clicks hit real on-screen cells.
    QVERIFY(QTest::qWaitForWindowExposed(d.dialog));
    d.nameEdit->setText(QStringLiteral("TYPED"));

    auto clickRow = [&](int row) {
        // Clicks the centre of the name cell on the viewport, which is where item views take mouse
        // events.
        const QRect cell = d.table->visualItemRect(d.table->item(row, 1));
        QTest::mouseClick(d.table->viewport(), Qt::LeftButton, {}, cell.center());
    };
    clickRow(1);
    QCOMPARE(d.nameEdit->text(), QStringLiteral("FACTORY"));
    QVERIFY(!d.nameEdit->isEnabled());
    QVERIFY(!d.save->isEnabled());
    clickRow(0);
    QCOMPARE(d.nameEdit->text(), QStringLiteral("USER-1"));
    QVERIFY(d.nameEdit->isEnabled());
    QVERIFY(d.save->isEnabled());

    // The table needs focus for Down to move the current row, 0 to 1 to 2.
    d.table->setFocus();
    QTest::keyClick(d.table, Qt::Key_Down);
    QCOMPARE(d.nameEdit->text(), QStringLiteral("FACTORY"));
    QVERIFY(!d.save->isEnabled());
    QTest::keyClick(d.table, Qt::Key_Down);
    QCOMPARE(d.table->currentRow(), 2);
    // Row 2 has an empty name: the field is enabled but empty, so Save stays off.
    QCOMPARE(d.nameEdit->text(), QString());
    QVERIFY(d.nameEdit->isEnabled());
    QVERIFY(!d.save->isEnabled());
}

// Names are at most 12 characters; any character can be typed; a longer row name is cut.
void TestSaveDialogs::nameField_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    for (const char *kind : {"ms", "app"}) {
        // Thirteen letters are typed and twelve kept; the thirteenth key is dropped.
        QTest::addRow("%s: thirteen characters", kind) << kind << "ABCDEFGHIJKLM" << "ABCDEFGHIJKL";
        QTest::addRow("%s: lower case and blanks", kind) << kind << "my mic 2" << "my mic 2";
        QTest::addRow("%s: punctuation", kind) << kind << "a<b>&c" << "a<b>&c";
    }
}

void TestSaveDialogs::nameField()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, field);

    SaveDialogs dialogs(kind);
    const SaveDialogParts &d = dialogs.parts();
    // Row 2 is unlocked and nameless, so the field is enabled and empty before typing.
    d.selectPreset(2);
    d.dialog->show();
    QTest::keyClicks(d.nameEdit, typed);
    QCOMPARE(d.nameEdit->text(), field);

    // addPresetRow is called on the concrete type because SaveDialogParts has no add function; the
    // row is added after the dialog was shown.
    if (MSSaveDialog *ms = dialogs.ms())
        ms->addPresetRow(QStringLiteral("4"), false, QStringLiteral("FOURTEEN-CHARS"));
    else
        dialogs.app()->addPresetRow(QStringLiteral("4"), false, QStringLiteral("FOURTEEN-CHARS"));
    // "FOURTEEN-CHARS" has 14 characters; the field shows the first 12, "FOURTEEN-CHA".
    d.selectPreset(3);
    QCOMPARE(d.nameEdit->text(), QStringLiteral("FOURTEEN-CHA"));
}

// What "Save" hands out: -1 and empty texts for the parts left unchecked.
void TestSaveDialogs::results_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("slotBox");
    QTest::addColumn<QString>("filePath");   // empty: box left unchecked
    QTest::addColumn<QString>("devicePath"); // empty: box left unchecked
    QTest::addColumn<int>("resultRow");
    QTest::addColumn<QString>("resultName");

    // resultRow is the chosen row when the slot is ticked and -1 otherwise; ms rows leave
    // devicePath empty because that dialog has no device part.
    QTest::newRow("type: slot") << "ms" << 2 << true << "" << "" << 2 << "TYPED";
    QTest::newRow("type: file") << "ms" << 0 << false << "x.mic" << "" << -1 << "";
    QTest::newRow("type: slot and file") << "ms" << 0 << true << "x.mic" << "" << 0 << "TYPED";
    QTest::newRow("exit: device file") << "app" << 0 << false << "" << "x.device" << -1 << "";
    QTest::newRow("exit: all three") << "app" << 0 << true << "x.preset" << "x.device" << 0 << "TYPED";
    QTest::newRow("exit: slot and preset file") << "app" << 2 << true << "x.preset" << "" << 2 << "TYPED";
}

void TestSaveDialogs::results()
{
    QFETCH(QString, kind);
    QFETCH(int, row);
    QFETCH(bool, slotBox);
    QFETCH(QString, filePath);
    QFETCH(QString, devicePath);
    QFETCH(int, resultRow);
    QFETCH(QString, resultName);

    SaveDialogs dialogs(kind);
    const SaveDialogParts &d = dialogs.parts();
    d.selectPreset(row);
    // Everything happens inside the running dialog, so the click on Save can accept it.
    const int result = runDialog(d.dialog, [&] {
        // Typed after selectPreset, so "TYPED" is the expected name; for file-only rows the slot
        // box is then unticked.
        d.nameEdit->setText(QStringLiteral("TYPED"));
        if (!slotBox)
            d.presetBox->click();
        const QString paths[2] = {filePath, devicePath};
        for (int i = 0; i < 2; ++i) {
            // A part is ticked only when its path column is non-empty.
            if (d.fileBox[i] && !paths[i].isEmpty()) {
                d.fileBox[i]->click();
                d.fileEdit[i]->setText(paths[i]);
            }
        }
        d.save->click();
    });
    QCOMPARE(result, int(QDialog::Accepted));

    // Sentinels that differ from every expected value, so an output left unwritten fails its
    // compare; gotDevice stays empty for the ms dialog.
    int gotRow = 99;
    QString gotName = QStringLiteral("unset");
    QString gotFile = QStringLiteral("unset");
    QString gotDevice;
    if (MSSaveDialog *ms = dialogs.ms())
        ms->results(&gotRow, &gotName, &gotFile);
    else
        dialogs.app()->getResults(&gotRow, &gotName, &gotFile, &gotDevice);
    QCOMPARE(gotRow, resultRow);
    QCOMPARE(gotName, resultName);
    // The file result is the typed path, or empty when its box was left unticked.
    QCOMPARE(gotFile, filePath);
    QCOMPARE(gotDevice, devicePath);
}

void TestSaveDialogs::cancelSavesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("how");
    for (const char *kind : {"ms", "app"}) {
        QTest::addRow("%s: Cancel", kind) << kind << "cancel";
        QTest::addRow("%s: Escape", kind) << kind << "escape";
    }
}

void TestSaveDialogs::cancelSavesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, how);

    SaveDialogs dialogs(kind);
    const SaveDialogParts &d = dialogs.parts();
    d.selectPreset(0);
    // Both Cancel and Escape must end exec with Rejected.
    QCOMPARE(runDialog(d.dialog, [&] {
                 if (how == QLatin1String("cancel"))
                     d.cancel->click();
                 else
                     QTest::keyClick(d.dialog, Qt::Key_Escape);
             }),
             int(QDialog::Rejected));
    int gotRow = 99;
    QString gotName = QStringLiteral("unset");
    QString gotFile = QStringLiteral("unset");
    QString gotDevice;
    if (MSSaveDialog *ms = dialogs.ms())
        ms->results(&gotRow, &gotName, &gotFile);
    else
        dialogs.app()->getResults(&gotRow, &gotName, &gotFile, &gotDevice);
    // After a reject every output is cleared: row -1 and empty strings, overwriting the sentinels.
    QCOMPARE(gotRow, -1);
    QCOMPARE(gotName, QString());
    QCOMPARE(gotFile, QString());
    QCOMPARE(gotDevice, QString());
}

// "Select" of each file part: caption and filters of the picker; a pick fills the field, a
// cancelled one leaves what was there.
void TestSaveDialogs::selectPicksAFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<quint32>("magic");
    QTest::addColumn<int>("part");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("filters");

    const QStringList all{QStringLiteral("All files (*.*)")};
    // Each ms row pairs a magic with the filters the picker must list; magic 0 gives only the
    // single "All Files (*)" filter.
    QTest::newRow("mic type") << "ms" << quint32(0x1357AFCD) << 0 << "Select File for Saving"
                              << (QStringList{"Mic Type File(*.mic)"} + all);
    QTest::newRow("speaker type") << "ms" << quint32(0x1357AFCE) << 0 << "Select File for Saving"
                                  << (QStringList{"Speaker Type File(*.spk)"} + all);
    QTest::newRow("unknown kind") << "ms" << quint32(0) << 0 << "Select File for Saving"
                                  << QStringList{QStringLiteral("All Files (*)")};
    // App rows pass magic 0, which is ignored for that dialog; part picks the preset or the device
    // Select.
    QTest::newRow("preset file") << "app" << quint32(0) << 0 << "Select Preset File for Saving"
                                 << (QStringList{"Preset File(*.preset)"} + all);
    QTest::newRow("device file") << "app" << quint32(0) << 1 << "Select Device File for Saving"
                                 << (QStringList{"Device File(*.device)"} + all);
}

void TestSaveDialogs::selectPicksAFile()
{
    QFETCH(QString, kind);
    QFETCH(quint32, magic);
    QFETCH(int, part);
    QFETCH(QString, caption);
    QFETCH(QStringList, filters);

    // A temporary folder so the picked path is real, and removed afterwards.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString picked = dir.filePath(QStringLiteral("picked.file"));
    SaveDialogs dialogs(kind);
    // Row 0 is chosen and the file part ticked, so its Select button is enabled.
    const SaveDialogParts &d = dialogs.withFilePart(magic, part);
    // A prior text shows whether the later cancelled pick leaves the field alone.
    d.fileEdit[part]->setText(QStringLiteral("before.file"));

    FileDialogAnswer seen;
    const auto select = [&](const QString &path) { return selectInDialog(d, part, path, &seen); };
    // selectInDialog always rejects the save dialog; only the field text tells whether the pick
    // was taken.
    QCOMPARE(select(picked), int(QDialog::Rejected));
    QCOMPARE(seen.caption, caption);
    QCOMPARE(seen.filters, filters);
    // Not the platform's picker, which would ask about the name before the extension is added.
    QVERIFY(seen.qtsOwn);
    QCOMPARE(d.fileEdit[part]->text(), picked);

    // An empty path makes the picker reject, and the field keeps the earlier pick.
    QCOMPARE(select(QString()), int(QDialog::Rejected));
    QCOMPARE(d.fileEdit[part]->text(), picked);
}

// A name picked without an extension gets the chosen filter's; one with an extension, or
// picked under a filter without a fixed extension, is kept as typed.
void TestSaveDialogs::selectGivesTheFilterExtension_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<quint32>("magic");
    QTest::addColumn<int>("part");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("otherFilter");
    QTest::addColumn<QString>("existing");  // a file there before the pick
    QTest::addColumn<QString>("picked");

    // typed and picked are both relative to the temporary folder; picked is the field's expected
    // text.
    QTest::newRow("mic type") << "ms" << quint32(0x1357AFCD) << 0 << "test1" << false << QString() << "test1.mic";
    QTest::newRow("speaker type") << "ms" << quint32(0x1357AFCE) << 0 << "test1" << false << QString() << "test1.spk";
    QTest::newRow("preset file") << "app" << quint32(0) << 0 << "test1" << false << QString() << "test1.preset";
    QTest::newRow("device file") << "app" << quint32(0) << 1 << "test1" << false << QString() << "test1.device";
    QTest::newRow("device file with an extension") << "app" << quint32(0) << 1 << "a.bin" << false << QString() << "a.bin";
    QTest::newRow("mic type with an extension") << "ms" << quint32(0x1357AFCD) << 0 << "a.bin" << false << QString() << "a.bin";
    // otherFilter moves to "All files", which has no fixed extension, so "test1" stays bare.
    QTest::newRow("device file under all files") << "app" << quint32(0) << 1 << "test1" << true << QString() << "test1";
    // Magic 0 offers only the all-files filter, so no extension is added.
    QTest::newRow("unknown kind") << "ms" << quint32(0) << 0 << "test1" << false << QString() << "test1";
    // Qt's own suffix misses a name typed behind a folder with a dot; a file of the name with the
    // suffix is replaced after the question.
    QTest::newRow("device file in a dotted folder") << "app" << quint32(0) << 1 << "x.y/test1" << false << QString()
                                                    << "x.y/test1.device";
    // existing names a file created before the pick that the suffixed name hits, so an overwrite
    // question must appear and is answered Yes.
    QTest::newRow("dotted folder beside a file of that name") << "app" << quint32(0) << 1 << "x.y/test1" << false
                                                               << "x.y/test1.device" << "x.y/test1.device";
    QTest::newRow("mic type in a dotted folder beside a file of that name")
        << "ms" << quint32(0x1357AFCD) << 0 << "x.y/test1" << false << "x.y/test1.mic" << "x.y/test1.mic";
}

void TestSaveDialogs::selectGivesTheFilterExtension()
{
    QFETCH(QString, kind);
    QFETCH(quint32, magic);
    QFETCH(int, part);
    QFETCH(QString, typed);
    QFETCH(bool, otherFilter);
    QFETCH(QString, existing);
    QFETCH(QString, picked);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The dotted folder that the last three rows pick into.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("x.y")));
    QString asked;
    if (!existing.isEmpty()) {
        // Opening WriteOnly creates the empty file; it stays open until the test returns.
        QFile file(dir.filePath(existing));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Registered before the dialog runs, so a question shown during the pick is caught; asked
        // stays empty if none appears.
        whenShown<QMessageBox>([&asked](QMessageBox *box) {
            // Qt's warning, "No" the default.
            if (box->icon() == QMessageBox::Warning && box->defaultButton() == box->button(QMessageBox::No))
                asked = box->text();
            // Yes is clicked whatever the box is, so the pick can finish.
            box->button(QMessageBox::Yes)->click();
        });
    }
    SaveDialogs dialogs(kind);
    const SaveDialogParts &d = dialogs.withFilePart(magic, part);
    FileDialogAnswer seen;
    // The typed name is handed over as an absolute path inside the temporary folder.
    QCOMPARE(selectInDialog(d, part, dir.filePath(typed), &seen, otherFilter), int(QDialog::Rejected));
    QCOMPARE(d.fileEdit[part]->text(), dir.filePath(picked));
    // The question carries only the file name, e.g. "test1.device already exists.\nDo you want to
    // replace it?"; with no existing file no question may come.
    QCOMPARE(asked, existing.isEmpty() ? QString() : QFileInfo(existing).fileName() + " already exists.\nDo you want to replace it?");
}

QTEST_MAIN(TestSaveDialogs)
#include "tst_savedialogs.moc"

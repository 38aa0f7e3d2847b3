/*
 * Tests StoreConfigureDialog against the device model held by the global application object. The
 * dialog shows one lock/unlock radio pair and a name for each of the 15 presets, plus 8 content
 * check boxes, and writes them back to the model only when accepted. init gives the model a known
 * state before every test: presets 0, 4, 8 and 12 locked and every content flag but Echo left at
 * its default. The other tests check that the dialog shows this state, that OK stores edits, that
 * every way of cancelling keeps the model, that rows are independent, and how thick the separators
 * are in device pixels.
 */
#include "DeviceData.h"
#include "DialogTestSupport.h"
#include "PixmapImage.h"
#include "RadioButton.h"
#include "StoreConfigureDialog.h"
#include "TL450Application.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <cmath>

namespace {

// The model is shared with the dialog under test, so a dialog sees every change init or a test
// makes here.
DeviceData &model()
{
    return g_pApp->deviceData;
}

// A snapshot of the 15 lock flags, used to compare the model before and after a cancelled run.
QList<bool> lockFlags()
{
    QList<bool> flags;
    for (int i = 0; i < 15; ++i)
        flags << model().presetList.item(i)->locked;
    return flags;
}

} // namespace

class TestStoreConfigureDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void showsTheModel();
    void okWritesTheModel_data();
    void okWritesTheModel();
    void cancelKeepsTheModel_data();
    void cancelKeepsTheModel();
    void rowsAreIndependent();
    void separatorsOnWholeDevicePixels();
};

void TestStoreConfigureDialog::init()
{
    for (int i = 0; i < 15; ++i)
        model().presetList.item(i)->locked = i % 4 == 0;
    model().contentFlags = ContentFlags();
    // The dialog then shows seven content boxes checked and Echo unchecked.
    model().contentFlags.flags[ContentFlags::Echo] = false;
}

// Preset rows are 20 pixels apart from y 28, so row 14's holder is at y 308. Content boxes are
// spaced the same way from y 30, so box 7 is at y 170. The dialog sets neither a title nor an
// object name.
void TestStoreConfigureDialog::showsTheModel()
{
    StoreConfigureDialog dialog(nullptr);
    grabForLook(dialog, "storeconfiguredialog");
    QCOMPARE(dialog.size(), QSize(494, 420));
    QVERIFY(dialog.objectName().isEmpty());
    QVERIFY(dialog.windowTitle().isEmpty());
    for (int i = 0; i < 15; ++i) {
        const bool locked = i % 4 == 0;
        QCOMPARE(dialog.m_lockButtons[i]->isChecked(), locked);
        QCOMPARE(dialog.m_unlockButtons[i]->isChecked(), !locked);
        QCOMPARE(dialog.m_nameLabels[i]->text(), model().presetList.item(i)->name());
        QCOMPARE(dialog.m_holders[i]->geometry(), QRect(140, 28 + 20 * i, 100, 25));
        QCOMPARE(dialog.m_holders[i]->objectName(), QStringLiteral("GroupBox"));
    }
    const QStringList texts = {"Music Tab Parameters", "Mic Tab Parameters", "Echo Tab Parameters",
                               "Reverb Tab Parameters", "Main Tab Parameters", "Center Tab Parameters",
                               "Sub Tab Parameters", "Surr Tab Parameters"};
    for (int k = 0; k < 8; ++k) {
        QCOMPARE(dialog.m_contentCheckBoxes[k]->text(), texts.at(k));
        QCOMPARE(dialog.m_contentCheckBoxes[k]->isChecked(), k != ContentFlags::Echo);
        QCOMPARE(dialog.m_contentCheckBoxes[k]->geometry(), QRect(40, 30 + 20 * k, 171, 19));
    }
    QCOMPARE(dialog.m_headings[3]->text(), QStringLiteral("Select Content in Preset"));
    QCOMPARE(dialog.m_headings[0]->objectName(), QStringLiteral("WidgetLabel"));
    QCOMPARE(dialog.m_pOKButton->geometry(), QRect(155, 380, 75, 23));
    QCOMPARE(dialog.m_pCancelButton->objectName(), QStringLiteral("TL450PushButton"));
}

// word is the value presetSettingWord returns for the model after OK. The first row keeps the
// boxes as shown, and the second unchecks all eight.
void TestStoreConfigureDialog::okWritesTheModel_data()
{
    QTest::addColumn<bool>("clearContent");
    QTest::addColumn<quint32>("word");

    // Presets 0, 4, 8, 12 locked, then 4 unlocked and 1 locked; echo off.
    QTest::newRow("content as shown") << false << 0xFF821103u;
    QTest::newRow("no content") << true << 0xFFFF9103u;
}

// Preset 4 is unlocked and preset 1 locked; preset 8 is not touched and must stay locked. Each
// content flag afterwards equals its box's state when OK was pressed.
void TestStoreConfigureDialog::okWritesTheModel()
{
    QFETCH(bool, clearContent);
    QFETCH(quint32, word);

    StoreConfigureDialog dialog(nullptr);
    QCOMPARE(runDialog(dialog, [&] {
                 dialog.m_unlockButtons[4]->click();
                 dialog.m_lockButtons[1]->click();
                 if (clearContent) {
                     for (QCheckBox *box : dialog.m_contentCheckBoxes)
                         box->setChecked(false);
                 }
                 dialog.m_pOKButton->click();
             }),
             int(QDialog::Accepted));
    QVERIFY(!model().presetList.item(4)->locked);
    QVERIFY(model().presetList.item(1)->locked);
    QVERIFY(model().presetList.item(8)->locked);
    for (int k = 0; k < 8; ++k)
        QCOMPARE(model().contentFlags.flags[size_t(k)], !clearContent && k != ContentFlags::Echo);
    // What the caller then sends.
    QCOMPARE(model().presetSettingWord(), word);
}

void TestStoreConfigureDialog::cancelKeepsTheModel_data()
{
    QTest::addColumn<int>("way"); // 0 Cancel, 1 Escape, 2 the window's close button
    QTest::newRow("Cancel") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("close button") << 2;
}

// The run unlocks preset 0 and unchecks Music, then rejects in one of three ways. Neither change
// may reach the model, so the dialog writes only on OK.
void TestStoreConfigureDialog::cancelKeepsTheModel()
{
    QFETCH(int, way);

    const QList<bool> before = lockFlags();
    StoreConfigureDialog dialog(nullptr);
    QCOMPARE(runDialog(dialog, [&] {
                 dialog.m_unlockButtons[0]->click();
                 dialog.m_contentCheckBoxes[0]->setChecked(false);
                 if (way == 0)
                     dialog.m_pCancelButton->click();
                 else if (way == 1)
                     QTest::keyClick(&dialog, Qt::Key_Escape);
                 else
                     dialog.close();
             }),
             int(QDialog::Rejected));
    QCOMPARE(lockFlags(), before);
    QVERIFY(model().contentFlags.flags[ContentFlags::Music]);
}

// Locking row 2, which was unlocked, changes only row 2's pair; every other row keeps its state
// from init.
void TestStoreConfigureDialog::rowsAreIndependent()
{
    StoreConfigureDialog dialog(nullptr);
    dialog.m_lockButtons[2]->click();
    for (int i = 0; i < 15; ++i) {
        const bool locked = i == 2 || i % 4 == 0;
        QCOMPARE(dialog.m_lockButtons[i]->isChecked(), locked);
        QCOMPARE(dialog.m_unlockButtons[i]->isChecked(), !locked);
    }
}

// Every row's separator is as many whole device pixels thick as the scale rounds to, wherever it
// falls on the device's pixels.
void TestStoreConfigureDialog::separatorsOnWholeDevicePixels()
{
    StoreConfigureDialog dialog(nullptr);
    // The grab is taken at the device pixel ratio, which must equal the desktop scale for the
    // pixel positions below to be meaningful.
    const QImage image = dialog.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    QCOMPARE(ratio, desktopScale());
    // Logical coordinates become device pixels by flooring, for example 105.5 at a ratio of 1.5
    // gives pixel 158.
    auto device = [ratio](double logical) { return int(std::floor(logical * ratio)); };
    for (const QFrame *separator : dialog.m_separators) {
        const QRect r(separator->mapTo(&dialog, QPoint()), separator->size());
        // Between the preset's name and its buttons.
        const int x = device(r.x() + 105.5);
        // The vertical scan runs from the separator's top to one past its bottom and collects the
        // lengths of the runs of pixels darker than mid-grey.
        const QVector<int> runs = pixelRuns(image, QPoint(x, device(r.y())), QPoint(x, device(r.bottom() + 1)),
                                            [](QRgb c) { return qGray(c) < 128; });
        // Exactly one dark run is expected, as long as the ratio rounded and at least 1: 2 pixels
        // at a ratio of 1.5, 1 pixel at 1.25.
        QCOMPARE(runs, QVector<int>{std::max(1, qRound(ratio))});
    }
}

int main(int argc, char **argv)
{
    // The application object exists before the dialog, and the program look is applied before the
    // tests run.
    TL450Application app(argc, argv);
    useProgramLook();
    TestStoreConfigureDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storeconfiguredialog.moc"

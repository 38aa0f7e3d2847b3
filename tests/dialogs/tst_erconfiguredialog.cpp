/*
 * Tests ERConfigureDialog, which shows bytes of an ERSetting record as hexadecimal line edits in
 * m_fields, matched to bytes by index. A test points m_pSetting at a local record and calls
 * loadFromSetting to fill the fields. Pressing OK either writes the fields back and accepts, or,
 * when two fields hold the same value, shows a warning naming both and leaves the record
 * untouched. pressOK runs the dialog and returns the warning texts recorded by a BoxAnswerer.
 */
#include "BoxAnswerer.h"
#include "DeviceSetting.h"
#include "DialogTestSupport.h"
#include "ERConfigureDialog.h"
#include "GroupFrame.h"
#include "TL450Application.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// A snapshot of the record, so a test can compare it whole before and after OK.
QByteArray recordBytes(const ERSetting &setting)
{
    QByteArray bytes(ERSetting::ByteSize, '\0');
    setting.copyToBytes(reinterpret_cast<quint8 *>(bytes.data()), bytes.size());
    return bytes;
}

// A record whose byte k is 0x20 + k.
ERSetting distinctRecord()
{
    quint8 bytes[ERSetting::ByteSize];
    // No two bytes are equal and none is zero, so only the fields a test changes can collide; for
    // example, byte 3 is 0x23.
    for (int k = 0; k < ERSetting::ByteSize; ++k)
        bytes[k] = quint8(0x20 + k);
    ERSetting setting;
    setting.copyFromBytes(bytes, ERSetting::ByteSize);
    return setting;
}

// Presses OK; returns the texts of the boxes it showed and whether the dialog accepted.
QStringList pressOK(ERConfigureDialog &dialog, bool *accepted)
{
    // Collects each message box shown during the run, which boxes() lists afterwards.
    BoxAnswerer answerer;
    const int result = runDialog(dialog, [&] {
        dialog.m_pOKButton->click();
        // A refused OK leaves the dialog open. Cancel then ends exec(), so runDialog can return.
        if (dialog.isVisible())
            dialog.m_pCancelButton->click();
    });
    *accepted = result == QDialog::Accepted;
    QStringList texts;
    for (const BoxAnswerer::Box &box : answerer.boxes()) {
        // Only warnings with a single OK button count.
        if (box.title == "Warning" && box.buttons == QStringList{"OK"})
            texts << box.text;
    }
    return texts;
}

} // namespace

class TestERConfigureDialog : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void loadsLowerCaseHex();
    void zerosAreDuplicates();
    void duplicates_data();
    void duplicates();
    void storesWhenAllDiffer();
    void onlyHexDigits();
};

// Widening by 220 pixels widens both frames and moves Cancel by the same 220, while OK stays at x
// 100. So 581 gives 561 and 406, and 801 gives 781 and 626.
void TestERConfigureDialog::layout_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("frameWidth");
    QTest::addColumn<int>("cancelX");

    QTest::newRow("opening size") << 581 << 561 << 406;
    QTest::newRow("widened") << 801 << 781 << 626;
}

void TestERConfigureDialog::layout()
{
    QFETCH(int, width);
    QFETCH(int, frameWidth);
    QFETCH(int, cancelX);

    ERConfigureDialog dialog(nullptr);
    QCOMPARE(dialog.size(), QSize(581, 412));
    dialog.resize(width, 412);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    grabForLook(dialog, QStringLiteral("erconfiguredialog%1").arg(width));
    QCOMPARE(dialog.objectName(), QStringLiteral("ERConfigureDlg"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("External Remote Configuration"));
    const QList<QFrame *> frames = dialog.findChildren<QFrame *>(QStringLiteral("frame"));
    QCOMPARE(frames.size(), 2);
    for (QFrame *frame : frames) {
        QVERIFY(dynamic_cast<GroupFrame *>(frame));
        QCOMPARE(frame->width(), frameWidth);
    }
    QCOMPARE(dialog.m_pCancelButton->geometry(), QRect(cancelX, 370, 75, 23));
    QCOMPARE(dialog.m_pOKButton->geometry(), QRect(100, 370, 75, 23));
    QCOMPARE(dialog.m_fields[0]->geometry(), QRect(300, 60, 31, 16));
    // Preset 7: column 1, row 1 of the preset frame; "Echo -": column 3, row 1 of the volume frame.
    QCOMPARE(dialog.m_fields[7]->geometry(), QRect(185, 70, 31, 16));
    QCOMPARE(dialog.m_fields[23]->geometry(), QRect(405, 70, 31, 16));
    QCOMPARE(dialog.m_fields[23]->parentWidget()->geometry().y(), 246);
    // Every field takes at most two characters, one byte in hex.
    for (QLineEdit *field : dialog.m_fields)
        QCOMPARE(field->maxLength(), 2);
}

void TestERConfigureDialog::loadsLowerCaseHex()
{
    ERSetting setting; // the remote's default codes
    ERConfigureDialog dialog(nullptr);
    dialog.m_pSetting = &setting;
    dialog.loadFromSetting();
    // The default record's bytes show in lower case and without a leading zero, as "4" for field
    // 10.
    QCOMPARE(dialog.m_fields[0]->text(), QStringLiteral("9f"));
    QCOMPARE(dialog.m_fields[10]->text(), QStringLiteral("4"));
    QCOMPARE(dialog.m_fields[16]->text(), QStringLiteral("4a"));
    QCOMPARE(dialog.m_fields[25]->text(), QStringLiteral("33"));
}

void TestERConfigureDialog::zerosAreDuplicates()
{
    const quint8 zeros[ERSetting::ByteSize] = {};
    ERSetting setting;
    setting.copyFromBytes(zeros, ERSetting::ByteSize);
    ERConfigureDialog dialog(nullptr);
    dialog.m_pSetting = &setting;
    dialog.loadFromSetting();
    for (QLineEdit *field : dialog.m_fields)
        QCOMPARE(field->text(), QStringLiteral("0"));
    // Changing only field 5 leaves the other zeros equal. Only the pair User Code and Preset 1 is
    // reported.
    dialog.m_fields[5]->setText("ab");
    bool accepted = true;
    QCOMPARE(pressOK(dialog, &accepted), QStringList{"The Value of User Code and Preset 1 are the same"});
    QVERIFY(!accepted);
    QCOMPARE(recordBytes(setting), QByteArray(ERSetting::ByteSize, '\0'));
}

void TestERConfigureDialog::duplicates_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("secondText");
    QTest::addColumn<QString>("message");

    // Values compare as numbers: 1A equals 1a, 0A equals a, and two empty fields are equal too.
    QTest::newRow("either case") << 3 << "1A" << 9 << "1a" << "The Value of Preset 3 and Preset 9 are the same";
    QTest::newRow("leading zero") << 0 << "0A" << 15 << "a" << "The Value of User Code and Preset 15 are the same";
    QTest::newRow("both empty") << 16 << "" << 24 << "" << "The Value of Music + and Reverb + are the same";
    QTest::newRow("music and mic down") << 17 << "77" << 19 << "77" << "The Value of Music - and Mic - are the same";
}

void TestERConfigureDialog::duplicates()
{
    QFETCH(int, first);
    QFETCH(QString, firstText);
    QFETCH(int, second);
    QFETCH(QString, secondText);
    QFETCH(QString, message);

    ERSetting setting = distinctRecord();
    const QByteArray before = recordBytes(setting);
    ERConfigureDialog dialog(nullptr);
    dialog.m_pSetting = &setting;
    dialog.loadFromSetting();
    dialog.m_fields[size_t(first)]->setText(firstText);
    dialog.m_fields[size_t(second)]->setText(secondText);
    bool accepted = true;
    QCOMPARE(pressOK(dialog, &accepted), QStringList{message});
    QVERIFY(!accepted);
    // A refused OK leaves the record unchanged and the typed text in place.
    QCOMPARE(recordBytes(setting), before);
    QCOMPARE(dialog.m_fields[size_t(first)]->text(), firstText);
}

void TestERConfigureDialog::storesWhenAllDiffer()
{
    ERSetting setting = distinctRecord();
    ERConfigureDialog dialog(nullptr);
    dialog.m_pSetting = &setting;
    dialog.loadFromSetting();
    dialog.m_fields[0]->setText("FF");
    // The emptied field is stored as 0, which differs from every distinctRecord byte, so no
    // warning appears. "FF" is stored as 0xFF and reloads as "ff".
    dialog.m_fields[25]->clear();
    bool accepted = false;
    QCOMPARE(pressOK(dialog, &accepted), QStringList());
    QVERIFY(accepted);
    QByteArray expected = recordBytes(distinctRecord());
    expected[0] = char(0xFF);
    expected[25] = 0;
    QCOMPARE(recordBytes(setting).toHex(), expected.toHex());
    dialog.loadFromSetting();
    QCOMPARE(dialog.m_fields[0]->text(), QStringLiteral("ff"));
    QCOMPARE(dialog.m_fields[25]->text(), QStringLiteral("0"));
}

void TestERConfigureDialog::onlyHexDigits()
{
    ERConfigureDialog dialog(nullptr);
    // The keys g, - and x are refused and 1 and B are kept. 7 no longer fits after two characters,
    // which gives "1B" with its case kept.
    QTest::keyClicks(dialog.m_fields[4], "g-1xB7");
    QCOMPARE(dialog.m_fields[4]->text(), QStringLiteral("1B"));
}

int main(int argc, char **argv)
{
    TL450Application app(argc, argv);
    useProgramLook();
    TestERConfigureDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_erconfiguredialog.moc"

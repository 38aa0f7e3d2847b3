/*
 * Widget tests for the EQ editors: TypeEditor exposes the base dialog's protected controls and
 * binds an EQSet, and each test drives a control, then checks the model fields and the device
 * messages queued by the program. Queued messages are drained with takeQueuedMessages and compared
 * without their sequence byte, through sentWithoutSeq and f32, after that helper has checked that
 * the sequence numbers run on. init resets the model before every test, and each test works on its
 * own copy of a type EQ set from typeEQ. Beyond the controls, the tests cover layout geometry,
 * typed commits, step sizes, pass-slider limits, band buttons, delete, offline and damaged or
 * unbound states, screen-ratio pictures and the device pixels of one line.
 */
#include "BoxAnswerer.h"
#include "ButtonLabel.h"
#include "ButtonSlider.h"
#include "DeviceData.h"
#include "EQButton.h"
#include "EQEditDialog.h"
#include "EQSet.h"
#include "GroupFrame.h"
#include "MarkButton.h"
#include "MicEQEditDialog.h"
#include "MicEQWidget.h"
#include "ModelReset.h"
#include "PaneFrame.h"
#include "PixmapImage.h"
#include "QueuedMessages.h"
#include "ScreenPicture.h"
#include "SpeakerEQEditDialog.h"
#include "TL450Application.h"
#include "TypedEQValue.h"
#include "TypedValue.h"
#include "WindowOnScreen.h"

#include <QBitmap>
#include <QComboBox>
#include <QFrame>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Tab types passed to the editor and its curve widget; typeEQ takes any value other than MicTab as
// the speaker set.
constexpr int MicTab = 8;
constexpr int SpeakerTab = 9;

// A type editor as the two of the program bind theirs: one set, one tab type.
class TypeEditor : public EQEditDialog
{
public:
    // With a null set the editor stays unbound, which unboundEditorDoesNothing relies on.
    TypeEditor(int tabType, EQSet *set)
        : m_tabType(tabType)
    {
        if (set)
            bind(set);
    }

    int getTabType() const override { return m_tabType; }

    // The set pointer and tab type are assigned first, then the band buttons, texts and controls
    // are refreshed, and finally the curve widget is asked to redraw.
    void bind(EQSet *set)
    {
        m_pEQSet = set;
        m_pEQWidget->m_tabType = m_tabType;
        updateBandButtons();
        retranslate();
        refreshEQControls();
        m_pEQWidget->requestRedraw(1);
    }

    using EQEditDialog::m_buttonWidth;
    using EQEditDialog::m_pControlPane;
    using EQEditDialog::m_pDeleteButton;
    using EQEditDialog::m_pEnableButton;
    using EQEditDialog::m_pEQButtons;
    using EQEditDialog::m_pEQFilterTitle;
    using EQEditDialog::m_pBandPassTitle;
    using EQEditDialog::m_pFilterSelectLabel;
    using EQEditDialog::m_pFreqBox;
    using EQEditDialog::m_pGainBox;
    using EQEditDialog::m_pGainSlider;
    using EQEditDialog::m_pHPFBox;
    using EQEditDialog::m_pHPFSlider;
    using EQEditDialog::m_pLineFrame;
    using EQEditDialog::m_pLPFBox;
    using EQEditDialog::m_pLPFSlider;
    using EQEditDialog::m_pPresetFrame;
    using EQEditDialog::m_pQBox;
    using EQEditDialog::m_pTypeCombo;

private:
    int m_tabType;
};

// Returned by value, so a test may edit its set freely without touching the defaults.
EQSet typeEQ(int tabType)
{
    return tabType == MicTab ? DeviceData::micTypeEQ() : DeviceData::speakerTypeEQ();
}

// Every message queued, each without its sequence number; the numbers must run on.
QByteArray sentWithoutSeq()
{
    // Taking the messages empties the queue, so a later call sees only what was sent after this
    // one.
    const QVector<QByteArray> sent = takeQueuedMessages();
    QByteArray out;
    for (int i = 0; i < sent.size(); ++i) {
        // Byte 1 is the sequence number; each must equal the first's plus its index modulo 256, so
        // 255 followed by 0 passes. An empty queue returns an empty array.
        if (quint8(sent[i][1]) != quint8(sent[0][1] + i))
            return QByteArrayLiteral("sequence broken");
        // Byte 0 is kept and byte 1 is dropped, so rows can be written without knowing where the
        // counter stands.
        out += sent[i].left(1) + sent[i].mid(2);
    }
    return out;
}

QByteArray hex(const char *digits)
{
    return QByteArray::fromHex(digits);
}

// A float set-parameter message without its sequence number.
QByteArray f32(quint32 id, float v)
{
    // The expected bytes come from the program's own encoder with sequence 0, and the same byte is
    // then cut as in sentWithoutSeq.
    const QByteArray m = setParamFloat(0, id, v);
    return m.left(1) + m.mid(2);
}

// The microphone ("mic") or speaker ("speaker") type editor, else a plain editor bound to set.
std::unique_ptr<EQEditDialog> makeEditor(const QString &editor, EQSet &set)
{
    // The mic and speaker dialogs are built without the set; any other name gives a mic-tab
    // TypeEditor bound to set.
    if (editor == QLatin1String("mic"))
        return std::make_unique<MicEQEditDialog>();
    if (editor == QLatin1String("speaker"))
        return std::make_unique<SpeakerEQEditDialog>();
    return std::make_unique<TypeEditor>(MicTab, &set);
}

// The widget of an editor that shows a picture.
using PicturePlace = std::function<QWidget *(EQEditDialog &editor)>;

// How a place draws its picture: stretched over the widget, tiled from its top left under a
// white veil of alpha 100, or unscaled at a point with its pure red keyed out.
enum class Drawn { Stretched, Tiled, RedKeyedAt };

} // namespace

// QFETCH can carry the lambda type and the enum only once they are declared as metatypes.
Q_DECLARE_METATYPE(PicturePlace)
Q_DECLARE_METATYPE(Drawn)

class TestEQEditDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void layout_data();
    void layout();
    void controls_data();
    void controls();
    void typedValues_data();
    void typedValues();
    void returnPressesNoButton();
    void frequencySteps_data();
    void frequencySteps();
    void qBoxFollowsTheType();
    void passSlidersStopAtEachOther();
    void passCornerWithinAHairChangesNothing();
    void gainSliderRoundsHalvesUp();
    void bandButtons();
    void deleteMovesTheEditedBand_data();
    void deleteMovesTheEditedBand();
    void offlineSendsNothing();
    void damagedValuesInTheModel_data();
    void damagedValuesInTheModel();
    void unboundEditorDoesNothing();
    void picturesDrawnForTheScreen_data();
    void picturesDrawnForTheScreen();
    void lineUnderTheBandButtons_data();
    void lineUnderTheBandButtons();
};

void TestEQEditDialog::initTestCase()
{
    // One application font is set for the whole run, before any editor is built.
    QApplication::setFont(QFont(QStringLiteral("Tahoma"), 8));
}

void TestEQEditDialog::init()
{
    // Each test starts from a fresh model with sending on; offlineSendsNothing resets it again
    // with false.
    resetModel(true);
}

void TestEQEditDialog::layout_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("bands");
    QTest::addColumn<int>("selectX");
    QTest::addColumn<int>("lineWidth");
    // P = 530: the last band button ends 20 pixels from the pane's edge.
    QTest::newRow("microphone type") << MicTab << 15 << 530 - 1 - 15 * 19 - 179 << 530 - 1 - 15 * 19 - 30 - 26 + 1;
    // With 8 bands the label starts at 198 and the line is 322 px wide.
    QTest::newRow("speaker type") << SpeakerTab << 8 << 530 - 1 - 8 * 19 - 179 << 530 - 1 - 8 * 19 - 30 - 26 + 1;
}

void TestEQEditDialog::layout()
{
    QFETCH(int, tab);
    QFETCH(int, bands);
    QFETCH(int, selectX);
    QFETCH(int, lineWidth);

    EQSet set = typeEQ(tab);
    TypeEditor editor(tab, &set);
    editor.show();
    // The editor is shown at 800 x 700, top-level, with no context-help button.
    QCOMPARE(editor.size(), QSize(800, 700));
    QCOMPARE(editor.objectName(), QStringLiteral("EQEditDialog"));
    QVERIFY(!editor.parentWidget());
    QVERIFY(!(editor.windowFlags() & Qt::WindowContextHelpButtonHint));
    // Margins are 5 px: the curve is 790 = 800 - 10 wide; the control pane's x is 265 = 800 - 5 -
    // 530, and the 255 px picture pane fills the rest to its left.
    QCOMPARE(editor.m_pEQWidget->geometry(), QRect(5, 5, 790, 315));
    QCOMPARE(editor.m_pControlPane->geometry(), QRect(265, 325, 530, 370));
    QCOMPARE(editor.m_pPicturePane->geometry(), QRect(5, 325, 255, 370));
    // Only the first bands buttons of BandButtonCount are visible.
    for (int i = 0; i < EQEditDialog::BandButtonCount; ++i)
        QCOMPARE(editor.m_pEQButtons[i]->isVisible(), i < bands);
    // The last visible button always ends at the same place, x = 491; the first moves left with
    // the count, e.g. 225 for 15 bands and 358 for 8.
    QCOMPARE(editor.m_pEQButtons[bands - 1]->geometry(), QRect(530 - 1 - 19 - 19, 15, 20, 20));
    QCOMPARE(editor.m_pEQButtons[0]->geometry().x(), 530 - 1 - bands * 19 - 19);
    QCOMPARE(editor.m_pFilterSelectLabel->geometry(), QRect(selectX, 13, 150, 20));
    QCOMPARE(editor.m_pLineFrame->geometry(), QRect(26, 34, lineWidth, 1));
    QCOMPARE(editor.m_pBandPassTitle->text(), QStringLiteral("Band Pass"));
    QCOMPARE(editor.m_pEQFilterTitle->text(), QStringLiteral("EQ Filter - 1"));
    QCOMPARE(editor.m_pPresetNameLabel->text(), QStringLiteral("Default Flat"));
    QVERIFY(editor.m_pEQWidget->findChildren<QWidget *>().size() > 0);

    // On resize the curve takes the extra space while the control pane keeps 530 x 370 against the
    // right and bottom edges: 465 = 1000 - 5 - 530 and 425 = 800 - 5 - 370.
    editor.resize(1000, 800);
    QCOMPARE(editor.m_pEQWidget->geometry(), QRect(5, 5, 990, 415));
    QCOMPARE(editor.m_pControlPane->geometry(), QRect(465, 425, 530, 370));
    editor.resize(800, 700);
    grabForLook(editor, QStringLiteral("eqedit%1").arg(tab));
}

// One row per control and input: the field it stores, and every message it sends (each
// message written without its sequence number).
void TestEQEditDialog::controls_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("control");
    QTest::addColumn<double>("input");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QByteArray>("sent");

    const int M = MicTab;
    const int S = SpeakerTab;
    QTest::newRow("type low shelf") << M << "type" << 1.0 << "type" << 1.0 << hex("0b04" "01000e0a" "01000000");
    QTest::newRow("frequency") << M << "freq" << 5000.0 << "freq" << 5000.0 << hex("0b04" "03000e0a" "00409c45");
    // Values just over 200 and 2000 Hz are stored as 201 and 2010, and the message carries the
    // stored value.
    QTest::newRow("frequency 200.1") << M << "freq" << 200.1 << "freq" << 201.0 << hex("0b04" "03000e0a" "00004943");
    QTest::newRow("frequency 2001") << M << "freq" << 2001.0 << "freq" << 2010.0 << hex("0b04" "03000e0a" "0040fb44");
    // Calling the slot directly with a value outside 20 to 20000 Hz leaves the band at its 1000 Hz
    // and sends nothing.
    QTest::newRow("frequency below 20") << M << "freqSlot" << 19.9 << "freq" << 1000.0 << QByteArray();
    QTest::newRow("frequency above 20000") << M << "freqSlot" << 20000.5 << "freq" << 1000.0 << QByteArray();
    QTest::newRow("Q") << M << "q" << 1.5 << "q" << 1.5 << hex("0b04" "04000e0a" "0000c03f");
    QTest::newRow("gain box") << M << "gainBox" << 3.7 << "gain" << 3.7 << hex("0b04" "02000e0a" "cdcc6c40");
    // The slider counts tenths of a dB, so 37 is 3.7 dB, stored as float(3.7) through the slider
    // path; -180 is -18 dB.
    QTest::newRow("gain slider") << M << "gainSlider" << 37.0 << "gain" << double(3.7f) << hex("0b04" "02000e0a" "cdcc6c40");
    QTest::newRow("gain slider bottom") << M << "gainSlider" << -180.0 << "gain" << -18.0 << hex("0b04" "02000e0a" "000090c1");
    QTest::newRow("enable off") << M << "enable" << 0.0 << "enabled" << 0.0 << hex("0b04" "08000e0a" "00000000");
    // Two messages: the same bytes as the enable-off row, then those of a gain message with value
    // 0.
    QTest::newRow("delete, answered Yes") << M << "delete" << 1.0 << "enabled" << 0.0
                                          << hex("0b04" "08000e0a" "00000000" "0b04" "02000e0a" "00000000");
    QTest::newRow("delete, answered No") << M << "delete" << 0.0 << "enabled" << 1.0 << QByteArray();
    // Pass-slider positions 0 to 80 map log-wise over 20 Hz to 20 kHz: 20 * 10^(3 * 27 / 80) is
    // 205.84 Hz, 40 gives 632.46 Hz, and 50 gives 1499.79 Hz.
    QTest::newRow("HPF slider") << M << "hpfSlider" << 27.0 << "hpf" << 205.84010543888542 << hex("0b04" "030f0e0a" "11d74d43");
    // The HPF already sits at 20 Hz, the value at position 0, so nothing is stored or sent.
    QTest::newRow("HPF slider at its corner") << M << "hpfSlider" << 0.0 << "hpf" << 20.0 << QByteArray();
    QTest::newRow("LPF slider") << M << "lpfSlider" << 40.0 << "lpf" << 632.4555320336749 << hex("0b04" "03100e0a" "271d1e44");
    QTest::newRow("HPF box 200.1") << M << "hpfBox" << 200.1 << "hpf" << 201.0 << hex("0b04" "030f0e0a" "00004943");
    // A high-pass typed above the low-pass is held at the low-pass corner, and a low-pass typed
    // below the high-pass is held at the high-pass corner.
    QTest::newRow("HPF box above the LPF") << M << "hpfBox(lpf 5000)" << 6000.0 << "hpf" << 5000.0 << hex("0b04" "030f0e0a" "00409c45");
    QTest::newRow("LPF box 2001") << M << "lpfBox" << 2001.0 << "lpf" << 2010.0 << hex("0b04" "03100e0a" "0040fb44");
    QTest::newRow("LPF box below the HPF") << M << "lpfBox(hpf 500)" << 150.0 << "lpf" << 500.0 << hex("0b04" "03100e0a" "0000fa43");
    // The speaker rows differ from the mic rows in the id bytes of the message.
    QTest::newRow("speaker type gain") << S << "gainBox" << 3.0 << "gain" << 3.0 << hex("0b04" "02000e09" "00004040");
    QTest::newRow("speaker type HPF") << S << "hpfBox" << 1000.0 << "hpf" << 1000.0 << hex("0b04" "03080e09" "00007a44");
    QTest::newRow("speaker type LPF") << S << "lpfSlider" << 50.0 << "lpf" << 1499.7884186649085 << hex("0b04" "03090e09" "3b79bb44");
}

void TestEQEditDialog::controls()
{
    QFETCH(int, tab);
    QFETCH(QString, control);
    QFETCH(double, input);
    QFETCH(QString, field);
    QFETCH(double, stored);
    QFETCH(QByteArray, sent);

    EQSet set = typeEQ(tab);
    TypeEditor editor(tab, &set);
    // A control's suffix in parentheses sets up the other pass filter before the controls are
    // refreshed; the queue is then drained so that only the input's messages are compared.
    if (control.endsWith(QLatin1String("(lpf 5000)")))
        set.setLpfFrequency(5000.0);
    if (control.endsWith(QLatin1String("(hpf 500)")))
        set.setHpfFrequency(500.0);
    editor.refreshEQControls();
    takeQueuedMessages();

    // The part before '(' names the control to drive.
    const QString c = control.section(QLatin1Char('('), 0, 0);
    if (c == QLatin1String("type"))
        editor.m_pTypeCombo->setCurrentIndex(int(input));
    else if (c == QLatin1String("freq"))
        editor.m_pFreqBox->setValue(input);
    else if (c == QLatin1String("freqSlot"))
        editor.onFreqSpinBoxChanged(input);
    else if (c == QLatin1String("q"))
        editor.m_pQBox->setValue(input);
    else if (c == QLatin1String("gainBox"))
        editor.m_pGainBox->setValue(input);
    else if (c == QLatin1String("gainSlider"))
        editor.m_pGainSlider->setValue(int(input));
    else if (c == QLatin1String("enable"))
        editor.m_pEnableButton->click();
    else if (c == QLatin1String("delete")) {
        // The answerer records every message box and answers it: Accept when the row's input is
        // nonzero, otherwise Reject.
        BoxAnswerer answerer;
        answerer.setPolicy([input](const BoxAnswerer::Box &) {
            return input != 0.0 ? BoxAnswerer::Accept : BoxAnswerer::Reject;
        });
        editor.m_pDeleteButton->click();
        QCOMPARE(answerer.boxes().size(), 1);
        QCOMPARE(answerer.boxes().first().title, QStringLiteral("Warning"));
        QCOMPARE(answerer.boxes().first().text, QStringLiteral("Do you want to delete the EQ Filter-1?"));
    } else if (c == QLatin1String("hpfSlider"))
        editor.m_pHPFSlider->setValue(int(input));
    else if (c == QLatin1String("lpfSlider"))
        editor.m_pLPFSlider->setValue(int(input));
    else if (c == QLatin1String("hpfBox"))
        editor.m_pHPFBox->setValue(input);
    else if (c == QLatin1String("lpfBox"))
        editor.m_pLPFBox->setValue(input);
    else
        QFAIL("unknown control");

    // All rows edit band 0 of group 0; values lists the fields in the same order as the names in
    // fields.
    const EQFilter &band = set.groups[0].filters[0];
    const double values[] = {double(band.type), band.freq, band.q, band.gain, double(band.enabled),
                             set.hpfFrequency(), set.lpfFrequency()};
    const QStringList fields{"type", "freq", "q", "gain", "enabled", "hpf", "lpf"};
    QVERIFY(fields.contains(field));
    QCOMPARE(values[fields.indexOf(field)], stored);
    QCOMPARE(sentWithoutSeq().toHex(' '), sent.toHex(' '));
}

// Typed as a user types: nothing reaches the model or the device before the value is ended;
// then it is stored and sent once, after the substitutions and the pass-filter limit.
void TestEQEditDialog::typedValues_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("commit");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QByteArray>("sent");
    const int M = MicTab;
    const int S = SpeakerTab;
    // The three ways a typed value is ended: focus out, Enter and Return.
    const int tab = int(Commit::FocusOut);
    const int enter = int(Commit::Enter);
    const int ret = int(Commit::Return);
    // The band at 1000 Hz, 0 dB, Q 2; the HPF at 100 Hz, the LPF at 10000 Hz.
    QTest::newRow("frequency 1234.5") << M << "freq" << "1234.5" << ret << 1234.5 << f32(0x0A0E0003, 1234.5f);
    QTest::newRow("frequency 200.1") << M << "freq" << "200.1" << tab << 201.0 << f32(0x0A0E0003, 201.0f);
    QTest::newRow("frequency 2001") << M << "freq" << "2001" << enter << 2010.0 << f32(0x0A0E0003, 2010.0f);
    // Typing the value already stored sends nothing.
    QTest::newRow("frequency unchanged") << M << "freq" << "1000" << ret << 1000.0 << QByteArray();
    QTest::newRow("gain 3") << M << "gain" << "3" << ret << 3.0 << f32(0x0A0E0002, 3.0f);
    QTest::newRow("gain -6.5") << M << "gain" << "-6.5" << tab << -6.5 << f32(0x0A0E0002, -6.5f);
    QTest::newRow("Q 0.75") << M << "q" << "0.75" << enter << 0.75 << f32(0x0A0E0004, 0.75f);
    QTest::newRow("HPF 150") << M << "hpf" << "150" << ret << 150.0 << f32(0x0A0E0F03, 150.0f);
    // 12000 is held at the LPF's 10000 Hz, and 50 is held at the HPF's 100 Hz.
    QTest::newRow("HPF 12000 above the LPF") << M << "hpf" << "12000" << ret << 10000.0 << f32(0x0A0E0F03, 10000.0f);
    QTest::newRow("LPF 5000 over the HPF at 100") << M << "lpf" << "5000" << tab << 5000.0 << f32(0x0A0E1003, 5000.0f);
    QTest::newRow("LPF 50 below the HPF") << M << "lpf" << "50" << enter << 100.0 << f32(0x0A0E1003, 100.0f);
    QTest::newRow("speaker gain 3") << S << "gain" << "3" << ret << 3.0 << f32(0x090E0002, 3.0f);
    QTest::newRow("speaker frequency 1234.5") << S << "freq" << "1234.5" << tab << 1234.5 << f32(0x090E0003, 1234.5f);
    QTest::newRow("speaker LPF 7000") << S << "lpf" << "7000" << enter << 7000.0 << f32(0x090E0903, 7000.0f);
}

void TestEQEditDialog::typedValues()
{
    QFETCH(int, tab);
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(int, commit);
    QFETCH(double, stored);
    QFETCH(QByteArray, sent);

    EQSet set = typeEQ(tab);
    // The starting state goes in before the editor is built, so the controls open on it.
    setTypingStart(set);
    TypeEditor editor(tab, &set);
    takeQueuedMessages();
    QDoubleSpinBox *box =
        EQBoxes{editor.m_pFreqBox, editor.m_pGainBox, editor.m_pQBox, editor.m_pHPFBox, editor.m_pLPFBox}.named(control);
    QVERIFY(box);
    const auto value = [&] { return typedEQValue(set, control); };

    QVERIFY(typeValue(box, typed, Commit(commit), value));
    QCOMPARE(value(), stored);
    QCOMPARE(box->value(), stored);
    QCOMPARE(sentWithoutSeq().toHex(' '), sent.toHex(' '));
}

// Return in a box of the shown editor commits that box and nothing else: no button of the
// editor (the curve's bypass button included) is a default, and Return on a focused button
// presses none.
void TestEQEditDialog::returnPressesNoButton()
{
    EQSet set = typeEQ(MicTab);
    // Gain starts at 0, so typing 3 is a change and produces exactly one message.
    set.groups[0].filters[0].gain = 0.0;
    TypeEditor editor(MicTab, &set);
    // Any message box opened by a pressed button, such as the delete question, would be recorded
    // here.
    BoxAnswerer answerer;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    takeQueuedMessages();

    typeKeys(editor.m_pGainBox, QStringLiteral("3"));
    commitTyped(editor.m_pGainBox, Commit::Return);
    QCOMPARE(sentWithoutSeq().toHex(' '), f32(0x0A0E0002, 3.0f).toHex(' '));
    QVERIFY(!set.groups[0].bypass);

    const QList<QPushButton *> buttons = editor.findChildren<QPushButton *>();
    // Checking for more than 20 push buttons makes sure the band buttons and the other buttons are
    // all pressed below.
    QVERIFY(buttons.size() > 20);
    // The snapshot is taken after the typed gain, so the comparison below sees only what the
    // Return presses did.
    const EQSet before = set;
    for (QPushButton *button : buttons) {
        QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->text()));
        QTest::keyClick(button, Qt::Key_Return);
    }
    QVERIFY(takeQueuedMessages().isEmpty());
    QVERIFY(answerer.boxes().isEmpty());
    QVERIFY(!set.groups[0].bypass);
    QCOMPARE(set.groups[0].filters[0].gain, before.groups[0].filters[0].gain);
    QVERIFY(editor.isVisible());
}

// The frequency box's step follows the value that arrived; 200.1 and 2001 are shown as
// stored.
void TestEQEditDialog::frequencySteps_data()
{
    QTest::addColumn<double>("typed");
    QTest::addColumn<double>("shown");
    QTest::addColumn<double>("step");
    // Step is 0.1 up to 200 Hz, 1 from just above 200 up to 2000 Hz, and 10 above 2000 Hz.
    QTest::newRow("200") << 200.0 << 200.0 << 0.1;
    QTest::newRow("200.1") << 200.1 << 201.0 << 1.0;
    QTest::newRow("2000") << 2000.0 << 2000.0 << 1.0;
    QTest::newRow("2001") << 2001.0 << 2010.0 << 10.0;
    QTest::newRow("20000") << 20000.0 << 20000.0 << 10.0;
}

void TestEQEditDialog::frequencySteps()
{
    QFETCH(double, typed);
    QFETCH(double, shown);
    QFETCH(double, step);

    EQSet set = typeEQ(MicTab);
    TypeEditor editor(MicTab, &set);
    // The band opens at 1000 Hz, so the step starts at 1.
    QCOMPARE(editor.m_pFreqBox->singleStep(), 1.0);
    editor.m_pFreqBox->setValue(typed);
    QCOMPARE(editor.m_pFreqBox->value(), shown);
    QCOMPARE(editor.m_pFreqBox->singleStep(), step);

    // One step up from 200.0 with the step 0.1 arrives as 200.1 and is stored as 201.
    editor.m_pFreqBox->setValue(200.0);
    takeQueuedMessages();
    // 200.0 plus the 0.1 step arrives as 200.1, which is stored and sent as 201.
    editor.m_pFreqBox->stepUp();
    QCOMPARE(set.groups[0].filters[0].freq, 201.0);
    QCOMPARE(editor.m_pFreqBox->value(), 201.0);
    QCOMPARE(sentWithoutSeq().toHex(), hex("0b04" "03000e0a" "00004943").toHex());
}

void TestEQEditDialog::qBoxFollowsTheType()
{
    EQSet set = typeEQ(MicTab);
    set.groups[0].filters[0].q = 0.5;
    TypeEditor editor(MicTab, &set);
    QVERIFY(editor.m_pQBox->isEnabled());
    // At Q 0.5 the step is 0.001; after a full refresh at Q 1.2 it is 0.01.
    QCOMPARE(editor.m_pQBox->singleStep(), 0.001);
    // Type index 2 disables the Q box; index 0 enables it again with the stored Q unchanged.
    editor.m_pTypeCombo->setCurrentIndex(2);
    QVERIFY(!editor.m_pQBox->isEnabled());
    editor.m_pTypeCombo->setCurrentIndex(0);
    QVERIFY(editor.m_pQBox->isEnabled());
    QCOMPARE(editor.m_pQBox->value(), 0.5);

    // A change across 1.0 keeps the old step until the next full rewrite.
    editor.m_pQBox->setValue(1.2);
    QCOMPARE(editor.m_pQBox->singleStep(), 0.001);
    editor.refreshEQControls();
    QCOMPARE(editor.m_pQBox->singleStep(), 0.01);
}

void TestEQEditDialog::passSlidersStopAtEachOther()
{
    EQSet set = typeEQ(MicTab);
    TypeEditor editor(MicTab, &set);
    // The HPF slider is stopped at the LPF's position, both corners become equal, and the LPF
    // cannot be moved below them; the pass filter moved last is the selected curve.
    editor.m_pLPFSlider->setValue(40);
    editor.m_pHPFSlider->setValue(50);
    QCOMPARE(editor.m_pHPFSlider->value(), 40);
    QCOMPARE(editor.m_pLPFSlider->value(), 40);
    QCOMPARE(set.hpfFrequency(), set.lpfFrequency());
    editor.m_pLPFSlider->setValue(30);
    QCOMPARE(editor.m_pLPFSlider->value(), 40);
    QCOMPARE(set.groups[0].selectedCurve, set.groups[0].lpfIndex);
}

void TestEQEditDialog::passCornerWithinAHairChangesNothing()
{
    EQSet set = typeEQ(MicTab);
    // 205.83 Hz shows as position 27, whose exact value is 205.8401 Hz.
    set.setHpfFrequency(205.83);
    TypeEditor editor(MicTab, &set);
    QCOMPARE(editor.m_pHPFSlider->value(), 27);
    // Moving away and back stores position 27's value, so the stored corner and the selection are
    // reset just after.
    editor.m_pHPFSlider->setValue(26);
    editor.m_pHPFSlider->setValue(27);
    takeQueuedMessages();
    set.setHpfFrequency(205.83);
    set.groups[0].selectedCurve = 0;
    {
        // Position 27 is 205.8401 Hz: within 0.025 Hz of what is stored.
        QSignalBlocker quiet(editor.m_pHPFSlider);
        // With signals blocked the slider moves without storing anything, so the move back to 27
        // meets the stored 205.83 Hz.
        editor.m_pHPFSlider->setValue(26);
    }
    editor.m_pHPFSlider->setValue(27);
    // The corner is left as stored and nothing is sent, but the HPF still becomes the selected
    // curve.
    QCOMPARE(set.hpfFrequency(), 205.83);
    QVERIFY(takeQueuedMessages().isEmpty());
    QCOMPARE(set.groups[0].selectedCurve, set.groups[0].hpfIndex);
}

void TestEQEditDialog::gainSliderRoundsHalvesUp()
{
    EQSet set = typeEQ(MicTab);
    set.groups[0].filters[0].gain = -1.25;
    TypeEditor editor(MicTab, &set);
    // -1.25 dB is -12.5 tenths, which the slider shows as -12: a half goes towards plus.
    QCOMPARE(editor.m_pGainSlider->value(), -12);
    editor.m_pGainSlider->setValue(37);
    QCOMPARE(editor.m_pGainBox->value(), 3.7);
}

// A click selects locally; the selected band again changes and sends nothing; a double click
// on band 5 while band 2 is edited selects band 5 and toggles its enable flag.
void TestEQEditDialog::bandButtons()
{
    EQSet set = typeEQ(MicTab);
    TypeEditor editor(MicTab, &set);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // Button index 1 is band 2: it becomes both the edited band and the selected curve, and the
    // title counts from 1.
    editor.m_pEQButtons[1]->click();
    QCOMPARE(set.groups[0].currentPeq, 1);
    QCOMPARE(set.groups[0].selectedCurve, 1);
    QVERIFY(editor.m_pEQButtons[1]->selectFlag());
    QCOMPARE(editor.m_pEQFilterTitle->text(), QStringLiteral("EQ Filter - 2"));
    editor.m_pEQButtons[1]->click();
    // The queue was never drained in this test, so this also shows that building the editor and
    // the first click sent nothing.
    QVERIFY(takeQueuedMessages().isEmpty());

    // A double click on index 4 selects band 5 and disables it, while band 2 keeps its enable
    // flag.
    QTest::mouseDClick(editor.m_pEQButtons[4], Qt::LeftButton);
    QCOMPARE(set.groups[0].currentPeq, 4);
    QVERIFY(!set.groups[0].filters[4].enabled);
    QVERIFY(set.groups[0].filters[1].enabled);
    QVERIFY(!editor.m_pEQButtons[4]->enableFlag());
    QCOMPARE(editor.m_pEnableButton->text(), QStringLiteral("Bypassed"));
    QVERIFY(!editor.m_pEnableButton->markFlag());
    QCOMPARE(sentWithoutSeq().toHex(), hex("0b04" "08040e0a" "00000000").toHex());
}

void TestEQEditDialog::deleteMovesTheEditedBand_data()
{
    QTest::addColumn<int>("edited");
    QTest::addColumn<int>("withGain");
    QTest::addColumn<int>("next");
    // In these rows the edit moves to a band that has a gain, or to band 0 when the deleted band
    // was the only one with a gain.
    QTest::newRow("another band has a gain") << 2 << 5 << 5;
    QTest::newRow("only the deleted band has a gain") << 2 << 2 << 0;
}

void TestEQEditDialog::deleteMovesTheEditedBand()
{
    QFETCH(int, edited);
    QFETCH(int, withGain);
    QFETCH(int, next);

    EQSet set = typeEQ(MicTab);
    EQGroup &g = set.groups[0];
    g.filters[size_t(withGain)].gain = 4.0;
    g.filters[size_t(edited)].enabled = false;
    // Frequency, Q and type are set apart from their defaults to show that delete zeroes only the
    // gain.
    g.filters[size_t(edited)].freq = 300.0;
    g.filters[size_t(edited)].q = 2.0;
    g.filters[size_t(edited)].type = EQFilterHighShelf;
    g.currentPeq = g.selectedCurve = edited;
    TypeEditor editor(MicTab, &set);
    editor.m_pDeleteButton->click(); // a disabled band goes without a question
    QCOMPARE(g.currentPeq, next);
    QCOMPARE(g.selectedCurve, next);
    QCOMPARE(g.filters[size_t(edited)].gain, 0.0);
    QCOMPARE(g.filters[size_t(edited)].freq, 300.0);
    QCOMPARE(g.filters[size_t(edited)].q, 2.0);
    QCOMPARE(g.filters[size_t(edited)].type, qint32(EQFilterHighShelf));
    // Slot 2 gets the enable-off bytes and then the zero-gain bytes.
    QCOMPARE(sentWithoutSeq().toHex(), hex("0b04" "08020e0a" "00000000" "0b04" "02020e0a" "00000000").toHex());
}

void TestEQEditDialog::offlineSendsNothing()
{
    // With sending off the edits are still stored; only the queue stays empty.
    resetModel(false);
    EQSet set = typeEQ(MicTab);
    TypeEditor editor(MicTab, &set);
    // Slider 50 is 5.0 dB, and slider 30 moves the HPF.
    editor.m_pGainSlider->setValue(50);
    editor.m_pHPFSlider->setValue(30);
    editor.m_pEnableButton->click();
    QCOMPARE(set.groups[0].filters[0].gain, 5.0);
    QVERIFY(!set.groups[0].filters[0].enabled);
    QVERIFY(takeQueuedMessages().isEmpty());
}

// What a corrupt file or device report might leave: the controls show the nearest sane value
// and painting goes on.
void TestEQEditDialog::damagedValuesInTheModel_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("passPosition");
    QTest::addColumn<double>("boxValue");
    // 0, NaN and negative values show at the bottom (position 0, 20 Hz); infinity shows at the top
    // (position 80, 20 kHz).
    QTest::newRow("0 Hz") << 0.0 << 0 << 20.0;
    QTest::newRow("NaN") << double(NAN) << 0 << 20.0;
    QTest::newRow("infinite") << double(INFINITY) << 80 << 20000.0;
    QTest::newRow("negative") << -5.0 << 0 << 20.0;
}

void TestEQEditDialog::damagedValuesInTheModel()
{
    QFETCH(double, value);
    QFETCH(int, passPosition);
    QFETCH(double, boxValue);

    EQSet set = typeEQ(MicTab);
    EQGroup &g = set.groups[0];
    // Both pass corners and every value of band 0 get the same damaged value.
    g.filters[size_t(g.hpfIndex)].freq = value;
    g.filters[size_t(g.lpfIndex)].freq = value;
    g.filters[0].freq = value;
    g.filters[0].gain = value;
    g.filters[0].q = value;
    TypeEditor editor(MicTab, &set);
    editor.show();
    QCOMPARE(editor.m_pHPFSlider->value(), passPosition);
    QCOMPARE(editor.m_pLPFSlider->value(), passPosition);
    QCOMPARE(editor.m_pHPFBox->value(), boxValue);
    QCOMPARE(editor.m_pFreqBox->value(), boxValue);
    // The editor must still paint, and showing damaged values must not send anything.
    QVERIFY(!editor.grab().isNull());
    QVERIFY(takeQueuedMessages().isEmpty());
}

// Until a set is bound the editor shows its frame and ignores everything.
void TestEQEditDialog::unboundEditorDoesNothing()
{
    // With a null set, every update, every slot and a resize must neither fail nor send, and
    // painting must still work.
    TypeEditor editor(MicTab, nullptr);
    editor.show();
    editor.resize(900, 750);
    editor.retranslate();
    editor.updateBandButtons();
    editor.refreshEQ();
    editor.selectFilter(3);
    editor.updateGainControls();
    editor.updateHPFControls();
    editor.onSelectEQButton(2);
    editor.onDblClickEQButton(2);
    editor.onGainSliderChanged(20);
    editor.onGainSpinBoxChanged(2.0);
    editor.onFreqSpinBoxChanged(500.0);
    editor.onQBoxChanged(2.0);
    editor.onTypeChanged(1);
    editor.onClickEnableButton();
    editor.onDeleteClicked();
    editor.onHPFSliderChanged(10);
    editor.onLPFSliderChanged(10);
    editor.onHPFBoxChanged(100.0);
    editor.onLPFBoxChanged(100.0);
    QVERIFY(!editor.grab().isNull());
    QVERIFY(takeQueuedMessages().isEmpty());
}

void TestEQEditDialog::picturesDrawnForTheScreen_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<PicturePlace>("place");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<Drawn>("drawn");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRect>("area");  // compared, in the widget's coordinates
    QTest::addColumn<qreal>("moved");  // added to the ratio when the shown dialog moves to another screen
    // The dialog itself, or its picture pane, is the widget compared.
    const PicturePlace dialog = [](EQEditDialog &editor) -> QWidget * { return &editor; };
    const PicturePlace pane = [](EQEditDialog &editor) -> QWidget * { return editor.m_pPicturePane; };
    // Left of the current preset's label, below the frame's rounded corner.
    QTest::newRow("background") << QStringLiteral("plain") << dialog << QStringLiteral(":Background.png") << Drawn::Stretched << QPoint()
                                << QRect(0, 0, 5, 700) << 0.0;
    QTest::newRow("preset frame")
        << QStringLiteral("plain") << PicturePlace([](EQEditDialog &editor) -> QWidget * {
               return static_cast<TypeEditor &>(editor).m_pPresetFrame;
           })
        << QStringLiteral(":FrameBackground.png") << Drawn::Tiled << QPoint() << QRect(6, 15, 14, 130) << 0.0;
    // The 255 x 370 pane centres the 200 x 300 picture and sets the 96 x 24 badge 10 px above its
    // bottom, 7 px from its left.
    QTest::newRow("microphone") << QStringLiteral("mic") << pane << QStringLiteral(":Mic.png") << Drawn::RedKeyedAt << QPoint(27, 35)
                                << QRect(0, 0, 255, 370) << 0.0;
    // The badge's top is 370 - 10 - 24 = 336.
    QTest::newRow("microphone badge") << QStringLiteral("mic") << pane << QStringLiteral(":Mic-logo.png") << Drawn::RedKeyedAt << QPoint(7, 336)
                                      << QRect(0, 0, 255, 370) << 0.0;
    // The picture's corner is (255 - 200) / 2 = 27.5, taken as 27, and (370 - 300) / 2 = 35.
    QTest::newRow("speaker") << QStringLiteral("speaker") << pane << QStringLiteral(":Speaker.png") << Drawn::RedKeyedAt << QPoint(27, 35)
                             << QRect(0, 0, 255, 370) << 0.0;
    // A nonzero moved puts the shown dialog on a screen whose ratio is larger by 0.5.
    QTest::newRow("microphone on another screen")
        << QStringLiteral("mic") << pane << QStringLiteral(":Mic.png") << Drawn::RedKeyedAt << QPoint(27, 35)
        << QRect(0, 0, 255, 370) << 0.5;
    QTest::newRow("background on another screen") << QStringLiteral("plain") << dialog << QStringLiteral(":Background.png")
                                                  << Drawn::Stretched << QPoint() << QRect(0, 0, 5, 700) << 0.5;
    QTest::newRow("speaker badge") << QStringLiteral("speaker") << pane << QStringLiteral(":Speaker-logo.png") << Drawn::RedKeyedAt
                                   << QPoint(7, 336) << QRect(0, 0, 255, 370) << 0.0;
}

// On a scaled screen each picture of the editor is the one drawn at twice its size, drawn
// once to the device pixels it covers; at 100 % the one it always was. Moved to a screen of
// another ratio, the picture for that one. Painted again, or by a second editor, none is
// decoded again.
void TestEQEditDialog::picturesDrawnForTheScreen()
{
    QFETCH(QString, editor);
    QFETCH(PicturePlace, place);
    QFETCH(QString, picture);
    QFETCH(Drawn, drawn);
    QFETCH(QPoint, at);
    QFETCH(QRect, area);
    QFETCH(qreal, moved);

    EQSet set = typeEQ(MicTab);
    const std::unique_ptr<EQEditDialog> dialog = makeEditor(editor, set);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // The other screen is kept in the optional until the test returns.
    std::optional<OtherScreenRatio> other;
    if (moved > 0)
        other.emplace(dialog.get(), dialog->devicePixelRatioF() + moved);
    QWidget *widget = place(*dialog);
    const qreal ratio = widget->devicePixelRatioF();
    // The expected picture is the file chosen for the widget's own ratio.
    QPixmap shown(pictureFor(picture, ratio));
    QVERIFY2(!shown.isNull(), qPrintable(pictureFor(picture, ratio)));
    // Pure red pixels become transparent, as the widget draws them.
    if (drawn == Drawn::RedKeyedAt)
        shown.setMask(shown.createMaskFromColor(QColor(255, 0, 0), Qt::MaskInColor));
    // The expected image is painted at the same size and ratio as the widget, so it can be
    // compared pixel by pixel.
    const QImage want = paintedAt(widget->size(), ratio, [&](QPainter &p) {
        const QRect whole(QPoint(), widget->size());
        if (drawn == Drawn::Stretched) {
            p.drawPixmap(whole, shown);
        } else if (drawn == Drawn::Tiled) {
            // The tiled picture is drawn first and the white veil over it, the same order as the
            // enum's description.
            p.fillRect(whole, QBrush(shown));
            p.fillRect(whole, QColor(255, 255, 255, 100));
        } else {
            p.drawPixmap(at, shown);
        }
    });
    // Only pixels inside area are compared, and none may differ.
    QCOMPARE(differingPixels(pixmapImage(widget->grab()), want, area), 0);
    // Grabbing again must reuse the pictures already decoded.
    const int decodes = ScreenPicture::decodeCount();
    widget->grab();
    QCOMPARE(ScreenPicture::decodeCount(), decodes);
    // Rows on another screen stop here, so the second-editor check runs only at the desktop ratio.
    if (moved > 0)
        return;
    // A second editor shows the pictures the first has decoded.
    const std::unique_ptr<EQEditDialog> second = makeEditor(editor, set);
    second->show();
    QVERIFY(QTest::qWaitForWindowExposed(second.get()));
    second->grab();
    QCOMPARE(ScreenPicture::decodeCount(), decodes);
}

void TestEQEditDialog::lineUnderTheBandButtons_data()
{
    QTest::addColumn<QString>("editor");
    QTest::newRow("plain") << QStringLiteral("plain");
    QTest::newRow("microphone") << QStringLiteral("mic");
    QTest::newRow("speaker") << QStringLiteral("speaker");
}

// The line under the band buttons is one whole device row in its colour at every device column
// of its length, at every scale and wherever it falls on the device's pixels.
void TestEQEditDialog::lineUnderTheBandButtons()
{
    // Covers the line in the plain, mic and speaker editors.
    QFETCH(QString, editor);

    EQSet set = typeEQ(MicTab);
    const std::unique_ptr<EQEditDialog> dialog = makeEditor(editor, set);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // The line is found by its object name, so it must be an HLine frame 1 logical pixel high.
    const QFrame *line = dialog->findChild<QFrame *>(QStringLiteral("m_pLineFrame"));
    QVERIFY(line);
    QCOMPARE(line->frameShape(), QFrame::HLine);
    QCOMPARE(line->height(), 1);
    const QImage image = dialog->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    // The grab must be at the desktop's scale, so the test checks the ratio actually in use.
    QCOMPARE(ratio, desktopScale());
    // Logical coordinates are floored into device pixels, e.g. at ratio 1.5 the rows from y - 1 =
    // 33 to y + 2 = 36 become device rows 49 to 54.
    auto device = [ratio](double logical) { return int(std::floor(logical * ratio)); };
    // The colour looked for is the frame's foreground colour.
    const QRgb colour = line->palette().color(line->foregroundRole()).rgb();
    const QRect r(line->mapTo(dialog.get(), QPoint()), line->size());
    // Both end columns are left out; every column between them, scanned over the rows around the
    // line, must hold exactly one run of the colour, one device row long.
    for (int x = device(r.x() + 1); x < device(r.right()); ++x) {
        const QVector<int> runs = pixelRuns(image, QPoint(x, device(r.y() - 1)), QPoint(x, device(r.y() + 2)),
                                            [colour](QRgb c) { return c == colour; });
        QVERIFY2(runs == QVector<int>{1},
                 qPrintable(QStringLiteral("device column %1: %2 runs, the first %3 rows")
                                .arg(x).arg(runs.size()).arg(runs.value(0))));
    }
}

int main(int argc, char **argv)
{
    // The program's own application class is used instead of the one QTest's main macros would
    // create.
    TL450Application app(argc, argv);
    TestEQEditDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_eqeditdialog.moc"

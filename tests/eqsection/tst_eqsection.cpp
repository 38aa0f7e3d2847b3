/*
 * Qt Test suite that drives one EQ section page and checks three things after each action: the EQ
 * model returned by sectionEQ, the page's widgets, and the exact messages queued for the device.
 * Each test builds a SectionPage for a tab and calls show(). show() resets the model online or
 * offline, binds the page to the fresh section EQ, makes it the current EQ widget under the shared
 * PresetEQWidget curve, and drains whatever the setup queued. The test then moves a slider, types
 * into a box, presses keys, turns the wheel or clicks. The curve is created once in initTestCase,
 * and cleanup clears the current widget and resets the model offline after every test. Sent
 * messages go through compareSent, so expectations never depend on the running sequence counter.
 */
#include "CurveTestSupport.h"

#include "ButtonLabel.h"
#include "ButtonSlider.h"
#include "EQButton.h"
#include "EQControlRules.h"
#include "EQFilterWidget.h"
#include "EQSet.h"
#include "MarkButton.h"
#include "PixmapImage.h"
#include "PresetEQWidget.h"
#include "TL450Application.h"
#include "TypedEQValue.h"
#include "TypedValue.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Tab indices handed to SectionPage and sectionEQ; the page reports the one it was built with
// through getTabType.
constexpr int kMusic = 0;
constexpr int kMain = 4;
constexpr int kCentre = 5;

// A page with nothing but the EQ section, bound to its section's EQ of the current preset.
class SectionPage : public EQFilterWidget
{
public:
    // Binds the page to its section's EQ as soon as it exists; show() binds it again after each
    // model reset.
    explicit SectionPage(int tab)
        : EQFilterWidget(nullptr)
        , m_tab(tab)
    {
        setEQData(&sectionEQ(tab));
        resize(900, 400);
    }

    // The curve's getTabType also returns this value while this page is the current EQ widget, as
    // curveFollowsShownPage checks.
    int getTabType() const override { return m_tab; }

    using EQFilterWidget::m_pDeleteButton;
    using EQFilterWidget::m_pEQButton;
    using EQFilterWidget::m_pEQFilterLabel;
    using EQFilterWidget::m_pEnableButton;
    using EQFilterWidget::m_pFreqSpinBox;
    using EQFilterWidget::m_pGainSlider;
    using EQFilterWidget::m_pGainSpinBox;
    using EQFilterWidget::m_pHPFBox;
    using EQFilterWidget::m_pHPFSlider;
    using EQFilterWidget::m_pLPFBox;
    using EQFilterWidget::m_pLPFSlider;
    using EQFilterWidget::m_pQBox;
    using EQFilterWidget::m_pTypeComboBox;
    using EQFilterWidget::m_signalsLive;

    // The EQ box of that name ("freq", "gain", "q", "hpf", "lpf").
    QDoubleSpinBox *box(const QString &control) const
    {
        // Builds the lookup over the five boxes on each call, so it reflects the page's box
        // pointers at that moment.
        return EQBoxes{m_pFreqSpinBox, m_pGainSpinBox, m_pQBox, m_pHPFBox, m_pLPFBox}.named(control);
    }

    // Public so the tests can pass the page's own tab to sectionEQ.
    int m_tab;
};

// The messages as sent: the expected ones get the sequence numbers of the first one sent,
// counting up.
void compareSent(const QVector<QByteArray> &sent, QVector<QByteArray> expected)
{
    // Byte 1 of each message carries the sequence number. Expected messages are renumbered from
    // the first sent one, counting up: if the first sent has 0x2A there, two expected messages get
    // 0x2A and 0x2B. The quint8 arithmetic wraps 0xFF + 1 to 0x00. When nothing was sent, the
    // expectation is compared as built, so any expected message makes the comparison fail.
    if (!sent.isEmpty()) {
        const quint8 first = quint8(sent.first().at(1));
        for (int i = 0; i < expected.size(); ++i)
            expected[i][1] = char(quint8(first + i));
    }
    // A failing QCOMPARE returns from this helper only; the calling test records the failure and
    // goes on.
    QCOMPARE(sent, expected);
}

QByteArray f32(quint32 id, float v)
{
    // Expected messages are built with 0 as the first argument; compareSent rewrites byte 1 of
    // each before comparing.
    return setParamFloat(0, id, v);
}

QByteArray i32(quint32 id, qint32 v)
{
    return setParamInt(0, id, v);
}

// First column of every data table whose rows run both online and offline.
void addConnectedColumn()
{
    QTest::addColumn<bool>("connected");
}

} // namespace

// Test object; the curve member lives for the whole run, while each test's page is a local
// destroyed when the test returns.
class TestEQSection : public QObject
{
    Q_OBJECT

    PresetEQWidget *m_curve = nullptr;

    // A fresh model, the page shown under the shared curve.
    void show(SectionPage &page, bool connected)
    {
        // Resets first, so the page is bound only to the fresh model. It is then made current so
        // the curve forwards to it. The queue is drained last so the setup's own messages never
        // count against the test.
        resetModel(connected);
        page.setEQData(&sectionEQ(page.m_tab));
        TL450Application::setCurrentEQWidget(&page);
        takeQueuedMessages();
    }

    // Types into the page's box of that name as a user types, then checks what it edits, the
    // box, its step (the gain's is fixed) and exactly what was sent.
    static void checkTyped(SectionPage &page, const QString &control, const QString &typed, Commit commit,
                           double stored, double step, const QVector<QByteArray> &sent,
                           Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The value lambda reads the model's value for the same control name, so the stored value
        // can be checked independently of the box.
        QDoubleSpinBox *box = page.box(control);
        QVERIFY(box);
        const EQSet &set = sectionEQ(page.m_tab);
        const auto value = [&] { return typedEQValue(set, control); };

        // The modifiers reach the typed keys, so a row can type with the keypad's "." instead of
        // the keyboard's.
        QVERIFY(typeValue(box, typed, commit, value, modifiers));
        QCOMPARE(value(), stored);
        QCOMPARE(box->value(), stored);
        if (control != "gain")
            QCOMPARE(box->singleStep(), step);
        // Messages are taken only after the commit, so a prefix sent while typing would show up
        // here as an extra message.
        compareSent(takeQueuedMessages(), sent);
    }

    // Sent exactly expected while connected; nothing offline.
    static void compareConnected(bool connected, const QVector<QByteArray> &expected)
    {
        // Offline, an empty list is expected, so any queued message fails the test.
        compareSent(takeQueuedMessages(), connected ? expected : QVector<QByteArray>());
    }

private slots:
    void initTestCase()
    {
        // Installed on g_pApp once before any test; every page shown afterwards sits under this
        // one curve.
        m_curve = new PresetEQWidget;
        g_pApp->presetEQWidget = m_curve;
    }

    void cleanup()
    {
        // The page of the finished test is already destroyed, so the curve must not keep
        // forwarding to it in later tests.
        g_pApp->currentEQWidget = nullptr;
        // Resets offline so no test inherits another's model or connection state.
        resetModel(false);
    }

    void cleanupTestCase()
    {
        g_pApp->presetEQWidget = nullptr;
        delete m_curve;
    }

    void conversions_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("hz");
        // The rows fit 20 * 1000^(position / 80). For example, 27 gives 20 * 10^1.0125 ≈ 205.84,
        // and 80 gives 20 * 1000 = 20000.
        QTest::newRow("bottom") << 0 << 20.0;
        QTest::newRow("27") << 27 << 205.84;
        QTest::newRow("top") << 80 << 20000.0;
    }

    void conversions()
    {
        QFETCH(int, position);
        QFETCH(double, hz);
        // Slider to frequency is checked within 0.01, but frequency back to slider must land
        // exactly on the position, so the round trip loses no step.
        QVERIFY(std::abs(EQControls::passSliderToFreq(position) - hz) < 0.01);
        QCOMPARE(EQControls::freqToPassSlider(hz), position);
    }

    void gainSlider_data()
    {
        addConnectedColumn();
        QTest::newRow("connected") << true;
        QTest::newRow("offline") << false;
    }

    void gainSlider()
    {
        QFETCH(bool, connected);
        SectionPage page(kMusic);
        show(page, connected);
        // The gain slider counts tenths of a decibel: -180 gives -18.0 in band 0 of the first
        // group, which is current after the reset, and in the gain box.
        page.m_pGainSlider->setValue(-180);
        // Read after the slider moved, so it shows what the slot wrote into the model.
        const EQFilter &f = sectionEQ(kMusic).groups[0].filters[0];
        QCOMPARE(f.gain, -18.0);
        QCOMPARE(page.m_pGainSpinBox->value(), -18.0);
        compareConnected(connected, {f32(0x010E0002, -18.0f)});
    }

    // A value typed into a box as a user types it reaches the model and the device once, when
    // it is ended, after the substitutions (200.1 as 201, 2001 as 2010) and the pass-filter
    // limit; no prefix goes out and an unchanged box sends nothing. One page per edit mode.
    void typedValues_data()
    {
        // mode is written to the set's editMode before typing: 0 for the first group, 1 for the
        // right channel's group, 2 for both linked.
        addConnectedColumn();
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("commit");
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("step");
        QTest::addColumn<QVector<QByteArray>>("sent");
        // Named after the Tab key; FocusOut is how a Tab press ends the edit, and it has nothing
        // to do with the tab column.
        const int tab = int(Commit::FocusOut);
        const int enter = int(Commit::Enter);
        const int ret = int(Commit::Return);
        // Music: one group; the band at 1000 Hz, 0 dB, Q 2, HPF 100 Hz, LPF 10000 Hz.
        QTest::newRow("frequency 1234.5, Tab") << true << kMusic << 0 << "freq" << "1234.5" << tab << 1234.5 << 1.0
                                               << QVector<QByteArray>{f32(0x010E0003, 1234.5f)};
        QTest::newRow("frequency 1234.5 offline") << false << kMusic << 0 << "freq" << "1234.5" << enter << 1234.5 << 1.0
                                                  << QVector<QByteArray>{};
        // With the ending key varied across rows, the commit must behave the same for Tab, Enter
        // and Return.
        QTest::newRow("frequency 200.1") << true << kMusic << 0 << "freq" << "200.1" << ret << 201.0 << 1.0
                                         << QVector<QByteArray>{f32(0x010E0003, 201.0f)};
        // After a typed frequency the step in these rows is 0.1 at or below 200, 1 up to 2000 and
        // 10 above: 2010 gets 10, 1234.5 gets 1, 200 gets 0.1.
        QTest::newRow("frequency 2001") << true << kMusic << 0 << "freq" << "2001" << enter << 2010.0 << 10.0
                                        << QVector<QByteArray>{f32(0x010E0003, 2010.0f)};
        QTest::newRow("frequency 200 steps by 0.1") << true << kMusic << 0 << "freq" << "200" << enter << 200.0 << 0.1
                                                    << QVector<QByteArray>{f32(0x010E0003, 200.0f)};
        // Typing the value already stored (1000) commits nothing, and the step stays at the 1.0
        // the refresh set.
        QTest::newRow("frequency unchanged") << true << kMusic << 0 << "freq" << "1000" << ret << 1000.0 << 1.0
                                             << QVector<QByteArray>{};
        QTest::newRow("gain -6.5") << true << kMusic << 0 << "gain" << "-6.5" << enter << -6.5 << 0.1
                                   << QVector<QByteArray>{f32(0x010E0002, -6.5f)};
        QTest::newRow("gain unchanged") << true << kMusic << 0 << "gain" << "0" << enter << 0.0 << 0.1
                                        << QVector<QByteArray>{};
        // The Q step is 0.001 below 1 and 0.01 from 1 up, matching 0.75 here and 2.5 in the locale
        // rows.
        QTest::newRow("Q 0.75") << true << kMusic << 0 << "q" << "0.75" << tab << 0.75 << 0.001
                                << QVector<QByteArray>{f32(0x010E0004, 0.75f)};
        QTest::newRow("LPF 5000 over the HPF at 100") << true << kMusic << 0 << "lpf" << "5000" << enter << 5000.0 << 10.0
                                                      << QVector<QByteArray>{f32(0x010E0903, 5000.0f)};
        QTest::newRow("LPF 2001") << true << kMusic << 0 << "lpf" << "2001" << ret << 2010.0 << 10.0
                                  << QVector<QByteArray>{f32(0x010E0903, 2010.0f)};
        // The LPF is held at the HPF's 100 Hz, and that limited value is what is stored and sent;
        // the step follows the typed 50.
        QTest::newRow("LPF 50 below the HPF") << true << kMusic << 0 << "lpf" << "50" << enter << 100.0 << 0.1
                                              << QVector<QByteArray>{f32(0x010E0903, 100.0f)};
        QTest::newRow("HPF 200.1") << true << kMusic << 0 << "hpf" << "200.1" << tab << 201.0 << 1.0
                                   << QVector<QByteArray>{f32(0x010E0803, 201.0f)};
        // The HPF is held at the LPF's 10000 Hz, with the step of the typed 12000.
        QTest::newRow("HPF 12000 above the LPF") << true << kMusic << 0 << "hpf" << "12000" << enter << 10000.0 << 10.0
                                                 << QVector<QByteArray>{f32(0x010E0803, 10000.0f)};
        // Main L/R: the right channel's group, then both linked (the first group's identifiers).
        QTest::newRow("R frequency 1234.5") << true << kMain << 1 << "freq" << "1234.5" << enter << 1234.5 << 1.0
                                            << QVector<QByteArray>{f32(0x050F0003, 1234.5f)};
        // The right channel's rows carry 0x050F identifiers, while the first group's and the
        // linked rows carry 0x050E ones.
        QTest::newRow("R HPF 150") << true << kMain << 1 << "hpf" << "150" << tab << 150.0 << 0.1
                                   << QVector<QByteArray>{f32(0x050F0803, 150.0f)};
        QTest::newRow("linked gain -6.5") << true << kMain << 2 << "gain" << "-6.5" << ret << -6.5 << 0.1
                                          << QVector<QByteArray>{f32(0x050E0002, -6.5f)};
        QTest::newRow("linked Q 0.75") << true << kMain << 2 << "q" << "0.75" << enter << 0.75 << 0.001
                                       << QVector<QByteArray>{f32(0x050E0004, 0.75f)};
    }

    void typedValues()
    {
        QFETCH(bool, connected);
        QFETCH(int, tab);
        QFETCH(int, mode);
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(int, commit);
        QFETCH(double, stored);
        QFETCH(double, step);
        QFETCH(QVector<QByteArray>, sent);
        SectionPage page(tab);
        show(page, connected);
        EQSet &set = sectionEQ(tab);
        // The edit mode is set on the model before the refresh, so the boxes show the group the
        // typing will edit.
        set.editMode = mode;
        // The rows assume the starting values set here, and the refresh loads them into the boxes
        // before any key is typed.
        setTypingStart(set);
        page.refreshEQControls();
        checkTyped(page, control, typed, Commit(commit), stored, step, sent);
    }

    // The keyboard's "." is a decimal point where the locale's is another and "." groups no
    // thousands; the keypad's is the locale's point everywhere. Where "." groups, a text with
    // the keyboard's goes back and nothing is sent.
    void typedInALocale_data()
    {
        // Each row types with a default locale, which only the page's boxes see.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("step");
        QTest::addColumn<QVector<QByteArray>>("sent");
        const QLocale french(QLocale::French, QLocale::France);
        const QLocale russian(QLocale::Russian, QLocale::Russia);
        const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
        const QLocale german(QLocale::German, QLocale::Germany);
        const Qt::KeyboardModifiers keyboard = Qt::NoModifier;
        const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
        QTest::newRow("French gain 7.5") << french << kMain << "gain" << "7.5" << keyboard << 7.5 << 0.1
                                         << QVector<QByteArray>{f32(0x050E0002, 7.5f)};
        QTest::newRow("Russian Q 2.5") << russian << kMain << "q" << "2.5" << keyboard << 2.5 << 0.01
                                       << QVector<QByteArray>{f32(0x050E0004, 2.5f)};
        QTest::newRow("Arabic frequency 1000.5") << arabic << kMusic << "freq" << "1000.5" << keyboard << 1000.5 << 1.0
                                                 << QVector<QByteArray>{f32(0x010E0003, 1000.5f)};
        QTest::newRow("Russian keypad gain 7.5") << russian << kMain << "gain" << "7.5" << keypad << 7.5 << 0.1
                                                 << QVector<QByteArray>{f32(0x050E0002, 7.5f)};
        QTest::newRow("German keypad gain 7.5") << german << kMain << "gain" << "7.5" << keypad << 7.5 << 0.1
                                                << QVector<QByteArray>{f32(0x050E0002, 7.5f)};
        // German uses "." to group thousands, so the keyboard's "7.5" is refused: the box returns
        // to the stored 0 and nothing is sent.
        QTest::newRow("German gain 7.5 goes back") << german << kMain << "gain" << "7.5" << keyboard << 0.0 << 0.1
                                                   << QVector<QByteArray>{};
    }

    void typedInALocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, tab);
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(double, stored);
        QFETCH(double, step);
        QFETCH(QVector<QByteArray>, sent);
        // The default locale is changed only around the page's construction, so the boxes pick it
        // up when created. The old default is restored at once so nothing else in the run sees it.
        const QLocale before;
        QLocale::setDefault(locale);
        SectionPage page(tab);
        QLocale::setDefault(before);
        // Confirms the box really took the locale, otherwise the row would test the old default.
        QCOMPARE(page.box(control)->locale(), locale);
        show(page, true);
        EQSet &set = sectionEQ(tab);
        // Linked mode, which accounts for the 0x050E identifiers in the main rows.
        set.editMode = 2;
        setTypingStart(set);
        page.refreshEQControls();
        checkTyped(page, control, typed, Commit::Enter, stored, step, sent, modifiers);
    }

    // A frequency typed over one already stored: the no-change test looks at the typed value,
    // the model and the box get the substitute (200.1 as 201, 2001 as 2010), and it is sent
    // again; the step follows the typed value. Typing the stored value sends nothing.
    void typedFrequencyOverStored_data()
    {
        addConnectedColumn();
        QTest::addColumn<QString>("control");
        QTest::addColumn<double>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("step");
        QTest::addColumn<QVector<QByteArray>>("sent");
        using Sent = QVector<QByteArray>;
        QTest::newRow("2000 steps by 1") << true << "freq" << 1000.0 << "2000" << 2000.0 << 1.0
                                         << Sent{f32(0x010E0003, 2000.0f)};
        QTest::newRow("HPF 200.1 over 201 connected") << true << "hpf" << 201.0 << "200.1" << 201.0 << 1.0
                                                      << Sent{f32(0x010E0803, 201.0f)};
        QTest::newRow("HPF 200.1 over 201 offline") << false << "hpf" << 201.0 << "200.1" << 201.0 << 1.0
                                                    << Sent{};
        QTest::newRow("HPF 2001 over 2010") << true << "hpf" << 2010.0 << "2001" << 2010.0 << 10.0
                                            << Sent{f32(0x010E0803, 2010.0f)};
        QTest::newRow("HPF 2001 over 100") << true << "hpf" << 100.0 << "2001" << 2010.0 << 10.0
                                           << Sent{f32(0x010E0803, 2010.0f)};
        QTest::newRow("LPF 200.1 over 201") << true << "lpf" << 201.0 << "200.1" << 201.0 << 1.0
                                            << Sent{f32(0x010E0903, 201.0f)};
        QTest::newRow("LPF 2001 over 2010 connected") << true << "lpf" << 2010.0 << "2001" << 2010.0 << 10.0
                                                      << Sent{f32(0x010E0903, 2010.0f)};
        QTest::newRow("LPF 2001 over 2010 offline") << false << "lpf" << 2010.0 << "2001" << 2010.0 << 10.0
                                                    << Sent{};
        QTest::newRow("HPF unchanged") << true << "hpf" << 150.0 << "150" << 150.0 << 1.0 << Sent{};
        QTest::newRow("LPF unchanged") << true << "lpf" << 5000.0 << "5000.0" << 5000.0 << 1.0 << Sent{};
    }

    void typedFrequencyOverStored()
    {
        QFETCH(bool, connected);
        QFETCH(QString, control);
        QFETCH(double, before);
        QFETCH(QString, typed);
        QFETCH(double, stored);
        QFETCH(double, step);
        QFETCH(QVector<QByteArray>, sent);
        SectionPage page(kMusic);
        show(page, connected);
        EQSet &set = sectionEQ(kMusic);
        setTypingStart(set);
        // The stored value is written straight into the model before the refresh, so the box
        // starts from it rather than from the typing start.
        if (control == "freq")
            set.currentGroup().filters[0].freq = before;
        else if (control == "hpf")
            set.setHpfFrequency(before);
        else
            set.setLpfFrequency(before);
        page.refreshEQControls();
        // A refresh alone leaves the step at 1.0 whatever is stored, even 100 or 2010; only a
        // typed value changes it.
        QCOMPARE(page.box(control)->singleStep(), 1.0);
        checkTyped(page, control, typed, Commit::Enter, stored, step, sent);
    }

    // The arrows, Page Up/Down and the wheel still commit each step at once.
    void boxStepsCommitAtOnce()
    {
        // Sent online throughout, so every step must produce exactly one message.
        SectionPage page(kMusic);
        show(page, true);
        EQFilter &band = sectionEQ(kMusic).groups[0].filters[0];
        band.gain = 0.0;
        page.refreshEQControls();
        QDoubleSpinBox *box = page.m_pGainSpinBox;
        // Each entry gives the gain expected after that input, starting from 0.0 with a 0.1 step.
        // Page Down moves ten steps (0.2 to -0.8), and one wheel notch moves one step up (-0.8 to
        // -0.7).
        const struct
        {
            Qt::Key key; // Qt::Key_unknown: one notch of the wheel, up
            double gain;
        } steps[] = {{Qt::Key_Up, 0.1}, {Qt::Key_Up, 0.2}, {Qt::Key_PageDown, -0.8},
                     {Qt::Key_unknown, -0.7}, {Qt::Key_Down, -0.8}};
        for (const auto &step : steps) {
            if (step.key == Qt::Key_unknown) {
                const QPoint at = box->rect().center();
                // An angle delta of 120 is one standard wheel notch.
                QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(box, &wheel);
            } else {
                QTest::keyClick(box, step.key);
            }
            // Checked after every input, so a step that waited for focus-out or Enter would fail
            // here.
            QCOMPARE(band.gain, step.gain);
            compareSent(takeQueuedMessages(), {f32(0x010E0002, float(step.gain))});
        }
    }

    void shelfDisablesQ()
    {
        SectionPage page(kMusic);
        show(page, true);
        EQFilter &f = sectionEQ(kMusic).groups[0].filters[0];
        // 0.999 is below 1, so the refresh gives Q the 0.001 step.
        f.q = 0.999;
        page.refreshEQControls();
        QCOMPARE(page.m_pQBox->singleStep(), 0.001);
        // Index 1 stores type 1 and disables the Q box, with one integer message for the type.
        page.m_pTypeComboBox->setCurrentIndex(1);
        QCOMPARE(f.type, 1);
        QVERIFY(!page.m_pQBox->isEnabled());
        compareSent(takeQueuedMessages(), {i32(0x010E0001, 1)});
        // Going back to type 0 enables Q again with its old 0.999 still shown, so the shelf type
        // did not overwrite it.
        page.m_pTypeComboBox->setCurrentIndex(0);
        QVERIFY(page.m_pQBox->isEnabled());
        QCOMPARE(page.m_pQBox->value(), 0.999);
        page.m_pQBox->setValue(1.0);
        QCOMPARE(f.q, 1.0);
        // At 1.0 the Q step becomes 0.01.
        QCOMPARE(page.m_pQBox->singleStep(), 0.01);
        // The type change and the Q edit go out in that order, since the queue was last drained
        // after the shelf change.
        compareSent(takeQueuedMessages(), {i32(0x010E0001, 0), f32(0x010E0004, 1.0f)});
    }

    void passFilterSlider_data()
    {
        addConnectedColumn();
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("hz");
        QTest::addColumn<quint32>("id");
        // The main tab with an HPF at position 27 expects about 205.84 Hz, as in the conversion
        // rows.
        QTest::newRow("main 27 connected") << true << kMain << 27 << 205.84 << 0x050E0803u;
        QTest::newRow("main 27 offline") << false << kMain << 27 << 205.84 << 0x050E0803u;
        QTest::newRow("main reaches 80 without an LPF") << true << kMain << 80 << 20000.0 << 0x050E0803u;
        QTest::newRow("music 80 meets the LPF") << true << kMusic << 80 << 20000.0 << 0x010E0803u;
    }

    void passFilterSlider()
    {
        QFETCH(bool, connected);
        QFETCH(int, tab);
        QFETCH(int, position);
        QFETCH(double, hz);
        QFETCH(quint32, id);
        SectionPage page(tab);
        show(page, connected);
        EQSet &set = sectionEQ(tab);
        // Edit mode 0 makes the first group's identifiers the expected ones.
        set.editMode = 0;
        page.m_pHPFSlider->setValue(position);
        QVERIFY(std::abs(set.hpfFrequency() - hz) < 0.01);
        // Moving the HPF slider also selects the HPF curve in the current group.
        QCOMPARE(set.currentGroup().selectedCurve, set.hpfIndex());
        QCOMPARE(page.m_pHPFSlider->value(), position);
        // The box is checked more loosely than the model, since it holds its own rounding of the
        // frequency.
        QVERIFY(std::abs(page.m_pHPFBox->value() - hz) < 0.05);
        // The message carries the model's frequency as a float, not the row's rounded 205.84.
        compareConnected(connected, {f32(id, float(set.hpfFrequency()))});
        // The flag that holds back sending is live again once the slot has finished.
        QVERIFY(page.m_signalsLive);
        // Position 0 maps back to the 20 Hz bottom.
        page.m_pHPFSlider->setValue(0);
        QCOMPARE(set.hpfFrequency(), 20.0);
    }

    void hpfStopsAtLpf()
    {
        SectionPage page(kMusic);
        show(page, true);
        // The LPF is set first and its messages drained, so the HPF step below is tested alone.
        page.m_pLPFSlider->setValue(40);
        takeQueuedMessages();
        page.m_pHPFSlider->setValue(60);
        // Asked for 60, the HPF slider stops at the LPF's 40, and the model takes exactly the
        // frequency of position 40.
        QCOMPARE(page.m_pHPFSlider->value(), 40);
        QVERIFY(std::abs(sectionEQ(kMusic).hpfFrequency() - EQControls::passSliderToFreq(40)) < 1e-9);
        // The box applies the same limit: 19000 is held at whatever the LPF box shows.
        page.m_pHPFBox->setValue(19000.0);
        QCOMPARE(page.m_pHPFBox->value(), page.m_pLPFBox->value());
    }

    // The slots that stopped early used to leave the flag clear for good.
    void noChangeSendsNothingAndNextEditSends_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("HPF slider") << "slider";
        QTest::newRow("HPF box") << "box";
        QTest::newRow("LPF box") << "lpfbox";
    }

    void noChangeSendsNothingAndNextEditSends()
    {
        QFETCH(QString, control);
        SectionPage page(kMusic);
        show(page, true);
        EQSet &set = sectionEQ(kMusic);
        // The model a little off the position or box value the control then moves to.
        if (control == "slider") {
            // The model is 0.01 Hz above position 27's frequency, so moving the slider back to 27
            // meets a value that differs only by that.
            set.setHpfFrequency(EQControls::passSliderToFreq(27) + 0.01);
            page.refreshEQControls();
            {
                // The guard holds sending off only inside this block, so the move to 26 changes
                // the widget without a message and the guard is gone before the real move.
                const SignalsLiveGuard hold(page.m_signalsLive);
                page.m_pHPFSlider->setValue(26);
            }
            page.m_pHPFSlider->setValue(27);
        } else {
            const bool hpf = control == "box";
            QDoubleSpinBox *box = hpf ? page.m_pHPFBox : page.m_pLPFBox;
            // 100.02 and 10000.02 are 0.02 off the values the boxes are set back to below.
            if (hpf)
                set.setHpfFrequency(100.02);
            else
                set.setLpfFrequency(10000.02);
            page.refreshEQControls();
            {
                const SignalsLiveGuard hold(page.m_signalsLive);
                box->setValue(hpf ? 200.0 : 9000.0);
            }
            box->setValue(hpf ? 100.0 : 10000.0);
        }
        // A change of 0.01 or 0.02 counts as no change, so nothing is sent.
        QVERIFY(takeQueuedMessages().isEmpty());
        // After that early stop the flag is live, so the gain edit that follows must send.
        QVERIFY(page.m_signalsLive);
        page.m_pGainSpinBox->setValue(3.0);
        compareSent(takeQueuedMessages(), {f32(0x010E0002, 3.0f)});
    }

    void refreshQueuesNothing()
    {
        SectionPage page(kMain);
        show(page, true);
        EQSet &set = sectionEQ(kMain);
        // Edit mode 0, so the refresh shows the first group, whose band 2 and HPF filter are set
        // here.
        set.editMode = 0;
        set.groups[0].filters[2].gain = 4.5;
        set.groups[0].filters[2].freq = 333.3;
        set.groups[0].currentPeq = 2;
        // In this group filters[8] holds the HPF frequency that the HPF box shows.
        set.groups[0].filters[8].freq = 123.4;
        // A copy of the set taken before the refresh, so a refresh writing into the model would
        // show up in the comparison below.
        const EQSet before = set;
        page.refreshEQControls();
        page.updateGainControls();
        page.updateFreqControls();
        page.updateQControls();
        page.updateHPFControls();
        page.retranslate();
        // None of the refresh or update calls, nor retranslate, may queue a message.
        QVERIFY(takeQueuedMessages().isEmpty());
        QCOMPARE(page.m_pGainSpinBox->value(), 4.5);
        QCOMPARE(page.m_pFreqSpinBox->value(), 333.3);
        QCOMPARE(page.m_pHPFBox->value(), 123.4);
        // The label counts bands from one, so current band 2 shows as 3.
        QCOMPARE(page.m_pEQFilterLabel->text(), QStringLiteral("EQ Filter - 3"));
        QVERIFY(page.m_pEQButton[2]->selectFlag());
        QVERIFY(!page.m_pEQButton[0]->selectFlag());
        QCOMPARE(set.groups[0].filters[2].gain, before.groups[0].filters[2].gain);
        QCOMPARE(set.groups[0].selectedCurve, 2);
        QVERIFY(page.m_signalsLive);
    }

    // Edit mode 2: band values go to the first group only, selection and pass filters to both.
    void linkedWritesFirstGroup_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("type") << "type" << i32(0x050E0201, 2);
        QTest::newRow("Q") << "q" << f32(0x050E0204, 4.0f);
        QTest::newRow("gain") << "gain" << f32(0x050E0202, -6.0f);
        QTest::newRow("frequency") << "freq" << f32(0x050E0203, 5000.0f);
        QTest::newRow("enable") << "enable" << i32(0x050E0208, 0);
        QTest::newRow("HPF") << "hpf" << f32(0x050E0803, 300.0f);
    }

    void linkedWritesFirstGroup()
    {
        QFETCH(QString, control);
        QFETCH(QByteArray, message);
        SectionPage page(kMain);
        show(page, true);
        EQSet &set = sectionEQ(kMain);
        set.editMode = 2;
        set.setCurrentPeq(2);
        // The second group's selection is set away from band 2, so the check below can tell
        // whether an edit moved it.
        set.groups[1].selectedCurve = 5;
        page.refreshEQControls();
        // A copy of the second group, to prove its band values stay untouched by linked band
        // edits.
        const EQGroup second = set.groups[1];
        if (control == "type")
            page.m_pTypeComboBox->setCurrentIndex(2);
        else if (control == "q")
            page.m_pQBox->setValue(4.0);
        else if (control == "gain")
            page.m_pGainSpinBox->setValue(-6.0);
        else if (control == "freq")
            page.m_pFreqSpinBox->setValue(5000.0);
        else if (control == "enable")
            page.m_pEnableButton->click();
        else
            page.m_pHPFBox->setValue(300.0);
        // Each edit sends one message, with the first group's identifier.
        compareSent(takeQueuedMessages(), {message});
        const EQFilter &f = set.groups[0].filters[2];
        const EQFilter &r = set.groups[1].filters[2];
        QCOMPARE(r.type, second.filters[2].type);
        QCOMPARE(r.q, second.filters[2].q);
        QCOMPARE(r.gain, second.filters[2].gain);
        QCOMPARE(r.freq, second.filters[2].freq);
        QCOMPARE(r.enabled, second.filters[2].enabled);
        // The HPF goes to both groups: the second group's filters[8] takes 300 Hz and its
        // selection moves to the HPF curve.
        if (control == "hpf") {
            QCOMPARE(set.groups[1].filters[8].freq, 300.0);
            QCOMPARE(set.groups[1].selectedCurve, 8);
        } else {
            // Every band control but the gain box selects the band.
            QCOMPARE(set.groups[1].selectedCurve, control == "gain" ? 5 : 2);
            // Only the field edited in that row has changed in the first group's band 2, so one of
            // these holds.
            QVERIFY(f.type == 2 || f.q == 4.0 || f.gain == -6.0 || f.freq == 5000.0 || !f.enabled);
        }
    }

    void linkedSelectionGoesToBoth()
    {
        SectionPage page(kMain);
        show(page, true);
        EQSet &set = sectionEQ(kMain);
        set.editMode = 2;
        // Choosing a band in linked mode sets the current band and selection in both groups
        // without a message.
        page.m_pEQButton[4]->click();
        QCOMPARE(set.groups[0].currentPeq, 4);
        QCOMPARE(set.groups[1].currentPeq, 4);
        QCOMPARE(set.groups[1].selectedCurve, 4);
        QVERIFY(page.m_pEQButton[4]->selectFlag());
        QVERIFY(takeQueuedMessages().isEmpty());
    }

    void bandButtons()
    {
        SectionPage page(kCentre);
        show(page, true);
        EQSet &set = sectionEQ(kCentre);
        // The centre section shows band buttons 0 to 7, hides button 8 and has no LPF slider.
        QCOMPARE(page.m_pEQButton[7]->isVisibleTo(&page), true);
        QCOMPARE(page.m_pEQButton[8]->isVisibleTo(&page), false);
        QVERIFY(!page.m_pLPFSlider->isVisibleTo(&page));
        {
            // While sending is held off, the click is ignored and band 0 stays current.
            const SignalsLiveGuard hold(page.m_signalsLive);
            page.m_pEQButton[3]->click();
        }
        QCOMPARE(set.groups[0].currentPeq, 0);
        page.m_pEQButton[3]->click();
        QCOMPARE(set.groups[0].currentPeq, 3);
        const bool enabled = set.groups[0].filters[3].enabled;
        // A double click both selects band 5 and flips its enable flag, in the model and on the
        // button, and sends one integer message with the new state.
        QTest::mouseDClick(page.m_pEQButton[5], Qt::LeftButton);
        QCOMPARE(set.groups[0].currentPeq, 5);
        QCOMPARE(set.groups[0].filters[5].enabled, !enabled);
        QCOMPARE(page.m_pEQButton[5]->enableFlag(), !enabled);
        compareSent(takeQueuedMessages(), {i32(0x060E0508, enabled ? 0 : 1)});
    }

    void enableButtonText()
    {
        SectionPage page(kMusic);
        // Offline, so the toggle changes the model and the button but queues nothing.
        show(page, false);
        EQFilter &f = sectionEQ(kMusic).groups[0].filters[0];
        f.enabled = true;
        page.refreshEQControls();
        QCOMPARE(page.m_pEnableButton->text(), QStringLiteral("Enabled"));
        QVERIFY(page.m_pEnableButton->markFlag());
        page.m_pEnableButton->click();
        QVERIFY(!f.enabled);
        QCOMPARE(page.m_pEnableButton->text(), QStringLiteral("Bypassed"));
        QVERIFY(!page.m_pEnableButton->markFlag());
        QVERIFY(takeQueuedMessages().isEmpty());
    }

    void deleteBand_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("deleted");
        // answer is the reply queued for the confirmation box; -1 marks the row where no box is
        // expected.
        QTest::newRow("enabled, Yes") << true << int(QMessageBox::Yes) << true;
        QTest::newRow("enabled, No") << true << int(QMessageBox::No) << false;
        // A disabled band is deleted without asking.
        QTest::newRow("disabled, not asked") << false << -1 << true;
    }

    void deleteBand()
    {
        QFETCH(bool, enabled);
        QFETCH(int, answer);
        QFETCH(bool, deleted);
        SectionPage page(kMusic);
        show(page, true);
        EQGroup &g = sectionEQ(kMusic).groups[0];
        // All gains are zeroed, so band 2 (gain 5) and band 5 (gain -3) are the only bands with a
        // gain.
        for (EQFilter &f : g.filters)
            f.gain = 0.0;
        g.filters[2].gain = 5.0;
        g.filters[2].enabled = enabled;
        g.filters[5].gain = -3.0;
        sectionEQ(kMusic).setCurrentPeq(2);
        page.refreshEQControls();
        if (answer >= 0)
            answerNextMessageBox(answer);
        page.m_pDeleteButton->click();
        // Answering No leaves the band's gain and the current band as they were, and sends
        // nothing.
        if (!deleted) {
            QCOMPARE(g.filters[2].gain, 5.0);
            QCOMPARE(g.currentPeq, 2);
            QVERIFY(takeQueuedMessages().isEmpty());
            return;
        }
        QCOMPARE(g.filters[2].gain, 0.0);
        QVERIFY(!g.filters[2].enabled);
        // Band 5, the only other band with a gain, becomes current and selected, and the label
        // shows it counted from one as 6.
        QCOMPARE(g.currentPeq, 5);
        QCOMPARE(g.selectedCurve, 5);
        QCOMPARE(page.m_pEQFilterLabel->text(), QStringLiteral("EQ Filter - 6"));
        // The delete sends the band's disable before its gain reset.
        compareSent(takeQueuedMessages(), {i32(0x010E0208, 0), i32(0x010E0202, 0)});
    }

    void deleteLastBandMakesBandOneCurrent()
    {
        SectionPage page(kMusic);
        show(page, false);
        EQGroup &g = sectionEQ(kMusic).groups[0];
        for (EQFilter &f : g.filters)
            f.gain = 0.0;
        // Disabled, so the delete runs without a confirmation box.
        g.filters[3].enabled = false;
        g.filters[3].gain = 2.0;
        sectionEQ(kMusic).setCurrentPeq(3);
        page.refreshEQControls();
        page.m_pDeleteButton->click();
        // With no other band holding a gain, band 0 becomes current.
        QCOMPARE(g.currentPeq, 0);
        QVERIFY(takeQueuedMessages().isEmpty());
    }

    void modelValuesShownClamped_data()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::addColumn<double>("freq");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("q");
        QTest::addColumn<double>("shownFreq");
        QTest::addColumn<double>("shownGain");
        QTest::addColumn<int>("gainPosition");
        QTest::addColumn<double>("shownQ");
        QTest::addColumn<int>("hpfPosition");
        // NaN shows at the bottom of each range: 20 Hz, -18 dB, Q 0.1 and HPF slider position 0.
        QTest::newRow("NaN") << nan << nan << nan << 20.0 << -18.0 << -180 << 0.1 << 0;
        // 0 Hz shows as 20 Hz, while 1e30 shows at the top: 18 dB (slider 180) and Q 25.
        QTest::newRow("0 Hz, 1e30 dB") << 0.0 << 1e30 << 1e30 << 20.0 << 18.0 << 180 << 25.0 << 0;
        // 1e300 Hz shows as 20000 Hz with the HPF slider at 80; Q 0 shows as 0.1.
        QTest::newRow("huge") << 1e300 << -1e30 << 0.0 << 20000.0 << -18.0 << -180 << 0.1 << 80;
        // -0.05 dB puts the gain slider at position 0, while the box keeps about -0.05. 1000 Hz
        // puts the HPF slider at 45, since 20 * 10^(3 * 45 / 80) ≈ 974 Hz is nearer than position
        // 46's ≈ 1062 Hz.
        QTest::newRow("-0.05 dB shows 0") << 1000.0 << -0.05 << 1.0 << 1000.0 << -0.05 << 0 << 1.0 << 45;
    }

    void modelValuesShownClamped()
    {
        QFETCH(double, freq);
        QFETCH(double, gain);
        QFETCH(double, q);
        QFETCH(double, shownFreq);
        QFETCH(double, shownGain);
        QFETCH(int, gainPosition);
        QFETCH(double, shownQ);
        QFETCH(int, hpfPosition);
        SectionPage page(kMusic);
        show(page, true);
        EQGroup &g = sectionEQ(kMusic).groups[0];
        g.filters[0].freq = freq;
        g.filters[0].gain = gain;
        g.filters[0].q = q;
        // The same frequency also goes to the group's HPF filter, so the HPF slider shows it.
        g.filters[size_t(g.hpfIndex)].freq = freq;
        page.refreshEQControls();
        QCOMPARE(page.m_pFreqSpinBox->value(), shownFreq);
        QCOMPARE(page.m_pGainSlider->value(), gainPosition);
        QCOMPARE(page.m_pQBox->value(), shownQ);
        QCOMPARE(page.m_pHPFSlider->value(), hpfPosition);
        QVERIFY(std::abs(page.m_pGainSpinBox->value() - shownGain) < 0.1);
        // Showing a clamped value writes nothing back to the device.
        QVERIFY(takeQueuedMessages().isEmpty());
    }

    void placement()
    {
        SectionPage page(kMusic);
        show(page, false);
        page.show();
        page.resize(1000, 500);
        // The band buttons are 20 pixels wide and 19 apart: button 7 is at 961, and button 0 is
        // seven steps left, at 1000 - 20 - 19 * 8 = 828.
        QCOMPARE(page.m_pEQButton[7]->geometry(), QRect(961, 10, 20, 20));
        QCOMPARE(page.m_pEQButton[0]->geometry(), QRect(1000 - 20 - 19 * 8, 10, 20, 20));
        QCOMPARE(page.eqAreaWidth(), 8 * 20 + 140);
        QLabel probe(&page);
        // Values below 1 are fractions of the page: x 0.5 * 1000 = 500, y 0.1 * 500 = 50, height
        // 0.2 * 500 = 100. The width 100 is taken in pixels.
        page.setRelativeGeometry(&probe, 0.5, 0.1, 100, 0.2);
        QCOMPARE(probe.geometry(), QRect(500, 50, 100, 100));
        QLabel other(&page);
        page.setGeometryRelativeTo(&other, &probe, 0, -7, 85, 0.07, 30);
        // Mode 0 centres a 0.07 * 1000 = 70 pixel wide widget on the probe's centre (550 - 35) and
        // adds the -7 offset; y 85 and height 30 are pixels.
        QCOMPARE(other.geometry(), QRect(500 + 50 - 35 - 7, 85, 70, 30));
        page.setGeometryRelativeTo(&other, &probe, 1, -3, 90, 55, 20);
        // Mode 1 puts the 55 pixel widget against the probe's left edge (500 - 55), and the -3
        // offset moves it 3 pixels right.
        QCOMPARE(other.geometry(), QRect(500 - 55 + 3, 90, 55, 20));
    }

    void sectionLooksRight()
    {
        SectionPage page(kMusic);
        show(page, false);
        // As the application style sheet draws them: the images show through.
        page.setStyleSheet(QStringLiteral("QPushButton#m_pEQButton { background: transparent; border: none; }"));
        page.resize(1200, 420);
        // The sliders are placed as the application lays them out, so the saved image matches what
        // is shown.
        page.setRelativeGeometry(page.m_pGainSlider, 0.9, 110, 50, 265);
        page.setRelativeGeometry(page.m_pHPFSlider, 0.7, 110, 50, 265);
        page.setRelativeGeometry(page.m_pLPFSlider, 0.78, 110, 50, 265);
        page.refreshEQControls();
        const QImage image = page.grab().toImage();
        saveForLook(image, QStringLiteral("eqsection"));
        // The selected band's button is painted over the focus image's blue.
        const QPoint inside = page.m_pEQButton[0]->geometry().topLeft() + QPoint(2, 16);
        // A fixed point inside button 0, which is selected after the reset, compared with an exact
        // colour.
        QCOMPARE(QColor(image.pixel(inside)), QColor(38, 64, 153));
        const QPoint other = page.m_pEQButton[1]->geometry().topLeft() + QPoint(2, 16);
        // The same point inside the unselected button 1 must show a different, exact colour.
        QCOMPARE(QColor(image.pixel(other)), QColor(128, 130, 133));
    }

    // The shared curve forwards to the page shown and copes with none.
    void curveWithoutPage()
    {
        // With no current page the curve has no set and reports tab -1.
        g_pApp->currentEQWidget = nullptr;
        QCOMPARE(m_curve->eqSet(), nullptr);
        QCOMPARE(m_curve->getTabType(), -1);
        // Every forwarded call must return without touching a page and without sending.
        m_curve->selectFilter(2);
        m_curve->refreshEQControls();
        m_curve->updateHPFControls();
        m_curve->updateLPFControls();
        m_curve->updateQControls();
        m_curve->updateFreqControls();
        m_curve->updateGainControls();
        m_curve->notifyPage();
        m_curve->sendLink(1);
        m_curve->sendUnlink(0);
        m_curve->resize(600, 300);
        m_curve->onAnimationTimer();
        // The curve still paints with no page behind it.
        QVERIFY(!m_curve->grab().isNull());
        QVERIFY(takeQueuedMessages().isEmpty());
    }

    void curveFollowsShownPage()
    {
        SectionPage music(kMusic);
        SectionPage main(kMain);
        show(music, true);
        // The main page's edit mode is fixed at 0 so the curve's band selection applies to the
        // first group.
        sectionEQ(kMain).editMode = 0;
        QCOMPARE(m_curve->eqSet(), &sectionEQ(kMusic));
        // Making the other page current switches the set and tab the curve reports.
        TL450Application::setCurrentEQWidget(&main);
        QCOMPARE(m_curve->eqSet(), &sectionEQ(kMain));
        QCOMPARE(m_curve->getTabType(), kMain);
        sectionEQ(kMain).groups[0].filters[1].gain = 7.0;
        // A filter chosen on the curve becomes current on the shown page and updates its gain box,
        // while the music set keeps band 0.
        m_curve->selectFilter(1);
        QCOMPARE(sectionEQ(kMain).groups[0].currentPeq, 1);
        QCOMPARE(main.m_pGainSpinBox->value(), 7.0);
        QCOMPARE(sectionEQ(kMusic).groups[0].currentPeq, 0);
        sectionEQ(kMain).groups[0].filters[1].gain = -2.0;
        // The curve's update call reaches the shown page's box.
        m_curve->updateGainControls();
        QCOMPARE(main.m_pGainSpinBox->value(), -2.0);
        QVERIFY(takeQueuedMessages().isEmpty());
    }

    void curveLinkMovesMicList_data()
    {
        QTest::addColumn<bool>("link");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("message");
        // Linking keeps the given channel: channel 1 moves the mic list to micBIndex 7 and sends
        // 2, channel 0 moves it to micAIndex 3 and sends 1.
        QTest::newRow("link keeping CH B") << true << 1 << 7 << i32(0x020E0000, 2);
        QTest::newRow("link keeping CH A") << true << 0 << 3 << i32(0x020E0000, 1);
        // Unlinking moves the list to that channel's index as well and sends 0 for either channel.
        QTest::newRow("CH A afterwards") << false << 0 << 3 << i32(0x020E0000, 0);
        QTest::newRow("CH B afterwards") << false << 1 << 7 << i32(0x020E0000, 0);
    }

    void curveLinkMovesMicList()
    {
        QFETCH(bool, link);
        QFETCH(int, channel);
        QFETCH(int, index);
        QFETCH(QByteArray, message);
        // Tab 1 is the mic page, whose link messages carry the 0x020E0000 identifier.
        SectionPage mic(1);
        show(mic, true);
        MicPresetList &list = g_pApp->deviceData.micList;
        list.micAIndex = 3;
        list.micBIndex = 7;
        // The list starts at 0, so a move to 3 or 7 can only come from the link call.
        list.setCurrentIndex(0);
        if (link)
            m_curve->sendLink(channel);
        else
            m_curve->sendUnlink(channel);
        QCOMPARE(list.currentIndex(), index);
        compareSent(takeQueuedMessages(), {message});
    }
};

int main(int argc, char **argv)
{
    // The application object is built before the test object, as the tests use g_pApp and widgets.
    TL450Application app(argc, argv);
    TestEQSection test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_eqsection.moc"

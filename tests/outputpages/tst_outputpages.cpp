/*
 * Drives the four output pages and the music, echo and other EQ pages through their widgets inside
 * a TL450Application. It checks what reaches the shared model from getDeviceData and which
 * parameter messages are queued for the device. Probe-style structs derive from the page classes
 * only to reach protected members such as OutputControls and the subwoofer boxes. A typical test
 * resets the model, sets fields, builds a page and calls refresh so the page reads the model. It
 * then acts on a slider, box or button and collects messages with takeQueuedMessages. Layout tests
 * also switch translators and compare box geometry before and after the page lays itself out.
 */
#include "CurveTestSupport.h"

#include "AppStyle.h"
#include "BalanceRow.h"
#include "ButtonSlider.h"
#include "CenterWidget.h"
#include "DelayRow.h"
#include "EchoWidget.h"
#include "EQSet.h"
#include "GroupFrame.h"
#include "LRWidget.h"
#include "LevelRow.h"
#include "LimiterGroup.h"
#include "MicWidget.h"
#include "MusicWidget.h"
#include "OutputControls.h"
#include "PagePlacement.h"
#include "PixmapImage.h"
#include "PolarityRow.h"
#include "PresetEQWidget.h"
#include "ReverbWidget.h"
#include "StateButton.h"
#include "SubWidget.h"
#include "SurWidget.h"
#include "SwitchRow.h"
#include "TL450Application.h"
#include "TL450TabWidget.h"
#include "TypedEQValue.h"
#include "TypedValue.h"
#include "ValueRow.h"

#include <QComboBox>
#include <QDataStream>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QResizeEvent>
#include <QSpinBox>
#include <QTranslator>
#include <QtTest>

#include <cmath>

#include <functional>
#include <memory>

namespace {

// Tab indices of the four output pages. The offset from kMain also selects a page's entry in the
// mute array, as in MuteMain + tab - kMain.
constexpr int kMain = 4;
constexpr int kCentre = 5;
constexpr int kSub = 6;
constexpr int kSur = 7;

// A page with its protected parts in reach.
template<typename Page>
struct Probe : Page
{
    // Pages are built without a parent at a fixed 1200x420, so their layout does not depend on a
    // window.
    Probe() : Page(nullptr) { this->resize(1200, 420); }
    using Page::m_pOutput;
    using Page::m_signalsLive;
};

// Adds the subwoofer page's mode box, its three value boxes and the delay switch to what Probe
// exposes.
struct SubProbe : Probe<SubWidget>
{
    using SubWidget::m_pDelaySwitch;
    using SubWidget::m_pModeBox;
    using SubWidget::m_pModeGainBox;
    using SubWidget::m_pValue1Box;
    using SubWidget::m_pValue2Box;
};

// Owns the page and keeps a non-owning pointer to its OutputControls.
struct AnyPage
{
    std::unique_ptr<OutputPage> page;
    OutputControls *controls;
};

// m_pOutput is reachable only through the concrete Probe type, so controls is captured here,
// before the page is stored as an OutputPage. Any tab other than kMain, kCentre or kSub gives the
// surround page.
AnyPage makePage(int tab)
{
    switch (tab) {
    case kMain: {
        auto *p = new Probe<LRWidget>;
        return {std::unique_ptr<OutputPage>(p), p->m_pOutput};
    }
    case kCentre: {
        auto *p = new Probe<CenterWidget>;
        return {std::unique_ptr<OutputPage>(p), p->m_pOutput};
    }
    case kSub: {
        auto *p = new Probe<SubWidget>;
        return {std::unique_ptr<OutputPage>(p), p->m_pOutput};
    }
    default: {
        auto *p = new Probe<SurWidget>;
        return {std::unique_ptr<OutputPage>(p), p->m_pOutput};
    }
    }
}

// The filed model and the volume record, for "nothing changed".
QByteArray modelBytes()
{
    // Serialises the whole model and then the seven mute flags into one byte string. Equal strings
    // before and after a call show that the call changed nothing in the model.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    getDeviceData().write(out);
    for (bool m : getDeviceData().volume.mute)
        out << m;
    return bytes;
}

void compareSent(const QVector<QByteArray> &sent, QVector<QByteArray> expected)
{
    // Expected messages are built with zero in byte 1. Each is overwritten with the first sent
    // message's byte 1 plus its position, so sent messages must count up by one from whatever the
    // first carries. For example, a first sent value of 0x20 makes the second expected 0x21. With
    // nothing sent, the expectation is left as is, and a non-empty one then fails.
    if (!sent.isEmpty()) {
        const quint8 first = quint8(sent.first().at(1));
        for (int i = 0; i < expected.size(); ++i)
            expected[i][1] = char(quint8(first + i));
    }
    QCOMPARE(sent, expected);
}

QByteArray f32(quint32 id, float v)
{
    // Builds the expected float message for an id and value. compareSent rewrites byte 1 before
    // comparing.
    return setParamFloat(0, id, v);
}

QByteArray i32(quint32 id, qint32 v)
{
    // Int counterpart of f32, used for mute, polarity, limiter and mode messages.
    return setParamInt(0, id, v);
}

// The actions the element rows offer, by name.
void act(OutputControls *c, const QString &action)
{
    // Music actions use levels()[0], the mic dry box uses levels()[1] and reverb mute uses the
    // last level row. Limiter off and on click the same toggle, so the two names differ only in
    // what the test expects. release up steps once with stepUp, so the step size of each page
    // decides the result. Text that matches no branch does nothing.
    if (action == "music level -40")
        c->levels()[0]->slider()->setValue(-40);
    else if (action == "mic dry box 3")
        c->levels()[1]->box()->setValue(3);
    else if (action == "music mute")
        c->levels()[0]->mute()->button()->click();
    else if (action == "reverb mute")
        c->levels().back()->mute()->button()->click();
    else if (action == "speaker mute")
        c->speakerMute()->button()->click();
    else if (action == "polarity")
        c->polarities().front()->button()->click();
    else if (action == "R polarity")
        c->polarities().back()->button()->click();
    else if (action == "limiter off" || action == "limiter on")
        c->limiter()->onSwitch()->button()->click();
    else if (action == "threshold -10")
        c->limiter()->threshold()->box()->setValue(-10);
    else if (action == "release up")
        c->limiter()->release()->box()->stepUp();
    else if (action == "delay 40")
        c->delays().front()->slider()->setValue(40);
    else if (action == "R delay box 12")
        c->delays().back()->box()->setValue(12);
    else if (action == "balance 100")
        c->balance()->slider()->setValue(100);
}


// The music and echo pages with the boxes the typed-number table types into.
struct MusicBoxes : MusicWidget
{
    // MusicWidget inherits both EQFilterWidget and GACWidget. This struct exposes the filter boxes
    // of the one and the volume rows of the other.
    MusicBoxes() : MusicWidget(nullptr) { resize(1200, 420); }
    using EQFilterWidget::m_pFreqSpinBox;
    using EQFilterWidget::m_pGainSpinBox;
    using EQFilterWidget::m_pHPFBox;
    using EQFilterWidget::m_pQBox;
    using GACWidget::m_volumes;
};

struct EchoBoxes : EchoWidget
{
    // Exposes the effect page's row controls. kindBox uses entry 4 of them as the echo repeat box.
    EchoBoxes() : EchoWidget(nullptr) { resize(1200, 420); }
    using EffectPage::m_rowControls;
};

// The volume record and the device setting as they were, put back when it goes.
struct KeptVolumeAndSetting
{
    // The copies are taken at construction. The destructor writes them back, so a test that
    // changes volume or setting leaves the shared model as it found it.
    CurrentVolume volume = getDeviceData().volume;
    DeviceSetting setting = getDeviceData().setting;
    ~KeptVolumeAndSetting()
    {
        getDeviceData().volume = volume;
        getDeviceData().setting = setting;
    }
};

// The page of a kind of value box, built and shown over the model's start values, and the box.
struct KindBox
{
    std::unique_ptr<QWidget> page;
    QAbstractSpinBox *box = nullptr;
};

KindBox kindBox(const QString &kind)
{
    // Sets the values that the typed-number table expects as shown text: main level -6, delay 10,
    // attacks 50, echo repeat 50, sing release 2 and music volume -6 with maximum 5.
    // setTypingStart prepares the music EQ the same way.
    DeviceData &data = getDeviceData();
    PresetData &c = data.current;
    setTypingStart(c.t1_music.eq);
    c.t5_main.musicLevel = -6;
    c.t5_main.lDelayMs = 10;
    c.t5_main.limiter.attackMs = 50;
    c.t3_echo.repeatPct = 50;
    c.t7_sub.sdMode = SingDanceSing;
    c.t7_sub.attackMs = 50;
    c.t7_sub.releaseS = 2.0f;
    data.volume.musicLevel = -6;
    data.setting.maxMusicLevel = 5;
    KindBox k;
    // The kind text picks the page and box. Any kind not matched by an earlier branch falls to the
    // main page's limiter attack box.
    if (kind.startsWith("EQ") || kind == "general volume") {
        auto *music = new MusicBoxes;
        k.page.reset(music);
        // The music page is made the current EQ widget before its refresh below.
        TL450Application::setCurrentEQWidget(music);
        k.box = kind == "EQ frequency" ? music->m_pFreqSpinBox
                : kind == "EQ gain"    ? music->m_pGainSpinBox
                : kind == "EQ Q"       ? music->m_pQBox
                : kind == "EQ HPF"     ? music->m_pHPFBox
                                       : static_cast<QAbstractSpinBox *>(music->m_volumes[0].box);
    } else if (kind == "echo repeat") {
        auto *echo = new EchoBoxes;
        k.page.reset(echo);
        k.box = echo->m_rowControls[4].box;
    } else if (kind.startsWith("sing")) {
        auto *sub = new SubProbe;
        k.page.reset(sub);
        k.box = kind == "sing attack" ? static_cast<QAbstractSpinBox *>(sub->m_pValue1Box) : sub->m_pValue2Box;
    } else {
        auto *main = new Probe<LRWidget>;
        k.page.reset(main);
        OutputControls *controls = main->m_pOutput;
        k.box = kind == "level"   ? controls->levels()[0]->box()
                : kind == "delay" ? controls->delays().front()->box()
                                  : controls->limiter()->attack()->box();
    }
    // Every page built here is refreshed through EQFilterWidget, so each box shows the values just
    // set before the test reads its text.
    static_cast<EQFilterWidget *>(k.page.get())->refresh();
    k.page->show();
    return k;
}

// A page whose layout can run without the fitting of its boxes that follows a resize.
template<typename Page>
struct Laid : Page
{
    explicit Laid(QWidget *parent) : Page(parent) {}
    void layOut()
    {
        // Old and new size are equal. Calling Page::resizeEvent by qualified name bypasses virtual
        // dispatch to any override.
        QResizeEvent event(this->size(), this->size());
        Page::resizeEvent(&event);
    }
};

struct LaidPage
{
    // The page is owned by the parent it was built with, and layOut captures the same pointer.
    EQFilterWidget *page;
    std::function<void()> layOut;
};

template<typename Page>
LaidPage laid(QWidget *parent)
{
    auto *page = new Laid<Page>(parent);
    return {page, [page] { page->layOut(); }};
}

// The eight pages in tab order.
const std::pair<const char *, LaidPage (*)(QWidget *)> kPages[] = {
    {"music", &laid<MusicWidget>},   {"mic", &laid<MicWidget>},
    {"echo", &laid<EchoWidget>},     {"reverb", &laid<ReverbWidget>},
    {"main", &laid<LRWidget>},       {"centre", &laid<CenterWidget>},
    {"subwoofer", &laid<SubWidget>}, {"surround", &laid<SurWidget>},
};

// The spin and combo boxes of a page that are shown.
QList<QWidget *> shownBoxes(QWidget *page)
{
    // Only direct children count. isHidden is true only for widgets hidden explicitly, so boxes of
    // a page not yet shown still count.
    QList<QWidget *> boxes;
    for (QWidget *w : page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->isHidden() && (qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w)))
            boxes << w;
    }
    return boxes;
}

// The group frame of the page that holds the centre of r; null when none does.
GroupFrame *frameHolding(QWidget *page, const QRect &r)
{
    // Returns the first matching frame in child order, so where frames overlap the earlier child
    // wins.
    for (GroupFrame *f : page->findChildren<GroupFrame *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!f->isHidden() && f->geometry().contains(r.center()))
            return f;
    }
    return nullptr;
}
} // namespace

// m_curve is created once for all tests and hooked into the application as its preset EQ widget.
// cleanupTestCase unhooks it before deleting it.
class TestOutputPages : public QObject
{
    Q_OBJECT

    PresetEQWidget *m_curve = nullptr;

private slots:
    void initTestCase()
    {
        // The application style is applied once, before any page is built.
        applyApplicationStyle(*g_pApp);
        m_curve = new PresetEQWidget;
        g_pApp->presetEQWidget = m_curve;
    }

    // The argument is the connected state: elementActions expects queued messages only after
    // resetModel(true).
    void init() { resetModel(false); }

    void cleanup()
    {
        // The current EQ widget pointer is dropped because the page it names is destroyed with the
        // test.
        g_pApp->currentEQWidget = nullptr;
        getDeviceData().setting.polarity = {};
        getDeviceData().volume.mute = {};
        resetModel(false);
    }

    void cleanupTestCase()
    {
        g_pApp->presetEQWidget = nullptr;
        delete m_curve;
    }

    void refreshSendsNothing_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("main") << kMain;
        QTest::newRow("centre") << kCentre;
        QTest::newRow("subwoofer") << kSub;
        QTest::newRow("surround") << kSur;
    }

    void refreshSendsNothing()
    {
        QFETCH(int, tab);
        AnyPage p = makePage(tab);
        DeviceData &d = getDeviceData();
        // Non-default values go into every output section, this tab's speaker is muted and the
        // model is marked connected. A refresh that wrote widget values back would therefore both
        // queue messages and change modelBytes.
        d.current.t5_main.balance = 30;
        d.current.t6_center.limiter.enable = false;
        d.current.t7_sub.sdMode = SingDanceSing;
        d.current.t7_sub.attackMs = 1500;
        d.current.t8_sur.lDelayMs = 150;
        d.current.t7_sub.boostGainDb = -5.0;
        // For example, the surround tab (7) gives MuteMain + 3.
        d.volume.mute[size_t(CurrentVolume::MuteMain + tab - kMain)] = true;
        d.setting.polarity = {1, 0, 1, 1, 0, 1};
        d.connected = true;
        const QByteArray before = modelBytes();
        TL450Application::setCurrentEQWidget(p.page.get());
        // Refresh, EQ refresh, retranslate and a second refresh run in turn. Afterwards
        // signalsLive must be on again, and the speaker mute button must be marked and read Muted.
        p.page->refresh();
        p.page->refreshEQControls();
        p.page->retranslate();
        p.page->refresh();
        QVERIFY(takeQueuedMessages().isEmpty());
        QCOMPARE(modelBytes(), before);
        QVERIFY(p.page->signalsLive());
        QVERIFY(p.controls->speakerMute()->button()->markFlag());
        QCOMPARE(p.controls->speakerMute()->button()->text(), QStringLiteral("Muted"));
    }

    void elementActions_data()
    {
        // Each row gives the page, the act() text, the key of a model read in elementActions, the
        // value that field must hold afterwards and the one message expected when connected.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("centre music level") << kCentre << "music level -40" << "centre music" << -40 << f32(0x06010100, -40.0f);
        QTest::newRow("sub mic dry box") << kSub << "mic dry box 3" << "sub mic dry" << 3 << f32(0x07010200, 3.0f);
        QTest::newRow("main music mute") << kMain << "music mute" << "main music mute" << 1 << i32(0x05010101, 1);
        QTest::newRow("surround reverb mute") << kSur << "reverb mute" << "sur reverb mute" << 1 << i32(0x08010401, 1);
        // Speaker mutes map to mute entries 3 to 6: main 3, centre 4, sub 5, surround 6.
        QTest::newRow("centre speaker mute") << kCentre << "speaker mute" << "mute 4" << 1 << i32(0x0B030002, 1);
        QTest::newRow("surround speaker mute") << kSur << "speaker mute" << "mute 6" << 1 << i32(0x0B030004, 1);
        QTest::newRow("main speaker mute") << kMain << "speaker mute" << "mute 3" << 1 << i32(0x0B030001, 1);
        QTest::newRow("sub speaker mute") << kSub << "speaker mute" << "mute 5" << 1 << i32(0x0B030003, 1);
        // Polarity entries go main R 1, centre 2, sub 3, surround L 4 and R 5.
        QTest::newRow("sub polarity, entry 3") << kSub << "polarity" << "polarity 3" << 1 << i32(0x0B010006, 1);
        QTest::newRow("centre polarity") << kCentre << "polarity" << "polarity 2" << 1 << i32(0x0B010003, 1);
        QTest::newRow("main R polarity") << kMain << "R polarity" << "polarity 1" << 1 << i32(0x0B010002, 1);
        QTest::newRow("surround L polarity, entry 4") << kSur << "polarity" << "polarity 4" << 1 << i32(0x0B010004, 1);
        QTest::newRow("surround R polarity, entry 5") << kSur << "R polarity" << "polarity 5" << 1 << i32(0x0B010005, 1);
        QTest::newRow("centre limiter off") << kCentre << "limiter off" << "centre limiter" << 0 << i32(0x060D0400, 0);
        QTest::newRow("sub limiter off") << kSub << "limiter off" << "sub limiter" << 0 << i32(0x070D0400, 0);
        QTest::newRow("main threshold") << kMain << "threshold -10" << "main threshold" << -10 << f32(0x050D0100, -10.0f);
        // From the reset release of 2000, one step up gives 2100 on main, 2050 on centre and sub
        // and 2001 on surround, so each page has its own step.
        QTest::newRow("main release steps 100") << kMain << "release up" << "main release" << 2100 << f32(0x050D0300, 2100.0f);
        QTest::newRow("centre release steps 50") << kCentre << "release up" << "centre release" << 2050 << f32(0x060D0300, 2050.0f);
        QTest::newRow("sub release steps 50") << kSub << "release up" << "sub release" << 2050 << f32(0x070D0300, 2050.0f);
        QTest::newRow("surround release steps 1") << kSur << "release up" << "sur release" << 2001 << f32(0x080D0300, 2001.0f);
        QTest::newRow("main L delay") << kMain << "delay 40" << "main L delay" << 40 << f32(0x05010600, 40.0f);
        QTest::newRow("surround R delay") << kSur << "R delay box 12" << "sur R delay" << 12 << f32(0x08010700, 12.0f);
        QTest::newRow("sub delay") << kSub << "delay 40" << "sub delay" << 40 << f32(0x07010300, 40.0f);
        QTest::newRow("main balance") << kMain << "balance 100" << "main balance" << 100 << f32(0x05010500, 100.0f);
        QTest::newRow("surround balance") << kSur << "balance 100" << "sur balance" << 100 << f32(0x08010500, 100.0f);
    }

    void elementActions()
    {
        QFETCH(int, tab);
        QFETCH(QString, action);
        QFETCH(QString, field);
        QFETCH(int, value);
        QFETCH(QByteArray, message);
        DeviceData &d = getDeviceData();
        PresetData &c = d.current;
        // The lambdas capture by reference, so each call reads the field as it is after the
        // action.
        const QHash<QString, std::function<int()>> fields = {
            {"centre music", [&] { return c.t6_center.musicLevel; }},
            {"sub mic dry", [&] { return c.t7_sub.micDryLevel; }},
            {"main music mute", [&] { return int(c.t5_main.musicMute); }},
            {"sur reverb mute", [&] { return int(c.t8_sur.revbMute); }},
            {"mute 3", [&] { return int(d.volume.mute[3]); }},
            {"mute 4", [&] { return int(d.volume.mute[4]); }},
            {"mute 5", [&] { return int(d.volume.mute[5]); }},
            {"mute 6", [&] { return int(d.volume.mute[6]); }},
            {"polarity 1", [&] { return d.setting.polarity[1]; }},
            {"polarity 2", [&] { return d.setting.polarity[2]; }},
            {"polarity 3", [&] { return d.setting.polarity[3]; }},
            {"polarity 4", [&] { return d.setting.polarity[4]; }},
            {"polarity 5", [&] { return d.setting.polarity[5]; }},
            {"centre limiter", [&] { return int(c.t6_center.limiter.enable); }},
            {"sub limiter", [&] { return int(c.t7_sub.limiter.enable); }},
            {"main threshold", [&] { return c.t5_main.limiter.thresholdDb; }},
            {"main release", [&] { return c.t5_main.limiter.releaseMs; }},
            {"centre release", [&] { return c.t6_center.limiter.releaseMs; }},
            {"sub release", [&] { return c.t7_sub.limiter.releaseMs; }},
            {"sur release", [&] { return c.t8_sur.limiter.releaseMs; }},
            {"main L delay", [&] { return c.t5_main.lDelayMs; }},
            {"sur R delay", [&] { return c.t8_sur.rDelayMs; }},
            {"sub delay", [&] { return c.t7_sub.delayMs; }},
            {"main balance", [&] { return c.t5_main.balance; }},
            {"sur balance", [&] { return c.t8_sur.balance; }},
        };
        // Each row runs twice. Connected, it must queue exactly the row's message; disconnected,
        // nothing. The model changes either way.
        for (bool connected : {true, false}) {
            resetModel(connected);
            // Polarity and mute are cleared because resetModel is followed here by checks that
            // start from all-clear flags.
            d.setting.polarity = {};
            d.volume.mute = {};
            AnyPage p = makePage(tab);
            p.page->refresh();
            const QByteArray untouched = modelBytes();
            // The mute flags are saved to show that only the page's own speaker mute moves.
            const std::array<bool, 7> mutes = d.volume.mute;
            act(p.controls, action);
            QCOMPARE(fields.value(field)(), value);
            compareSent(takeQueuedMessages(), connected ? QVector<QByteArray>{message} : QVector<QByteArray>());
            // Only the speaker mute of the page moved.
            for (int i = 0; i < 7; ++i)
                if (field != QStringLiteral("mute %1").arg(i))
                    QCOMPARE(d.volume.mute[size_t(i)], mutes[size_t(i)]);
            // Rows whose field starts with mute are exempt from the changed-bytes check.
            QVERIFY(modelBytes() != untouched || field.startsWith("mute"));
        }
    }

    // A value typed into a level, delay or limiter box reaches the model and the device once,
    // when ended, with no prefix before it (typing -10 over -6 never sends -1).
    void typedValues_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("commit");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<QVector<QByteArray>>("sent");
        // Commit values go through an int column and are cast back to Commit in typedValues.
        const int enter = int(Commit::Enter);
        const int ret = int(Commit::Return);
        const int tab = int(Commit::FocusOut);
        QTest::newRow("main music level -10") << kMain << "music level" << "-10" << ret << "main music" << -10
                                              << QVector<QByteArray>{f32(0x05010100, -10.0f)};
        // The model holds -6 before typing, so typing -6 leaves it unchanged and nothing may be
        // sent.
        QTest::newRow("main music level unchanged") << kMain << "music level" << "-6" << enter << "main music" << -6
                                                    << QVector<QByteArray>{};
        QTest::newRow("centre music level -25, Tab") << kCentre << "music level" << "-25" << tab << "centre music" << -25
                                                     << QVector<QByteArray>{f32(0x06010100, -25.0f)};
        QTest::newRow("main L delay 15") << kMain << "delay" << "15" << enter << "main L delay" << 15
                                         << QVector<QByteArray>{f32(0x05010600, 15.0f)};
        QTest::newRow("surround R delay 12, Tab") << kSur << "R delay" << "12" << tab << "sur R delay" << 12
                                                  << QVector<QByteArray>{f32(0x08010700, 12.0f)};
        QTest::newRow("sub delay 35") << kSub << "delay" << "35" << ret << "sub delay" << 35
                                      << QVector<QByteArray>{f32(0x07010300, 35.0f)};
        QTest::newRow("main threshold -10") << kMain << "threshold" << "-10" << enter << "main threshold" << -10
                                            << QVector<QByteArray>{f32(0x050D0100, -10.0f)};
    }

    void typedValues()
    {
        QFETCH(int, tab);
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(int, commit);
        QFETCH(QString, field);
        QFETCH(int, value);
        QFETCH(QVector<QByteArray>, sent);
        resetModel(true);
        PresetData &c = getDeviceData().current;
        // Known baselines let the unchanged row compare against -6 and the others start from 0.
        // Any messages from the refresh are dropped before typing starts.
        c.t5_main.musicLevel = -6;
        c.t6_center.musicLevel = -6;
        c.t5_main.lDelayMs = 0;
        c.t8_sur.rDelayMs = 0;
        c.t7_sub.delayMs = 0;
        c.t5_main.limiter.thresholdDb = 0;
        const QHash<QString, qint32 *> fields = {
            {"main music", &c.t5_main.musicLevel},  {"centre music", &c.t6_center.musicLevel},
            {"main L delay", &c.t5_main.lDelayMs},  {"sur R delay", &c.t8_sur.rDelayMs},
            {"sub delay", &c.t7_sub.delayMs},       {"main threshold", &c.t5_main.limiter.thresholdDb},
        };
        AnyPage p = makePage(tab);
        p.page->refresh();
        takeQueuedMessages();
        const QHash<QString, ValueRow *> rows = {
            {"music level", p.controls->levels()[0]},
            {"delay", p.controls->delays().front()},
            {"R delay", p.controls->delays().back()},
            {"threshold", p.controls->limiter()->threshold()},
        };
        QSpinBox *box = rows.value(control)->box();
        qint32 *stored = fields.value(field);

        // typeValue types the text and commits it the given way, with a reader of the stored field
        // passed in, and must return true. Afterwards both the field and the box hold the typed
        // value, with at most the one expected message.
        QVERIFY(typeValue(box, typed, Commit(commit), [stored] { return double(*stored); }));
        QCOMPARE(*stored, value);
        QCOMPARE(box->value(), value);
        compareSent(takeQueuedMessages(), sent);
    }

    // The same for the sing/dance boxes of the subwoofer page, shown: the typed value reaches
    // the field of the page's mode, 3.5 as 3.5, not as the 3 its first key makes; the other
    // fields and the mode stay.
    void typedSingDanceValues_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("commit");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QVector<QByteArray>>("sent");
        const int sing = SingDanceSing;
        const int dance = SingDanceDance;
        const int enter = int(Commit::Enter);
        const int ret = int(Commit::Return);
        const int tab = int(Commit::FocusOut);
        QTest::newRow("sing release 3.5") << sing << "value 2" << "3.5" << ret << 3.5
                                          << QVector<QByteArray>{f32(0x07020700, 3.5f)};
        QTest::newRow("sing release 3") << sing << "value 2" << "3" << ret << 3.0
                                        << QVector<QByteArray>{f32(0x07020700, 3.0f)};
        QTest::newRow("sing attack 150, Tab") << sing << "value 1" << "150" << tab << 150.0
                                              << QVector<QByteArray>{f32(0x07020600, 150.0f)};
        QTest::newRow("sing reduced gain -10.5") << sing << "gain" << "-10.5" << enter << -10.5
                                                 << QVector<QByteArray>{f32(0x07020800, -10.5f)};
        QTest::newRow("sing reduced gain -3") << sing << "gain" << "-3" << ret << -3.0
                                              << QVector<QByteArray>{f32(0x07020800, -3.0f)};
        QTest::newRow("dance boost gain 3.5") << dance << "gain" << "3.5" << ret << 3.5
                                              << QVector<QByteArray>{f32(0x07020800, 3.5f)};
        QTest::newRow("dance boost gain 4") << dance << "gain" << "4" << ret << 4.0
                                            << QVector<QByteArray>{f32(0x07020800, 4.0f)};
        QTest::newRow("dance active time 150") << dance << "value 1" << "150" << enter << 150.0
                                               << QVector<QByteArray>{f32(0x07020600, 150.0f)};
        QTest::newRow("dance active time 300") << dance << "value 1" << "300" << ret << 300.0
                                               << QVector<QByteArray>{f32(0x07020600, 300.0f)};
        QTest::newRow("sing release unchanged") << sing << "value 2" << "2" << ret << 2.0
                                                << QVector<QByteArray>{};
    }

    void typedSingDanceValues()
    {
        QFETCH(int, mode);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, commit);
        QFETCH(double, stored);
        QFETCH(QVector<QByteArray>, sent);
        resetModel(true);
        SubSetting &s = getDeviceData().current.t7_sub;
        s.sdMode = mode;
        // Baselines: active time 120, attack 5, release 2, boost 6, reduced -6. Each sits in its
        // own slot of fields(), so one edit can be told apart from the rest.
        s.activeTimeS = 120;
        s.attackMs = 5;
        s.releaseS = 2.0f;
        s.boostGainDb = 6.0;
        s.reducedGainDb = -6.0;
        SubProbe page;
        page.refresh();
        page.show();
        // The page is shown and exposed so that focus and key events reach the boxes.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        takeQueuedMessages();
        QAbstractSpinBox *const boxes[] = {page.m_pValue1Box, page.m_pValue2Box, page.m_pModeGainBox};
        const QStringList names{"value 1", "value 2", "gain"};
        const auto fields = [&s] {
            return QVector<double>{double(s.activeTimeS), double(s.attackMs), double(s.releaseS), s.boostGainDb,
                                   s.reducedGainDb};
        };
        const bool dance = mode == SingDanceDance;
        // Maps the box to its slot in fields(). Value 1 is active time (0) in dance and attack (1)
        // in sing. Value 2 is release (2). Gain is boost (3) in dance and reduced (4) in sing. For
        // example, the sing gain row edits slot 4 and expects -10.5 there.
        const int edited = box == "value 1" ? (dance ? 0 : 1) : box == "value 2" ? 2 : (dance ? 3 : 4);
        QVector<double> expected = fields();
        expected[edited] = stored;
        QAbstractSpinBox *typedInto = boxes[names.indexOf(box)];
        typedInto->setFocus();

        // Every slot must end as expected, so an edit that also wrote another field, or wrote the
        // release as 3 instead of 3.5, fails here.
        QVERIFY(typeValue(typedInto, typed, Commit(commit), [&] { return fields()[edited]; }));
        const QVector<double> after = fields();
        for (int i = 0; i < after.size(); ++i)
            QCOMPARE(after[i], expected[i]);
        QCOMPARE(s.sdMode, mode);
        compareSent(takeQueuedMessages(), sent);
    }

    // A number typed into any kind of value box is taken whole: on Enter it is brought to the
    // box's range and rounded to its decimals (halves away from zero), then the page's own
    // conversions run (the pass-filter limit, the volume maximum, the /100 of a percentage).
    // A text that is no number and an unchanged value send nothing.
    void typedNumberTakenWhole_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVector<QByteArray>>("sent");
        // Per kind: its identifier, the value shown, and what 7.5, -3.5, 25000, -5 and 345.67 send.
        const struct
        {
            const char *kind;
            quint32 id;
            const char *shown;
            float sent[5];
        } kinds[] = {
            {"EQ frequency", 0x010E0003, "1000", {20.0f, 20.0f, 20000.0f, 20.0f, 345.7f}},
            {"EQ gain", 0x010E0002, "0", {7.5f, -3.5f, 18.0f, -5.0f, 18.0f}},
            {"EQ Q", 0x010E0004, "2", {7.5f, 0.1f, 25.0f, 0.1f, 25.0f}},
            // Above the LPF at 10000 Hz the HPF is pulled back to it.
            {"EQ HPF", 0x010E0803, "100", {20.0f, 20.0f, 10000.0f, 20.0f, 345.7f}},
            {"level", 0x05010100, "-6", {6.0f, -4.0f, 6.0f, -5.0f, 6.0f}},
            {"delay", 0x05010600, "10", {8.0f, 0.0f, 40.0f, 0.0f, 40.0f}},
            {"attack", 0x050D0200, "50", {8.0f, 5.0f, 200.0f, 5.0f, 200.0f}},
            {"echo repeat", 0x03010201, "50", {0.08f, 0.0f, 1.0f, 0.0f, 1.0f}},
            // The music volume's maximum is 5.
            {"general volume", 0x00010000, "-6", {5.0f, -4.0f, 5.0f, -5.0f, 5.0f}},
            {"sing attack", 0x07020600, "50", {8.0f, 5.0f, 2000.0f, 5.0f, 346.0f}},
            {"sing release", 0x07020700, "2", {7.5f, 0.2f, 10.0f, 0.2f, 10.0f}},
        };
        const char *const typed[] = {"7.5", "-3.5", "25000", "-5", "345.67"};
        for (const auto &k : kinds) {
            for (int t = 0; t < 5; ++t)
                QTest::addRow("%s %s", k.kind, typed[t]) << k.kind << typed[t]
                                                         << QVector<QByteArray>{f32(k.id, k.sent[t])};
            QTest::addRow("%s no number", k.kind) << k.kind << "abc" << QVector<QByteArray>{};
            QTest::addRow("%s sign alone", k.kind) << k.kind << "-" << QVector<QByteArray>{};
            QTest::addRow("%s unchanged", k.kind) << k.kind << k.shown << QVector<QByteArray>{};
        }
        // Delay 45 is brought down to 40. 345.65 counts as a half and goes up to 345.7. A gain of
        // -0.04 rounds to 0, the shown value, so nothing is sent. Q keeps three decimals, turning
        // 1.2345 into 1.235. Levels round halves away from zero: -39.5 gives -40 and 2.5 gives 3.
        QTest::newRow("delay 45") << "delay" << "45" << QVector<QByteArray>{f32(0x05010600, 40.0f)};
        QTest::newRow("EQ frequency 1234.5") << "EQ frequency" << "1234.5"
                                             << QVector<QByteArray>{f32(0x010E0003, 1234.5f)};
        QTest::newRow("EQ frequency 345.65, a half") << "EQ frequency" << "345.65"
                                                     << QVector<QByteArray>{f32(0x010E0003, 345.7f)};
        QTest::newRow("EQ gain -0.04") << "EQ gain" << "-0.04" << QVector<QByteArray>{};
        QTest::newRow("EQ Q 1.2345") << "EQ Q" << "1.2345" << QVector<QByteArray>{f32(0x010E0004, 1.235f)};
        QTest::newRow("sing release 3.45") << "sing release" << "3.45"
                                           << QVector<QByteArray>{f32(0x07020700, 3.5f)};
        QTest::newRow("level -39.5") << "level" << "-39.5" << QVector<QByteArray>{f32(0x05010100, -40.0f)};
        QTest::newRow("level 2.5") << "level" << "2.5" << QVector<QByteArray>{f32(0x05010100, 3.0f)};
    }

    void typedNumberTakenWhole()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QVector<QByteArray>, sent);
        resetModel(true);
        // kept puts back the volume and setting that kindBox changes.
        const KeptVolumeAndSetting kept;
        KindBox k = kindBox(kind);
        QVERIFY(QTest::qWaitForWindowExposed(k.page.get()));
        QVERIFY(k.box->isEnabled());
        const QString shown = k.box->text();
        takeQueuedMessages();

        // Typing alone must queue nothing; only the Enter commit may send. When nothing is sent,
        // the box must show its earlier text again.
        typeKeys(k.box, typed);
        QVERIFY(takeQueuedMessages().isEmpty());
        commitTyped(k.box, Commit::Enter);
        compareSent(takeQueuedMessages(), sent);
        if (sent.isEmpty())
            QCOMPARE(k.box->text(), shown);
    }

    void twinControlFollows()
    {
        resetModel(true);
        AnyPage p = makePage(kCentre);
        p.page->refresh();
        // Moving the slider of the centre page's third level row must bring its box to the same
        // value and send one message.
        p.controls->levels()[2]->slider()->setValue(-40);
        QCOMPARE(p.controls->levels()[2]->box()->value(), -40);
        compareSent(takeQueuedMessages(), {f32(0x06010300, -40.0f)});
    }

    void limiterOffGreysItsRows()
    {
        AnyPage p = makePage(kMain);
        p.page->refresh();
        LimiterGroup *l = p.controls->limiter();
        const QList<QWidget *> rows = {l->threshold()->caption(), l->threshold()->box(),
                                       l->attack()->caption(), l->attack()->box(),
                                       l->release()->caption(), l->release()->box()};
        // The direct children are listed before the click. With the limiter off, exactly the
        // threshold, attack and release captions and boxes must be disabled among them.
        const QList<QWidget *> all = p.page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        l->onSwitch()->button()->click();
        QCOMPARE(l->onSwitch()->button()->text(), QStringLiteral("Enable"));
        QVERIFY(!l->onSwitch()->button()->markFlag());
        for (QWidget *w : all)
            QCOMPARE(w->isEnabled(), !rows.contains(w));
        l->onSwitch()->button()->click();
        for (QWidget *w : rows)
            QVERIFY(w->isEnabled());
        // Disabling the limiter in the model and refreshing must grey the same rows again, without
        // a click.
        getDeviceData().current.t5_main.limiter.enable = false;
        p.page->refresh();
        for (QWidget *w : rows)
            QVERIFY(!w->isEnabled());
    }

    // A click stores the negated model flag, not the negated button mark: the model is changed
    // behind the built page, so the two differ.
    void firstClickNegatesTheModel_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("stored");
        QTest::newRow("centre music mute") << kCentre << "music mute" << i32(0x06010101, 0) << false;
        QTest::newRow("surround speaker mute") << kSur << "speaker mute" << i32(0x0B030004, 0) << false;
        QTest::newRow("sub limiter switch") << kSub << "limiter on" << i32(0x070D0400, 1) << true;
    }

    void firstClickNegatesTheModel()
    {
        QFETCH(int, tab);
        QFETCH(QString, action);
        QFETCH(QByteArray, message);
        QFETCH(bool, stored);
        resetModel(true);
        AnyPage p = makePage(tab);
        PresetData &current = getDeviceData().current;
        // flag refers into the model for the row's page: centre music mute, surround speaker mute
        // or sub limiter enable.
        bool &flag = tab == kCentre ? current.t6_center.musicMute
                   : tab == kSur    ? getDeviceData().volume.mute[size_t(CurrentVolume::MuteSur)]
                                    : current.t7_sub.limiter.enable;
        // The model is flipped without a refresh, so the button still shows the old state. For
        // example, centre mute flipped to true must end false after the click and send 0, and sub
        // limiter enable flipped to false must end true and send 1.
        flag = !flag;
        act(p.controls, action);
        compareSent(takeQueuedMessages(), {message});
        QCOMPARE(flag, stored);
    }

    void distanceTip_data()
    {
        // The text is ms times 0.34 in metres with one decimal, right-aligned to four characters
        // before " m": 5 gives " 1.7", 40 gives "13.6", 200 gives "68.0".
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << " 0.0 m";
        QTest::newRow("5") << 5 << " 1.7 m";
        QTest::newRow("40") << 40 << "13.6 m";
        QTest::newRow("150") << 150 << "51.0 m";
        QTest::newRow("200") << 200 << "68.0 m";
    }

    void distanceTip()
    {
        QFETCH(int, ms);
        QFETCH(QString, text);
        QCOMPARE(DelayRow::distanceText(ms), text);
    }

    void delayLimits_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("maxMs");
        QTest::newRow("main") << kMain << 40;
        QTest::newRow("centre") << kCentre << 40;
        QTest::newRow("subwoofer") << kSub << 40;
        QTest::newRow("surround") << kSur << 200;
    }

    void delayLimits()
    {
        QFETCH(int, tab);
        QFETCH(int, maxMs);
        // Every delay row of a page has the page's limit on both slider and box: 40 ms on main,
        // centre and sub, 200 ms on surround.
        AnyPage p = makePage(tab);
        for (DelayRow *row : p.controls->delays()) {
            QCOMPARE(row->slider()->maximum(), maxMs);
            QCOMPARE(row->box()->maximum(), maxMs);
            QCOMPARE(row->box()->suffix(), QStringLiteral(" ms"));
        }
    }

    void balanceText_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("balance");
        QTest::addColumn<QString>("text");
        // The text is balance:(100 - balance), so 30 shows 30:70 and 0 shows 0:100.
        QTest::newRow("main 30") << kMain << 30 << "30:70";
        QTest::newRow("main 50") << kMain << 50 << "50:50";
        QTest::newRow("surround 75") << kSur << 75 << "75:25";
        QTest::newRow("surround 0") << kSur << 0 << "0:100";
    }

    void balanceText()
    {
        QFETCH(int, tab);
        QFETCH(int, balance);
        QFETCH(QString, text);
        resetModel(true);
        AnyPage p = makePage(tab);
        (tab == kMain ? getDeviceData().current.t5_main.balance : getDeviceData().current.t8_sur.balance) = balance;
        // Setting the balance through the model and refreshing must send nothing. Moving the
        // slider to 100 must show 100:0.
        p.page->refresh();
        QCOMPARE(p.controls->balance()->box()->text(), text);
        QVERIFY(takeQueuedMessages().isEmpty());
        p.controls->balance()->slider()->setValue(100);
        QCOMPARE(p.controls->balance()->box()->text(), QStringLiteral("100:0"));
    }

    void singDanceSends_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QVector<QByteArray>>("messages");
        QTest::addColumn<QVector<bool>>("enabled"); // value 1, value 2, gain
        // The combo index equals sdMode (0 off, 1 dance, 2 sing). Dance sends the mode, then
        // active time 120 and boost gain 6. Sing sends the mode, attack 5, release 2 and reduced
        // gain -6. Off sends only the mode and disables all three boxes.
        QTest::newRow("dance") << true << 1
            << QVector<QByteArray>{i32(0x07020500, 1), f32(0x07020600, 120.0f), f32(0x07020800, 6.0f)}
            << QVector<bool>{true, false, true};
        QTest::newRow("sing") << true << 2
            << QVector<QByteArray>{i32(0x07020500, 2), f32(0x07020600, 5.0f), f32(0x07020700, 2.0f), f32(0x07020800, -6.0f)}
            << QVector<bool>{true, true, true};
        QTest::newRow("sing offline") << false << 2 << QVector<QByteArray>{} << QVector<bool>{true, true, true};
        QTest::newRow("off") << true << 0 << QVector<QByteArray>{i32(0x07020500, 0)} << QVector<bool>{false, false, false};
    }

    void singDanceSends()
    {
        QFETCH(bool, connected);
        QFETCH(int, mode);
        QFETCH(QVector<QByteArray>, messages);
        QFETCH(QVector<bool>, enabled);
        resetModel(connected);
        SubSetting &s = getDeviceData().current.t7_sub;
        // The starting mode differs from the chosen one (1 for off, otherwise 0), so
        // setCurrentIndex always triggers a change.
        s.sdMode = mode == 0 ? 1 : 0;
        SubProbe page;
        page.refresh();
        page.m_pModeBox->setCurrentIndex(mode);
        QCOMPARE(s.sdMode, mode);
        compareSent(takeQueuedMessages(), messages);
        QCOMPARE(page.m_pValue1Box->isEnabled(), enabled[0]);
        QCOMPARE(page.m_pValue2Box->isEnabled(), enabled[1]);
        QCOMPARE(page.m_pModeGainBox->isEnabled(), enabled[2]);
        // In dance the gain box starts at 0 and value 1 reads in seconds. In sing the gain box
        // stops at 0.
        if (mode == 1) {
            QCOMPARE(page.m_pModeGainBox->minimum(), 0.0);
            QCOMPARE(page.m_pValue1Box->suffix(), QStringLiteral(" s"));
        } else if (mode == 2) {
            QCOMPARE(page.m_pModeGainBox->maximum(), 0.0);
        }
    }

    void unknownModeShownDisabled()
    {
        resetModel(true);
        SubSetting &s = getDeviceData().current.t7_sub;
        // Mode 7 has no combo entry, so the box shows index -1 and all three boxes are disabled.
        // Calling the change handlers directly must store and send nothing and leave the mode at
        // 7.
        s.sdMode = 7;
        SubProbe page;
        page.refresh();
        QCOMPARE(page.m_pModeBox->currentIndex(), -1);
        QCOMPARE(s.sdMode, 7);
        QVERIFY(!page.m_pValue1Box->isEnabled());
        QVERIFY(!page.m_pValue2Box->isEnabled());
        QVERIFY(!page.m_pModeGainBox->isEnabled());
        page.onModeTime1Changed(30);
        page.onModeTime2Changed(3.0);
        page.onGainChanged(-3.0);
        QCOMPARE(s.sdMode, 7);
        QCOMPARE(s.attackMs, SubSetting().attackMs);
        QCOMPARE(s.releaseS, SubSetting().releaseS);
        QCOMPARE(s.reducedGainDb, SubSetting().reducedGainDb);
        QVERIFY(takeQueuedMessages().isEmpty());
    }

    void singAttackSteps()
    {
        resetModel(false);
        SubSetting &s = getDeviceData().current.t7_sub;
        s.sdMode = SingDanceSing;
        s.attackMs = 200;
        SubProbe page;
        page.refresh();
        QSpinBox *attack = page.m_pValue1Box;
        // Expected steps: 200 up to 205, 205 up to 255, 21 down to 16 and 16 down to 15. The model
        // follows each step while disconnected.
        attack->stepUp();
        QCOMPARE(s.attackMs, 205);
        attack->stepUp();
        QCOMPARE(s.attackMs, 255);
        s.attackMs = 21;
        page.refresh();
        attack->stepDown();
        QCOMPARE(s.attackMs, 16);
        attack->stepDown();
        QCOMPARE(s.attackMs, 15);
    }

    void subDelaySwitch()
    {
        resetModel(true);
        SubProbe page;
        page.refresh();
        StateButton *button = page.m_pDelaySwitch->button();
        // The click turns delayEnabled off and labels the button Enable. The delay slider stays
        // enabled, and one int message with 0 is sent.
        button->click();
        QVERIFY(!getDeviceData().current.t7_sub.delayEnabled);
        QCOMPARE(button->text(), QStringLiteral("Enable"));
        QVERIFY(page.m_pOutput->delays().front()->slider()->isEnabled());
        compareSent(takeQueuedMessages(), {i32(0x07010301, 0)});
    }

    void stereoCaptionsFollowEditMode_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("editMode");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("bandPass");
        // Edit mode 0 titles L CH, 1 titles R CH and 2 titles L/R. Current PEQ index 3 appears as
        // filter 4.
        QTest::newRow("main R") << kMain << 1 << "R CH EQ Filter - 4" << "R CH Band Pass";
        QTest::newRow("main L") << kMain << 0 << "L CH EQ Filter - 4" << "L CH Band Pass";
        QTest::newRow("main linked") << kMain << 2 << "L/R EQ Filter - 4" << "L/R Band Pass";
        QTest::newRow("surround linked") << kSur << 2 << "L/R EQ Filter - 4" << "L/R Band Pass";
    }

    void stereoCaptionsFollowEditMode()
    {
        QFETCH(int, tab);
        QFETCH(int, editMode);
        QFETCH(QString, filter);
        QFETCH(QString, bandPass);
        // Both pages exist, so the linked case can check that the band-pass title does not also
        // appear on the other page.
        AnyPage main = makePage(kMain);
        AnyPage sur = makePage(kSur);
        OutputPage *page = tab == kMain ? main.page.get() : sur.page.get();
        OutputPage *other = tab == kMain ? sur.page.get() : main.page.get();
        EQSet &set = sectionEQ(tab);
        set.editMode = editMode;
        set.setCurrentPeq(3);
        TL450Application::setCurrentEQWidget(page);
        // The captions are read after m_curve notifies the current page.
        m_curve->notifyPage();
        const QList<QLabel *> titles = page->findChildren<QLabel *>();
        QStringList texts;
        for (QLabel *t : titles)
            texts << t->text();
        QVERIFY2(texts.contains(filter), qPrintable(texts.join('|')));
        QVERIFY2(texts.contains(bandPass), qPrintable(texts.join('|')));
        QStringList otherTexts;
        for (QLabel *t : other->findChildren<QLabel *>())
            otherTexts << t->text();
        if (editMode == 2)
            QVERIFY(!otherTexts.contains(bandPass));
    }

    void columnsKeepTheirEdge_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("language");
        // Rows cover all eight pages in both languages. For zh, the switch installs the same
        // catalogue again.
        for (const QString &language : {QStringLiteral("zh"), QStringLiteral("en")}) {
            for (int i = 0; i < int(std::size(kPages)); ++i)
                QTest::addRow("%s %s", kPages[i].first, qPrintable(language)) << i << language;
        }
    }

    // In the main window's tab widget at its size, after a language switch: the boxes its layout
    // puts at one x on one frame share a left edge once fitted to their texts, and every box
    // shows its texts inside its frame, clear of the bevel.
    void columnsKeepTheirEdge()
    {
        QFETCH(int, page);
        QFETCH(QString, language);
        QTranslator chinese;
        QTranslator chosen;
        // Both translators live on the stack, and QTranslator removes itself from the application
        // when destroyed, so the chosen catalogue does not outlast the test.
        QVERIFY(chinese.load(QStringLiteral(":tl450_zh.qm")));
        QVERIFY(chosen.load(QStringLiteral(":tl450_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&chinese);
        TL450TabWidget tabs(nullptr);
        tabs.resize(1014, 370);
        const LaidPage p = kPages[page].second(tabs.pageParent());
        tabs.addTab(p.page, QString());
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        // The program starts in Chinese; the switch puts the chosen catalogue in its place.
        QCoreApplication::removeTranslator(&chinese);
        QCoreApplication::installTranslator(&chosen);
        p.page->retranslate();
        p.page->refresh();

        const QList<QWidget *> boxes = shownBoxes(p.page);
        // The geometry after refresh, with boxes fitted to their texts, is kept before layOut puts
        // them back at the positions the layout gives. placed is then the layout position and
        // shown the fitted one.
        QMap<QWidget *, QRect> fitted;
        for (QWidget *box : boxes)
            fitted[box] = box->geometry();
        p.layOut();
        QStringList faults;
        for (QWidget *box : boxes) {
            const QRect placed = box->geometry();
            const QRect shown = fitted[box];
            GroupFrame *frame = frameHolding(p.page, placed);
            // Boxes outside any group frame are not checked.
            if (!frame)
                continue;
            // 7 px is kept clear on each side of the frame.
            const QRect inside = frame->geometry().adjusted(7, 7, -7, -7);
            if (!inside.contains(shown))
                faults << QStringLiteral("box at %1 outside %2").arg(rectText(shown), rectText(inside));
            auto *spin = qobject_cast<QAbstractSpinBox *>(box);
            // A spin box narrower than PagePlacement::spinBoxWidth gives for it counts as cut.
            if (spin && shown.width() < PagePlacement::spinBoxWidth(*spin))
                faults << QStringLiteral("\"%1\" cut at %2").arg(spin->text(), rectText(shown));
            for (QWidget *other : boxes) {
                const QRect o = other->geometry();
                // Any box that the layout puts lower at the same x in the same frame must keep the
                // same fitted left edge as this one.
                if (o.y() > placed.y() && o.x() == placed.x() && frameHolding(p.page, o) == frame
                    && fitted[other].left() != shown.left())
                    faults << QStringLiteral("box at %1 placed under the one at %2 stands at %3")
                                  .arg(rectText(o), rectText(placed), rectText(fitted[other]));
            }
        }
        // Problems are gathered first so that one failure reports all of them.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void pagesLookRight_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("main") << kMain;
        QTest::newRow("centre") << kCentre;
        QTest::newRow("subwoofer") << kSub;
        QTest::newRow("surround") << kSur;
    }

    void pagesLookRight()
    {
        QFETCH(int, tab);
        AnyPage p = makePage(tab);
        p.page->show();
        p.page->resize(1200, 420);
        p.page->refresh();
        p.page->refreshEQControls();
        // grabForLook saves an image of the page under a name per tab. The geometry checks below
        // allow 5 px of overlap between caption, slider and box.
        grabForLook(*p.page, QStringLiteral("outputpage%1").arg(tab));
        // Captions sit over their sliders, boxes under them, inside the page.
        for (LevelRow *row : p.controls->levels()) {
            QVERIFY(row->caption()->geometry().bottom() <= row->slider()->geometry().top() + 5);
            QVERIFY(row->box()->geometry().top() >= row->slider()->geometry().bottom() - 5);
            QVERIFY(p.page->rect().contains(row->mute()->button()->geometry()));
        }
    }
};

int main(int argc, char **argv)
{
    // A TL450Application is built before the tests run, and initTestCase then works through
    // g_pApp.
    TL450Application app(argc, argv);
    TestOutputPages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_outputpages.moc"

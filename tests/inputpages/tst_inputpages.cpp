/*
 * Widget tests for the music, echo and reverb input pages, run against the application's single
 * device model reached through g_pApp. Each test builds pages through the Open wrappers and resets
 * the model as connected or offline. It then drives sliders, boxes and buttons, and checks the
 * model fields, the values the controls show and the messages queued for the device. Offline rows
 * expect the same model changes but no queued messages. init and cleanup reset to the offline
 * defaults, so no test sees another's state.
 */
#include "InputPageAccess.h"

#include "ButtonLabel.h"
#include "ButtonSlider.h"
#include "ModelReset.h"
#include "QueuedMessages.h"
#include "DeviceData.h"
#include "EnableButton.h"
#include "FlagButton.h"
#include "LEDWidget.h"
#include "ParamIds.h"
#include "TL450Application.h"
#include "TypedValue.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

DeviceData &model()
{
    return g_pApp->deviceData;
}

PresetData &preset()
{
    return g_pApp->deviceData.current;
}

using Volumes = std::array<OpenMusic::VolumeControls, 3>;

// One of the four pages as the GACWidget it is, with its general volume controls.
struct AnyPage
{
    std::unique_ptr<GACWidget> page;
    // Points into the object that page owns, so it stays valid only as long as page does.
    const Volumes *volumes;
};

template <typename P>
AnyPage makePage()
{
    auto page = std::make_unique<P>();
    // The address is taken before the move. Moving the unique_ptr does not move the heap object,
    // so the pointer stays valid.
    const Volumes *volumes = &page->m_volumes;
    return {std::move(page), volumes};
}

AnyPage inputPage(int tab)
{
    // Tab 0 gives the music page, tab 2 the echo page, and tab 3 and every other value the reverb
    // page.
    switch (tab) {
    case 0:
        return makePage<OpenMusic>();
    case 2:
        return makePage<OpenEcho>();
    default:
        return makePage<OpenReverb>();
    }
}

// Rows for every input page, connected and offline.
void addPageRows()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("connected");
    const char *names[] = {"music", "mic", "echo", "reverb"};
    // names is indexed by the tab number; only tabs 0, 2 and 3 get rows.
    for (int tab : {0, 2, 3}) {
        QTest::addRow("%s connected", names[tab]) << tab << true;
        QTest::addRow("%s offline", names[tab]) << tab << false;
    }
}

bool lit(const LevelMeter::Channel &channel, int i)
{
    // True when LED i of the channel is switched on.
    return channel[i]->m_on;
}

} // namespace

class TestInputPages : public QObject
{
    Q_OBJECT

private slots:
    // Pages read the model at refresh, so each test starts from the same offline defaults.
    void init() { resetInputModel(false); }
    void cleanup() { resetInputModel(false); }

    // General volume frame.
    void volumeBoxAboveMaximum_data() { addPageRows(); }
    // Each test builds the page before resetting the model, so the refresh that follows picks up
    // the reset values and the test's changes. Here a maximum of 5 clamps a typed 6 to 5 in the
    // box, the slider and the model. One message with 5.0 is sent, and the refresh itself sends
    // nothing.
    void volumeBoxAboveMaximum()
    {
        QFETCH(int, tab);
        QFETCH(bool, connected);
        AnyPage page = inputPage(tab);
        resetInputModel(connected);
        model().setting.maxMusicLevel = 5;
        page.page->refresh();
        QVERIFY(takeQueuedMessages().isEmpty());
        const OpenMusic::VolumeControls &music = (*page.volumes)[0];
        music.box->setValue(6);
        QCOMPARE(music.box->value(), 5);
        QCOMPARE(music.slider->value(), 5);
        QCOMPARE(model().volume.musicLevel, 5);
        compareConnected(connected, {f32(PARAM_ID_GENERAL_MUSIC_VOLUME, 5.0f)});
    }

    void volumeRefreshBelowRange_data() { addPageRows(); }
    // A stored level of -50 lies below the controls' floor. They show -40, but the model keeps -50
    // and nothing is sent, since refresh must not rewrite the model.
    void volumeRefreshBelowRange()
    {
        QFETCH(int, tab);
        QFETCH(bool, connected);
        AnyPage page = inputPage(tab);
        resetInputModel(connected);
        model().volume.musicLevel = -50;
        page.page->refresh();
        const OpenMusic::VolumeControls &music = (*page.volumes)[0];
        QCOMPARE(model().volume.musicLevel, -50);
        QCOMPARE(music.slider->value(), -40);
        QCOMPARE(music.box->value(), -40);
        QVERIFY(takeQueuedMessages().isEmpty());
    }

    void volumeReportedAboveMaximum_data() { addConnectedRows(); }
    // A reported level above the maximum is clamped in the model itself, from 6 to 5, and the
    // corrected value is sent when connected.
    void volumeReportedAboveMaximum()
    {
        QFETCH(bool, connected);
        OpenMusic page;
        resetInputModel(connected);
        model().setting.maxEffectLevel = 5;
        model().volume.effectLevel = 6;
        page.updateEffectVolume();
        QCOMPARE(model().volume.effectLevel, 5);
        QCOMPARE(page.m_volumes[2].slider->value(), 5);
        QCOMPARE(page.m_volumes[2].box->value(), 5);
        compareConnected(connected, {f32(PARAM_ID_GENERAL_EFFECT_VOLUME, 5.0f)});
    }

    // The slider's move sends once. Setting the box to the value it already shows, and refreshing,
    // sends nothing more.
    void volumeSliderToStoredValue()
    {
        OpenEcho page;
        resetInputModel(true);
        page.refresh();
        page.m_volumes[1].slider->setValue(-10);
        compareSent(takeQueuedMessages(), {f32(PARAM_ID_GENERAL_MIC_VOLUME, -10.0f)});
        QCOMPARE(page.m_volumes[1].box->value(), -10);
        page.m_volumes[1].box->setValue(-10);
        page.refresh();
        QVERIFY(takeQueuedMessages().isEmpty());
    }

    // A value typed into a volume box or the music trim reaches the model and the device once,
    // when ended, with no prefix before it; an unchanged box sends nothing.
    void typedCommitsOnce_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        // The Commit value is stored as an int and cast back in the test.
        QTest::addColumn<int>("commit");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QVector<QByteArray>>("sent");
        QTest::newRow("reverb page music volume -35") << 3 << "music volume" << "-35" << int(Commit::Return) << -35.0
                                                      << QVector<QByteArray>{f32(PARAM_ID_GENERAL_MUSIC_VOLUME, -35.0f)};
        QTest::newRow("music page mic volume -10, Tab") << 0 << "mic volume" << "-10" << int(Commit::FocusOut) << -10.0
                                                        << QVector<QByteArray>{f32(PARAM_ID_GENERAL_MIC_VOLUME, -10.0f)};
        QTest::newRow("echo page effect volume -12") << 2 << "effect volume" << "-12" << int(Commit::Enter) << -12.0
                                                     << QVector<QByteArray>{f32(PARAM_ID_GENERAL_EFFECT_VOLUME, -12.0f)};
        // -6 equals the level the test sets up, so committing it sends nothing.
        QTest::newRow("music volume unchanged") << 0 << "music volume" << "-6" << int(Commit::Return) << -6.0
                                                << QVector<QByteArray>{};
        QTest::newRow("VOD trim -12.5") << 0 << "trim" << "-12.5" << int(Commit::Return) << -12.5
                                        << QVector<QByteArray>{f32(PARAM_ID_MUSIC_VOD_GAIN, -12.5f)};
    }

    // All three levels are set to -6 and the VOD trim to 0 before the refresh. Draining the queue
    // afterwards leaves only the commit's own messages to compare.
    void typedCommitsOnce()
    {
        QFETCH(int, tab);
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(int, commit);
        QFETCH(double, stored);
        QFETCH(QVector<QByteArray>, sent);
        AnyPage page = inputPage(tab);
        resetInputModel(true);
        model().volume.musicLevel = -6;
        model().volume.micLevel = -6;
        model().volume.effectLevel = -6;
        model().setting.vodGainDb = 0.0f;
        page.page->refresh();
        takeQueuedMessages();
        const QStringList volumes{"music volume", "mic volume", "effect volume"};
        QAbstractSpinBox *box = nullptr;
        std::function<double()> value;
        if (control == "trim") {
            // The cast holds only because every trim row uses tab 0, the music page.
            box = static_cast<OpenMusic *>(page.page.get())->m_pTrimBox;
            value = [] { return double(model().setting.vodGainDb); };
        } else {
            // The control name's index in volumes matches both the page's volume array and the
            // order of levels.
            const int v = volumes.indexOf(control);
            box = (*page.volumes)[size_t(v)].box;
            qint32 *levels[] = {&model().volume.musicLevel, &model().volume.micLevel,
                                &model().volume.effectLevel};
            qint32 *level = levels[v];
            // Captures the field's address, so each call reads the model's current value.
            value = [level] { return double(*level); };
        }

        QVERIFY(typeValue(box, typed, Commit(commit), value));
        QCOMPARE(value(), stored);
        compareSent(takeQueuedMessages(), sent);
    }

    // Two pages share one model: a mic level set on the music page appears on the echo page once
    // it refreshes.
    void volumeShownOnEveryPage()
    {
        OpenMusic music;
        OpenEcho echo;
        resetInputModel(false);
        music.m_volumes[1].slider->setValue(-20);
        echo.refresh();
        QCOMPARE(echo.m_volumes[1].box->value(), -20);
    }

    void muteTwice_data()
    {
        QTest::addColumn<int>("volume");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<quint32>("id");
        QTest::newRow("music connected") << 0 << true << PARAM_ID_GENERAL_MUSIC_MUTE;
        QTest::newRow("mic connected") << 1 << true << PARAM_ID_GENERAL_MIC_MUTE;
        QTest::newRow("effect connected") << 2 << true << PARAM_ID_GENERAL_EFFECT_MUTE;
        QTest::newRow("effect offline") << 2 << false << PARAM_ID_GENERAL_EFFECT_MUTE;
    }
    // A click toggles the model flag and the text between "Mute" and "Muted". Each
    // compareConnected drains the queue, so the second one checks only the unmute's message with
    // value 0.
    void muteTwice()
    {
        QFETCH(int, volume);
        QFETCH(bool, connected);
        QFETCH(quint32, id);
        OpenEcho page;
        resetInputModel(connected);
        page.refresh();
        FlagButton *mute = page.m_volumes[size_t(volume)].mute;
        QCOMPARE(mute->text(), QStringLiteral("Mute"));
        mute->click();
        QVERIFY(model().volume.mute[size_t(volume)]);
        QCOMPARE(mute->text(), QStringLiteral("Muted"));
        QVERIFY(mute->markFlag());
        compareConnected(connected, {i32(id, 1)});
        mute->click();
        QVERIFY(!model().volume.mute[size_t(volume)]);
        QCOMPARE(mute->text(), QStringLiteral("Mute"));
        compareConnected(connected, {i32(id, 0)});
    }

    // Music page.
    void sourceButtons_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("trimLabel");
        QTest::newRow("VOD connected") << 0 << true << "   VOD Gain";
        QTest::newRow("coaxial connected") << 1 << true << "  Coaxial Gain";
        QTest::newRow("coaxial offline") << 1 << false << "  Coaxial Gain";
        QTest::newRow("optical connected") << 2 << true << "  Optical Gain";
    }
    // Both sources start as optical, so every row is a change. The clicked button index plus one
    // is the source number, and it sets both the current and the initial source: two messages,
    // current first. Only the clicked button keeps its enable flag.
    void sourceButtons()
    {
        QFETCH(int, button);
        QFETCH(bool, connected);
        QFETCH(QString, trimLabel);
        OpenMusic page;
        resetInputModel(connected);
        model().volume.inputSource = InputOptical;
        model().setting.inputSource = InputOptical;
        page.refresh();
        page.m_pSourceButtons[size_t(button)]->click();
        const qint32 source = button + 1;
        QCOMPARE(model().volume.inputSource, source);
        QCOMPARE(model().setting.inputSource, source);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(page.m_pSourceButtons[size_t(i)]->property("enableFlag").toBool(), i == button);
        QCOMPARE(page.m_pTrimLabel->text(), trimLabel);
        compareConnected(connected, {i32(PARAM_ID_MUSIC_CURRENT_INPUT_SOURCE, source),
                                     i32(PARAM_ID_MUSIC_INITIAL_INPUT_SOURCE, source)});
    }

    void trimBySource_data()
    {
        QTest::addColumn<qint32>("source");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("trimLabel");
        QTest::addColumn<quint32>("id");
        QTest::newRow("VOD") << qint32(InputVOD) << true << "   VOD Gain" << PARAM_ID_MUSIC_VOD_GAIN;
        QTest::newRow("coaxial") << qint32(InputCoaxial) << true << "  Coaxial Gain"
                                 << PARAM_ID_MUSIC_COAXIAL_GAIN;
        QTest::newRow("optical") << qint32(InputOptical) << true << "  Optical Gain"
                                 << PARAM_ID_MUSIC_OPTICAL_GAIN;
        QTest::newRow("no source") << 0 << true << "  Optical Gain" << PARAM_ID_MUSIC_OPTICAL_GAIN;
        QTest::newRow("optical offline") << qint32(InputOptical) << false << "  Optical Gain"
                                         << PARAM_ID_MUSIC_OPTICAL_GAIN;
    }
    // Each source has its own gain. Source 0 falls back to the optical label and gain with no
    // button lit. The slider works in tenths of a dB: -7.5 shows as -75, and a slider value of
    // -125 stores -12.5 in the current source's field.
    void trimBySource()
    {
        QFETCH(qint32, source);
        QFETCH(bool, connected);
        QFETCH(QString, trimLabel);
        QFETCH(quint32, id);
        OpenMusic page;
        resetInputModel(connected);
        DeviceSetting &s = model().setting;
        s.vodGainDb = -3.0f;
        s.coaxialGainDb = -7.5f;
        s.opticalGainDb = -1.0f;
        model().volume.inputSource = source;
        page.refresh();
        // The same fallback as the page: anything but VOD or coaxial shows the optical gain.
        const float shown = source == InputVOD ? -3.0f : source == InputCoaxial ? -7.5f : -1.0f;
        QCOMPARE(page.m_pTrimLabel->text(), trimLabel);
        QCOMPARE(page.m_pTrimSlider->value(), int(shown * 10));
        QCOMPARE(page.m_pTrimBox->value(), double(shown));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(page.m_pSourceButtons[size_t(i)]->property("enableFlag").toBool(),
                     i + 1 == source);
        QVERIFY(takeQueuedMessages().isEmpty());

        page.m_pTrimSlider->setValue(-125);
        const float stored = source == InputVOD ? s.vodGainDb
                             : source == InputCoaxial ? s.coaxialGainDb : s.opticalGainDb;
        QCOMPARE(stored, -12.5f);
        QCOMPARE(page.m_pTrimBox->value(), -12.5);
        compareConnected(connected, {f32(id, -12.5f)});
    }

    void trimFromDeviceClamped_data()
    {
        QTest::addColumn<float>("gain");
        QTest::addColumn<int>("slider");
        QTest::addColumn<double>("box");
        QTest::newRow("above") << 5.0f << 0 << 0.0;
        QTest::newRow("below") << -30.0f << -200 << -20.0;
        QTest::newRow("half step up") << -12.25f << -122 << -12.3;
        QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << -200 << -20.0;
        QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << -200 << -20.0;
    }
    // A reported trim is only shown clamped, to the range 0 to -20. Per the data, -12.25 shows as
    // -122 on the slider but -12.3 in the box, and NaN and infinity show the floor. The model
    // keeps the reported value and nothing is sent.
    void trimFromDeviceClamped()
    {
        QFETCH(float, gain);
        QFETCH(int, slider);
        QFETCH(double, box);
        OpenMusic page;
        resetInputModel(true);
        model().setting.vodGainDb = gain;
        page.updateSourceControls();
        QCOMPARE(page.m_pTrimSlider->value(), slider);
        QCOMPARE(page.m_pTrimBox->value(), box);
        const float kept = model().setting.vodGainDb;
        // NaN never equals itself, so a NaN gain is checked with isnan.
        QVERIFY(kept == gain || (std::isnan(kept) && std::isnan(gain)));
        QVERIFY(takeQueuedMessages().isEmpty());
    }

    void meterCounts_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::newRow("0 and 8") << 0 << 8;
        QTest::newRow("7 and 3") << 7 << 3;
    }
    // LED i is lit exactly when i is below the level, so 0 lights none and 8 lights all. Index 7
    // is red, 6 amber and 0 green.
    void meterCounts()
    {
        QFETCH(int, left);
        QFETCH(int, right);
        OpenMusic music;
        const MeterRows *meter = &music.m_meter;
        music.m_leftLevel = left;
        music.m_rightLevel = right;
        music.updateLevelMeter();
        for (int i = 0; i < LevelMeter::kLedCount; ++i) {
            QCOMPARE(lit(meter->left(), i), i < left);
            QCOMPARE(lit(meter->right(), i), i < right);
        }
        QCOMPARE(meter->left()[7]->m_color, int(LEDWidget::Red));
        QCOMPARE(meter->left()[6]->m_color, int(LEDWidget::Amber));
        QCOMPARE(meter->right()[0]->m_color, int(LEDWidget::Green));
    }

    // Echo and reverb pages: each row's change, by slider or box.
    void effectValues_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("byBox");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QVector<QByteArray>>("sent");
        using V = QVector<QByteArray>;
        QTest::newRow("echo mic dry") << 2 << 0 << false << 3 << true
            << V{f32(PARAM_ID_ECHO_MIC_DRY_LEVEL, 3.0f), f32(PARAM_ID_REVERB_MIC_DRY_LEVEL, 3.0f)};
        QTest::newRow("echo mic dry offline") << 2 << 0 << false << 3 << false << V{};
        QTest::newRow("reverb mic dry") << 3 << 0 << false << -12 << true
            << V{f32(PARAM_ID_REVERB_MIC_DRY_LEVEL, -12.0f), f32(PARAM_ID_ECHO_MIC_DRY_LEVEL, -12.0f)};
        QTest::newRow("echo level") << 2 << 1 << true << -20 << true
            << V{f32(PARAM_ID_ECHO_ECHO_LEVEL, -20.0f)};
        QTest::newRow("echo pre-delay") << 2 << 2 << false << 40 << true
            << V{f32(PARAM_ID_ECHO_PREDELAY_TIME, 40.0f)};
        QTest::newRow("echo delay slider") << 2 << 3 << false << 53 << true
            << V{f32(PARAM_ID_ECHO_DELAY_TIME, 53.0f)};
        QTest::newRow("echo repeat 37") << 2 << 4 << true << 37 << true
            << V{f32(PARAM_ID_ECHO_REPEAT, 0.37f)};
        QTest::newRow("echo R CH pre-delay -50") << 2 << 5 << false << -50 << true
            << V{f32(PARAM_ID_ECHO_RCH_PREDELAY, -0.5f)};
        QTest::newRow("echo R CH delay 50") << 2 << 6 << true << 50 << true
            << V{f32(PARAM_ID_ECHO_RCH_DELAY, 0.5f)};
        QTest::newRow("reverb level") << 3 << 1 << true << -7 << true
            << V{f32(PARAM_ID_REVERB_LEVEL, -7.0f)};
        QTest::newRow("reverb pre-delay") << 3 << 2 << false << 80 << true
            << V{f32(PARAM_ID_REVERB_PREDELAY, 80.0f)};
        QTest::newRow("reverb time slider 1510") << 3 << 3 << false << 1510 << true
            << V{f32(PARAM_ID_REVERB_TIME, 1510.0f)};
        QTest::newRow("reverb time offline") << 3 << 3 << true << 2500 << false << V{};
    }
    // Both effect pages exist so the shared row can be checked. Row 0, mic dry, writes both the
    // echo and the reverb field and sends the own page's id first. Percent rows go out as
    // fractions: 37 is sent as 0.37 and -50 as -0.5.
    void effectValues()
    {
        QFETCH(int, tab);
        QFETCH(int, row);
        QFETCH(bool, byBox);
        QFETCH(int, value);
        QFETCH(bool, connected);
        QFETCH(QVector<QByteArray>, sent);
        OpenEcho echo;
        OpenReverb reverb;
        resetInputModel(connected);
        echo.refresh();
        reverb.refresh();
        const auto &controls = tab == 2 ? echo.m_rowControls : reverb.m_rowControls;
        const auto &c = controls[size_t(row)];
        if (byBox)
            c.box->setValue(value);
        else
            c.slider->setValue(value);
        QCOMPARE(c.box->value(), value);
        QCOMPARE(c.slider->value(), value);
        compareSent(takeQueuedMessages(), sent);

        EchoSetting &e = preset().t3_echo;
        ReverbSetting &r = preset().t4_reverb;
        // Listed in the pages' row order, so a row number indexes its model field.
        qint32 *const echoFields[] = {&e.micDryLevel, &e.echoLevel, &e.preDelayMs, &e.delayTimeMs,
                                      &e.repeatPct, &e.rChPreDelayPct, &e.rChDelayPct};
        qint32 *const reverbFields[] = {&r.micDryLevel, &r.revbLevel, &r.preDelayMs,
                                        &r.reverbTimeMs};
        QCOMPARE(*(tab == 2 ? echoFields : reverbFields)[row], value);
        if (row == 0) {
            QCOMPARE(*(tab == 2 ? reverbFields : echoFields)[0], value);
            (tab == 2 ? static_cast<EffectPage &>(reverb) : echo).refresh();
            const auto &other = tab == 2 ? reverb.m_rowControls : echo.m_rowControls;
            QCOMPARE(other[0].box->value(), value);
        }
    }

    void effectMutes_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("mute");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QVector<quint32>>("ids");
        using I = QVector<quint32>;
        QTest::newRow("echo mic dry") << 2 << 0 << true
            << I{PARAM_ID_ECHO_MIC_DRY_MUTE_FLAG, PARAM_ID_REVERB_MIC_DRY_MUTE_FLAG};
        QTest::newRow("reverb mic dry") << 3 << 0 << true
            << I{PARAM_ID_REVERB_MIC_DRY_MUTE_FLAG, PARAM_ID_ECHO_MIC_DRY_MUTE_FLAG};
        QTest::newRow("echo mute") << 2 << 1 << true << I{PARAM_ID_ECHO_ECHO_MUTE_FLAG};
        QTest::newRow("reverb mute") << 3 << 1 << true << I{PARAM_ID_REVERB_MUTE_FLAG};
        QTest::newRow("reverb mute offline") << 3 << 1 << false << I{PARAM_ID_REVERB_MUTE_FLAG};
    }
    // Mute 0, mic dry, is shared and sets both pages' flag and ids. Mute 1 sets only its own
    // page's effect mute and leaves the other page's off.
    void effectMutes()
    {
        QFETCH(int, tab);
        QFETCH(int, mute);
        QFETCH(bool, connected);
        QFETCH(QVector<quint32>, ids);
        OpenEcho echo;
        OpenReverb reverb;
        resetInputModel(connected);
        EffectPage &page = tab == 2 ? static_cast<EffectPage &>(echo) : reverb;
        page.refresh();
        FlagButton *button = (tab == 2 ? echo.m_mutes : reverb.m_mutes)[size_t(mute)];
        button->click();
        QCOMPARE(button->text(), QStringLiteral("Muted"));
        QVERIFY(button->markFlag());
        EchoSetting &e = preset().t3_echo;
        ReverbSetting &r = preset().t4_reverb;
        if (mute == 0) {
            QVERIFY(e.micDryMute);
            QVERIFY(r.micDryMute);
        } else {
            QVERIFY(tab == 2 ? e.echoMute : r.revbMute);
            QVERIFY(tab == 2 ? !r.revbMute : !e.echoMute);
        }
        QVector<QByteArray> expected;
        for (quint32 id : ids)
            expected << i32(id, 1);
        compareConnected(connected, expected);
    }

    void effectOutOfRangeShownClamped_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("echo delay 20 ms") << 2 << 3 << 20 << 50;
        QTest::newRow("echo repeat 150") << 2 << 4 << 150 << 100;
        QTest::newRow("echo mic dry -60") << 2 << 0 << -60 << -40;
        QTest::newRow("reverb time 5000") << 3 << 3 << 5000 << 4000;
        QTest::newRow("reverb level 3") << 3 << 1 << 3 << 0;
    }
    // An out-of-range stored value is shown clamped, for example a 20 ms echo delay as 50 and a
    // repeat of 150 as 100. Neither refresh nor retranslate writes the clamped value back, and
    // nothing is sent.
    void effectOutOfRangeShownClamped()
    {
        QFETCH(int, tab);
        QFETCH(int, row);
        QFETCH(int, stored);
        QFETCH(int, shown);
        OpenEcho echo;
        OpenReverb reverb;
        resetInputModel(true);
        EchoSetting &e = preset().t3_echo;
        ReverbSetting &r = preset().t4_reverb;
        qint32 *const echoFields[] = {&e.micDryLevel, &e.echoLevel, &e.preDelayMs, &e.delayTimeMs,
                                      &e.repeatPct, &e.rChPreDelayPct, &e.rChDelayPct};
        qint32 *const reverbFields[] = {&r.micDryLevel, &r.revbLevel, &r.preDelayMs,
                                        &r.reverbTimeMs};
        qint32 *field = (tab == 2 ? echoFields : reverbFields)[row];
        *field = stored;
        EffectPage &page = tab == 2 ? static_cast<EffectPage &>(echo) : reverb;
        page.refresh();
        const auto &c = (tab == 2 ? echo.m_rowControls : reverb.m_rowControls)[size_t(row)];
        QCOMPARE(c.box->value(), shown);
        QCOMPARE(c.slider->value(), shown);
        QCOMPARE(*field, stored);
        page.retranslate();
        QCOMPARE(*field, stored);
        QVERIFY(takeQueuedMessages().isEmpty());
    }

    // The echo delay box steps by 5 and its slider by 1. The reverb time box steps by 50 and its
    // slider by 10. The scale labels carry their padding.
    void effectSteps()
    {
        OpenEcho echo;
        OpenReverb reverb;
        QCOMPARE(echo.m_rowControls[3].box->singleStep(), 5);
        QCOMPARE(echo.m_rowControls[3].slider->singleStep(), 1);
        QCOMPARE(reverb.m_rowControls[3].box->singleStep(), 50);
        QCOMPARE(reverb.m_rowControls[3].slider->singleStep(), 10);
        QCOMPARE(reverb.m_rowControls[3].slider->pageStep(), 10);
        QCOMPARE(echo.m_rowControls[1].slider->m_scaleLabelCount, 5);
        QCOMPARE(echo.m_rowControls[1].slider->m_scaleLabels.at(4), QStringLiteral("   0"));
        QCOMPARE(reverb.m_rowControls[2].slider->m_scaleLabels,
                 QStringList({" 0", "20", "40", "60", "80", "100"}));
    }

    // With m_signalsLive off, the page's slots ignore control changes: pre-delay keeps its default
    // 20, the echo mute stays off and nothing is sent.
    void effectSlotsWaitForSignals()
    {
        OpenEcho echo;
        resetInputModel(true);
        echo.refresh();
        echo.m_signalsLive = false;
        echo.m_rowControls[2].slider->setValue(60);
        echo.m_mutes[1]->click();
        echo.m_signalsLive = true;
        QCOMPARE(preset().t3_echo.preDelayMs, 20);
        QVERIFY(!preset().t3_echo.echoMute);
        QVERIFY(takeQueuedMessages().isEmpty());
    }

    // Every page: refresh and retranslate send nothing and change no model value.
    void refreshChangesNothing_data() { addPageRows(); }
    // The presets are compared through their serialized blocks, so every field makePresetBlock
    // writes counts. Of the volume record, only the music level and the mutes are checked.
    void refreshChangesNothing()
    {
        QFETCH(int, tab);
        QFETCH(bool, connected);
        AnyPage page = inputPage(tab);
        resetInputModel(connected);
        const PresetData before = preset();
        const CurrentVolume volume = model().volume;
        page.page->refresh();
        page.page->refreshEQControls();
        // Both buffers start zero-filled, so any bytes the block leaves unwritten still compare
        // equal.
        QByteArray a(PresetData::BlockSize, 0), b(PresetData::BlockSize, 0);
        before.makePresetBlock(reinterpret_cast<quint8 *>(a.data()), a.size());
        preset().makePresetBlock(reinterpret_cast<quint8 *>(b.data()), b.size());
        QCOMPARE(a, b);
        QCOMPARE(model().volume.musicLevel, volume.musicLevel);
        QVERIFY(model().volume.mute == volume.mute);
        QVERIFY(takeQueuedMessages().isEmpty());
    }
};

int main(int argc, char **argv)
{
    // The application object must exist before any page, since the tests and pages reach the model
    // through g_pApp.
    TL450Application app(argc, argv);
    TestInputPages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_inputpages.moc"

/*
 * Tests the microphone page through OpenMic, driving its controls against the model in
 * g_pApp->deviceData. Each case resets the model, builds a page and calls refresh to show the
 * model. It then clicks or sets a control and checks the model field, the page's texts and enabled
 * states, and the queued messages, read through takeQueuedMessages or compareConnected with the
 * connection flag. Other cases cover how out-of-range model values are shown without being
 * changed, mic type choice in each edit mode, the held-signals guard, the level meter and control
 * placement.
 */
#include "InputPageAccess.h"
#include "MicPageAccess.h"

#include "ButtonLabel.h"
#include "DeviceData.h"
#include "EQSet.h"
#include "FlagButton.h"
#include "GroupFrame.h"
#include "LEDWidget.h"
#include "PagePlacement.h"
#include "ParamIds.h"
#include "PresetItem.h"
#include "QueuedMessages.h"
#include "TL450Application.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>
#include <QtTest>

#include <limits>

namespace {

DeviceData &model()
{
    return g_pApp->deviceData;
}

MicSetting &mic()
{
    return g_pApp->deviceData.current.t2_mic;
}

// The input pages' model defaults, both channels on the first type.
void resetMicModel(bool connected)
{
    resetInputModel(connected);
    MicPresetList &list = g_pApp->deviceData.micList;
    list.micAIndex = 0;
    list.micBIndex = 0;
    list.setCurrentIndex(0);
}

double typeGain(int index)
{
    // Gain of the second filter in the first group of a type's EQ; the static_cast relies on the
    // list's items being MSPresetItem.
    return static_cast<MSPresetItem *>(model().micList.item(index))->eq.groups[0].filters[1].gain;
}

void setTypeGain(int index, double db)
{
    static_cast<MSPresetItem *>(model().micList.item(index))->eq.groups[0].filters[1].gain = db;
}

// Counts the lit LEDs of one meter channel by their m_on flags.
int litCount(const LevelMeter::Channel &channel)
{
    int n = 0;
    for (int i = 0; i < LevelMeter::kLedCount; ++i)
        n += channel[i]->m_on ? 1 : 0;
    return n;
}

} // namespace

class TestMicPage : public QObject
{
    Q_OBJECT

private slots:
    // Each case starts and ends offline with the default model, so rows cannot leak state into
    // each other.
    void init() { resetMicModel(false); }
    void cleanup() { resetMicModel(false); }

    // A device level outside 1 to 3 is shown bounded; the model keeps it until a click.
    void afsShownBounded_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("comboIndex");
        QTest::addColumn<QString>("text");
        // The combo shows level - 1 bounded to 0..2, so 5 shows index 2 and -1 shows index 0; only
        // level 0 reads as bypassed.
        QTest::newRow("bypassed") << 0 << false << 0 << "AFE Bypassed";
        QTest::newRow("level 1") << 1 << true << 0 << "AFE Actived";
        QTest::newRow("level 3") << 3 << true << 2 << "AFE Actived";
        QTest::newRow("level 5") << 5 << true << 2 << "AFE Actived";
        QTest::newRow("level -1") << -1 << true << 0 << "AFE Actived";
    }

    void afsShownBounded()
    {
        QFETCH(int, level);
        QFETCH(bool, active);
        QFETCH(int, comboIndex);
        QFETCH(QString, text);
        OpenMic page;
        resetMicModel(true);
        mic().afsLevel = level;
        page.refresh();
        QCOMPARE(page.m_pAFEBypassButton->markFlag(), active);
        QCOMPARE(page.m_pAFEBypassButton->text(), text);
        QCOMPARE(page.m_pAFELevelComboBox->currentIndex(), comboIndex);
        QCOMPARE(page.m_pAFELevelComboBox->isEnabled(), active);
        QCOMPARE(page.m_pAFELevelLabel->isEnabled(), active);
        // Showing a bounded level neither writes it back to the model nor queues a message.
        QCOMPARE(mic().afsLevel, level);
        QVERIFY(takeQueuedMessages().isEmpty());
    }

    // Two clicks on the AFE switch: bypassed, then the combo's level again.
    void afsClicks_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("level 2 connected") << true << 2 << 0 << 2;
        QTest::newRow("level 2 offline") << false << 2 << 0 << 2;
        // The first click bypasses (0), and the second takes the combo's index plus one. Level 5,
        // shown at index 2, ends at 3, and -1, shown at index 0, ends at 1. From bypassed, the
        // first click gives 1.
        QTest::newRow("level 5 ends active") << true << 5 << 0 << 3;
        QTest::newRow("level -1 ends active") << true << -1 << 0 << 1;
        QTest::newRow("bypassed") << true << 0 << 1 << 0;
    }

    void afsClicks()
    {
        QFETCH(bool, connected);
        QFETCH(int, level);
        QFETCH(int, first);
        QFETCH(int, second);
        OpenMic page;
        resetMicModel(connected);
        mic().afsLevel = level;
        page.refresh();
        page.m_pAFEBypassButton->click();
        QCOMPARE(mic().afsLevel, first);
        QCOMPARE(page.m_pAFEBypassButton->markFlag(), first != 0);
        QCOMPARE(page.m_pAFELevelComboBox->isEnabled(), first != 0);
        QCOMPARE(page.m_pAFELevelLabel->isEnabled(), first != 0);
        compareConnected(connected, {i32(PARAM_ID_MIC_AFS_ACTIVE, first)});
        page.m_pAFEBypassButton->click();
        QCOMPARE(mic().afsLevel, second);
        QCOMPARE(page.m_pAFEBypassButton->markFlag(), second != 0);
        QCOMPARE(page.m_pAFEBypassButton->text(),
                 second != 0 ? QStringLiteral("AFE Actived") : QStringLiteral("AFE Bypassed"));
        compareConnected(connected, {i32(PARAM_ID_MIC_AFS_ACTIVE, second)});
    }

    void afsLevelChosen_data() { addConnectedRows(); }
    void afsLevelChosen()
    {
        QFETCH(bool, connected);
        OpenMic page;
        resetMicModel(connected);
        page.refresh();
        // Index 2 is level 3, because the combo counts from zero and the level from one.
        page.m_pAFELevelComboBox->setCurrentIndex(2);
        QCOMPARE(mic().afsLevel, 3);
        compareConnected(connected, {i32(PARAM_ID_MIC_AFS_ACTIVE, 3)});
    }

    void preEQTwice_data() { addConnectedRows(); }
    void preEQTwice()
    {
        QFETCH(bool, connected);
        OpenMic page;
        resetMicModel(connected);
        page.refresh();
        // The reset model has Pre-EQ on, so the first click turns it off.
        QVERIFY(mic().preEQ);
        page.m_pPreEQButton->click();
        QVERIFY(!mic().preEQ);
        QCOMPARE(page.m_pPreEQButton->text(), QStringLiteral("Pre-EQ off"));
        QVERIFY(!page.m_pPreEQButton->markFlag());
        compareConnected(connected, {i32(PARAM_ID_MIC_PRE_EQ, 0)});
        page.m_pPreEQButton->click();
        QVERIFY(mic().preEQ);
        QCOMPARE(page.m_pPreEQButton->text(), QStringLiteral("Pre-EQ on"));
        compareConnected(connected, {i32(PARAM_ID_MIC_PRE_EQ, 1)});
    }

    // Compressor boxes: value -> field -> float message; no control is rewritten.
    void compressorValues_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("threshold") << true << int(OpenMic::Threshold) << -20
                                   << f32(PARAM_ID_MIC_COMPRESSOR_THRESHOLD, -20.0f);
        QTest::newRow("attack") << true << int(OpenMic::Attack) << 50
                                << f32(PARAM_ID_MIC_COMPRESSOR_ATTACK_TIME, 50.0f);
        QTest::newRow("release") << true << int(OpenMic::Release) << 5000
                                 << f32(PARAM_ID_MIC_COMPRESSOR_RELEASE_TIME, 5000.0f);
        QTest::newRow("release offline") << false << int(OpenMic::Release) << 5000
                                         << f32(PARAM_ID_MIC_COMPRESSOR_RELEASE_TIME, 5000.0f);
    }

    void compressorValues()
    {
        QFETCH(bool, connected);
        QFETCH(int, row);
        QFETCH(int, value);
        QFETCH(QByteArray, message);
        OpenMic page;
        resetMicModel(connected);
        page.refresh();
        page.m_compressor[size_t(row)].box->setValue(value);
        const CompressorSetting &c = mic().compressor;
        // The test relies on Threshold, Attack and Release being 0, 1 and 2, so that the row picks
        // the matching field.
        const qint32 fields[] = {c.thresholdDb, c.attackMs, c.releaseMs};
        QCOMPARE(fields[row], value);
        compareConnected(connected, {message});
    }

    void ratio_data() { addConnectedRows(); }
    void ratio()
    {
        QFETCH(bool, connected);
        OpenMic page;
        resetMicModel(connected);
        page.refresh();
        page.m_pRatioBox->setValue(2.5);
        // 2.5 converts to float exactly, so the equality holds.
        QCOMPARE(mic().compressor.ratio, 2.5f);
        compareConnected(connected, {f32(PARAM_ID_MIC_COMPRESSOR_RATIO, 2.5f)});
    }

    void releaseBoxRange()
    {
        OpenMic page;
        page.refresh();
        QSpinBox *box = page.m_compressor[OpenMic::Release].box;
        // The release box runs from 200 to 10000 in steps of 100. 100 clamps up to 200, one step
        // gives 300, and 20000 clamps to 10000, which is the value that reaches the model.
        box->setValue(100);
        QCOMPARE(box->value(), 200);
        box->stepBy(1);
        QCOMPARE(box->value(), 300);
        box->setValue(20000);
        QCOMPARE(box->value(), 10000);
        QCOMPARE(mic().compressor.releaseMs, 10000);
    }

    // The switch greys exactly the compressor's labels and boxes.
    void compressorSwitch_data() { addConnectedRows(); }
    void compressorSwitch()
    {
        QFETCH(bool, connected);
        OpenMic page;
        resetMicModel(connected);
        page.refresh();
        // The reset model has the compressor on, so this click turns it off; the button text is
        // the same in both states.
        page.m_pCompressorButton->click();
        QVERIFY(!mic().compressor.enable);
        QVERIFY(!page.m_pCompressorButton->markFlag());
        QCOMPARE(page.m_pCompressorButton->text(), QStringLiteral("Mic Compressor"));
        for (const auto &c : page.m_compressor) {
            QVERIFY(!c.caption->isEnabled());
            QVERIFY(!c.box->isEnabled());
        }
        QVERIFY(!page.m_pRatioLabel->isEnabled());
        QVERIFY(!page.m_pRatioBox->isEnabled());
        // The AFE label is outside the compressor group and stays enabled.
        QVERIFY(page.m_pAFELevelLabel->isEnabled());
        compareConnected(connected, {i32(PARAM_ID_MIC_COMPRESSOR_ENABLE, 0)});
        page.m_pCompressorButton->click();
        QVERIFY(mic().compressor.enable);
        QVERIFY(page.m_pRatioBox->isEnabled());
        compareConnected(connected, {i32(PARAM_ID_MIC_COMPRESSOR_ENABLE, 1)});
    }

    // Captions and the type box by edit mode, after a refresh and after a link change.
    void captionsByEditMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("select");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("bandPass");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("shown");
        // Mode 0 shows the A index (3) and mode 1 the B index (7). Linked mode disables the box
        // and shows the list's current index, which is 0 after the reset.
        QTest::newRow("CH A") << 0 << "Select CH A Mic" << "CH A EQ Filter - 1" << "CH A Band Pass"
                              << true << 3;
        QTest::newRow("CH B") << 1 << "Select CH B Mic" << "CH B EQ Filter - 1" << "CH B Band Pass"
                              << true << 7;
        QTest::newRow("linked") << 2 << "Select CH A/B Mic" << "CH A/B EQ Filter - 1"
                                << "CH A/B Band Pass" << false << 0;
    }

    void captionsByEditMode()
    {
        QFETCH(int, mode);
        QFETCH(QString, select);
        QFETCH(QString, filter);
        QFETCH(QString, bandPass);
        QFETCH(bool, enabled);
        QFETCH(int, shown);
        OpenMic page;
        resetMicModel(true);
        model().micList.micAIndex = 3;
        model().micList.micBIndex = 7;
        model().micList.item(3)->setName(QStringLiteral("TYPE-3"));
        // The first pass sets the mode before refresh. The second refreshes in mode 0, then
        // switches the mode and calls only updateEQTitles, which must give the same captions and
        // box state.
        for (bool linkChange : {false, true}) {
            mic().eq.editMode = linkChange ? 0 : mode;
            page.refresh();
            if (linkChange) {
                mic().eq.editMode = mode;
                page.updateEQTitles();
            }
            QCOMPARE(page.m_pMicChannelLabel->text(), select);
            QCOMPARE(page.m_pEQFilterLabel->text(), filter);
            QCOMPARE(page.m_pBandPassLabel->text(), bandPass);
            QCOMPARE(page.m_pMicTypeComboBox->isEnabled(), enabled);
            QCOMPARE(page.m_pMicTypeComboBox->count(), model().micList.count());
            QCOMPARE(page.m_pMicTypeComboBox->currentIndex(), shown);
            // The renamed item shows that the box lists the model's current names.
            QCOMPARE(page.m_pMicTypeComboBox->itemText(3), QStringLiteral("TYPE-3"));
        }
        QCOMPARE(model().micList.micAIndex, 3);
        QCOMPARE(model().micList.micBIndex, 7);
        QVERIFY(takeQueuedMessages().isEmpty());
    }

    // The type editor closes: the same enable rule as a link change.
    void editorClosedFollowsLinkRule_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("CH A") << 0 << true;
        QTest::newRow("CH B") << 1 << true;
        QTest::newRow("linked") << 2 << false;
    }

    void editorClosedFollowsLinkRule()
    {
        QFETCH(int, mode);
        QFETCH(bool, enabled);
        OpenMic page;
        resetMicModel(true);
        mic().eq.editMode = mode;
        page.refresh();
        // The box is disabled by hand, so the call must enable it again where the mode allows; the
        // rename checks that the call also reloads the names.
        page.micTypeBox()->setEnabled(false);
        model().micList.item(2)->setName(QStringLiteral("RENAMED"));
        page.onMicEQEditClosed();
        QCOMPARE(page.micTypeBox()->isEnabled(), enabled);
        QCOMPARE(page.micTypeBox()->itemText(2), QStringLiteral("RENAMED"));
        QVERIFY(takeQueuedMessages().isEmpty());
    }

    // Offline a choice moves the channel's index and copies the type's EQ, sending nothing.
    void typeChosenOffline_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("aIndex");
        QTest::addColumn<int>("bIndex");
        QTest::addColumn<double>("aGain");
        QTest::addColumn<double>("bGain");
        QTest::newRow("CH A") << 0 << 4 << 0 << -7.5 << 0.0;
        QTest::newRow("CH B") << 1 << 0 << 4 << 0.0 << -7.5;
    }

    void typeChosenOffline()
    {
        QFETCH(int, mode);
        QFETCH(int, aIndex);
        QFETCH(int, bIndex);
        QFETCH(double, aGain);
        QFETCH(double, bGain);
        OpenMic page;
        resetMicModel(false);
        // Zeroing both channels' gains makes the -7.5 copied from type 4 show up in the chosen
        // channel only.
        model().micAEQ.groups[0].filters[1].gain = 0.0;
        model().micBEQ.groups[0].filters[1].gain = 0.0;
        setTypeGain(4, -7.5);
        mic().eq.editMode = mode;
        page.refresh();
        page.m_pMicTypeComboBox->setCurrentIndex(4);
        QCOMPARE(model().micList.currentIndex(), 4);
        QCOMPARE(model().micList.micAIndex, aIndex);
        QCOMPARE(model().micList.micBIndex, bIndex);
        QCOMPARE(model().micAEQ.groups[0].filters[1].gain, aGain);
        QCOMPARE(model().micBEQ.groups[0].filters[1].gain, bGain);
        // Copying leaves the type's own EQ unchanged.
        QCOMPARE(typeGain(4), -7.5);
        QVERIFY(takeQueuedMessages().isEmpty());
    }

    // An index beyond min(count, 10) - 1 changes nothing.
    void typeIndexRefused_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::newRow("10 of 10") << 10 << 10;
        QTest::newRow("-1") << 10 << -1;
        QTest::newRow("6 of 5") << 5 << 6;
    }

    void typeIndexRefused()
    {
        QFETCH(int, count);
        QFETCH(int, index);
        OpenMic page;
        resetMicModel(true);
        page.refresh();
        // Set after refresh, so an unchanged 1 proves onMicChanged did not move it; with the page
        // connected, the empty queue shows nothing was sent.
        model().micList.setCurrentIndex(1);
        model().micList.setCount(count);
        const double gain = model().micAEQ.groups[0].filters[1].gain;
        page.onMicChanged(index);
        QCOMPARE(model().micList.currentIndex(), 1);
        QCOMPARE(model().micList.micAIndex, 0);
        QCOMPARE(model().micAEQ.groups[0].filters[1].gain, gain);
        QVERIFY(takeQueuedMessages().isEmpty());
    }

    // Linked channels: the list's index moves, neither channel changes.
    void typeChosenLinked()
    {
        OpenMic page;
        resetMicModel(false);
        mic().eq.editMode = 2;
        // Type 5 gets a gain of its own, so a copy into either channel would change a gain
        // compared below.
        setTypeGain(5, -3.0);
        const double a = model().micAEQ.groups[0].filters[1].gain;
        const double b = model().micBEQ.groups[0].filters[1].gain;
        page.refresh();
        page.onMicChanged(5);
        QCOMPARE(model().micList.currentIndex(), 5);
        QCOMPARE(model().micList.micAIndex, 0);
        QCOMPARE(model().micList.micBIndex, 0);
        QCOMPARE(model().micAEQ.groups[0].filters[1].gain, a);
        QCOMPARE(model().micBEQ.groups[0].filters[1].gain, b);
    }

    void meters_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("3 and 8") << 3 << 8;
        // 8 lights the whole channel.
        QTest::newRow("all and none") << 8 << 0;
    }

    void meters()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        OpenMic page;
        page.m_micALevelCount = a;
        page.m_micBLevelCount = b;
        page.updateLevelMeter();
        QCOMPARE(litCount(page.m_meter.left()), a);
        QCOMPARE(litCount(page.m_meter.right()), b);
        // LEDs light from index 0 upward, so exactly the first a are on.
        for (int i = 0; i < LevelMeter::kLedCount; ++i)
            QCOMPARE(page.m_meter.left()[i]->m_on, i < a);
    }

    // Values the controls cannot hold are shown clamped; refresh sends nothing and changes
    // nothing.
    void refreshQueuesNothing()
    {
        OpenMic page;
        resetMicModel(true);
        CompressorSetting &c = mic().compressor;
        // Attack 1 is below what the box can show, release 50000 and threshold 12 are above it,
        // the ratio is NaN, and AFE level 9 and A index 12 are out of range.
        c.attackMs = 1;
        c.releaseMs = 50000;
        c.thresholdDb = 12;
        c.ratio = std::numeric_limits<float>::quiet_NaN();
        mic().afsLevel = 9;
        model().micList.micAIndex = 12;
        page.refresh();
        // retranslate is held to the same rule: no message and no model change.
        page.retranslate();
        QVERIFY(takeQueuedMessages().isEmpty());
        QCOMPARE(c.attackMs, 1);
        QCOMPARE(c.releaseMs, 50000);
        QCOMPARE(c.thresholdDb, 12);
        QVERIFY(std::isnan(c.ratio));
        QCOMPARE(mic().afsLevel, 9);
        QCOMPARE(model().micList.micAIndex, 12);
        QCOMPARE(page.m_compressor[OpenMic::Attack].box->value(), 5);
        QCOMPARE(page.m_compressor[OpenMic::Release].box->value(), 10000);
        QCOMPARE(page.m_compressor[OpenMic::Threshold].box->value(), 0);
        // The page's signals are live again once refresh returns.
        QVERIFY(page.m_signalsLive);
    }

    // Slots do nothing while the page's signals are held.
    void heldSignalsChangeNothing()
    {
        OpenMic page;
        resetMicModel(true);
        page.refresh();
        {
            // While hold exists, each slot call below must return without changing the model or
            // queueing a message.
            const SignalsLiveGuard hold(page.m_signalsLive);
            page.onClickPreEQButton();
            page.onClickBypassButton();
            page.onClickMicCompressor();
            page.onAFSLevelChanged(2);
            page.onThresholdChanged(-30);
            page.onRatioChanged(3.0);
            page.onMicChanged(3);
        }
        // These are the reset model's defaults: Pre-EQ on, AFE level 1, compressor on, threshold
        // -5 and A index 0.
        QVERIFY(mic().preEQ);
        QCOMPARE(mic().afsLevel, 1);
        QVERIFY(mic().compressor.enable);
        QCOMPARE(mic().compressor.thresholdDb, -5);
        QCOMPARE(model().micList.micAIndex, 0);
        QVERIFY(takeQueuedMessages().isEmpty());
    }

    void placement()
    {
        OpenMic page;
        page.resize(1200, 420);
        page.show();
        QCoreApplication::processEvents();
        const int H = 420;
        // CLIP is the top row, -60 the bottom one.
        QCOMPARE(page.m_meter.left()[7]->geometry(), QRect(503, H - 245, 22, 9));
        // Index 0 is 133 px below index 7, with top edges at 175 and 308 for H = 420.
        QCOMPARE(page.m_meter.left()[0]->geometry(), QRect(503, H - 112, 22, 9));
        QCOMPARE(page.m_meter.right()[0]->geometry().x(), 562);
        // The type box starts 6 px into the EQ area, which is 520 px wide here, so at x 686.
        QCOMPARE(page.m_pMicTypeComboBox->geometry(),
                 QRect(1200 - page.eqAreaWidth() + 6, 20, 100, 20));
        QCOMPARE(page.eqAreaWidth(), 15 * 20 + 220);
        // The switches are wide enough for their texts and a padding: 0.093667 W at 0.5223332 W.
        QCOMPARE(page.m_pAFEBypassButton->geometry(), QRect(626, H - 82, 112, 20));
        // The compressor's boxes, the ratio box and the level box, placed at x 636, keep one left
        // edge inside their frame's bevel (7 px in from its edge), each as wide as its texts need;
        // a column moved in from 636 has the release box's width throughout.
        QSpinBox *release = page.m_compressor[OpenMic::Release].box;
        const QRect attack = page.m_compressor[OpenMic::Attack].box->geometry();
        QCOMPARE(attack.y(), 169);
        QCOMPARE(attack.height(), 20);
        QVERIFY(attack.left() <= 636);
        const int inner = page.m_pMicControlFrame->geometry().right() - 7;
        for (QWidget *box : {static_cast<QWidget *>(page.m_compressor[OpenMic::Threshold].box),
                             static_cast<QWidget *>(release), static_cast<QWidget *>(page.m_pRatioBox),
                             static_cast<QWidget *>(page.m_pAFELevelComboBox)}) {
            // Every box in the column shares the attack box's left edge and ends inside the bevel.
            QCOMPARE(box->geometry().left(), attack.left());
            QVERIFY(box->geometry().right() <= inner);
            if (auto *spin = qobject_cast<QAbstractSpinBox *>(box))
                QVERIFY(box->width() >= PagePlacement::spinBoxWidth(*spin));
            // When the column had to move in from 636, all its boxes take the release box's width.
            if (attack.left() < 636)
                QCOMPARE(box->width(), release->width());
        }
    }
};

int main(int argc, char **argv)
{
    // The application is built before the test object, because the helpers and the page reach the
    // model through g_pApp.
    TL450Application app(argc, argv);
    TestMicPage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_micpage.moc"

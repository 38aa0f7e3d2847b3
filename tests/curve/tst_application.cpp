/*
 * Tests how the application object holds the device model, mirrors its connection and option
 * flags, and routes curve selection, page switching and L/R link actions to the curve widgets.
 * Each slot starts from resetModel(false). The link tests reset a connected model through
 * twoGroupSection, so takeQueuedMessages returns what the widgets sent. Curves are TestEQWidget
 * instances, which count refreshes and expose their link buttons. answerNextLinkDialog arms the
 * answer for the dialog that a click on the link button opens.
 */
#include "CurveTestSupport.h"

#include "EQSet.h"
#include "EnableButton.h"
#include "LRLinkDialog.h"
#include "LinkOptions.h"
#include "RadioButton.h"
#include "TL450Application.h"

#include <QPushButton>
#include <QtTest>

namespace {

// Tab types for sectionEQ and TestEQWidget; rows on kMic speak of CH A and CH B, rows on kMain of
// L and R.
constexpr int kMic = 1;
constexpr int kMain = 4;

// A fresh model, connected, with the section's first group's band 1 at -4 dB and the second's
// at +5 dB.
EQSet &twoGroupSection(int tab, int editMode)
{
    // Connected, so what the widgets send is queued and can be taken and compared.
    resetModel(true);
    EQSet &set = sectionEQ(tab);
    set.editMode = editMode;
    // Distinct gains show which group's EQ survives a link or a channel switch: -4 is the first
    // group's, 5 the second's.
    set.groups[0].filters[0].gain = -4;
    set.groups[1].filters[0].gain = 5;
    return set;
}

quint32 linkId(int tab)
{
    // Any tab other than kMic gets the second identifier; the tests pass only kMic and kMain.
    return tab == kMic ? 0x020E0000 : 0x050E0000;
}

} // namespace

class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    // Disconnected by default; tests that check sent messages reconnect through twoGroupSection or
    // resetModel(true).
    void init() { resetModel(false); }

    void constructedWithDefaults()
    {
        // g_pApp must be the running application object itself, and getDeviceData() must refer to
        // that object's own model.
        QCOMPARE(g_pApp, qobject_cast<TL450Application *>(qApp));
        QCOMPARE(&getDeviceData(), &g_pApp->deviceData);
        QCOMPARE(g_pApp->deviceData.presetList.count(), 15);
        QCOMPARE(g_pApp->deviceData.micList.count(), 10);
        QCOMPARE(g_pApp->deviceData.speakerList.count(), 10);
        QCOMPARE(g_pApp->loginRole, 0);
        QVERIFY(g_pApp->shakeHandEnable);
        QVERIFY(!g_pApp->saveToLockPreset);
    }

    // g_linkGate is expected to mirror d.connected in both directions, so writing either one shows
    // through the other; the last line leaves the model disconnected.
    void connectedFlagIsTheLinkGate()
    {
        DeviceData &d = g_pApp->deviceData;
        d.connected = true;
        QVERIFY(g_linkGate);
        d.connected = false;
        QVERIFY(!g_linkGate);
        g_linkGate = true;
        QVERIFY(d.isConnected());
        d.connected = false;
    }

    void modelAssignmentKeepsConnectionState_data()
    {
        QTest::addColumn<bool>("whenCopied");
        QTest::addColumn<bool>("whenAssigned");
        QTest::newRow("copied connected, assigned after a disconnect") << true << false;
        QTest::newRow("copied offline, assigned after a login") << false << true;
    }

    // Copy construction takes the source's connection flag, but assignment copies the data and
    // keeps the target's flag. First row: staged is copied while connected, then staged is set
    // true and d false; after d = staged the 4.5 dB gain arrives, but d and g_linkGate stay false.
    void modelAssignmentKeepsConnectionState()
    {
        QFETCH(bool, whenCopied);
        QFETCH(bool, whenAssigned);
        DeviceData &d = g_pApp->deviceData;
        d.connected = whenCopied;
        DeviceData staged = d;
        QCOMPARE(staged.isConnected(), whenCopied);
        staged.current.t1_music.eq.groups[0].filters[0].gain = 4.5;
        staged.connected = !whenAssigned;
        d.connected = whenAssigned;

        d = staged;
        QCOMPARE(d.current.t1_music.eq.groups[0].filters[0].gain, 4.5);
        QCOMPARE(d.isConnected(), whenAssigned);
        QCOMPARE(bool(g_linkGate), whenAssigned);
        d.connected = false;
    }

    // The application's flags and g_linkOptions share storage; the closing lines restore the
    // defaults that constructedWithDefaults checks.
    void optionFlagsAreTheLinksOwn()
    {
        g_pApp->logSentMsg = true;
        QVERIFY(g_linkOptions.logSentMsg);
        g_linkOptions.shakeHandEnable = false;
        QVERIFY(!g_pApp->shakeHandEnable);
        g_pApp->logSentMsg = false;
        g_pApp->shakeHandEnable = true;
    }

    void curveSelection_data()
    {
        // editMode picks the groups a selection reaches: 0 the first, 1 the second, 2 both. Index
        // 15 stands for the HPF in its row name: it becomes selectedCurve while currentPeq stays
        // on band 2.
        QTest::addColumn<int>("editMode");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("selected0");
        QTest::addColumn<int>("selected1");
        QTest::addColumn<int>("current0");
        QTest::addColumn<int>("current1");
        QTest::addColumn<int>("refreshes");
        // Both groups start with band 2 current and selected.
        QTest::newRow("already selected: nothing") << 0 << 2 << 2 << 2 << 2 << 2 << 0;
        QTest::newRow("band in the first group") << 0 << 5 << 5 << 2 << 5 << 2 << 1;
        QTest::newRow("band in the second group") << 1 << 5 << 2 << 5 << 2 << 5 << 1;
        QTest::newRow("HPF keeps the current band") << 0 << 15 << 15 << 2 << 2 << 2 << 1;
        QTest::newRow("linked: both groups") << 2 << 7 << 7 << 7 << 7 << 7 << 1;
    }

    void curveSelection()
    {
        QFETCH(int, editMode);
        QFETCH(int, index);
        EQSet &set = sectionEQ(kMic);
        set.editMode = editMode;
        for (EQGroup &g : set.groups)
            g.currentPeq = g.selectedCurve = 2;
        TestEQWidget curve(kMic, &set);
        // Selection goes through the application, which must reach the live TestEQWidget;
        // refreshes is 0 when the band is already selected, otherwise exactly 1.
        g_pApp->onEQCurveSelected(index);
        QTEST(set.groups[0].selectedCurve, "selected0");
        QTEST(set.groups[1].selectedCurve, "selected1");
        QTEST(set.groups[0].currentPeq, "current0");
        QTEST(set.groups[1].currentPeq, "current1");
        QTEST(curve.m_refreshCount, "refreshes");
        // A refresh is expected to leave a pending redraw of level 1; without one, nothing is
        // pending.
        QCOMPARE(curve.redrawLevel(), curve.m_refreshCount ? 1 : 0);
    }

    void currentPageShowsLinkButtonsForTwoGroups()
    {
        EQSet music = EQSet::standard(1, 8, EQLowPass::SecondOrder);
        EQSet &mic = sectionEQ(kMic);
        mic.editMode = 1;
        TestEQWidget curve(kMic, &mic);
        curve.resize(1014, 300);

        // With a null argument the application refreshes the curve it already has. With
        // mic.editMode 1, the CH B button is the enabled one, and the link button shows 205 px
        // wide at width 1014.
        TL450Application::setCurrentEQWidget(nullptr);
        QCOMPARE(curve.m_refreshCount, 1);
        QCOMPARE(curve.redrawLevel(), 1);
        QVERIFY(!curve.linkButton()->isHidden());
        QCOMPARE(curve.rButton()->text(), QStringLiteral("CH B (MIC 4)"));
        QCOMPARE(curve.rButton()->property("enableFlag").toBool(), true);
        QCOMPARE(curve.lButton()->property("enableFlag").toBool(), false);
        QCOMPARE(curve.linkButton()->width(), 205);

        // The same widget, pointed at a music set and tab 0, must hide all three channel buttons
        // on the next switch.
        curve.m_set = &music;
        curve.m_tabType = 0;
        TL450Application::setCurrentEQWidget(nullptr);
        QVERIFY(curve.linkButton()->isHidden());
        QVERIFY(curve.lButton()->isHidden());
        QVERIFY(curve.rButton()->isHidden());

        // One refresh from each switch plus this one gives 3.
        g_pApp->refreshEQ();
        QCOMPARE(curve.m_refreshCount, 3);
    }

    void linkDialogAnswers()
    {
        // The default choice is 2, keep current, and its radio starts checked. Cancel leaves
        // m_choice alone; only OK reads the checked radio, here the second, which gives 1.
        // setMicMode swaps the L CH wording for CH A and CH B.
        LRLinkDialog dialog(nullptr);
        QCOMPARE(dialog.m_choice, 2);
        QVERIFY(dialog.m_pKeepCurrentButton->isChecked());
        QCOMPARE(dialog.m_pKeepFirstButton->text(), QStringLiteral("Keep the Linked EQs as L CH"));
        dialog.setMicMode(true);
        QCOMPARE(dialog.m_pKeepFirstButton->text(), QStringLiteral("Keep the Linked EQs as CH A"));
        QCOMPARE(dialog.m_pKeepSecondButton->text(), QStringLiteral("Keep the Linked EQs as CH B"));
        QCOMPARE(dialog.m_pKeepCurrentButton->text(),
                 QStringLiteral("Keep the Linked EQs as current MIC CH"));
        QCOMPARE(dialog.size(), QSize(250, 150));

        dialog.m_pOKButton->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.m_choice, 2);

        dialog.m_pKeepSecondButton->setChecked(true);
        dialog.m_pCancelButton->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.m_choice, 2);
        dialog.m_pOKButton->click();
        QCOMPARE(dialog.m_choice, 1);
    }

    void channelButtons_data()
    {
        // right picks the R / CH B button, and newMode follows the button. From linked mode 2, the
        // second group takes the first group's -4 dB. refreshes is 1 only when the shown group
        // changes: "linked, L" refreshes nothing.
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("editMode");
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("newMode");
        QTest::addColumn<int>("refreshes");
        QTest::addColumn<double>("secondGain");
        QTest::newRow("L shown, L: nothing") << kMain << 0 << false << 0 << 0 << 5.0;
        QTest::newRow("R shown, L") << kMain << 1 << false << 0 << 1 << 5.0;
        QTest::newRow("linked, L: R takes the linked EQ") << kMain << 2 << false << 0 << 0 << -4.0;
        QTest::newRow("R shown, R: nothing") << kMic << 1 << true << 1 << 0 << 5.0;
        QTest::newRow("CH A shown, CH B") << kMic << 0 << true << 1 << 1 << 5.0;
        QTest::newRow("linked, R: R takes the linked EQ") << kMain << 2 << true << 1 << 1 << -4.0;
    }

    void channelButtons()
    {
        QFETCH(int, tab);
        QFETCH(int, editMode);
        QFETCH(bool, right);
        QFETCH(int, newMode);
        QFETCH(int, refreshes);
        QFETCH(double, secondGain);
        EQSet &set = twoGroupSection(tab, editMode);
        TestEQWidget curve(tab, &set);
        curve.showLinkButtons(true);
        (right ? curve.rButton() : curve.lButton())->click();

        QCOMPARE(set.editMode, newMode);
        QCOMPARE(curve.m_refreshCount, refreshes);
        QCOMPARE(set.groups[0].filters[0].gain, -4.0);
        QCOMPARE(set.groups[1].filters[0].gain, secondGain);
        QCOMPARE(curve.linkButton()->property("enableFlag").toBool(), false);
        QCOMPARE(curve.lButton()->property("enableFlag").toBool(), newMode == 0);
        QCOMPARE(curve.rButton()->property("enableFlag").toBool(), newMode == 1);
        const QVector<QByteArray> sent = takeQueuedMessages();
        // Exactly one message, under linkId with value 0, is expected when editMode changes. Its
        // sequence number is copied from the sent bytes, so only the rest is compared.
        if (editMode == newMode) {
            QVERIFY(sent.isEmpty());
        } else {
            QCOMPARE(sent.size(), 1);
            QCOMPARE(sent[0], setParamInt(quint8(sent[0][1]), linkId(tab), 0));
        }
    }

    void linkChoices_data()
    {
        // Choice 0 keeps the first group's EQ and sends 1, choice 1 keeps the second's and sends
        // 2, and choice 2 keeps whichever group was shown. refreshes is 1 only when the kept EQ
        // differs from the shown one, as in "L shown, keep R".
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("editMode");
        QTest::addColumn<int>("choice");
        QTest::addColumn<double>("linkedGain");
        QTest::addColumn<int>("sentValue");
        QTest::addColumn<int>("refreshes");
        QTest::newRow("L shown, keep L") << kMain << 0 << 0 << -4.0 << 1 << 0;
        QTest::newRow("L shown, keep R") << kMain << 0 << 1 << 5.0 << 2 << 1;
        QTest::newRow("R shown, keep L") << kMain << 1 << 0 << -4.0 << 1 << 1;
        QTest::newRow("CH A shown, keep current") << kMic << 0 << 2 << -4.0 << 1 << 0;
        QTest::newRow("R shown, keep current") << kMain << 1 << 2 << 5.0 << 2 << 0;
        QTest::newRow("CH B shown, keep CH B") << kMic << 1 << 1 << 5.0 << 2 << 0;
    }

    void linkChoices()
    {
        QFETCH(int, tab);
        QFETCH(int, editMode);
        QFETCH(int, choice);
        QFETCH(double, linkedGain);
        QFETCH(int, sentValue);
        QFETCH(int, refreshes);
        EQSet &set = twoGroupSection(tab, editMode);
        TestEQWidget curve(tab, &set);
        curve.showLinkButtons(true);
        // Armed before the click, so the dialog that the click opens is answered once it shows.
        answerNextLinkDialog(choice);
        curve.linkButton()->click();

        QCOMPARE(set.editMode, 2);
        QCOMPARE(set.groups[0].filters[0].gain, linkedGain);
        QCOMPARE(set.groups[1].filters[0].gain, linkedGain);
        QCOMPARE(curve.m_refreshCount, refreshes);
        const QVector<QByteArray> sent = takeQueuedMessages();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0], setParamInt(quint8(sent[0][1]), linkId(tab), sentValue));

        // Linked, the link button opens no dialog and changes nothing.
        curve.linkButton()->click();
        QCOMPARE(set.editMode, 2);
        QVERIFY(takeQueuedMessages().isEmpty());
    }

    void linkedDragSendsWithFirstGroupIds()
    {
        // Both groups hold -4 dB, so the handle under the click is the same in either group. A
        // click without movement still sends one gain-and-frequency message. Apart from the
        // sequence number, its first seven bytes must equal those that senderMessages expects for
        // a linked main-page sendGainFreq.
        EQSet &main = twoGroupSection(kMain, 2);
        main.groups[1].filters[0].gain = -4;
        TestEQWidget curve(kMain, &main);
        curve.resize(1014, 300);
        const QPoint handle(curve.freqToX(1000), curve.gainToY(-4));
        QTest::mouseClick(&curve, Qt::LeftButton, Qt::NoModifier, handle);
        const QVector<QByteArray> sent = takeQueuedMessages();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].left(7), QByteArray::fromHex("0f").append(sent[0][1]).append(QByteArray::fromHex("0407000e05")));
    }
};

int main(int argc, char **argv)
{
    // The application object is built before the test object, so g_pApp and the shared model exist
    // when the slots run.
    TL450Application app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"

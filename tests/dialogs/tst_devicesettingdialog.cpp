/*
 * Drives DeviceSettingDialog against the application's live device model. Each test sets fields of
 * the model's DeviceSetting, builds the dialog and works its controls. It then checks what the
 * dialog shows, and what OK, the close button or Escape writes back. init() resets the model
 * before every test, so each one starts from a default setting with auto-lock off. Modal runs go
 * through runDialog, nested password dialogs are answered by a BoxAnswerer primed through
 * answerPassword, and takeQueuedMessages and LogCapture show what went out to the device.
 */
#include "BoxAnswerer.h"
#include "ButtonSlider.h"
#include "DeviceSettingDialog.h"
#include "DialogTestSupport.h"
#include "GroupFrame.h"
#include "LinkOptions.h"
#include "LogCapture.h"
#include "ModelReset.h"
#include "PasswordSettingDialog.h"
#include "QueuedMessages.h"
#include "TL450Application.h"
#include "TypedValue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

namespace {

// Indexes into the dialog's six level rows. Each channel's maximum comes right before its initial
// level, so row + 1 is the initial row of a maximum row.
enum Row { MicMax, MicInit, EffectMax, EffectInit, MusicMax, MusicInit };

// The setting the dialog reads when built and writes on accept, shared by all tests through the
// application object.
DeviceSetting &modelSetting()
{
    return g_pApp->deviceData.setting;
}

// The password is four chars with no terminator, so the length is given explicitly rather than
// read up to a null.
QByteArray chars(const std::array<char, 4> &password)
{
    return QByteArray(password.data(), 4);
}

// Answers the next auto-lock password dialog with the digits typed twice, or cancels it.
void answerPassword(BoxAnswerer &answerer, const QString &digits)
{
    // The handler applies to the next PasswordSettingDialog that opens. An empty digits string
    // cancels that dialog instead of filling it.
    answerer.onDialog<PasswordSettingDialog>([digits](PasswordSettingDialog *dialog) {
        if (digits.isEmpty()) {
            dialog->m_pCancelButton->click();
            return;
        }
        QTest::keyClicks(dialog->m_pNewEdit, digits);
        QTest::keyClicks(dialog->m_pConfirmEdit, digits);
        dialog->m_pOKButton->click();
    });
}

// The six level rows of the dialog: slider and spin box.
int sliderValue(DeviceSettingDialog &d, Row row) { return d.m_levelSliders[row]->value(); }
int spinValue(DeviceSettingDialog &d, Row row) { return d.m_levelSpinBoxes[row]->value(); }

} // namespace

class TestDeviceSettingDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void layout();
    void clampsWhatTheDeviceReported_data();
    void clampsWhatTheDeviceReported();
    void maximumPullsTheInitialLevelDown();
    void initialLevelStaysAtTheMaximum();
    void endings_data();
    void endings();
    void typedValueNotYetEndedIsStored_data();
    void typedValueNotYetEndedIsStored();
    void currentLevelsClampedOnOk();
    void initialPreset();
    void chosenInitialPresetSurvivesLevelChanges_data();
    void chosenInitialPresetSurvivesLevelChanges();
    void autoLockCancelledStaysOff();
    void autoLockPasswordGoesWithTheSetting();
    void passwordButtonSendsAtOnce();
    void passwordButtonOffline();

};

// Runs before each test. It sets a default DeviceSetting with auto-lock off, a default current
// volume and no logging of sent messages, so no test sees another's changes.
void TestDeviceSettingDialog::init()
{
    resetModel(false);
    modelSetting() = DeviceSetting();
    modelSetting().autoLockEnabled = false;
    g_pApp->deviceData.volume = CurrentVolume();
    g_linkOptions.logSentMsg = false;
}

// Compares sizes and positions with fixed numbers. Rows are 45 pixels apart, so row 5's label sits
// at y 50 + 225 = 275. Its spin box sits 35 pixels lower and is a child of the dialog, not of the
// volume frame.
void TestDeviceSettingDialog::layout()
{
    DeviceSettingDialog dialog(nullptr);
    grabForLook(dialog, "devicesettingdialog");
    QCOMPARE(dialog.size(), QSize(496, 558));
    QCOMPARE(dialog.objectName(), QStringLiteral("DeviceSettingDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Device Setting"));
    QCOMPARE(dialog.m_pVolumeFrame->geometry(), QRect(20, 20, 456, 331));
    QCOMPARE(dialog.m_pAutoLockFrame->geometry(), QRect(20, 396, 456, 111));
    const QStringList labels = {"Mic Max Volume", "Mic Init Volume", "Effect Max Volume",
                                "Effect Init Volume", "Music Max Volume", "Music Init Volume"};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(dialog.m_levelLabels[i]->text(), labels.at(i));
        QCOMPARE(dialog.m_levelLabels[i]->geometry(), QRect(20, 50 + 45 * i, 60, 40));
        QCOMPARE(dialog.m_levelSliders[i]->geometry(), QRect(85, 50 + 45 * i, 310, 40));
        QCOMPARE(dialog.m_levelSliders[i]->parentWidget(), dialog.m_pVolumeFrame);
        QCOMPARE(dialog.m_levelSliders[i]->minimum(), -40);
        QCOMPARE(dialog.m_levelSliders[i]->maximum(), 6);
        QCOMPARE(dialog.m_levelSpinBoxes[i]->geometry(), QRect(420, 85 + 45 * i, 40, 20));
        QCOMPARE(dialog.m_levelSpinBoxes[i]->parentWidget(), &dialog);
    }
    QCOMPARE(dialog.m_pAutoLockDelaySpinBox->suffix(), QStringLiteral("s"));
    QCOMPARE(dialog.m_pAutoLockDelaySpinBox->minimum(), 1);
    QCOMPARE(dialog.m_pAutoLockDelaySpinBox->maximum(), 80);
    // Fifteen entries; the first carries the name of the first item in the device's preset list.
    QCOMPARE(dialog.m_pInitialPresetComboBox->count(), 15);
    QCOMPARE(dialog.m_pInitialPresetComboBox->itemText(0),
             g_pApp->deviceData.presetList.item(0)->name());
    QCOMPARE(dialog.m_pOKButton->geometry(), QRect(210, 520, 75, 23));
    QCOMPARE(dialog.m_pPasswordButton->objectName(), QStringLiteral("TL450PushButton"));
    QCOMPARE(dialog.m_pVolumeTitle->objectName(), QStringLiteral("BigWidgetLabel"));
    QCOMPARE(dialog.m_pInitialPresetLabel->objectName(), QStringLiteral("WidgetLabel"));
    // Auto-lock off: its time and password are disabled.
    QVERIFY(!dialog.m_pAutoLockCheckBox->isChecked());
    QVERIFY(!dialog.m_pAutoLockDelaySpinBox->isEnabled());
    QVERIFY(!dialog.m_pAutoLockTimeLabel->isEnabled());
    QVERIFY(!dialog.m_pPasswordButton->isEnabled());
}

// Each row gives the same reported maximum and initial level to all three channels. Levels are
// limited to the sliders' -40 to 6, and the initial level also to its maximum: max 20 with initial
// 9 shows 6 and 6, and max -5 with initial 2 shows -5 for both. The delay is limited to the spin
// box's 1 to 80, so 0 shows 1 and 200 shows 80.
void TestDeviceSettingDialog::clampsWhatTheDeviceReported_data()
{
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("initial");
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("shownMax");
    QTest::addColumn<int>("shownInitial");
    QTest::addColumn<int>("shownDelay");

    QTest::newRow("in range") << 0 << -10 << 30 << 0 << -10 << 30;
    QTest::newRow("maximum above 6") << 12 << 3 << 30 << 6 << 3 << 30;
    QTest::newRow("both above 6") << 20 << 9 << 30 << 6 << 6 << 30;
    QTest::newRow("initial above its maximum") << -5 << 2 << 30 << -5 << -5 << 30;
    QTest::newRow("both below -40") << -60 << -100 << 30 << -40 << -40 << 30;
    QTest::newRow("delay 0") << 0 << 0 << 0 << 0 << 0 << 1;
    QTest::newRow("delay 200") << 0 << 0 << 200 << 0 << 0 << 80;
}

void TestDeviceSettingDialog::clampsWhatTheDeviceReported()
{
    QFETCH(int, max);
    QFETCH(int, initial);
    QFETCH(int, delay);
    QFETCH(int, shownMax);
    QFETCH(int, shownInitial);
    QFETCH(int, shownDelay);

    DeviceSetting &s = modelSetting();
    s.maxMicLevel = s.maxEffectLevel = s.maxMusicLevel = max;
    s.initialMicLevel = s.initialEffectLevel = s.initialMusicLevel = initial;
    s.autoLockTimeS = delay;
    s.autoLockEnabled = true;
    DeviceSettingDialog dialog(nullptr);
    // Row(row + 1) is the initial-level row belonging to each maximum row.
    for (Row row : {MicMax, EffectMax, MusicMax}) {
        QCOMPARE(sliderValue(dialog, row), shownMax);
        QCOMPARE(spinValue(dialog, row), shownMax);
        QCOMPARE(sliderValue(dialog, Row(row + 1)), shownInitial);
        QCOMPARE(spinValue(dialog, Row(row + 1)), shownInitial);
    }
    QCOMPARE(dialog.m_pAutoLockDelaySpinBox->value(), shownDelay);

    // OK writes what the dialog shows.
    QCOMPARE(runDialog(dialog, [&] { dialog.m_pOKButton->click(); }), int(QDialog::Accepted));
    for (qint32 DeviceSetting::*field : {&DeviceSetting::maxMicLevel, &DeviceSetting::maxEffectLevel,
                                        &DeviceSetting::maxMusicLevel})
        QCOMPARE(s.*field, shownMax);
    for (qint32 DeviceSetting::*field : {&DeviceSetting::initialMicLevel, &DeviceSetting::initialEffectLevel,
                                        &DeviceSetting::initialMusicLevel})
        QCOMPARE(s.*field, shownInitial);
    QCOMPARE(s.autoLockTimeS, shownDelay);
    // The record built from the dialog's setting must equal the one built from the model.
    QCOMPARE(dialog.setting().volumeSettingRecord(), s.volumeSettingRecord());
}

// Lowering the mic maximum to -20 drags the initial level from -6 down to -20 and caps its spin
// box there. Raising the maximum to 4 afterwards only lifts the cap and leaves the initial level
// at -20.
void TestDeviceSettingDialog::maximumPullsTheInitialLevelDown()
{
    modelSetting().initialMicLevel = -6;
    DeviceSettingDialog dialog(nullptr);
    dialog.m_levelSliders[MicMax]->setValue(-20);
    QCOMPARE(sliderValue(dialog, MicInit), -20);
    QCOMPARE(spinValue(dialog, MicInit), -20);
    QCOMPARE(dialog.m_levelSpinBoxes[MicInit]->maximum(), -20);
    dialog.m_levelSpinBoxes[MicMax]->setValue(4);
    QCOMPARE(spinValue(dialog, MicInit), -20);
    QCOMPARE(dialog.m_levelSpinBoxes[MicInit]->maximum(), 4);
    QCOMPARE(dialog.setting().maxMicLevel, 4);
    QCOMPARE(dialog.setting().initialMicLevel, -20);
}

// With the maximum at 0, setting 3 through the initial spin box or through its slider both end at
// 0, so neither control gets past the maximum.
void TestDeviceSettingDialog::initialLevelStaysAtTheMaximum()
{
    modelSetting().maxMusicLevel = 0;
    modelSetting().initialMusicLevel = -6;
    DeviceSettingDialog dialog(nullptr);
    QCOMPARE(dialog.m_levelSpinBoxes[MusicInit]->maximum(), 0);
    dialog.m_levelSpinBoxes[MusicInit]->setValue(3);
    QCOMPARE(spinValue(dialog, MusicInit), 0);
    dialog.m_levelSliders[MusicInit]->setValue(3);
    QCOMPARE(sliderValue(dialog, MusicInit), 0);
    QCOMPARE(dialog.setting().initialMusicLevel, 0);
}

// Each ending is tried after the same three changes. When nothing is written, the model keeps the
// values init() reset it to.
void TestDeviceSettingDialog::endings_data()
{
    QTest::addColumn<int>("way"); // 0 OK, 1 the window's close button, 2 Escape
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("written");

    QTest::newRow("OK") << 0 << int(QDialog::Accepted) << true;
    QTest::newRow("close button, taken as OK") << 1 << int(QDialog::Accepted) << true;
    QTest::newRow("Escape") << 2 << int(QDialog::Rejected) << false;
}

void TestDeviceSettingDialog::endings()
{
    QFETCH(int, way);
    QFETCH(int, result);
    QFETCH(bool, written);

    g_pApp->deviceData.connected = true;
    DeviceSettingDialog dialog(nullptr);
    // exec() returns Accepted for OK and for close(), and Rejected for Escape, as the result
    // column lists.
    QCOMPARE(runDialog(dialog, [&] {
                 dialog.m_levelSpinBoxes[EffectMax]->setValue(-3);
                 dialog.m_pAutoLockDelaySpinBox->setValue(45);
                 dialog.m_pInitialPresetComboBox->setCurrentIndex(14);
                 if (way == 0)
                     dialog.m_pOKButton->click();
                 else if (way == 1)
                     dialog.close();
                 else
                     QTest::keyClick(&dialog, Qt::Key_Escape);
             }),
             result);
    const DeviceSetting &s = modelSetting();
    QCOMPARE(s.maxEffectLevel, written ? -3 : 5);
    QCOMPARE(s.initialEffectLevel, written ? -6 : -6);
    QCOMPARE(s.autoLockTimeS, written ? 45 : 30);
    QCOMPARE(s.initialPreset, written ? 14 : 0);
    // The dialog itself sends none of it.
    QVERIFY(takeQueuedMessages().isEmpty());
}

// A value typed into a box and not ended (no Enter, the focus still in the box) is stored by
// the window's close button and by OK alike, taken whole: brought to the box's range and
// rounded; a text that is no number leaves the stored value.
void TestDeviceSettingDialog::typedValueNotYetEndedIsStored_data()
{
    QTest::addColumn<bool>("ok"); // OK clicked without taking the focus; else the close button
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");

    QTest::newRow("close button, effect maximum -3") << false << int(EffectMax) << "-3" << -3;
    // 7.5 is above the slider's 6, so 6 is stored. -2.5 becomes -3, a half rounding away from
    // zero. A lone "-" is no number, so the default initial music level of -6 stays.
    QTest::newRow("close button, mic maximum 7.5") << false << int(MicMax) << "7.5" << 6;
    QTest::newRow("close button, music initial -2.5") << false << int(MusicInit) << "-2.5" << -3;
    QTest::newRow("close button, no number") << false << int(MusicInit) << "-" << -6;
    QTest::newRow("OK, effect maximum -3") << true << int(EffectMax) << "-3" << -3;
}

void TestDeviceSettingDialog::typedValueNotYetEndedIsStored()
{
    QFETCH(bool, ok);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(int, stored);

    DeviceSettingDialog dialog(nullptr);
    // Keeps the focus in the typed box, so its value is still not ended when OK is clicked.
    dialog.m_pOKButton->setFocusPolicy(Qt::NoFocus);
    QCOMPARE(runDialog(dialog, [&] {
                 QSpinBox *box = dialog.m_levelSpinBoxes[size_t(row)];
                 box->setFocus();
                 typeKeys(box, typed);
                 if (ok)
                     dialog.m_pOKButton->click();
                 else
                     dialog.close();
             }),
             int(QDialog::Accepted));
    const DeviceSetting &s = modelSetting();
    // Listed in Row order, so fields[row] is the model field behind the box typed into.
    const int fields[] = {s.maxMicLevel,   s.initialMicLevel, s.maxEffectLevel,
                          s.initialEffectLevel, s.maxMusicLevel,   s.initialMusicLevel};
    QCOMPARE(fields[row], stored);
}

// OK also limits the current levels to the new maximums. Music 3 drops to the new maximum 0 and
// mic -10 drops to -12, while effect 5 is within its unchanged maximum and stays.
void TestDeviceSettingDialog::currentLevelsClampedOnOk()
{
    CurrentVolume &v = g_pApp->deviceData.volume;
    v.musicLevel = 3;
    v.micLevel = -10;
    v.effectLevel = 5;
    DeviceSettingDialog dialog(nullptr);
    dialog.m_levelSliders[MusicMax]->setValue(0);
    dialog.m_levelSliders[MicMax]->setValue(-12);
    // onClickOK is called directly, without exec(), so the dialog never has to be shown.
    dialog.onClickOK();
    QCOMPARE(v.musicLevel, 0);
    QCOMPARE(v.micLevel, -12);
    QCOMPARE(v.effectLevel, 5);
}

// An empty choice (index -1) on OK keeps the stored preset 3. A stored 20 lies past the 15
// entries, so nothing is selected, and OK keeps 20.
void TestDeviceSettingDialog::initialPreset()
{
    modelSetting().initialPreset = 3;
    {
        DeviceSettingDialog dialog(nullptr);
        QCOMPARE(dialog.m_pInitialPresetComboBox->currentIndex(), 3);
        dialog.m_pInitialPresetComboBox->setCurrentIndex(-1);
        dialog.onClickOK();
        QCOMPARE(modelSetting().initialPreset, 3);
    }
    modelSetting().initialPreset = 20;
    DeviceSettingDialog dialog(nullptr);
    QCOMPARE(dialog.m_pInitialPresetComboBox->currentIndex(), -1);
    dialog.onClickOK();
    QCOMPARE(modelSetting().initialPreset, 20);
}

// Down presses move from the shown index: 3 plus two presses gives 5, and from no selection one
// press picks entry 0. When the device marked its preset as unlisted, even 3 shows no selection
// until a choice is made.
void TestDeviceSettingDialog::chosenInitialPresetSurvivesLevelChanges_data()
{
    QTest::addColumn<int>("modelPreset");
    QTest::addColumn<bool>("unlisted"); // the device reported one beyond the list
    QTest::addColumn<int>("downPresses"); // on the combo box, before the level changes
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("stored");

    QTest::newRow("listed, moved two down") << 3 << false << 2 << 5 << 5;
    QTest::newRow("listed, untouched") << 3 << false << 0 << 3 << 3;
    QTest::newRow("outside the list, untouched") << 20 << false << 0 << -1 << 20;
    QTest::newRow("outside the list, first entry chosen") << 20 << false << 1 << 0 << 0;
    QTest::newRow("the device's beyond the list, untouched") << 3 << true << 0 << -1 << 3;
    QTest::newRow("the device's beyond the list, first entry chosen") << 3 << true << 1 << 0 << 0;
}

// Levels changed after the choice, by the keys of a slider and of a spin box, refresh every
// control; the combo box keeps what the user chose and OK stores it.
void TestDeviceSettingDialog::chosenInitialPresetSurvivesLevelChanges()
{
    QFETCH(int, modelPreset);
    QFETCH(bool, unlisted);
    QFETCH(int, downPresses);
    QFETCH(int, shown);
    QFETCH(int, stored);

    modelSetting().initialPreset = modelPreset;
    modelSetting().initialPresetUnlisted = unlisted;
    DeviceSettingDialog dialog(nullptr);
    QComboBox *combo = dialog.m_pInitialPresetComboBox;
    QCOMPARE(runDialog(dialog, [&] {
                 combo->setFocus();
                 for (int i = 0; i < downPresses; ++i)
                     QTest::keyClick(combo, Qt::Key_Down);
                 QCOMPARE(combo->currentIndex(), shown);
                 // One step down on each control: Left on a slider and Down on the spin boxes. The
                 // checks after exec() compare these levels with the defaults minus one.
                 QTest::keyClick(dialog.m_levelSliders[MicMax], Qt::Key_Left);
                 QTest::keyClick(dialog.m_levelSpinBoxes[MusicMax], Qt::Key_Down);
                 QTest::keyClick(dialog.m_levelSpinBoxes[EffectInit], Qt::Key_Down);
                 QCOMPARE(combo->currentIndex(), shown);
                 dialog.m_pOKButton->click();
             }),
             int(QDialog::Accepted));
    QCOMPARE(modelSetting().maxMicLevel, DeviceSetting().maxMicLevel - 1);
    QCOMPARE(modelSetting().maxMusicLevel, DeviceSetting().maxMusicLevel - 1);
    QCOMPARE(modelSetting().initialEffectLevel, DeviceSetting().initialEffectLevel - 1);
    QCOMPARE(modelSetting().initialPreset, stored);
    // The model's own mapping of the stored preset to a list index must agree with what the combo
    // box showed.
    QCOMPARE(modelSetting().listedInitialPreset(combo->count()), shown);
}

// Checking the auto-lock box opens the password dialog. Cancelling it leaves the box unchecked,
// its controls disabled and the model's auto-lock off, and no password counts as changed.
void TestDeviceSettingDialog::autoLockCancelledStaysOff()
{
    BoxAnswerer answerer;
    answerPassword(answerer, QString());
    DeviceSettingDialog dialog(nullptr);
    QCOMPARE(runDialog(dialog, [&] {
                 dialog.m_pAutoLockCheckBox->click();
                 dialog.m_pOKButton->click();
             }),
             int(QDialog::Accepted));
    // Zero pending handlers shows that the password dialog did open and was answered.
    QCOMPARE(answerer.pendingDialogHandlers(), 0);
    QVERIFY(!dialog.m_pAutoLockCheckBox->isChecked());
    QVERIFY(!dialog.m_pAutoLockDelaySpinBox->isEnabled());
    QVERIFY(!dialog.m_pPasswordButton->isEnabled());
    QVERIFY(!modelSetting().autoLockEnabled);
    QVERIFY(!dialog.autoLockPasswordChanged());
}

// Switching auto-lock on asks for a password, which reaches the model with the rest on OK; the
// dialog tells the caller to send it, and sends nothing itself.
void TestDeviceSettingDialog::autoLockPasswordGoesWithTheSetting()
{
    g_pApp->deviceData.connected = true;
    BoxAnswerer answerer;
    answerPassword(answerer, "4321");
    DeviceSettingDialog dialog(nullptr);
    QByteArray before;
    QCOMPARE(runDialog(dialog, [&] {
                 dialog.m_pAutoLockCheckBox->click();
                 QVERIFY(dialog.m_pAutoLockDelaySpinBox->isEnabled());
                 QVERIFY(dialog.m_pPasswordButton->isEnabled());
                 before = chars(modelSetting().autoLockPassword);
                 dialog.m_pOKButton->click();
             }),
             int(QDialog::Accepted));
    // The model's password is read just before OK. It still holds the default setting's value, so
    // the typed digits reach the model only on accept.
    QCOMPARE(before, QByteArray("5907"));
    QCOMPARE(chars(modelSetting().autoLockPassword), QByteArray("4321"));
    QVERIFY(modelSetting().autoLockEnabled);
    QVERIFY(dialog.autoLockPasswordChanged());
    QVERIFY(takeQueuedMessages().isEmpty());

    // Switching off keeps the password, and the same password again is no change.
    modelSetting().autoLockPassword = {'4', '3', '2', '1'};
    DeviceSettingDialog again(nullptr);
    again.m_pAutoLockCheckBox->click();
    again.onClickOK();
    QVERIFY(!modelSetting().autoLockEnabled);
    QCOMPARE(chars(modelSetting().autoLockPassword), QByteArray("4321"));
    // The stored password equals the one set just before, so nothing counts as changed.
    QVERIFY(!again.autoLockPasswordChanged());
}

// With auto-lock on and the device connected, the password button sends the new password at once,
// while the dialog is still open. Logging of sent messages is switched on here, so the captured
// log shows that message.
void TestDeviceSettingDialog::passwordButtonSendsAtOnce()
{
    modelSetting().autoLockEnabled = true;
    g_pApp->deviceData.connected = true;
    g_linkOptions.logSentMsg = true;
    LogCapture log;
    BoxAnswerer answerer;
    answerPassword(answerer, "2468");
    DeviceSettingDialog dialog(nullptr);
    QVector<QByteArray> sent;
    QCOMPARE(runDialog(dialog, [&] {
                 dialog.m_pPasswordButton->click();
                 sent = takeQueuedMessages();
                 QTest::keyClick(&dialog, Qt::Key_Escape);
             }),
             int(QDialog::Rejected));
    g_linkOptions.logSentMsg = false;
    QCOMPARE(sent.size(), 1);
    // One queued message of 11 bytes. Its first byte is checked, and byte 1 is left out of the
    // comparison by mid(2).
    QCOMPARE(sent.at(0).size(), 11);
    QCOMPARE(sent.at(0).left(1).toHex(), QByteArray("0b"));
    QCOMPARE(sent.at(0).mid(2).toHex(), QByteArray("04" "04000010" "32343638"));
    // Escape keeps the model's new password, and it is not sent again.
    QCOMPARE(chars(modelSetting().autoLockPassword), QByteArray("2468"));
    QVERIFY(!dialog.autoLockPasswordChanged());
    // Only the log line naming the password parameter is checked. It must show the header bytes
    // with stars in place of the four password bytes, and never the bytes themselves.
    const QStringList lines = log.unstampedLines().filter("PARAM_ID_AUTOLOCK_PASSWORD");
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.at(0).contains("04 04 00 00 10 ** ** ** **"), qPrintable(lines.at(0)));
    QVERIFY(!lines.at(0).contains("32 34 36 38"));
}

// connected is not set to true here, unlike in the sending test. Clicking the password button
// therefore queues nothing, yet it still stores the typed password in the model.
void TestDeviceSettingDialog::passwordButtonOffline()
{
    modelSetting().autoLockEnabled = true;
    BoxAnswerer answerer;
    answerPassword(answerer, "1357");
    DeviceSettingDialog dialog(nullptr);
    QCOMPARE(runDialog(dialog, [&] {
                 dialog.m_pPasswordButton->click();
                 dialog.m_pOKButton->click();
             }),
             int(QDialog::Accepted));
    QVERIFY(takeQueuedMessages().isEmpty());
    QCOMPARE(chars(modelSetting().autoLockPassword), QByteArray("1357"));
    // Not given to the device yet: the caller sends it once connected.
    QVERIFY(dialog.autoLockPasswordChanged());
}

// The application object must exist before any dialog. The program's font and style sheet are
// applied first, so the dialogs are built with the look they have in the program.
int main(int argc, char **argv)
{
    TL450Application app(argc, argv);
    useProgramLook();
    TestDeviceSettingDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_devicesettingdialog.moc"

/*
 * Checks keyboard handling in the program's dialogs: which button Enter presses, how Return
 * behaves in the type save dialog, and how a level typed into Device Setting reaches the model.
 * init resets the model and the device setting, with auto-lock off, before each test function.
 * Dialog kinds are passed as data rows through MakeDialog factories registered as a metatype.
 * runDialog runs a dialog with a scripted body, and results are read back from the model's
 * DeviceSetting.
 */
#include "AppSaveDialog.h"
#include "ButtonSlider.h"
#include "DeviceSettingDialog.h"
#include "DialogTestSupport.h"
#include "ERConfigureDialog.h"
#include "LRLinkDialog.h"
#include "MSSaveDialog.h"
#include "ModelReset.h"
#include "PasswordSettingDialog.h"
#include "QueuedMessages.h"
#include "RecallDialog.h"
#include "StoreConfigureDialog.h"
#include "StoreDialog.h"
#include "TL450Application.h"
#include "TypedValue.h"
#include "UserLoginDialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using MakeDialog = std::function<QDialog *()>;

// Returns a factory that builds a Dialog with no parent; the caller owns what it returns.
template <typename Dialog>
MakeDialog make()
{
    return [] { return new Dialog(nullptr); };
}

// Order of the six level spin boxes and sliders, and of the fields array in typedLevel. Even rows
// are maxima and odd rows the initial level of the same source.
enum Row { MicMax, MicInit, EffectMax, EffectInit, MusicMax, MusicInit };

DeviceSetting &modelSetting()
{
    return g_pApp->deviceData.setting;
}

} // namespace

// Lets a std::function factory be a test data column.
Q_DECLARE_METATYPE(MakeDialog)

class TestDialogKeys : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        resetModel(false);
        modelSetting() = DeviceSetting();
        modelSetting().autoLockEnabled = false;
    }

    // Enter presses the OK- or Save-like button and no other: no other button is a default,
    // none becomes one by taking the focus.
    void enterButton_data()
    {
        QTest::addColumn<MakeDialog>("makeDialog");
        QTest::addColumn<QString>("enterButton");
        QTest::newRow("device setting") << make<DeviceSettingDialog>() << "OK";
        QTest::newRow("password") << make<PasswordSettingDialog>() << "OK";
        QTest::newRow("login") << make<UserLoginDialog>() << "Connect";
        QTest::newRow("store") << make<StoreDialog>() << "OK";
        QTest::newRow("recall") << make<RecallDialog>() << "OK";
        QTest::newRow("store configuration") << make<StoreConfigureDialog>() << "OK";
        QTest::newRow("remote") << make<ERConfigureDialog>() << "OK";
        QTest::newRow("exit save") << make<AppSaveDialog>() << "Save";
        QTest::newRow("type save") << MakeDialog([] { return new MSSaveDialog; }) << "Save";
        QTest::newRow("link") << make<LRLinkDialog>() << "OK";
    }

    void enterButton()
    {
        QFETCH(MakeDialog, makeDialog);
        QFETCH(QString, enterButton);
        std::unique_ptr<QDialog> dialog(makeDialog());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
        QStringList defaults;
        for (QPushButton *button : buttons) {
            // Each button takes the focus before its check. Since no button is auto-default, focus
            // cannot make one the default, and the list must end up holding the row's button
            // alone.
            button->setFocus();
            if (button->isDefault())
                defaults << button->text();
            QVERIFY2(!button->autoDefault(), qPrintable(button->text()));
        }
        QCOMPARE(defaults, QStringList{enterButton});
    }

    // Return in the type save dialog never opens the file picker; it saves once Save is enabled.
    void typeSaveReturn()
    {
        MSSaveDialog dialog;
        dialog.addPresetRow(QStringLiteral("1"), false, QStringLiteral("Vocal"));
        QSignalSpy select(dialog.m_pSelectButton, &QPushButton::clicked);
        QSignalSpy save(dialog.m_pSaveButton, &QPushButton::clicked);
        const int result = runDialog(dialog, [&] {
            // Return with no preset selected must leave the dialog open. The select count of 0 at
            // the end shows it did not press the select button either.
            QTest::keyClick(&dialog, Qt::Key_Return);
            QVERIFY(dialog.isVisible());
            dialog.m_pPresetCheckBox->setChecked(true);
            dialog.selectPreset(0);
            QVERIFY(dialog.m_pSaveButton->isEnabled());
            // Return in the name field, once Save is enabled, presses Save exactly once and
            // accepts the dialog.
            QTest::keyClick(dialog.m_pPresetNameEdit, Qt::Key_Return);
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(select.count(), 0);
        QCOMPARE(save.count(), 1);
    }

    // A level typed into the Device Setting dialog reaches its working copy once, when ended:
    // with Tab the dialog stays open, with Return the value is committed and OK pressed.
    void typedLevel_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("commit");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("initial");
        // The rows expect the initial level to follow a maximum typed below it: initial -6 becomes
        // -12 under a music maximum of -12, and -25 under a mic maximum of -25.
        QTest::newRow("music max -12, Return") << int(MusicMax) << "-12" << int(Commit::Return) << -12 << -12;
        QTest::newRow("mic max -25, Tab") << int(MicMax) << "-25" << int(Commit::FocusOut) << -25 << -25;
        QTest::newRow("effect initial -10, Enter") << int(EffectInit) << "-10" << int(Commit::Enter) << -10 << -10;
    }

    void typedLevel()
    {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(int, commit);
        QFETCH(int, stored);
        QFETCH(int, initial);
        // Every maximum starts at 0 and every initial at -6 before the dialog is built, so its
        // working copy starts from these values.
        modelSetting().maxMusicLevel = 0;
        modelSetting().maxMicLevel = 0;
        modelSetting().maxEffectLevel = 0;
        modelSetting().initialMusicLevel = -6;
        modelSetting().initialMicLevel = -6;
        modelSetting().initialEffectLevel = -6;
        DeviceSettingDialog dialog(nullptr);
        QSpinBox *box = dialog.m_levelSpinBoxes[size_t(row)];
        const int result = runDialog(dialog, [&] {
            typeKeys(box, typed);
            // The prefix "-1" or "-2" reached nothing.
            QCOMPARE(dialog.m_levelSliders[size_t(row)]->value(), row % 2 ? -6 : 0);
            commitTyped(box, Commit(commit));
            // Only Tab leaves the dialog open; then the slider must already hold the value and OK
            // is pressed here. Return and Enter have accepted the dialog already.
            if (dialog.isVisible()) {
                QCOMPARE(dialog.m_levelSliders[size_t(row)]->value(), stored);
                dialog.m_pOKButton->click();
            }
        });
        QCOMPARE(result, int(QDialog::Accepted));
        // Pointers to members in Row order, so row picks the field the typed value must reach.
        const qint32 DeviceSetting::*fields[] = {
            &DeviceSetting::maxMicLevel,   &DeviceSetting::initialMicLevel,
            &DeviceSetting::maxEffectLevel, &DeviceSetting::initialEffectLevel,
            &DeviceSetting::maxMusicLevel, &DeviceSetting::initialMusicLevel,
        };
        QCOMPARE(modelSetting().*fields[row], stored);
        // For a maximum row, the paired initial level is checked as well.
        if (row % 2 == 0)
            QCOMPARE(modelSetting().*fields[row + 1], initial);
        // Committing a level must queue no message.
        QVERIFY(takeQueuedMessages().isEmpty());
    }
};

int main(int argc, char **argv)
{
    TL450Application app(argc, argv);
    // Applies the program's look before the tests build any dialog.
    useProgramLook();
    TestDialogKeys test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dialogkeys.moc"

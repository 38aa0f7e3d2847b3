#include "AppMessage.h"
#include "AppSaveDialog.h"
#include "DeviceManagerThread.h"
#include "DeviceSettingDialog.h"
#include "EchoWidget.h"
#include "LRWidget.h"
#include "LinkOptions.h"
#include "LogCapture.h"
#include "LongParamIds.h"
#include "MSSaveDialog.h"
#include "MainWidget.h"
#include "MarkButton.h"
#include "MicEQWidget.h"
#include "MicWidget.h"
#include "ModelFiles.h"
#include "MusicWidget.h"
#include "OnlineWindow.h"
#include "ParamDialog.h"
#include "ParamIds.h"
#include "RadioButton.h"
#include "Senders.h"
#include "ShownWindowWatch.h"
#include "SimDevice.h"
#include "SimLink.h"
#include "SimLongParam.h"
#include "SimProtocol.h"
#include "SimSeed.h"
#include "StoreDialog.h"
#include "TL450Application.h"
#include "TL450TabWidget.h"
#include "TransferGuard.h"
#include "TypeEQEditDialog.h"
#include "TypeTransfer.h"
#include "UserLoginDialog.h"
#include "YesNoQuestion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

constexpr int WAIT_MS = 30000;

using Role = OnlineWindow::Role;

// The model as bytes: the device-file body, the volume and the preset list's current index.
QByteArray modelSnapshot(const DeviceData &d = g_pApp->deviceData)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    d.write(out);
    out << d.volume.musicLevel << d.volume.micLevel << d.volume.effectLevel << d.volume.inputSource
        << d.presetList.currentIndex();
    for (bool mute : d.volume.mute)
        out << mute;
    return bytes;
}

// The values a page's boxes show.
QList<int> boxValues(QWidget *page)
{
    QList<int> values;
    for (const QSpinBox *box : page->findChildren<QSpinBox *>())
        values << box->value();
    return values;
}

// What the PC asked of the device, one entry per request: "get 1000000c", "set 10000000",
// "long 100".
QStringList requests()
{
    QStringList list;
    for (const SimMessage &m : SimDevice::instance().messages()) {
        if (m.cmd() == CMD_GET_PARAM)
            list << QStringLiteral("get %1").arg(m.paramId(), 0, 16);
        else if (m.cmd() == CMD_SET_PARAM)
            list << QStringLiteral("set %1").arg(m.paramId(), 0, 16);
        else if (m.cmd() == CMD_GET_LONG_PARAM_START)
            list << QStringLiteral("long %1").arg(m.u16(3), 0, 16);
    }
    return list;
}

// Whether the PC has started the long read of id.
bool longReadStarted(quint16 id)
{
    for (const SimMessage &m : SimDevice::instance().messagesOf(CMD_GET_LONG_PARAM_START)) {
        if (m.u16(3) == id)
            return true;
    }
    return false;
}

// action runs once, from the polling timer, as soon as holds() does.
void onceItHolds(QTimer &poll, int intervalMs, const std::function<bool()> &holds,
                 const std::function<void()> &action)
{
    poll.setInterval(intervalMs);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&poll, holds, action] {
        if (!holds())
            return;
        poll.stop();
        action();
    });
    poll.start();
}

// Unplugs the device and holds the GUI thread, and with it every task's time-out, until the
// device thread has reported the removal, which it notices only at its next presence check;
// the window then handles the removal before any time-out. False when no report came.
bool unplugAndAwaitRemoval()
{
    const auto removed = std::make_shared<QSemaphore>();
    const QMetaObject::Connection reported =
        QObject::connect(g_pDeviceThread, &DeviceManagerThread::deviceRemoved, g_pDeviceThread,
                         [removed] { removed->release(); }, Qt::DirectConnection);
    SimDevice::instance().unplug();
    const bool seen = removed->tryAcquire(1, WAIT_MS);
    QObject::disconnect(reported);
    return seen;
}

// The fourth read of a login stalls until something ends it; action runs once, when it has
// started, from the polling timer.
void onceTheFourthReadStalls(QTimer &poll, const std::function<void()> &action)
{
    SimLongFault drop;
    drop.kind = SimLongFault::Drop;
    drop.id = LONG_PARAM_ID_MIC_A_CURRENT_DATA;
    SimDevice::instance().longParams().setFault(drop);
    onceItHolds(poll, 5, [] { return longReadStarted(LONG_PARAM_ID_MIC_A_CURRENT_DATA); }, action);
}

// What a page shows: the texts of its visible labels, boxes and combo boxes, trimmed.
QStringList shownTexts(QWidget *page)
{
    QStringList texts;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(page))
            continue;
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << label->text().trimmed();
        else if (auto *box = qobject_cast<QAbstractSpinBox *>(w))
            texts << box->text().trimmed();
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            texts << combo->currentText().trimmed();
    }
    return texts;
}

const QStringList kReads = {QStringLiteral("get 1000000a"), QStringLiteral("long 100"), QStringLiteral("long 0"),
                            QStringLiteral("long 10"),      QStringLiteral("long 11"),  QStringLiteral("long 20")};

// The texts of the message boxes open now, whichever window is on top.
QStringList openBoxTexts()
{
    QStringList texts;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            texts << box->text();
    }
    return texts;
}

// The texts of the boxes shown so far, in order.
QStringList shownBoxTexts(const BoxAnswerer &boxes)
{
    QStringList texts;
    for (const BoxAnswerer::Box &box : boxes.boxes())
        texts << box.text;
    return texts;
}

QByteArray streamed(const EQSet &eq)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    eq.write(out);
    return bytes;
}

const QString kDisconnected = QStringLiteral("TL450 Device is disconnected from the PC!");

// Presses key on the next message box that opens.
void pressOnNextBox(Qt::Key key)
{
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, key] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            QTest::keyClick(box, key);
            timer->deleteLater();
        }
    });
    timer->start();
}

// Plugs the device in, unless it is, logging in as role ("Installer" ticked and the default
// password typed) with "Connect" pressed on the login dialog its detection opens, then pressed,
// if given; logins counts those dialogs.
void plugInAndConnect(BoxAnswerer &boxes, int &logins, Role role = Role::DJ,
                      const std::function<void()> &pressed = {})
{
    if (SimDevice::instance().isPlugged())
        return;
    boxes.onDialog<UserLoginDialog>([&logins, role, pressed](UserLoginDialog *dialog) {
        ++logins;
        if (role == Role::Installer) {
            dialog->m_pInstallerButton->click();
            QTest::keyClicks(dialog->m_pPasswordEdit, OnlineWindow::defaultPassword());
        }
        dialog->m_pConnectButton->click();
        if (pressed)
            pressed();
    });
    SimDevice::instance().plug();
}

// The exit's save dialog writes the device setting to path and no preset.
void saveDeviceFileOnly(AppSaveDialog *dialog, const QString &path)
{
    dialog->m_pPresetCheckBox->setChecked(false);
    dialog->m_pDeviceFileCheckBox->setChecked(true);
    QTest::keyClicks(dialog->m_pDeviceFileEdit, path);
    dialog->m_pSaveButton->click();
}

// The exit's save dialog stores the current preset into the slot preselected, named name, and
// writes the device setting to path.
void saveSlotAndDeviceFile(AppSaveDialog *dialog, const QString &name, const QString &path)
{
    dialog->m_pPresetNameEdit->clear();
    QTest::keyClicks(dialog->m_pPresetNameEdit, name);
    dialog->m_pDeviceFileCheckBox->setChecked(true);
    QTest::keyClicks(dialog->m_pDeviceFileEdit, path);
    dialog->m_pSaveButton->click();
}

} // namespace

// The real main window and device thread against the simulated TL450.
class TestConnection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cleanupTestCase();

    void djLogin();
    void hiddenPageRefreshedWhenChosen();
    void installerLogin();
    void passwordBeyondLatin1();
    void failures_data();
    void failures();
    void secretsStayOut();
    void presetIndexOutsideTheList();
    void disconnectQuestion_data();
    void disconnectQuestion();
    void unplugOnline();
    void noDeviceBoxClosesOnPlugIn();
    void loginDialogClosesWhenTheDeviceLeaves();
    void reentryDuringTheCheck();
    void readingEndedFromOutside_data();
    void readingEndedFromOutside();
    void replugAfterAnUnplugMidReading();
    void replugDuringATypeTransfersBox();
    void guardQuietsTheConnectButton();
    void commandsWaitForTheLinkToOpen();
    void workedDuringALogin_data();
    void workedDuringALogin();
    void typeEditorsWaitForTheCheck();
    void deviceSettingSendsTheChosenInitialPreset_data();
    void deviceSettingSendsTheChosenInitialPreset();
    void reportsThroughTheWindow_data();
    void reportsThroughTheWindow();
    void reportRefreshesTheShownPage_data();
    void reportRefreshesTheShownPage();
    void boxesWithoutEscape_data();
    void boxesWithoutEscape();
    void closeDuringADeviceFileSave_data();
    void closeDuringADeviceFileSave();
    void closeDuringALoginWhoseOpenFails();
    void exitAnsweredDuringALogin_data();
    void exitAnsweredDuringALogin();
    void openTypeEditorShowsANewReading_data();
    void openTypeEditorShowsANewReading();
    void unplugAtAnEditorsBoxKeepsTheRole();
    void yesNoQuestion_data();
    void yesNoQuestion();

private:
    MainWidget &window() { return m_online->window(); }

    // action runs once, from the polling timer, while the login's hidden check runs with no
    // dialog open (the link open, not merely asked for).
    void onceTheCheckRuns(QTimer &poll, const std::function<void()> &action)
    {
        onceItHolds(poll, 20,
                    [this] {
                        return window().findChild<ParamDialog *>(QStringLiteral("ParamDialog"))
                            && !QApplication::activeModalWidget();
                    },
                    action);
    }

    QString buttonText() { return m_online->connectButton().text(); }

    std::unique_ptr<OnlineWindow> m_online;
};

void TestConnection::init()
{
    m_online = std::make_unique<OnlineWindow>();
    QTest::mouseClick(window().findChild<QPushButton *>(QStringLiteral("m_pEnglishButton")), Qt::LeftButton);
}

void TestConnection::cleanup()
{
    // A test that failed while an open was held would leave the device thread waiting in it, one
    // that failed while replies were held a device that never answers.
    SimDevice::instance().setOpenHeld(false);
    SimDevice::instance().setRepliesHeld(false);
    // A test whose window closed has ended the device thread; the next window needs it.
    if (g_pDeviceThread->isFinished())
        g_pDeviceThread->start();
    m_online.reset();
    QVERIFY(SimDevice::instance().violations().isEmpty());
}

void TestConnection::cleanupTestCase()
{
    QVERIFY(g_pDeviceThread->stop(5000));
}

// The two checks and six reads in order; the device's data replaces the model.
void TestConnection::djLogin()
{
    DeviceData device = g_pApp->deviceData;
    device.presetList.setCurrentIndex(4);
    device.presetList.item(4)->setName(QStringLiteral("Party"));
    device.volume.musicLevel = -20;
    device.current.t3_echo.echoLevel = 7;
    QVERIFY(seedSimDevice(device));

    LogCapture log;
    QVERIFY(m_online->login(Role::DJ));
    QCOMPARE(requests(), QStringList{QStringLiteral("get 1000000c")} + kReads);
    QCOMPARE(g_pApp->loginRole, 0);
    QCOMPARE(g_pApp->deviceData.presetList.currentIndex(), 4);
    QCOMPARE(g_pApp->deviceData.volume.musicLevel, -20);
    QCOMPARE(g_pApp->deviceData.current.t3_echo.echoLevel, 7);
    QCOMPARE(g_pApp->deviceData.presetList.item(4)->name(), QStringLiteral("Party"));
    QCOMPARE(window().findChild<QLabel *>(QStringLiteral("m_pPresetNameLabel"))->text(), QStringLiteral("Party"));
    QCOMPARE(buttonText(), QStringLiteral("Connected"));
    QVERIFY(m_online->connectButton().markFlag());
    QVERIFY(m_online->boxes().boxes().isEmpty());
    // The device wins; the differences are logged.
    QCOMPARE(log.count(QStringLiteral("Compare t3_echo failed")), 1);
}

void TestConnection::hiddenPageRefreshedWhenChosen()
{
    DeviceData device = g_pApp->deviceData;
    device.volume.musicLevel = -30;
    device.current.t3_echo.echoLevel = -5;
    QVERIFY(seedSimDevice(device));
    auto *music = window().findChild<MusicWidget *>();
    auto *echo = window().findChild<EchoWidget *>();
    const QList<int> musicBefore = boxValues(music);
    const QList<int> echoBefore = boxValues(echo);

    QVERIFY(m_online->login(Role::DJ));
    QVERIFY(boxValues(music) != musicBefore);
    QCOMPARE(boxValues(echo), echoBefore);
    auto *tabs = window().findChild<TL450TabWidget *>();
    tabs->setCurrentWidget(echo);
    QVERIFY(boxValues(echo) != echoBefore);
    QVERIFY(boxValues(echo).contains(-5));
}

void TestConnection::installerLogin()
{
    QVERIFY(m_online->login(Role::Installer));
    QCOMPARE(requests(), QStringList({QStringLiteral("get 1000000c"), QStringLiteral("set 10000000")}) + kReads);
    const QVector<SimMessage> sets = SimDevice::instance().messagesOf(CMD_SET_PARAM);
    QCOMPARE(sets.size(), 1);
    QCOMPARE(sets[0].bytes.size(), 13);
    QCOMPARE(sets[0].bytes.mid(3), QByteArray::fromHex("00000010373339323538"));
    QCOMPARE(SimDevice::instance().logins(), QVector<bool>{true});
    QCOMPARE(g_pApp->loginRole, 2);
    QVERIFY(g_loginPassword.isEmpty());
}

// A character the validator would refuse, put into the field directly, travels as 0, never as '?'.
void TestConnection::passwordBeyondLatin1()
{
    m_online->boxes().onDialog<UserLoginDialog>([](UserLoginDialog *dialog) {
        dialog->m_pInstallerButton->click();
        dialog->m_pPasswordEdit->setText(QStringLiteral("73925\u4E2D"));
        dialog->m_pConnectButton->click();
    });
    SimDevice::instance().plug();
    QTRY_VERIFY_WITH_TIMEOUT(!SimDevice::instance().messagesOf(CMD_SET_PARAM).isEmpty(), WAIT_MS);
    QTRY_VERIFY_WITH_TIMEOUT(!m_online->boxes().boxes().isEmpty(), WAIT_MS);
    const QVector<SimMessage> sets = SimDevice::instance().messagesOf(CMD_SET_PARAM);
    QCOMPARE(sets.size(), 1);
    QCOMPARE(sets[0].bytes.mid(3), QByteArray::fromHex("00000010373339323500"));
    QCOMPARE(m_online->boxes().boxes()[0].text, QStringLiteral("Invalid password!"));
    QVERIFY(g_loginPassword.isEmpty());
}

void TestConnection::failures_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("buttonAtBox");
    // A failed check disconnects before its box; a failed read tells first.
    QTest::newRow("password refused") << int(Role::Installer) << 0 << "Invalid password!" << "Offline";
    QTest::newRow("wrong version") << int(Role::DJ) << 1 << "Software Version not matched!" << "Offline";
    QTest::newRow("short version value") << int(Role::Installer) << 2 << "Failed to communicate with MCU!"
                                         << "Offline";
    QTest::newRow("read 4 fails") << int(Role::DJ) << 3 << "Loading current preset failed, we need to disconnect the TL450"
                                  << "Connected";
}

void TestConnection::failures()
{
    QFETCH(int, role);
    QFETCH(int, fault);
    QFETCH(QString, text);
    QFETCH(QString, buttonAtBox);
    SimDevice &sim = SimDevice::instance();
    switch (fault) {
    case 0:
        sim.setLoginVerdict(SimSettingsPeer::LoginVerdict::Refuse);
        break;
    case 1:
        sim.setParam(SimProtocol::PresetVersion, QByteArray::fromHex("11010202"));
        break;
    case 2:
        sim.setParam(SimProtocol::PresetVersion, QByteArray::fromHex("110101"));
        break;
    default: {
        SimLongFault drop;
        drop.kind = SimLongFault::Drop;
        drop.id = LONG_PARAM_ID_MIC_A_CURRENT_DATA;
        sim.longParams().setFault(drop);
    }
    }
    // A role from an earlier login stays when this one fails.
    const int roleBefore = role == int(Role::DJ) ? 2 : 0;
    g_pApp->loginRole = roleBefore;
    const QByteArray before = modelSnapshot();
    QString shownWith;
    m_online->boxes().setPolicy([this, &shownWith](const BoxAnswerer::Box &box) {
        shownWith = buttonText();
        return BoxAnswerer::defaultAnswer(box);
    });

    QVERIFY(!m_online->login(Role(role), OnlineWindow::defaultPassword(), 60000));
    QCOMPARE(m_online->boxes().boxes().size(), 1);
    QCOMPARE(m_online->boxes().boxes()[0].title, QStringLiteral("Warning"));
    QCOMPARE(m_online->boxes().boxes()[0].text, text);
    QCOMPARE(m_online->boxes().boxes()[0].buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(shownWith, buttonAtBox);
    QCOMPARE(buttonText(), QStringLiteral("Offline"));
    QVERIFY(!m_online->connectButton().markFlag());
    QVERIFY(!g_pApp->deviceData.isConnected());
    QTRY_COMPARE_WITH_TIMEOUT(sim.openHandleCount(), 0, 10000);
    QCOMPARE(g_pApp->loginRole, roleBefore);
    QCOMPARE(modelSnapshot(), before);
    QVERIFY(g_loginPassword.isEmpty());
}

// With every log flag on, the typed digits reach no log line and nothing keeps them.
void TestConnection::secretsStayOut()
{
    std::atomic<bool> *flags[] = {&g_linkOptions.logSentPacket, &g_linkOptions.logRecvedPacket,
                                  &g_linkOptions.logSentMsg,    &g_linkOptions.logRecvedMsg,
                                  &g_linkOptions.logRecvedDebugMsg};
    for (std::atomic<bool> *flag : flags)
        *flag = true;
    LogCapture log;
    const bool online = m_online->login(Role::Installer);
    QVERIFY(g_loginPassword.isEmpty());
    const bool offline = m_online->logout();
    for (std::atomic<bool> *flag : flags)
        *flag = false;
    QVERIFY(online);
    QVERIFY(offline);
    QVERIFY(log.count(QStringLiteral("Recv msg")) > 0);
    const QString digits = OnlineWindow::defaultPassword();
    QString hexDigits;
    for (QChar c : digits)
        hexDigits += QStringLiteral("%1 ").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    for (const QString &line : log.lines()) {
        QVERIFY2(!line.contains(digits), qPrintable(line));
        QVERIFY2(!line.contains(hexDigits.trimmed(), Qt::CaseInsensitive), qPrintable(line));
    }
    QVERIFY(g_loginPassword.isEmpty());
}

void TestConnection::presetIndexOutsideTheList()
{
    QVERIFY(seedSimDevice(g_pApp->deviceData));
    QByteArray record = SimDevice::instance().param(PARAM_ID_VARIABLE_DATA);
    record[17] = char(15);
    SimDevice::instance().setParam(PARAM_ID_VARIABLE_DATA, record);
    g_pApp->deviceData.presetList.setCurrentIndex(2);

    LogCapture log;
    QVERIFY(m_online->login(Role::DJ));
    QCOMPARE(g_pApp->deviceData.presetList.currentIndex(), 2);
    QCOMPARE(log.count(QStringLiteral("current preset 15 is not in the preset list")), 1);
}

void TestConnection::disconnectQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("offline");
    QTest::newRow("Yes") << "Yes" << true;
    QTest::newRow("No") << "No" << false;
}

void TestConnection::disconnectQuestion()
{
    QFETCH(QString, answer);
    QFETCH(bool, offline);
    QVERIFY(m_online->login(Role::DJ));
    const QByteArray before = modelSnapshot();
    m_online->boxes().setPolicy([answer](const BoxAnswerer::Box &) { return BoxAnswerer::Answer(answer); });
    QTest::mouseClick(&m_online->connectButton(), Qt::LeftButton);
    QCOMPARE(m_online->boxes().boxes().size(), 1);
    const BoxAnswerer::Box question = m_online->boxes().boxes()[0];
    QCOMPARE(question.title, QStringLiteral("Warning"));
    QCOMPARE(question.text, QStringLiteral("Do you want to disconnect the device?"));
    QCOMPARE(question.buttons, QStringList({QStringLiteral("Yes"), QStringLiteral("No")}));
    QCOMPARE(buttonText(), offline ? QStringLiteral("Offline") : QStringLiteral("Connected"));
    QCOMPARE(g_pApp->deviceData.isConnected(), !offline);
    QTRY_COMPARE_WITH_TIMEOUT(SimDevice::instance().openHandleCount(), offline ? 0 : 1, 10000);
    QCOMPARE(modelSnapshot(), before);
}

void TestConnection::unplugOnline()
{
    QVERIFY(m_online->login(Role::DJ));
    SimDevice::instance().unplug();
    QTRY_VERIFY_WITH_TIMEOUT(!m_online->boxes().boxes().isEmpty(), WAIT_MS);
    const BoxAnswerer::Box box = m_online->boxes().boxes()[0];
    QCOMPARE(box.title, QStringLiteral("Warning"));
    QCOMPARE(box.text, QStringLiteral("TL450 Device is disconnected from the PC!"));
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(buttonText(), QStringLiteral("Offline"));
    QVERIFY(!g_pApp->deviceData.isConnected());
    QCOMPARE(g_pApp->loginRole, 0);
}

// The box closes by itself when the device arrives, whose detection opens the login dialog.
void TestConnection::noDeviceBoxClosesOnPlugIn()
{
    m_online->boxes().setPolicy([](const BoxAnswerer::Box &) { return BoxAnswerer::Leave; });
    bool loginShown = false;
    m_online->boxes().onDialog<UserLoginDialog>([&loginShown](UserLoginDialog *dialog) {
        loginShown = true;
        dialog->m_pCancelButton->click();
    });
    QTimer::singleShot(500, [] { SimDevice::instance().plug(); });
    QTest::mouseClick(&m_online->connectButton(), Qt::LeftButton);
    QCOMPARE(m_online->boxes().boxes().size(), 1);
    QCOMPARE(m_online->boxes().boxes()[0].title, QString());
    QCOMPARE(m_online->boxes().boxes()[0].text, QStringLiteral("Can not find any TL450 device connected with this PC!"));
    QTRY_VERIFY_WITH_TIMEOUT(loginShown, WAIT_MS);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), WAIT_MS);
    QCOMPARE(buttonText(), QStringLiteral("Offline"));
    QVERIFY(!g_pApp->deviceData.isConnected());
}

void TestConnection::loginDialogClosesWhenTheDeviceLeaves()
{
    bool shown = false;
    m_online->boxes().onDialog<UserLoginDialog>([&shown](UserLoginDialog *) {
        shown = true;
        SimDevice::instance().unplug();
    });
    SimDevice::instance().plug();
    QTRY_VERIFY_WITH_TIMEOUT(shown, WAIT_MS);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), WAIT_MS);
    QCOMPARE(buttonText(), QStringLiteral("Offline"));
    QVERIFY(!g_pApp->deviceData.isConnected());
    QVERIFY(m_online->boxes().boxes().isEmpty());
}

// While the hidden check runs, the connect button does nothing; an unplug shows its box, then
// the failed check's.
void TestConnection::reentryDuringTheCheck()
{
    SimDevice::instance().setSilent(true);
    g_pApp->loginRole = 2;
    bool pressedDuringCheck = false;
    bool removalSeen = false;
    QTimer poll;
    onceTheCheckRuns(poll, [&] {
        pressedDuringCheck = true;
        QTest::mouseClick(&m_online->connectButton(), Qt::LeftButton);
        removalSeen = unplugAndAwaitRemoval();
    });
    QVERIFY(!m_online->login(Role::DJ));
    QVERIFY(pressedDuringCheck);
    QVERIFY(removalSeen);
    QCOMPARE(shownBoxTexts(m_online->boxes()),
             QStringList({kDisconnected, QStringLiteral("Failed to communicate with MCU!")}));
    QCOMPARE(buttonText(), QStringLiteral("Offline"));
    QCOMPARE(g_pApp->loginRole, 2);
}

// A reading ended by an unplug shows the unplug's box, then the failed reading's; one ended by
// the program's shutdown shows nothing.
void TestConnection::readingEndedFromOutside_data()
{
    QTest::addColumn<bool>("unplug");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("unplug") << true
                            << QStringList({kDisconnected, QStringLiteral("Loading current preset failed, we need "
                                                                          "to disconnect the TL450")});
    QTest::newRow("shutdown") << false << QStringList();
}

void TestConnection::readingEndedFromOutside()
{
    QFETCH(bool, unplug);
    QFETCH(QStringList, texts);
    g_pApp->loginRole = 2;
    const QByteArray before = modelSnapshot();
    bool ended = false;
    bool removalSeen = false;
    QTimer poll;
    onceTheFourthReadStalls(poll, [&] {
        ended = true;
        if (unplug)
            removalSeen = unplugAndAwaitRemoval();
        else
            emit window().quitApp();
    });
    QVERIFY(!m_online->login(Role::DJ));
    QVERIFY(ended);
    QCOMPARE(removalSeen, unplug);
    QCOMPARE(shownBoxTexts(m_online->boxes()), texts);
    QCOMPARE(buttonText(), QStringLiteral("Offline"));
    QVERIFY(!g_pApp->deviceData.isConnected());
    QCOMPARE(g_pApp->loginRole, 2);
    QCOMPARE(modelSnapshot(), before);
}

// The device back while the failed reading unwinds: the unplug's box closes by itself, the
// failed reading's box follows, and once that is closed the login dialog opens, as for any
// plug-in.
void TestConnection::replugAfterAnUnplugMidReading()
{
    bool unplugged = false;
    QTimer poll;
    onceTheFourthReadStalls(poll, [&] { unplugged = unplugAndAwaitRemoval(); });
    int loginsShown = 0;
    QStringList openAtLogin;
    QStringList shownAtLogin;
    BoxAnswerer &boxes = m_online->boxes();
    boxes.setPolicy([&](const BoxAnswerer::Box &box) {
        if (box.text != kDisconnected)
            return BoxAnswerer::Answer(BoxAnswerer::Accept);
        if (!SimDevice::instance().isPlugged()) {
            boxes.onDialog<UserLoginDialog>([&](UserLoginDialog *dialog) {
                ++loginsShown;
                openAtLogin = openBoxTexts();
                shownAtLogin = shownBoxTexts(boxes);
                dialog->m_pCancelButton->click();
            });
            SimDevice::instance().plug();
        }
        return BoxAnswerer::Answer(BoxAnswerer::Leave);
    });
    QVERIFY(!m_online->login(Role::DJ));
    QVERIFY(unplugged);
    QTRY_COMPARE_WITH_TIMEOUT(loginsShown, 1, WAIT_MS);
    const QStringList both = {kDisconnected,
                              QStringLiteral("Loading current preset failed, we need to disconnect the TL450")};
    QCOMPARE(shownAtLogin, both);
    QCOMPARE(openAtLogin, QStringList());
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), WAIT_MS);
    QCOMPARE(shownBoxTexts(boxes), both);
    QCOMPARE(boxes.pendingDialogHandlers(), 0);
    QCOMPARE(buttonText(), QStringLiteral("Offline"));
    QVERIFY(!g_pApp->deviceData.isConnected());
}

// An unplug during a microphone type's read, the device back while the read's failure box is
// open: the login waits until the box is closed, and the reading it starts has the last word
// on the channel's EQ.
void TestConnection::replugDuringATypeTransfersBox()
{
    DeviceData device = g_pApp->deviceData;
    device.current.t2_mic.eq.editMode = 0;
    device.micAEQ.groups[0].filters[1].gain = 7.0;
    QVERIFY(seedSimDevice(device));
    QVERIFY(m_online->login(Role::DJ));
    const QByteArray loaded = streamed(g_pApp->deviceData.micAEQ);

    window().selectTab(1);
    auto *mic = window().findChild<MicWidget *>();
    QComboBox *typeBox = mic->micTypeBox();
    QVERIFY(typeBox->isEnabled());
    const int type = typeBox->currentIndex() + 1;
    const auto *item = dynamic_cast<const MSPresetItem *>(g_pApp->deviceData.micList.item(type));
    QVERIFY(item);
    QVERIFY(streamed(item->eq) != loaded);
    SimLongFault drop;
    drop.kind = SimLongFault::Drop;
    drop.id = LONG_PARAM_ID_MIC_PRESET1 + type;
    SimDevice::instance().longParams().setFault(drop);
    bool removalSeen = false;
    QTimer poll;
    onceItHolds(poll, 5, [&] { return longReadStarted(quint16(drop.id)); },
                [&removalSeen] { removalSeen = unplugAndAwaitRemoval(); });

    // The window has seen the device back once this later connection to the same signal runs.
    bool backSeen = false;
    const QMetaObject::Connection seen = connect(g_pDeviceThread, &DeviceManagerThread::deviceDetected, this,
                                                 [&backSeen] { backSeen = true; });
    const QString failure = QStringLiteral("Loading preset failed, we need to disconnect the TL450");
    int loginsShown = 0;
    QStringList openAtLogin;
    BoxAnswerer &boxes = m_online->boxes();
    boxes.setPolicy([&](const BoxAnswerer::Box &box) {
        if (box.text != failure)
            return BoxAnswerer::Answer(BoxAnswerer::Accept);
        if (!SimDevice::instance().isPlugged()) {
            boxes.onDialog<UserLoginDialog>([&](UserLoginDialog *dialog) {
                ++loginsShown;
                openAtLogin = openBoxTexts();
                dialog->m_pConnectButton->click();
            });
            SimDevice::instance().plug();
        }
        return backSeen ? BoxAnswerer::Answer(BoxAnswerer::Accept) : BoxAnswerer::Answer(BoxAnswerer::Leave);
    });
    SimDevice::instance().clearRecords();
    typeBox->setFocus();
    QTest::keyClick(typeBox, Qt::Key_Down);
    QTRY_VERIFY_WITH_TIMEOUT(loginsShown == 1 && m_online->isOnline() && longReadStarted(LONG_PARAM_ID_SPEAKER_CURRENT_DATA),
                             WAIT_MS);
    disconnect(seen);
    QVERIFY(removalSeen);
    QCOMPARE(shownBoxTexts(boxes), QStringList({kDisconnected, failure}));
    QCOMPARE(openAtLogin, QStringList());
    QCOMPARE(streamed(g_pApp->deviceData.micAEQ), loaded);
}

void TestConnection::guardQuietsTheConnectButton()
{
    QVERIFY(m_online->login(Role::DJ));
    {
        const TransferGuard guard(window());
        QVERIFY(window().isTransferRunning());
        QTest::mouseClick(&m_online->connectButton(), Qt::LeftButton);
        QVERIFY(m_online->boxes().boxes().isEmpty());
    }
    QVERIFY(!window().isTransferRunning());
    QVERIFY(m_online->logout());
}

// Between an accepted login and the link opening, no command runs ahead of the check and reads.
void TestConnection::commandsWaitForTheLinkToOpen()
{
    m_online->boxes().onDialog<UserLoginDialog>([](UserLoginDialog *dialog) { dialog->m_pCancelButton->click(); });
    SimDevice::instance().plug();
    QTRY_VERIFY_WITH_TIMEOUT(g_deviceDetected && m_online->boxes().pendingDialogHandlers() == 0
                                 && !QApplication::activeModalWidget(),
                             WAIT_MS);
    SimDevice::instance().clearRecords();

    m_online->boxes().onDialog<UserLoginDialog>([](UserLoginDialog *dialog) { dialog->m_pConnectButton->click(); });
    window().onClickConnectButton();
    // The link has not reported back yet: the connection is claimed but unchecked.
    QVERIFY(g_pApp->deviceData.isConnected());
    QVERIFY(window().isTransferRunning());
    window().onClickConnectButton();
    window().onDeviceSetting();
    window().onSetInstallerPwd();
    QVERIFY(m_online->boxes().boxes().isEmpty());

    QTRY_VERIFY_WITH_TIMEOUT(m_online->isOnline() && longReadStarted(LONG_PARAM_ID_SPEAKER_CURRENT_DATA), WAIT_MS);
    QCOMPARE(requests(), QStringList{QStringLiteral("get 1000000c")} + kReads);
    QVERIFY(m_online->boxes().boxes().isEmpty());
    QCOMPARE(buttonText(), QStringLiteral("Connected"));
}

void TestConnection::workedDuringALogin_data()
{
    QTest::addColumn<QString>("control"); // the Mic page's type box, the main page's, the music mute
    QTest::addColumn<bool>("duringCheck"); // while the check waits for the device, or the link opens
    QTest::newRow("Mic type, link opening") << "Mic type" << false;
    QTest::newRow("main type, link opening") << "main type" << false;
    QTest::newRow("Mic type, check") << "Mic type" << true;
    QTest::newRow("main type, check") << "main type" << true;
    QTest::newRow("Music mute, check") << "Music mute" << true;
}

// What a user works while an installer's login runs on a slow device (its open or its replies
// held) changes the model only, as offline: the device hears nothing but the login's check and
// reads, and the reading replaces the change with the device's state, which the page shows.
void TestConnection::workedDuringALogin()
{
    QFETCH(QString, control);
    QFETCH(bool, duringCheck);
    auto *micPage = window().findChild<MicWidget *>();
    auto *mainPage = window().findChild<LRWidget *>();
    auto *musicPage = window().findChild<MusicWidget *>();
    const bool micType = control == QStringLiteral("Mic type");
    const bool mainType = control == QStringLiteral("main type");
    EQFilterWidget *page = micType ? static_cast<EQFilterWidget *>(micPage)
                                   : mainType ? static_cast<EQFilterWidget *>(mainPage) : musicPage;
    window().selectTab(page->getTabType());
    QComboBox *typeBox = micType ? micPage->micTypeBox() : mainType ? mainPage->speakerTypeBox() : nullptr;
    QVERIFY(!typeBox || typeBox->isEnabled());
    // The music volume's mute is the page's first.
    MarkButton *mute = musicPage->findChildren<MarkButton *>(QStringLiteral("muteButton")).value(0);
    QVERIFY(mute);
    DeviceData &model = g_pApp->deviceData;
    // The Mic page's box chooses the type of the channel it edits; the reading may edit the other.
    const bool channelA = micPage->eqData()->editMode == 0;
    QVERIFY(channelA || micPage->eqData()->editMode == 1);
    const auto typeInUse = [&](const DeviceData &d) {
        return micType ? (channelA ? d.micList.micAIndex : d.micList.micBIndex) : d.speakerList.currentIndex();
    };
    const auto eqsInUse = [&](DeviceData &d) {
        return micType ? QVector<EQSet *>{&d.micAEQ, &d.micBEQ} : QVector<EQSet *>{&d.speakerEQ};
    };
    const auto gains = [&](DeviceData &d) {
        QVector<double> list;
        for (const EQSet *eq : eqsInUse(d))
            list << eq->groups[0].filters[1].gain;
        return list;
    };

    // The device uses another type, with another EQ, than the one chosen; its music is not muted.
    const int chosen = typeBox ? typeBox->currentIndex() + 1 : -1;
    double deviceGain = 7.0;
    while (gains(model).contains(deviceGain))
        deviceGain -= 1.0;
    DeviceData device = model;
    if (typeBox) {
        QVERIFY(chosen + 1 < TypeTransfer::TypeCount);
        if (micType)
            device.micList.micAIndex = device.micList.micBIndex = chosen + 1;
        else
            QVERIFY(device.speakerList.setCurrentIndex(chosen + 1));
        for (EQSet *eq : eqsInUse(device))
            eq->groups[0].filters[1].gain = deviceGain;
    }
    QVERIFY(!device.volume.mute[CurrentVolume::MuteMusic]);
    QVERIFY(seedSimDevice(device));

    bool workedDuring = false;
    bool modelChanged = false;
    QTimer poll;
    const auto work = [&] {
        workedDuring = model.isConnected() && window().isTransferRunning()
            && (window().findChild<ParamDialog *>(QStringLiteral("ParamDialog")) != nullptr) == duringCheck;
        // The device answers the check, but the window has not seen the answer yet.
        if (duringCheck)
            SimDevice::instance().setRepliesHeld(false);
        if (typeBox) {
            typeBox->setFocus();
            QTest::keyClick(typeBox, Qt::Key_Down);
            modelChanged = typeInUse(model) == chosen;
        } else {
            QTest::mouseClick(mute, Qt::LeftButton);
            modelChanged = model.volume.mute[CurrentVolume::MuteMusic];
        }
        if (!duringCheck)
            SimDevice::instance().setOpenHeld(false);
    };
    if (duringCheck) {
        SimDevice::instance().setRepliesHeld(true);
        onceItHolds(poll, 5, [] { return requests().contains(QStringLiteral("get 1000000c")); }, work);
    } else {
        SimDevice::instance().setOpenHeld(true);
        onceItHolds(poll, 5, [] { return SimDevice::instance().waitForHeldOpen(0); }, work);
    }
    QVERIFY(m_online->login(Role::Installer));
    QVERIFY(workedDuring);
    QVERIFY(modelChanged);
    QCOMPARE(requests(), QStringList({QStringLiteral("get 1000000c"), QStringLiteral("set 10000000")}) + kReads);
    QCOMPARE(SimDevice::instance().logins(), QVector<bool>{true});
    QVERIFY(m_online->boxes().boxes().isEmpty());
    if (typeBox) {
        QCOMPARE(typeBox->currentIndex(), chosen + 1);
        QCOMPARE(gains(model), QVector<double>(eqsInUse(model).size(), deviceGain));
    } else {
        QVERIFY(!model.volume.mute[CurrentVolume::MuteMusic]);
        QCOMPARE(mute->text(), QStringLiteral("Mute"));
        QVERIFY(!mute->markFlag());
    }
}

// While an installer's hidden check runs, the Tool menu's type editors open nothing: no
// channel question, no editor; the silent device then fails the check as usual.
void TestConnection::typeEditorsWaitForTheCheck()
{
    SimDevice::instance().setSilent(true);
    bool triedDuringCheck = false;
    QTimer poll;
    onceTheCheckRuns(poll, [&] {
        triedDuringCheck = true;
        window().onEditMic();
        window().onEditSpeaker();
    });
    QVERIFY(!m_online->login(Role::Installer));
    QVERIFY(triedDuringCheck);
    // The last box is the failed check's; on a loaded machine the silence may be judged by the
    // keep-alive first, whose box then comes before it.
    const QStringList shown = shownBoxTexts(m_online->boxes());
    const QString failed = QStringLiteral("Failed to communicate with MCU!");
    QVERIFY2(shown == QStringList{failed} || shown == QStringList({kDisconnected, failed}),
             qPrintable(shown.join(QLatin1Char('|'))));
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->inherits("TypeEQEditDialog"), w->metaObject()->className());
    QCOMPARE(buttonText(), QStringLiteral("Offline"));
}

void TestConnection::deviceSettingSendsTheChosenInitialPreset_data()
{
    QTest::addColumn<int>("modelPreset");
    QTest::addColumn<int>("devicePreset"); // the byte of the device's setting block, -1 as seeded
    QTest::addColumn<int>("downPresses");
    QTest::addColumn<QList<quint32>>("sent");

    QTest::newRow("chosen, then a level changed") << 3 << -1 << 2 << QList<quint32>{5};
    QTest::newRow("outside the list, untouched") << 20 << -1 << 0 << QList<quint32>{};
    QTest::newRow("outside the list, first entry chosen") << 20 << -1 << 1 << QList<quint32>{0};
    QTest::newRow("the device's beyond the list, untouched") << 4 << 20 << 0 << QList<quint32>{};
    QTest::newRow("the device's beyond the list, first entry chosen") << 4 << 20 << 1 << QList<quint32>{0};
}

// OK sends the initial preset the user chose, even after later level changes, and none for one
// outside the list, in the model or as the device reported it, that the user left alone.
void TestConnection::deviceSettingSendsTheChosenInitialPreset()
{
    QFETCH(int, modelPreset);
    QFETCH(int, devicePreset);
    QFETCH(int, downPresses);
    QFETCH(QList<quint32>, sent);

    g_pApp->deviceData.setting.initialPreset = modelPreset;
    if (devicePreset >= 0) {
        QVERIFY(seedSimDevice(g_pApp->deviceData));
        SimLongParam &blocks = SimDevice::instance().longParams();
        QByteArray setting = blocks.block(SimProtocol::DeviceSetting);
        setting[0x22E] = char(devicePreset);
        blocks.setBlock(SimProtocol::DeviceSetting, setting);
    }
    QVERIFY(m_online->login(Role::Installer));
    if (devicePreset < 0)
        g_pApp->deviceData.setting.initialPreset = modelPreset;
    QCOMPARE(g_pApp->deviceData.setting.initialPreset, modelPreset);
    QCOMPARE(g_pApp->deviceData.setting.initialPresetUnlisted, devicePreset >= 0);
    SimDevice::instance().clearRecords();
    m_online->boxes().onDialog<DeviceSettingDialog>([downPresses](DeviceSettingDialog *dialog) {
        dialog->m_pInitialPresetComboBox->setFocus();
        for (int i = 0; i < downPresses; ++i)
            QTest::keyClick(dialog->m_pInitialPresetComboBox, Qt::Key_Down);
        QTest::keyClick(dialog->m_levelSpinBoxes[0], Qt::Key_Down);
        QTest::mouseClick(dialog->m_pOKButton, Qt::LeftButton);
    });
    window().onDeviceSetting();
    QCOMPARE(m_online->boxes().pendingDialogHandlers(), 0);
    const auto sentIds = [] {
        QList<quint32> ids;
        for (const SimMessage &m : SimDevice::instance().messagesOf(CMD_SET_PARAM))
            ids << m.paramId();
        return ids;
    };
    // A second auto-lock flag queued behind what OK queued (never its last message, so it
    // replaces none): once it has arrived, all of that has.
    sendAutolockFlag(g_pApp->deviceData.setting.autoLockEnabled ? 1 : 0);
    QTRY_COMPARE_WITH_TIMEOUT(sentIds().count(PARAM_ID_AUTOLOCK_FLAG), 2, WAIT_MS);
    QList<quint32> presets;
    for (const SimMessage &m : SimDevice::instance().messagesOf(CMD_SET_PARAM)) {
        if (m.paramId() == PARAM_ID_INITIAL_TL450_PRESET)
            presets << m.u32(7);
    }
    QCOMPARE(presets, sent);
    QCOMPARE(g_pApp->deviceData.setting.initialPreset, sent.isEmpty() ? modelPreset : qint32(sent.first()));
}

// Reports the device sends by itself, through the window's receive path.
void TestConnection::reportsThroughTheWindow_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<quint32>("id");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("tabAfter");
    const auto f = [](float v) { return SimMessage::floatBytes(v); };
    QTest::newRow("echo level switches to echo") << 0 << PARAM_ID_ECHO_ECHO_LEVEL << f(-2.5f) << 2;
    QTest::newRow("music level stays on reverb") << 3 << PARAM_ID_GENERAL_MUSIC_VOLUME << f(-12.0f) << 3;
    QTest::newRow("music level switches from main") << 4 << PARAM_ID_GENERAL_MUSIC_VOLUME << f(-12.0f) << 0;
    QTest::newRow("meter word never switches") << 4 << PARAM_ID_MIC_SIGNAL << SimMessage::u32Bytes(0x00520031)
                                               << 4;
    QTest::newRow("feedback level switches to mic") << 0 << PARAM_ID_MIC_AFS_ACTIVE << SimMessage::u32Bytes(2) << 1;
}

void TestConnection::reportsThroughTheWindow()
{
    QFETCH(int, shown);
    QFETCH(quint32, id);
    QFETCH(QByteArray, value);
    QFETCH(int, tabAfter);
    QVERIFY(m_online->login(Role::DJ));
    auto *tabs = window().findChild<TL450TabWidget *>();
    window().selectTab(shown);
    QCOMPARE(window().currentTab(), shown);
    QVERIFY(SimDevice::instance().sendParamReport(id, value));
    if (tabAfter != shown)
        QTRY_COMPARE_WITH_TIMEOUT(window().currentTab(), tabAfter, WAIT_MS);
    if (id == PARAM_ID_ECHO_ECHO_LEVEL)
        QTRY_COMPARE_WITH_TIMEOUT(g_pApp->deviceData.current.t3_echo.echoLevel, -2, WAIT_MS);
    if (id == PARAM_ID_GENERAL_MUSIC_VOLUME) {
        QTRY_COMPARE_WITH_TIMEOUT(g_pApp->deviceData.volume.musicLevel, -12, WAIT_MS);
        QVERIFY(boxValues(tabs->currentWidget()).contains(-12));
    }
    if (id == PARAM_ID_MIC_SIGNAL) {
        auto *music = window().findChild<MusicWidget *>();
        QTRY_COMPARE_WITH_TIMEOUT(music->m_leftLevel, 3, WAIT_MS);
        QCOMPARE(music->m_rightLevel, 5);
        auto *mic = window().findChild<MicWidget *>();
        QCOMPARE(mic->m_micALevelCount, 1);
        QCOMPARE(mic->m_micBLevelCount, 2);
    }
    if (id == PARAM_ID_MIC_AFS_ACTIVE)
        QTRY_COMPARE_WITH_TIMEOUT(g_pApp->deviceData.current.t2_mic.afsLevel, 2, WAIT_MS);
    QCOMPARE(window().currentTab(), tabAfter);
}

// A report of each kind of page operation, on the page it belongs to while that page is shown:
// the tab stays and the page shows the reported value.
void TestConnection::reportRefreshesTheShownPage_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<quint32>("id");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("shown");
    const auto f = [](float v) { return SimMessage::floatBytes(v); };
    const auto i = [](quint32 v) { return SimMessage::u32Bytes(v); };
    QTest::newRow("mic volume on mic") << 1 << PARAM_ID_GENERAL_MIC_VOLUME << f(-17.0f) << "-17 dB";
    QTest::newRow("feedback level on mic") << 1 << PARAM_ID_MIC_AFS_ACTIVE << i(2) << "2";
    QTest::newRow("echo level on echo") << 2 << PARAM_ID_ECHO_ECHO_LEVEL << f(-17.0f) << "-17 dB";
    QTest::newRow("reverb time on reverb") << 3 << PARAM_ID_REVERB_TIME << f(1234.0f) << "1234 ms";
    QTest::newRow("main music level") << 4 << PARAM_ID_MAIN_MUSIC_LEVEL << f(-17.0f) << "-17 dB";
    QTest::newRow("centre delay") << 5 << PARAM_ID_CENTER_DELAY << f(7.0f) << "7 ms";
    QTest::newRow("sub music level") << 6 << PARAM_ID_SUB_MUSIC_LEVEL << f(-17.0f) << "-17 dB";
    QTest::newRow("surround balance") << 7 << PARAM_ID_SUR_BALANCE << f(30.0f) << "30:70";
    QTest::newRow("surround balance far beyond the range") << 7 << PARAM_ID_SUR_BALANCE << f(3.0e9f) << "100:0";
    QTest::newRow("sing/dance mode") << 6 << PARAM_ID_SUB_SD_MODE << i(2) << "Sing";
    QTest::newRow("input source") << 0 << PARAM_ID_MUSIC_CURRENT_INPUT_SOURCE << i(2) << "Coaxial Gain";
    QTest::newRow("music EQ frequency") << 0 << PARAM_ID_MUSIC_PEQ_FREQ_4 << f(1234.0f) << "1234.0 Hz";
    QTest::newRow("sub EQ Q") << 6 << PARAM_ID_SUB_PEQ_Q_2 << f(3.3f) << "3.300";
}

void TestConnection::reportRefreshesTheShownPage()
{
    QFETCH(int, tab);
    QFETCH(quint32, id);
    QFETCH(QByteArray, value);
    QFETCH(QString, shown);
    QVERIFY(m_online->login(Role::DJ));
    window().selectTab(tab);
    QWidget *page = window().findChild<TL450TabWidget *>()->currentWidget();
    QVERIFY(!shownTexts(page).contains(shown));
    QVERIFY(SimDevice::instance().sendParamReport(id, value));
    QTRY_VERIFY_WITH_TIMEOUT(shownTexts(page).contains(shown), WAIT_MS);
    QCOMPARE(window().currentTab(), tab);
}

void TestConnection::boxesWithoutEscape_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("answer"); // the button that then answers it
    QTest::newRow("disconnect question") << 0 << "Warning" << "No";
    QTest::newRow("save AFE question") << 1 << "TL450" << "No";
    QTest::newRow("clear AFE question") << 2 << "TL450" << "No";
    QTest::newRow("exit question") << 3 << "Exit TL450 Application" << "Cancel";
    QTest::newRow("MIC EQ question") << 4 << "Information" << "Cancel";
    QTest::newRow("mic type editor's close question") << 5 << "Exit MIC Type Editor" << "No";
    QTest::newRow("speaker type editor's close question") << 6 << "Exit Speaker Type Editor" << "No";
}

// The Escape key on the box's focused button and the window's close leave the box open; it is
// answered through a button.
void TestConnection::boxesWithoutEscape()
{
    QFETCH(int, box);
    QFETCH(QString, title);
    QFETCH(QString, answer);
    if (box == 0)
        QVERIFY(m_online->login(Role::DJ));
    int tried = 0;
    bool stayedOpen = false;
    QPointer<QMessageBox> tested;
    m_online->boxes().setPolicy([&](const BoxAnswerer::Box &shown) {
        if (shown.title != title)
            return shown.buttons.contains(QStringLiteral("MIC A")) ? BoxAnswerer::Answer(QStringLiteral("MIC A"))
                                                                  : BoxAnswerer::Answer(BoxAnswerer::Accept);
        auto *open = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (tested != open) {
            tested = open;
            ++tried;
            QTest::keyClick(open->focusWidget() ? open->focusWidget() : open, Qt::Key_Escape);
            const bool refused = !open->close();
            stayedOpen = refused && open->isVisible() && !open->clickedButton();
            return BoxAnswerer::Answer(BoxAnswerer::Leave);
        }
        return BoxAnswerer::Answer(answer);
    });
    // The type editor, once open, is closed with the window's close.
    const auto closeEditor = [](const char *type) {
        return [type](QWidget *editor) {
            if (!editor->inherits(type))
                return false;
            editor->close();
            return true;
        };
    };
    switch (box) {
    case 0:
        QTest::mouseClick(&m_online->connectButton(), Qt::LeftButton);
        QVERIFY(g_pApp->deviceData.isConnected());
        break;
    case 1:
        window().onSaveAFS();
        break;
    case 2:
        window().onClearAFS();
        break;
    case 3:
        QVERIFY(!window().close());
        QVERIFY(window().isVisible());
        break;
    case 4:
        window().onEditMic();
        break;
    case 5:
        m_online->boxes().onDialog(closeEditor("MicEQEditDialog"));
        window().onEditMic();
        break;
    default:
        m_online->boxes().onDialog(closeEditor("SpeakerEQEditDialog"));
        window().onEditSpeaker();
    }
    QCOMPARE(tried, 1);
    QVERIFY(stayedOpen);
    QCOMPARE(m_online->boxes().titles().count(title), 1);
    QCOMPARE(m_online->boxes().pendingDialogHandlers(), 0);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(window().isVisible());
}

void TestConnection::closeDuringADeviceFileSave_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("exitFile"); // the exit's save dialog writes a device file
    QTest::newRow("Cancel") << "Cancel" << false << false;
    QTest::newRow("No") << "No" << true << false;
    QTest::newRow("Yes, device file") << "Yes" << true << true;
}

// The window closed twice while a device-file save reads the device: nothing happens until the
// save has ended, then the exit question is asked once and its answer runs as usual.
void TestConnection::closeDuringADeviceFileSave()
{
    QFETCH(QString, answer);
    QFETCH(bool, closes);
    QFETCH(bool, exitFile);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString saved = dir.filePath(QStringLiteral("saved.device"));
    const QString atExit = dir.filePath(QStringLiteral("exit.device"));
    QVERIFY(m_online->login(Role::DJ));
    SimDevice::instance().clearRecords();

    const QString exitTitle = QStringLiteral("Exit TL450 Application");
    BoxAnswerer &boxes = m_online->boxes();
    boxes.setPolicy([&](const BoxAnswerer::Box &box) {
        return box.title == exitTitle ? BoxAnswerer::Answer(answer) : BoxAnswerer::Answer(BoxAnswerer::Accept);
    });
    boxes.setNextFile(saved);
    if (exitFile) {
        boxes.onDialog<AppSaveDialog>([atExit](AppSaveDialog *dialog) { saveDeviceFileOnly(dialog, atExit); });
    }
    QList<bool> closedDuringSave;
    int questionsDuringSave = -1;
    QTimer poll;
    onceItHolds(poll, 5, [] { return !SimDevice::instance().messagesOf(CMD_GET_LONG_PARAM_START).isEmpty(); },
                [&] {
                    closedDuringSave << window().close() << window().close();
                    questionsDuringSave = boxes.titles().count(exitTitle);
                });
    window().onSaveDeviceFile();
    QCOMPARE(closedDuringSave, QList<bool>({false, false}));
    QCOMPARE(questionsDuringSave, 0);
    DeviceData read;
    initDefaultPresets(read);
    QCOMPARE(readDeviceFile(saved, read), ModelFileResult::Ok);

    QTRY_VERIFY_WITH_TIMEOUT(boxes.titles().contains(exitTitle) && !QApplication::activeModalWidget(), WAIT_MS);
    QTRY_COMPARE_WITH_TIMEOUT(window().isVisible(), !closes, WAIT_MS);
    QCOMPARE(boxes.titles().count(exitTitle), 1);
    QCOMPARE(boxes.pendingDialogHandlers(), 0);
    QCOMPARE(g_pDeviceThread->isFinished(), closes);
    QCOMPARE(QFile::exists(atExit), exitFile);
    if (exitFile)
        QCOMPARE(readDeviceFile(atExit, read), ModelFileResult::Ok);
}

// The window closed while the login dialog is open, the link then failing to open: the close is
// held through the login and runs once the failed open has ended it.
void TestConnection::closeDuringALoginWhoseOpenFails()
{
    SimDevice::instance().setFailure(SimOp::Open, SimFailure::Once);
    const QString exitTitle = QStringLiteral("Exit TL450 Application");
    BoxAnswerer &boxes = m_online->boxes();
    boxes.setPolicy([&](const BoxAnswerer::Box &box) {
        // Gone for good, so no later plug-in's login could run the held close instead.
        if (box.text == kDisconnected)
            SimDevice::instance().unplug();
        return box.title == exitTitle ? BoxAnswerer::Answer(QStringLiteral("Cancel"))
                                      : BoxAnswerer::Answer(BoxAnswerer::Accept);
    });
    bool closedAtLogin = true;
    boxes.onDialog<UserLoginDialog>([&](UserLoginDialog *dialog) {
        closedAtLogin = window().close();
        dialog->m_pConnectButton->click();
    });
    SimDevice::instance().plug();

    QTRY_VERIFY_WITH_TIMEOUT(boxes.titles().contains(exitTitle) && !QApplication::activeModalWidget(), WAIT_MS);
    QVERIFY(!closedAtLogin);
    QVERIFY(shownBoxTexts(boxes).contains(kDisconnected));
    QCOMPARE(boxes.titles().count(exitTitle), 1);
    QCOMPARE(boxes.pendingDialogHandlers(), 0);
    QVERIFY(window().isVisible());
    QVERIFY(!g_pApp->deviceData.isConnected());
}

void TestConnection::exitAnsweredDuringALogin_data()
{
    QTest::addColumn<QString>("answer");
    // When the question is answered: "link" right after Connect, before the link reports open;
    // "check" while the check waits for the device; "reading" as the reading's last reply ends
    // its progress box, which until then keeps the question from the user.
    QTest::addColumn<QString>("at");
    QTest::addColumn<bool>("replyDuringSave"); // the device answers the check during the save
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("presetSlot"); // the save stores the current preset into its slot too
    QTest::newRow("No") << "No" << "check" << false << int(Role::Installer) << false;
    QTest::newRow("Yes, device file") << "Yes" << "check" << false << int(Role::Installer) << false;
    QTest::newRow("Yes, the device answers during the save") << "Yes" << "check" << true << int(Role::DJ) << false;
    QTest::newRow("No before the link reports open") << "No" << "link" << false << int(Role::Installer) << false;
    QTest::newRow("No as the reading ends") << "No" << "reading" << false << int(Role::Installer) << false;
    QTest::newRow("Yes, preset slot") << "Yes" << "check" << false << int(Role::Installer) << true;
    QTest::newRow("Yes, preset slot, as the reading ends") << "Yes" << "reading" << false << int(Role::Installer)
                                                          << true;
    QTest::newRow("Yes, preset slot, before the link reports open") << "Yes" << "link" << false
                                                                   << int(Role::Installer) << true;
}

// The exit question open, the device plugged in: the login dialog opens over the question. The
// question answered during the login shuts the program down at once (after the save for Yes):
// a link reported open afterwards starts no check, a check cut short shows no box and no
// reading follows, even when the device has answered it meanwhile, and a reading that has
// arrived is not loaded. A preset slot chosen meanwhile is stored as offline: into the model and
// the device file, nothing sent to the device and no wait for it. In the "link" rows the device
// opens the link only once the answer has been dealt with, up to the shutdown.
void TestConnection::exitAnsweredDuringALogin()
{
    QFETCH(QString, answer);
    QFETCH(QString, at);
    QFETCH(bool, replyDuringSave);
    QFETCH(int, role);
    QFETCH(bool, presetSlot);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString atExit = dir.filePath(QStringLiteral("exit.device"));
    // The device holds another preset index and music level than the model.
    DeviceData device = g_pApp->deviceData;
    QVERIFY(device.presetList.count() > 1);
    QVERIFY(device.presetList.setCurrentIndex((device.presetList.currentIndex() + 1) % device.presetList.count()));
    device.volume.musicLevel = device.volume.musicLevel == -20 ? -21 : -20;
    QVERIFY(seedSimDevice(device));
    SimDevice::instance().setSilent(at == QStringLiteral("check"));
    SimDevice::instance().clearRecords();
    // A role from an earlier login, other than this one's, stays when this one is cut short.
    const int roleBefore = role == int(Role::DJ) ? 2 : 0;
    g_pApp->loginRole = roleBefore;
    const int slot = g_pApp->deviceData.presetList.currentIndex();
    DeviceData expected = g_pApp->deviceData;
    auto *item = dynamic_cast<TL450PresetItem *>(expected.presetList.item(slot));
    QVERIFY(item && !item->locked);
    // A name the slot does not have.
    const QString slotName = item->name() == QStringLiteral("Exit") ? QStringLiteral("Leave") : QStringLiteral("Exit");
    if (presetSlot) {
        item->setName(slotName);
        item->data = expected.current;
    }
    const QByteArray before = modelSnapshot(expected);

    const bool save = answer == QStringLiteral("Yes");
    const bool holdOpen = at == QStringLiteral("link");
    SimDevice::instance().setOpenHeld(holdOpen);
    const QString exitTitle = QStringLiteral("Exit TL450 Application");
    BoxAnswerer &boxes = m_online->boxes();
    int loginsShown = 0;
    bool answered = false;
    bool answerable = false; // the question was the top modal window then, open to the user
    const auto answerExit = [&] {
        for (QMessageBox *box : window().findChildren<QMessageBox *>()) {
            if (box->isVisible() && box->windowTitle() == exitTitle) {
                answered = true;
                answerable = QApplication::activeModalWidget() == box;
                // No runs the shutdown, which waits for the device thread, before click() returns;
                // the link's report, posted meanwhile, is not handled before it.
                if (holdOpen && !save)
                    SimDevice::instance().setOpenHeld(false);
                BoxAnswerer::buttonFor(box, answer)->click();
            }
        }
    };
    QObject context;
    // Posted as Connect is pressed, before the login asks the device thread to open the link, so
    // it runs ahead of the link's report.
    const auto answerSoon = [&] { QMetaObject::invokeMethod(&context, answerExit, Qt::QueuedConnection); };
    boxes.setPolicy([&](const BoxAnswerer::Box &box) {
        if (box.title != exitTitle)
            return BoxAnswerer::Answer(BoxAnswerer::Accept);
        plugInAndConnect(boxes, loginsShown, Role(role),
                         at == QStringLiteral("link") ? answerSoon : std::function<void()>());
        return BoxAnswerer::Answer(BoxAnswerer::Leave); // answered by answerExit at its moment
    });
    // Queued after the window's own slot, so in the "check" and "reading" rows it runs inside the
    // check's loop; in the "link" row the window's slot has returned at once, running no check.
    QPointer<ParamDialog> check;
    bool checkOpen = false;
    bool connectedSeen = false;
    connect(g_pDeviceThread, &DeviceManagerThread::deviceConnected, &context, [&] {
        check = window().findChild<ParamDialog *>(QStringLiteral("ParamDialog"));
        checkOpen = check != nullptr;
        connectedSeen = true;
        if (at == QStringLiteral("check"))
            answerExit();
    });
    bool checkPassed = false;
    if (save) {
        boxes.onDialog<AppSaveDialog>([&](AppSaveDialog *dialog) {
            if (replyDuringSave && check) {
                QSignalSpy passed(check.data(), &QDialog::accepted);
                SimDevice &device = SimDevice::instance();
                device.sendCommands({{CMD_GET_PARAM_ACK, SimMessage::u32Bytes(PARAM_ID_PRESET_VERSION)
                                                             + device.param(PARAM_ID_PRESET_VERSION)}});
                checkPassed = passed.wait(WAIT_MS);
            }
            if (presetSlot)
                saveSlotAndDeviceFile(dialog, slotName, atExit);
            else
                saveDeviceFileOnly(dialog, atExit);
            // The link's report, posted from here on, waits for an event loop: the store and
            // the files are written before it.
            if (holdOpen)
                SimDevice::instance().setOpenHeld(false);
        });
    }
    int progressShown = 0;
    int readingResult = -1;
    ShownWindowWatch progress([&](QWidget *shown) {
        auto *dialog = qobject_cast<ParamDialog *>(shown);
        if (dialog && ++progressShown == 1 && at == QStringLiteral("reading")) {
            // Right after the box has gone, before its run returns.
            connect(dialog, &QDialog::finished, &context, [&](int result) {
                readingResult = result;
                answerExit();
            });
        }
        return false;
    });
    const bool closed = window().close();
    QVERIFY(closed);
    QTRY_VERIFY_WITH_TIMEOUT(connectedSeen, WAIT_MS);
    QVERIFY(answered);
    QVERIFY(answerable);
    QCOMPARE(checkOpen, at != QStringLiteral("link"));
    QCOMPARE(checkPassed, replyDuringSave);
    QCOMPARE(progressShown, at == QStringLiteral("reading") ? 1 : 0);
    QCOMPARE(readingResult, at == QStringLiteral("reading") ? int(QDialog::Accepted) : -1);
    QCOMPARE(loginsShown, 1);
    QCOMPARE(shownBoxTexts(boxes),
             QStringList{QStringLiteral("Warning: Do you want to save the current preset or device setting before "
                                        "exiting")});
    QStringList asked;
    if (at != QStringLiteral("link"))
        asked << QStringLiteral("get 1000000c");
    if (at == QStringLiteral("reading")) {
        if (role == int(Role::Installer))
            asked << QStringLiteral("set 10000000");
        asked << kReads;
    }
    QCOMPARE(requests(), asked);
    QCOMPARE(modelSnapshot(), before);
    QCOMPARE(g_pApp->loginRole, roleBefore);
    QVERIFY(g_loginPassword.isEmpty());
    QCOMPARE(boxes.pendingDialogHandlers(), 0);
    QVERIFY(g_pDeviceThread->isFinished());
    QVERIFY(!window().isVisible());
    QCOMPARE(QFile::exists(atExit), save);
    if (presetSlot) {
        DeviceData written;
        initDefaultPresets(written);
        QCOMPARE(readDeviceFile(atExit, written), ModelFileResult::Ok);
        QCOMPARE(written.presetList.item(slot)->name(), slotName);
    }
}

void TestConnection::openTypeEditorShowsANewReading_data()
{
    QTest::addColumn<bool>("mic");
    QTest::addColumn<bool>("readable"); // the new reading's type in use may be edited
    QTest::addColumn<QString>("during"); // the editor's dialog open through the replug
    QTest::newRow("microphone A") << true << true << QString();
    QTest::newRow("speaker") << false << true << QString();
    QTest::newRow("microphone A, type not readable") << true << false << QString();
    QTest::newRow("speaker, type not readable") << false << false << QString();
    QTest::newRow("speaker, type not readable, Store dialog open") << false << false << "Store";
    QTest::newRow("speaker, type not readable, close question's save open") << false << false << "close";
}

// A type editor left open through an unplug, a replug and a new login shows what the new
// reading loaded: the edited band's boxes, the name of the type in use and the curve drawn; the
// microphone editor selects its channel again. A type in use that may not be edited closes the
// editor with the box its opening shows, and ends the editor's own dialog unanswered: what the
// user goes on to do there is not done.
void TestConnection::openTypeEditorShowsANewReading()
{
    QFETCH(bool, mic);
    QFETCH(bool, readable);
    QFETCH(QString, during);
    const auto types = [mic](DeviceData &d) -> PresetList & {
        return mic ? static_cast<PresetList &>(d.micList) : d.speakerList;
    };
    const auto inUse = [mic, types](DeviceData &d) {
        return mic ? d.micList.micAIndex : types(d).currentIndex();
    };
    // The edited EQ becomes a type's EQ, flat but for the first band at gain.
    const auto shape = [mic](DeviceData &d, double gain) {
        EQSet &eq = mic ? d.micAEQ : d.speakerEQ;
        eq = mic ? DeviceData::micTypeEQ() : DeviceData::speakerTypeEQ();
        EQGroup &group = eq.groups[0];
        for (int band = 0; band < group.peqCount; ++band)
            group.filters[size_t(band)].gain = band == 0 ? gain : 0.0;
    };
    DeviceData first = g_pApp->deviceData;
    shape(first, 0.0);
    types(first).item(inUse(first))->setName(QStringLiteral("First read"));
    types(first).item(inUse(first))->readable = true;
    QVERIFY(seedSimDevice(first));
    QVERIFY(m_online->login(Role::DJ));
    DeviceData next = g_pApp->deviceData;
    shape(next, 12.0);
    const int typeAfter = (inUse(next) + 3) % types(next).count();
    types(next).item(typeAfter)->setName(QStringLiteral("Second read"));
    types(next).item(typeAfter)->readable = readable;
    if (mic)
        next.micList.micAIndex = typeAfter;
    else
        types(next).setCurrentIndex(typeAfter);

    struct Shown
    {
        QString gain;
        QString type;
        double peak = 0.0; // the summed line's highest point
    };
    const auto shown = [](TypeEQEditDialog *editor) {
        Shown s;
        for (QDoubleSpinBox *box : editor->findChildren<QDoubleSpinBox *>()) {
            if (box->suffix() == QLatin1String(" dB"))
                s.gain = box->text();
        }
        s.type = editor->m_pPresetNameLabel->text();
        const EQWidget *curve = editor->m_pEQWidget;
        s.peak = *std::max_element(curve->drawnSum(), curve->drawnSum() + curve->pointCount());
        return s;
    };
    BoxAnswerer &boxes = m_online->boxes();
    int loginsShown = 0;
    boxes.setPolicy([&](const BoxAnswerer::Box &box) {
        if (box.title == QStringLiteral("Information"))
            return BoxAnswerer::Answer("MIC A");
        if (box.title.startsWith(QStringLiteral("Exit ")))
            return BoxAnswerer::Answer(during == QStringLiteral("close") ? "Yes" : "No");
        if (box.text != kDisconnected)
            return BoxAnswerer::Answer(BoxAnswerer::Accept);
        plugInAndConnect(boxes, loginsShown);
        return BoxAnswerer::Answer(BoxAnswerer::Leave);
    });
    const QString channelSelect = QStringLiteral("set %1").arg(PARAM_ID_MIC_CHANNEL_SELECT, 0, 16);
    bool seeded = false;
    bool readAgain = false;
    bool closedByReading = false;
    int closedCount = 0;
    bool typeBoxEnabledBefore = true;
    bool dialogEnded = false;
    QStringList sent;
    Shown before, after;
    QComboBox *typeBox = mic ? window().findChild<MicWidget *>()->micTypeBox()
                             : window().findChild<LRWidget *>()->speakerTypeBox();
    const int slot = inUse(first);
    boxes.onDialog([&](QWidget *w) {
        auto *editor = qobject_cast<TypeEQEditDialog *>(w);
        if (!editor)
            return false;
        QSignalSpy closed(editor, &TypeEQEditDialog::closed);
        const auto painted = [editor] { return editor->m_pEQWidget->redrawLevel() == 0; };
        waitFor(painted, WAIT_MS);
        before = shown(editor);
        typeBoxEnabledBefore = typeBox->isEnabled();
        seeded = seedSimDevice(next);
        SimDevice::instance().clearRecords();
        const auto replug = [&] {
            SimDevice::instance().unplug();
            readAgain = waitFor(
                [&] {
                    return loginsShown == 1 && g_pApp->deviceData.isConnected() && !window().isTransferRunning()
                        && longReadStarted(LONG_PARAM_ID_SPEAKER_CURRENT_DATA)
                        && (readable ? QApplication::activeModalWidget() == editor
                                           && (!mic || requests().contains(channelSelect))
                                     : editor->isHidden());
                },
                WAIT_MS);
        };
        // The user goes on in the dialog if it is still open.
        const auto storeIfOpen = [&](QDialog *dialog, QLineEdit *name, QPushButton *ok) {
            replug();
            dialogEnded = dialog->isHidden();
            if (dialogEnded)
                return;
            name->selectAll();
            QTest::keyClicks(name, QStringLiteral("Stored"));
            QTest::mouseClick(ok, Qt::LeftButton);
        };
        if (during == QStringLiteral("Store")) {
            boxes.onDialog<StoreDialog>([&](StoreDialog *store) { storeIfOpen(store, store->m_pNameEdit, store->m_pOKButton); });
            QTest::mouseClick(editor->m_pStoreButton, Qt::LeftButton);
        } else if (during == QStringLiteral("close")) {
            boxes.onDialog<MSSaveDialog>(
                [&](MSSaveDialog *save) { storeIfOpen(save, save->m_pPresetNameEdit, save->m_pSaveButton); });
            editor->close();
        } else {
            replug();
        }
        sent = requests();
        closedByReading = editor->isHidden();
        waitFor(painted, WAIT_MS);
        after = shown(editor);
        editor->close();
        closedCount = closed.count();
        return true;
    });
    if (mic)
        window().onEditMic();
    else
        window().onEditSpeaker();
    QVERIFY(seeded);
    QVERIFY(readAgain);
    QCOMPARE(shownBoxTexts(boxes).count(kDisconnected), 1);
    QCOMPARE(before.gain, QStringLiteral("0.0 dB"));
    QCOMPARE(before.type, QStringLiteral("First read"));
    QVERIFY(before.peak < 1.0);
    QCOMPARE((mic ? g_pApp->deviceData.micAEQ : g_pApp->deviceData.speakerEQ).groups[0].filters[0].gain, 12.0);
    QCOMPARE(sent, QStringList{QStringLiteral("get 1000000c")} + kReads
                       + (mic && readable ? QStringList{channelSelect} : QStringList()));
    const QString notEditable =
        QStringLiteral("%1 type: Second read can not be edited!").arg(mic ? QStringLiteral("Mic") : QStringLiteral("Speaker"));
    QCOMPARE(shownBoxTexts(boxes).count(notEditable), readable ? 0 : 1);
    QCOMPARE(closedByReading, !readable);
    QCOMPARE(closedCount, 1);
    QCOMPARE(typeBoxEnabledBefore, false);
    QCOMPARE(dialogEnded, !during.isEmpty());
    if (!readable) {
        QVERIFY(typeBox->isEnabled());
        const PresetItem *stored = types(g_pApp->deviceData).item(slot);
        QCOMPARE(stored->name(), types(next).item(slot)->name());
        // Closed without its question, unless the user asked it.
        QCOMPARE(boxes.titles().filter(QStringLiteral("Exit ")).size(), during == QStringLiteral("close") ? 1 : 0);
        QCOMPARE(boxes.pendingDialogHandlers(), 0);
        return;
    }
    QCOMPARE(after.gain, QStringLiteral("12.0 dB"));
    QCOMPARE(after.type, QStringLiteral("Second read"));
    QVERIFY2(qAbs(after.peak - 12.0) < 0.05, qPrintable(QString::number(after.peak)));
    QCOMPARE(boxes.pendingDialogHandlers(), 0);
}

// The speaker editor open offline, a login opened over it: once the reading has loaded, the login
// is done, so an unplug while the editor's box about the new type in use is open ends the
// connection but keeps the new login's role.
void TestConnection::unplugAtAnEditorsBoxKeepsTheRole()
{
    g_pApp->loginRole = 0;
    // The type in use may be edited here, but not on the device.
    PresetItem *here = g_pApp->deviceData.speakerList.currentItem();
    QVERIFY(here);
    here->readable = true;
    DeviceData device = g_pApp->deviceData;
    PresetItem *inUse = device.speakerList.currentItem();
    inUse->readable = false;
    QVERIFY(seedSimDevice(device));
    const QString notEditable = QStringLiteral("Speaker type: %1 can not be edited!").arg(inUse->name());
    BoxAnswerer &boxes = m_online->boxes();
    bool unplugTried = false;
    bool unplugged = false;
    int logins = 0;
    boxes.setPolicy([&](const BoxAnswerer::Box &box) {
        if (box.text != notEditable || logins == 0)
            return BoxAnswerer::Answer(BoxAnswerer::Accept);
        if (!unplugTried) {
            unplugTried = true;
            unplugged = unplugAndAwaitRemoval();
        }
        // Open until the window has handled the removal, whose box opens over this one; asked
        // again when that box closes.
        if (unplugged && !shownBoxTexts(boxes).contains(kDisconnected))
            return BoxAnswerer::Answer(BoxAnswerer::Leave);
        return BoxAnswerer::Answer(BoxAnswerer::Accept);
    });
    bool editorOpen = false;
    boxes.onDialog<TypeEQEditDialog>([&](TypeEQEditDialog *) {
        editorOpen = true;
        plugInAndConnect(boxes, logins, Role::Installer);
    });
    window().onEditSpeaker();
    QVERIFY(editorOpen);
    QVERIFY(unplugged);
    QCOMPARE(logins, 1);
    QCOMPARE(requests(), QStringList({QStringLiteral("get 1000000c"), QStringLiteral("set 10000000")}) + kReads);
    QCOMPARE(SimDevice::instance().logins(), QVector<bool>{true});
    QCOMPARE(shownBoxTexts(boxes), QStringList({notEditable, kDisconnected}));
    QCOMPARE(buttonText(), QStringLiteral("Offline"));
    QCOMPARE(g_pApp->loginRole, 2);
}

void TestConnection::yesNoQuestion_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("escape");
    QTest::addColumn<int>("expected");
    QTest::newRow("Yes clicked") << 0 << "Yes" << int(YesNoQuestion::No) << int(YesNoQuestion::Yes);
    QTest::newRow("No clicked") << 0 << "No" << int(YesNoQuestion::Yes) << int(YesNoQuestion::No);
    QTest::newRow("Escape gives No") << int(Qt::Key_Escape) << QString() << int(YesNoQuestion::No)
                                     << int(YesNoQuestion::No);
    QTest::newRow("Escape gives Yes") << int(Qt::Key_Escape) << QString() << int(YesNoQuestion::Yes)
                                      << int(YesNoQuestion::Yes);
    QTest::newRow("Enter gives the default") << int(Qt::Key_Return) << QString() << int(YesNoQuestion::No)
                                             << int(YesNoQuestion::Yes);
}

void TestConnection::yesNoQuestion()
{
    QFETCH(int, key);
    QFETCH(QString, click);
    QFETCH(int, escape);
    QFETCH(int, expected);
    if (key) {
        m_online->boxes().setPolicy([](const BoxAnswerer::Box &) { return BoxAnswerer::Leave; });
        pressOnNextBox(Qt::Key(key));
    } else {
        m_online->boxes().setPolicy([click](const BoxAnswerer::Box &) { return BoxAnswerer::Answer(click); });
    }
    const YesNoQuestion::Answer answer = YesNoQuestion::ask(&window(), QMessageBox::Question, QStringLiteral("T"),
                                                            QStringLiteral("Q?"), YesNoQuestion::Answer(escape));
    QCOMPARE(int(answer), expected);
    QCOMPARE(m_online->boxes().boxes().size(), 1);
    QCOMPARE(m_online->boxes().boxes()[0].buttons, QStringList({QStringLiteral("Yes"), QStringLiteral("No")}));
}

int main(int argc, char **argv)
{
    TL450Application app(argc, argv);
    TestConnection test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_connection.moc"

#include "DeviceData.h"
#include "ModelFiles.h"
#include "PresetItem.h"
#include "ProgramProcess.h"
#include "ProgramTexts.h"
#include "SimMessage.h"
#include "SimProtocol.h"
#include "SimSettingsPeer.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace {

const QByteArray kExitQuestion("BOX: Exit TL450 Application | Warning: Do you want to save the current preset or "
                               "device setting before exiting");

const QByteArray kNewPassword("456123");

// A preset the device holds from the start, and the echo level that marks it.
constexpr int kHeldPresetIndex = 2;
constexpr quint16 kHeldPresetBlock = SimProtocol::Preset1 + kHeldPresetIndex;
constexpr int kHeldEchoLevel = -33;
const QString kSavedFile = QStringLiteral("saved.device");

// A slider a user moves: its tab, the page's class, the caption above it, the parameter it
// sets and where it goes.
struct SliderMove
{
    int tab;
    const char *page;
    const char *caption;
    quint32 id;
    int target;
};

const SliderMove kMoves[] = {
    {0, "MusicWidget", "Music Volume", 0x00010000, -10},
    {2, "EchoWidget", "Echo Level", 0x03010103, -20},
};
constexpr int kEchoLevelTarget = -20;

// The report the device sends while the echo page is shown: the music volume, which that
// page shows as well.
constexpr char kReportedCaption[] = "Music Volume";
const QByteArray kReport("report 00010000 -12");
const QByteArray kReportedValue("-12");

// The blocks saving a device file reads: 15 presets, 10 microphone and 10 speaker types, AFE.
QVector<quint16> savedBlocks()
{
    QVector<quint16> ids;
    for (quint16 id = 0x01; id <= 0x0F; ++id)
        ids << id;
    for (quint16 id = 0x12; id <= 0x1B; ++id)
        ids << id;
    for (quint16 id = 0x21; id <= 0x2B; ++id)
        ids << id;
    return ids;
}

QVector<SimMessage> parseMessages(const QByteArray &hex)
{
    QVector<SimMessage> messages;
    for (const QByteArray &one : hex.split(' ')) {
        if (!one.isEmpty()) {
            SimMessage m;
            m.bytes = QByteArray::fromHex(one);
            messages << m;
        }
    }
    return messages;
}

float floatAt(const SimMessage &m, int offset)
{
    const quint32 bits = m.u32(offset);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

qint32 presetEcho(const DeviceData &model, int index)
{
    return static_cast<const TL450PresetItem *>(model.presetList.item(index))->data.t3_echo.echoLevel;
}

QByteArrayList boxLines(const QByteArray &output)
{
    QByteArrayList boxes;
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith("BOX: "))
            boxes << line;
    }
    return boxes;
}

} // namespace

// The built TL450 against the simulated TL450 from start to exit, driven as a user drives it.
class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wholeSession_data();
    void wholeSession();

private:
    void login(bool installer);
    void moveSlider(const SliderMove &move);
    void showReport();
    void changeInstallerPassword();
    void saveDeviceFile(DeviceData &saved);
    void exitWithoutSaving();

    // The set-parameter messages of the parameter the device received, and the value of the
    // last as a float (NaN while there is none).
    QVector<SimMessage> setParams(quint32 id);
    float lastValueSent(quint32 id);
    QByteArray answer(const QByteArray &question);

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<ProgramProcess> m_program;
};

void TestEndToEnd::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestEndToEnd::cleanup()
{
    if (m_program && QTest::currentTestFailed())
        qInfo("%s", m_program->output().right(6000).constData());
    m_program.reset();
    m_folder.reset();
}

QByteArray TestEndToEnd::answer(const QByteArray &question)
{
    const std::optional<QByteArray> reply = m_program->ask(question);
    return reply ? *reply : QByteArray("no answer");
}

QVector<SimMessage> TestEndToEnd::setParams(quint32 id)
{
    QVector<SimMessage> out;
    for (const SimMessage &m : parseMessages(answer("sent " + QByteArray::number(SimProtocol::CMD_SET_PARAM, 16)))) {
        if (m.paramId() == id)
            out << m;
    }
    return out;
}

float TestEndToEnd::lastValueSent(quint32 id)
{
    const QVector<SimMessage> sent = setParams(id);
    return sent.isEmpty() ? std::numeric_limits<float>::quiet_NaN() : floatAt(sent.last(), 7);
}

void TestEndToEnd::wholeSession_data()
{
    QTest::addColumn<bool>("installer");
    QTest::newRow("DJ") << false;
    QTest::newRow("installer, new password") << true;
}

// Started as main() starts it; the device appears, the user logs in, moves a slider on two
// pages, sees a report, (as installer) sets a new password, saves a device file and leaves
// without saving.
void TestEndToEnd::wholeSession()
{
    QFETCH(bool, installer);
    m_program = std::make_unique<ProgramProcess>(QStringLiteral(CONTROL_PROGRAM), kPreloads, kUnplugged,
                                                 m_folder->path());
    QVERIFY(m_program->waitForNext(kShown));
    PresetData held;
    held.t3_echo.echoLevel = kHeldEchoLevel;
    QByteArray block(PresetData::BlockSize, '\0');
    QVERIFY(held.makePresetBlock(reinterpret_cast<quint8 *>(block.data()), block.size()));
    m_program->send("hold " + QByteArray::number(kHeldPresetBlock, 16) + ' ' + block.toHex());

    login(installer);
    if (QTest::currentTestFailed())
        return;
    for (const SliderMove &move : kMoves) {
        moveSlider(move);
        if (QTest::currentTestFailed())
            return;
    }
    showReport();
    if (installer)
        changeInstallerPassword();
    if (QTest::currentTestFailed())
        return;

    // Read back into a model as the program holds it, with the lists' entries.
    DeviceData saved;
    initDefaultPresets(saved);
    QVERIFY(presetEcho(saved, kHeldPresetIndex) != kHeldEchoLevel);
    saveDeviceFile(saved);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(saved.current.t3_echo.echoLevel, kEchoLevelTarget);
    QCOMPARE(presetEcho(saved, kHeldPresetIndex), kHeldEchoLevel);
    if (installer)
        QCOMPARE(QByteArray(saved.setting.systemPassword.data(), int(saved.setting.systemPassword.size())),
                 kNewPassword);

    exitWithoutSaving();
}

void TestEndToEnd::login(bool installer)
{
    // English first, so that the login dialog is built in English; then the device appears and
    // its detection opens the login dialog.
    m_program->send("click m_pEnglishButton");
    m_program->send("plug");
    QVERIFY(m_program->waitForNext("PROBE: opened UserLoginDialog"));
    if (installer) {
        m_program->send("click Login as Installer");
        m_program->send("type 0 " + QByteArray(SimSettingsPeer::DefaultSystemPassword));
    }
    m_program->send("click Connect");
    QVERIFY(m_program->waitForNext("PROBE: closed UserLoginDialog"));
    // The reading's progress box; the checks before it run without a window.
    QVERIFY(m_program->waitForNext("PROBE: opened ParamDialog"));
    QVERIFY(m_program->waitForNext("PROBE: closed ParamDialog"));
    QCOMPARE(boxLines(m_program->output()), QByteArrayList());

    const QVector<SimMessage> logins = setParams(SimProtocol::Login);
    if (installer) {
        QCOMPARE(logins.size(), 1);
        QCOMPARE(logins.first().bytes.size(), 13);
        QCOMPARE(logins.first().bytes.mid(7), QByteArray(SimSettingsPeer::DefaultSystemPassword));
    } else {
        QCOMPARE(logins.size(), 0);
    }
}

void TestEndToEnd::moveSlider(const SliderMove &move)
{
    const QByteArray caption(move.caption);
    m_program->send("tab " + QByteArray::number(move.tab));
    QCOMPARE(answer("page"), QByteArray(move.page));
    const int from = answer("value " + caption).toInt();
    QVERIFY2(from != move.target, caption.constData());

    m_program->send("slider " + caption + ' ' + QByteArray::number(move.target));
    QCOMPARE(answer("value " + caption), QByteArray::number(move.target));

    // Each step on its way, the last at the target; queued steps may have been merged.
    QTRY_COMPARE_WITH_TIMEOUT(lastValueSent(move.id), float(move.target), ProgramProcess::kWaitMs);
    const QVector<SimMessage> sent = setParams(move.id);
    float previous = float(from);
    for (const SimMessage &m : sent) {
        const float value = floatAt(m, 7);
        QCOMPARE(m.bytes.size(), 11);
        QVERIFY2(std::abs(value - move.target) < std::abs(previous - move.target), caption.constData());
        previous = value;
    }
}

void TestEndToEnd::showReport()
{
    const QByteArray question = "value " + QByteArray(kReportedCaption);
    QVERIFY(answer(question) != kReportedValue);
    m_program->send(kReport);
    QTRY_COMPARE_WITH_TIMEOUT(answer(question), kReportedValue, ProgramProcess::kWaitMs);
    QCOMPARE(answer("page"), QByteArray(kMoves[1].page));
}

void TestEndToEnd::changeInstallerPassword()
{
    m_program->send("action Device/Set Installer Password...");
    QVERIFY(m_program->waitForNext("PROBE: opened PasswordSettingDialog"));
    m_program->send("type 0 " + QByteArray(SimSettingsPeer::DefaultSystemPassword));
    m_program->send("type 1 " + kNewPassword);
    m_program->send("type 2 " + kNewPassword);
    m_program->send("click OK");
    QVERIFY(m_program->waitForNext("PROBE: closed PasswordSettingDialog"));

    // The device keeps it in its setting block, where its login looks.
    const int at = SimSettingsPeer::PasswordOffset;
    const int size = SimSettingsPeer::PasswordSize;
    QTRY_COMPARE_WITH_TIMEOUT(
        QByteArray::fromHex(answer("block " + QByteArray::number(SimProtocol::DeviceSetting, 16))).mid(at, size),
        kNewPassword, ProgramProcess::kWaitMs);
    const QVector<SimMessage> sent = setParams(SimProtocol::SystemPassword);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().bytes.mid(7), kNewPassword);
}

void TestEndToEnd::saveDeviceFile(DeviceData &saved)
{
    const QByteArray longStarts = "sent " + QByteArray::number(SimProtocol::CMD_GET_LONG_PARAM_START, 16);
    const int readsBefore = parseMessages(answer(longStarts)).size();
    const QString path = m_folder->filePath(kSavedFile);
    m_program->send("file " + path.toUtf8());
    m_program->send("action File/Save/Device File...");
    QVERIFY(m_program->waitForNext("PROBE: opened QFileDialog"));
    QVERIFY(m_program->waitForNext("PROBE: opened ParamDialog"));
    QVERIFY(m_program->waitForNext("PROBE: closed ParamDialog"));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(path), ProgramProcess::kWaitMs);

    QVector<quint16> reads;
    const QVector<SimMessage> starts = parseMessages(answer(longStarts));
    for (int i = readsBefore; i < starts.size(); ++i)
        reads << starts.at(i).u16(3);
    QCOMPARE(reads, savedBlocks());
    QCOMPARE(readDeviceFile(path, saved), ModelFileResult::Ok);
}

void TestEndToEnd::exitWithoutSaving()
{
    QVERIFY(m_program->quit());
    QCOMPARE(boxLines(m_program->output()), QByteArrayList{kExitQuestion});
    QVERIFY(m_program->output().contains(kNoThreadLeft));
    QStringList files = QDir(m_folder->path()).entryList(QDir::Files);
    files.sort();
    QCOMPARE(files, (QStringList{QStringLiteral("TL450Log.txt"), kSavedFile}));
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"

/*
 * Runs the real window's file commands against the simulated device after an installer login
 * through OnlineWindow, and checks both the boxes shown and the traffic the simulator recorded.
 * Helpers rebuild, with the model's own block makers, the blocks that a device file write should
 * send, so a test can compare the simulator's stored long parameters byte for byte and the order
 * of its start messages. init() makes a temporary directory and a logged-in window, then clears
 * the simulator's records so every count starts at zero. cleanup() unmutes the simulator and
 * requires that each dialog handler queued on the answerer was used. Faults, silence and timers
 * injected in the middle of a transfer show how failures end the connection and how a close is
 * refused while writes run.
 */
#include "AppMessage.h"
#include "AppSaveDialog.h"
#include "DeviceManagerThread.h"
#include "FileBytes.h"
#include "LongParamIds.h"
#include "MainWidget.h"
#include "MarkButton.h"
#include "ModelFiles.h"
#include "OnlineWindow.h"
#include "ParamDialog.h"
#include "ParamIds.h"
#include "ShownWindowWatch.h"
#include "SimDevice.h"
#include "SimLink.h"
#include "SimLongParam.h"
#include "SimSeed.h"
#include "TL450Application.h"

#include <QCheckBox>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

DeviceData &model()
{
    return g_pApp->deviceData;
}

// The single simulated device, whose recorded messages and long-parameter blocks the tests read.
SimDevice &sim()
{
    return SimDevice::instance();
}

template <typename Item>
const Item &entry(const PresetList &list, int index)
{
    // The caller must name the item's real type, because dynamic_cast yields null for any other
    // type.
    return *dynamic_cast<const Item *>(list.item(index));
}

// A block of size bytes made by maker; empty when the maker refused.
QByteArray made(int size, const std::function<bool(quint8 *, int)> &maker)
{
    // The buffer is exactly size bytes and starts zeroed; an empty result marks a refused maker,
    // which the tests check with isEmpty.
    QByteArray block(size, '\0');
    return maker(reinterpret_cast<quint8 *>(block.data()), size) ? block : QByteArray();
}

// A long-parameter id paired with the bytes expected under it.
struct Block
{
    quint16 id;
    QByteArray bytes;
};

// The presets, the types and the AFE table of a model as its makers make them, in the order
// of the device file's transfers.
QVector<Block> storedBlocks(const DeviceData &data)
{
    QVector<Block> blocks;
    // Fifteen preset slots under consecutive ids from the first preset id, then ten microphone
    // types and ten speaker types under consecutive ids, then the single table block: 36 blocks in
    // all.
    for (int i = 0; i < 15; ++i)
        blocks.append({quint16(LONG_PARAM_ID_TL450_PRESET1 + i), made(PresetData::BlockSize, [&](quint8 *b, int n) {
                           return entry<TL450PresetItem>(data.presetList, i).data.makePresetBlock(b, n);
                       })});
    for (int i = 0; i < 10; ++i)
        blocks.append({quint16(0x12 + i), made(EQSet::MicBlockSize, [&](quint8 *b, int n) {
                           return entry<MSPresetItem>(data.micList, i).eq.makeMicPresetBlock(b, n);
                       })});
    for (int i = 0; i < 10; ++i)
        blocks.append({quint16(0x21 + i), made(EQSet::SpeakerBlockSize, [&](quint8 *b, int n) {
                           return entry<MSPresetItem>(data.speakerList, i).eq.makeSpeakerPresetBlock(b, n);
                       })});
    blocks.append({0x2B, made(DeviceData::AFSBlockSize, [&](quint8 *b, int n) { return data.makeAFSBlock(b, n); })});
    return blocks;
}

// All 41 blocks a device file is written with, in order.
QVector<Block> writtenBlocks(const DeviceData &data)
{
    // After the 36 stored blocks come the setting block and the four current blocks (preset,
    // microphone A, microphone B, speaker), 41 in all.
    QVector<Block> blocks = storedBlocks(data);
    blocks.append({0x100, made(DeviceData::SettingBlockSize,
                               [&](quint8 *b, int n) { return data.makeDeviceSettingBlock(b, n); })});
    blocks.append({0x00, made(PresetData::BlockSize, [&](quint8 *b, int n) { return data.current.makePresetBlock(b, n); })});
    blocks.append({0x10, made(EQSet::MicBlockSize, [&](quint8 *b, int n) { return data.micAEQ.makeMicCurrentBlock(b, n); })});
    blocks.append({0x11, made(EQSet::MicBlockSize, [&](quint8 *b, int n) { return data.micBEQ.makeMicCurrentBlock(b, n); })});
    blocks.append({0x20, made(EQSet::SpeakerBlockSize,
                              [&](quint8 *b, int n) { return data.speakerEQ.makeSpeakerCurrentBlock(b, n); })});
    return blocks;
}

QVector<int> longIds(quint8 cmd)
{
    QVector<int> ids;
    // Collects u16(3) of each recorded message of cmd, in sending order; the tests compare these
    // values with block ids.
    for (const SimMessage &m : sim().messagesOf(cmd))
        ids.append(m.u16(3));
    return ids;
}

QVector<int> idsOf(const QVector<Block> &blocks)
{
    QVector<int> ids;
    for (const Block &b : blocks)
        ids.append(b.id);
    return ids;
}

int setStarts()
{
    // Counts the long-parameter write starts received since the records were last cleared.
    return sim().messagesOf(CMD_SET_LONG_PARAM_START).size();
}

// A model unlike the defaults and the simulator's blocks in every kind of block.
DeviceData changedModel(double gain)
{
    DeviceData data;
    initDefaultPresets(data);
    // Each slot gets a different gain, gain minus its index, so a block sent to the wrong slot
    // differs: with gain 4, slot 0 gets 4 and slot 4 gets 0.
    for (int i = 0; i < data.presetList.count(); ++i)
        dynamic_cast<TL450PresetItem *>(data.presetList.item(i))->data.t1_music.eq.groups[0].filters[0].gain = gain - i;
    // One change in each remaining kind of block: a microphone type, a speaker type, the table,
    // the setting, the current preset and microphone B's EQ.
    dynamic_cast<MSPresetItem *>(data.micList.item(2))->eq.groups[0].filters[3].gain = gain / 2;
    dynamic_cast<MSPresetItem *>(data.speakerList.item(8))->eq.groups[0].filters[1].gain = -gain / 2;
    data.afs.rows[5][2] = float(gain);
    data.setting.initialPreset = 7;
    data.presetList.setCurrentIndex(4);
    data.current.t1_music.eq.groups[0].filters[1].gain = gain;
    data.micBEQ.groups[0].filters[4].gain = -gain;
    return data;
}

// The text expected after a whole device file has been written; the tests use it to mark the end
// of the transfer.
const QString kNotice = QStringLiteral(
    "TL450 setting is restored successfully. Please restart TL450 device to make the setting effective!");
const QString kWriteFailed = QStringLiteral("Setting TL450 device failed, we need to disconnect the TL450");

// Calls action once, from the event loop, as soon as the device has taken count set-starts.
void afterSetStarts(QObject *context, int count, const std::function<void()> &action)
{
    // Polls every 2 ms on a timer owned by context, so it can fire while a command is still
    // running its transfer; the action runs once, and then the timer stops and is deleted.
    auto *timer = new QTimer(context);
    // count and action are copied into the lambda, so the caller's values may go out of scope
    // before it fires.
    QObject::connect(timer, &QTimer::timeout, context, [timer, count, action] {
        if (setStarts() < count)
            return;
        timer->stop();
        timer->deleteLater();
        action();
    });
    timer->start(2);
}

} // namespace

// The file commands of the real window, logged in against the simulated TL450.
class TestFileCommandsOnline : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cleanupTestCase();

    void openDeviceFileWritesEveryBlock();
    void openDeviceFileEndsWithTheWait();
    void openDeviceFileDeclined();
    void openDeviceFileToASilentDevice();
    void saveDeviceFileReadsTheDevice();
    void saveDeviceFileFailedReadKeepsTheOldFile();
    void presetFiles();
    void presetFileWriteFails_data();
    void presetFileWriteFails();
    void restoreFactory_data();
    void restoreFactory();
    void closeWaitsForTheTransfer();
    void exitStoresIntoTheDevice();

private:
    MainWidget &window() { return m_online->window(); }
    BoxAnswerer &boxes() { return m_online->boxes(); }
    // Absolute path of a name inside the temporary directory; this suite never changes the working
    // directory.
    QString path(const char *name) const { return m_dir->filePath(QString::fromLatin1(name)); }
    // Writes a device file of data and has the next chooser pick it.
    void pickDeviceFile(const DeviceData &data);

    std::unique_ptr<QTemporaryDir> m_dir;
    // Owns the logged-in window and its answerer, and is reset in cleanup before the directory.
    std::unique_ptr<OnlineWindow> m_online;
};

void TestFileCommandsOnline::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_online = std::make_unique<OnlineWindow>();
    // English is chosen before login, so the boxes' texts match the English strings the tests
    // expect.
    window().onClickEnglishButton();
    QVERIFY(m_online->login(OnlineWindow::Installer));
    // Drops the login's traffic, so the start and read counts cover only the test's own commands.
    sim().clearRecords();
}

void TestFileCommandsOnline::cleanup()
{
    // Unmutes a simulator that a test may have silenced, before the window is destroyed.
    sim().setSilent(false);
    // Every handler queued with onDialog must have been used by a dialog.
    QCOMPARE(boxes().pendingDialogHandlers(), 0);
    m_online.reset();
    m_dir.reset();
}

void TestFileCommandsOnline::cleanupTestCase()
{
    QVERIFY(g_pDeviceThread->stop(5000));
}

void TestFileCommandsOnline::pickDeviceFile(const DeviceData &data)
{
    QCOMPARE(writeDeviceFile(path("a.device"), data), ModelFileResult::Ok);
    boxes().setNextFile(path("a.device"));
}

// "Yes": the 41 blocks in order, each as the makers make it from the file, then the notice.
void TestFileCommandsOnline::openDeviceFileWritesEveryBlock()
{
    const DeviceData file = changedModel(4.0);
    pickDeviceFile(file);
    int writesAtNotice = -1;
    // Records how many write starts had been sent when the notice appears, which proves that the
    // notice follows all 41.
    boxes().setPolicy([&writesAtNotice](const BoxAnswerer::Box &box) {
        if (box.text == kNotice)
            writesAtNotice = setStarts();
        return BoxAnswerer::Accept;
    });
    window().onOpenDeviceFile();

    QCOMPARE(boxes().titles(), QStringList({QStringLiteral("Warning"), QStringLiteral("Warning")}));
    QCOMPARE(boxes().boxes().at(0).text, QStringLiteral("Do you want to copy the data of the file to the device?"));
    QCOMPARE(boxes().boxes().at(1).text, kNotice);
    const QVector<Block> expected = writtenBlocks(file);
    QCOMPARE(expected.size(), 41);
    QCOMPARE(writesAtNotice, 41);
    // The ids of the write starts must match the expected order exactly.
    QCOMPARE(longIds(CMD_SET_LONG_PARAM_START), idsOf(expected));
    for (const Block &block : expected) {
        QVERIFY(!block.bytes.isEmpty());
        // On failure, the message names the failing id in hexadecimal.
        QVERIFY2(sim().longParams().block(block.id) == block.bytes, qPrintable(QString::number(block.id, 16)));
    }
    // The simulator recorded no protocol violations.
    QVERIFY(sim().violations().isEmpty());
    // The model is replaced by the file, and the connection stays up.
    QCOMPARE(streamed(model()), streamed(file));
    QVERIFY(m_online->isOnline());
}

// After the 41 blocks the dialog waits three seconds, one progress step each, sending nothing,
// under the last block's text; the notice follows the dialog's end.
void TestFileCommandsOnline::openDeviceFileEndsWithTheWait()
{
    const QVector<Block> blocks = writtenBlocks(changedModel(4.0));
    int frames = 0;
    // Counts data frames: each block takes its size divided by 52, rounded up, so a 100-byte block
    // takes 2 frames.
    for (const Block &block : blocks)
        frames += (block.bytes.size() + 51) / 52;
    pickDeviceFile(changedModel(4.0));
    struct Step
    {
        int value;
        QString text;
        int framesTaken;
    };
    QVector<Step> steps;
    int maximum = -1;
    // When the progress dialog opens, the handler notes the bar's maximum and logs each value
    // change with the label text and the data frames sent so far.
    boxes().onDialog<ParamDialog>([&steps, &maximum](ParamDialog *dialog) {
        auto *bar = dialog->findChild<QProgressBar *>();
        auto *label = dialog->findChild<QLabel *>();
        maximum = bar->maximum();
        QObject::connect(bar, &QProgressBar::valueChanged, dialog, [&steps, label](int value) {
            steps.append({value, label->text(), sim().messagesOf(CMD_SET_LONG_PARAM_DATA).size()});
        });
    });
    int stepsAtNotice = -1;
    boxes().setPolicy([&steps, &stepsAtNotice](const BoxAnswerer::Box &box) {
        if (box.text == kNotice)
            stepsAtNotice = steps.size();
        return BoxAnswerer::Accept;
    });
    window().onOpenDeviceFile();

    QCOMPARE(boxes().boxes().last().text, kNotice);
    // The maximum allows one step per frame, one per block, and three for the wait.
    QCOMPARE(maximum, frames + blocks.size() + 3);
    QVERIFY(steps.size() >= 3);
    QCOMPARE(stepsAtNotice, steps.size());
    // The last three steps end at the maximum, come after all frames were sent, and show the last
    // block's text, so the wait sends nothing.
    for (int i = 1; i <= 3; ++i) {
        const Step &step = steps.at(steps.size() - i);
        QCOMPARE(step.value, maximum + 1 - i);
        QCOMPARE(step.text, QStringLiteral("Writing Current Speaker Data"));
        QCOMPARE(step.framesTaken, frames);
    }
    // Nothing but keep-alives after the last frame of the last block.
    const QVector<SimMessage> all = sim().messages();
    // Walks back over trailing handshakes to the last other message, which must be a data frame of
    // the final block.
    int last = all.size() - 1;
    while (last >= 0 && all.at(last).cmd() == CMD_SHAKE_HAND)
        --last;
    QVERIFY(last >= 0);
    QCOMPARE(all.at(last).cmd(), quint8(CMD_SET_LONG_PARAM_DATA));
    QCOMPARE(int(all.at(last).u16(3)), int(blocks.last().id));
    QVERIFY(m_online->isOnline());
}

void TestFileCommandsOnline::openDeviceFileDeclined()
{
    const QByteArray before = streamed(model());
    pickDeviceFile(changedModel(4.0));
    // Declining the copy question leaves that question as the only box, keeps the model unchanged,
    // and sends neither long nor short writes.
    boxes().setPolicy([](const BoxAnswerer::Box &) { return BoxAnswerer::Reject; });
    window().onOpenDeviceFile();
    QCOMPARE(boxes().boxes().size(), 1);
    QCOMPARE(streamed(model()), before);
    QVERIFY(longIds(CMD_SET_LONG_PARAM_START).isEmpty());
    QVERIFY(sim().messagesOf(CMD_SET_PARAM).isEmpty());
    QVERIFY(m_online->isOnline());
}

// The device stops answering after ten blocks: the warning, then the connection ends; the
// model keeps the file.
void TestFileCommandsOnline::openDeviceFileToASilentDevice()
{
    const DeviceData file = changedModel(-3.0);
    pickDeviceFile(file);
    // After the tenth write start the simulator stops answering, in the middle of the file.
    afterSetStarts(this, 10, [] { sim().setSilent(true); });
    bool connectedAtWarning = false;
    // Notes whether the model was still connected when the write-failed warning appeared.
    boxes().setPolicy([&connectedAtWarning](const BoxAnswerer::Box &box) {
        if (box.text == kWriteFailed)
            connectedAtWarning = model().isConnected();
        return BoxAnswerer::Accept;
    });
    window().onOpenDeviceFile();

    QStringList texts;
    for (const BoxAnswerer::Box &box : boxes().boxes())
        texts << box.text;
    QVERIFY2(texts.contains(kWriteFailed), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY(!texts.contains(kNotice));
    QVERIFY(!model().isConnected());
    QCOMPARE(m_online->connectButton().text(), QStringLiteral("Offline"));
    // Fewer than the 41 starts were sent before the connection ended.
    QVERIFY(setStarts() < 41);
    QCOMPARE(streamed(model()), streamed(file));
    // The presence check may see the silent device go first; otherwise the warning comes first.
    if (!texts.contains(QStringLiteral("TL450 Device is disconnected from the PC!")))
        QVERIFY(connectedAtWarning);
}

// The 36 reads come first; the file then holds the device's presets, types and AFE table with
// the model's names, setting and current state.
void TestFileCommandsOnline::saveDeviceFileReadsTheDevice()
{
    const DeviceData device = changedModel(5.0);
    // The simulator's blocks take one model's data, and the window's model another, so the saved
    // file shows which side each part came from.
    QVERIFY(seedSimDevice(device));
    DeviceData mine = changedModel(-2.0);
    mine.presetList.item(3)->setName(QStringLiteral("MINE"));
    model() = mine;
    // An old file at the chosen path, which the save must replace.
    QVERIFY(writeBytes(path("saved.device"), "old"));
    boxes().setNextFile(path("saved.device"));
    window().onSaveDeviceFile();

    QVERIFY(!boxes().titles().contains(QStringLiteral("Save File Error")));
    QVERIFY(!boxes().titles().contains(QStringLiteral("Warning")));
    // Only the 36 stored blocks are read, in stored order, and nothing is written.
    QCOMPARE(longIds(CMD_GET_LONG_PARAM_START), idsOf(storedBlocks(device)));
    QVERIFY(longIds(CMD_SET_LONG_PARAM_START).isEmpty());
    DeviceData saved;
    initDefaultPresets(saved);
    QCOMPARE(readDeviceFile(path("saved.device"), saved), ModelFileResult::Ok);
    // The file read back equals the whole model, so after the save the model itself holds the
    // device's blocks.
    QCOMPARE(streamed(saved), streamed(model()));
    const QVector<Block> fromDevice = storedBlocks(device);
    const QVector<Block> fromFile = storedBlocks(saved);
    // Slot by slot, the file's presets, types and table equal the device's bytes.
    for (int i = 0; i < fromDevice.size(); ++i)
        QCOMPARE(fromFile.at(i).bytes, fromDevice.at(i).bytes);
    // The names, the current index and the current preset's gain of -2.0 come from the model's own
    // data and not from the device.
    QCOMPARE(saved.presetList.item(3)->name(), QStringLiteral("MINE"));
    QCOMPARE(saved.presetList.currentIndex(), 4);
    QCOMPARE(saved.current.t1_music.eq.groups[0].filters[1].gain, -2.0);
    QVERIFY(m_online->isOnline());
}

// A read that fails: the warning, the connection ends, the old file keeps its bytes and no
// other file is left beside it.
void TestFileCommandsOnline::saveDeviceFileFailedReadKeepsTheOldFile()
{
    QVERIFY(seedSimDevice(changedModel(5.0)));
    const QByteArray before = streamed(model());
    QVERIFY(writeBytes(path("saved.device"), "old"));
    SimLongFault fault;
    fault.kind = SimLongFault::Drop;
    fault.transfer = 20;
    // A Drop fault on transfer 20; the test expects 20 read starts, the last of which fails.
    sim().longParams().setFault(fault);
    boxes().setNextFile(path("saved.device"));
    window().onSaveDeviceFile();

    QVERIFY(boxes().titles().contains(QStringLiteral("Warning")));
    QCOMPARE(boxes().boxes().last().text, QStringLiteral("Reading TL450 device failed, we need to disconnect the TL450"));
    QVERIFY(!model().isConnected());
    QCOMPARE(longIds(CMD_GET_LONG_PARAM_START).size(), 20);
    QCOMPARE(contents(path("saved.device")), QByteArray("old"));
    // Hidden entries are listed too, so a leftover file beside the old one would fail the check.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("saved.device")});
    // The model is unchanged, although the connection ended.
    QCOMPARE(streamed(model()), before);
}

// Opening a preset file sends it as the current preset and stores it in no slot; saving one
// sends nothing.
void TestFileCommandsOnline::presetFiles()
{
    const DeviceData file = changedModel(6.0);
    QCOMPARE(writePresetFile(path("a.preset"), file.current), ModelFileResult::Ok);
    // The slot blocks before opening, to show that the preset is stored in no slot.
    const QVector<Block> stored = storedBlocks(model());
    boxes().setNextFile(path("a.preset"));
    window().onOpenPresetFile();
    QVERIFY(boxes().boxes().isEmpty());
    // Opening sends a single long write, to the current-data id.
    QCOMPARE(longIds(CMD_SET_LONG_PARAM_START), QVector<int>{LONG_PARAM_ID_TL450_CURRENT_DATA});
    QCOMPARE(sim().longParams().block(LONG_PARAM_ID_TL450_CURRENT_DATA),
             made(PresetData::BlockSize, [&](quint8 *b, int n) { return file.current.makePresetBlock(b, n); }));
    for (int i = 0; i < 15; ++i)
        QCOMPARE(storedBlocks(model()).at(i).bytes, stored.at(i).bytes);

    // Clearing the records lets the save be checked for sending nothing.
    sim().clearRecords();
    boxes().setNextFile(path("b.preset"));
    window().onSavePresetFile();
    QVERIFY(boxes().boxes().isEmpty());
    // A short wait lets any late message arrive before the checks.
    QTest::qWait(200);
    for (quint8 cmd : {CMD_SET_PARAM, CMD_GET_PARAM, CMD_SET_LONG_PARAM_START, CMD_GET_LONG_PARAM_START})
        QVERIFY(sim().messagesOf(cmd).isEmpty());
    // The saved preset file equals the opened one byte for byte, since the model's current preset
    // came from it.
    QCOMPARE(contents(path("b.preset")), contents(path("a.preset")));
    QVERIFY(m_online->isOnline());
}

// A current preset the device does not take: the warning while still connected, then the
// connection ends; the model keeps the file's preset in no slot.
void TestFileCommandsOnline::presetFileWriteFails_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("frame");
    // Refuse is set with frame -1, and Drop with frame 3.
    QTest::newRow("start refused") << int(SimLongFault::Refuse) << -1;
    QTest::newRow("frame unanswered") << int(SimLongFault::Drop) << 3;
}

void TestFileCommandsOnline::presetFileWriteFails()
{
    QFETCH(int, kind);
    QFETCH(int, frame);
    const DeviceData file = changedModel(6.0);
    QCOMPARE(writePresetFile(path("a.preset"), file.current), ModelFileResult::Ok);
    const QVector<Block> stored = storedBlocks(model());
    // The device's current block before the attempt, which the failed write must leave as it was.
    const QByteArray deviceBlock = sim().longParams().block(LONG_PARAM_ID_TL450_CURRENT_DATA);
    SimLongFault fault;
    fault.kind = SimLongFault::Kind(kind);
    fault.frame = frame;
    fault.errorCode = 1;
    sim().longParams().setFault(fault);
    bool connectedAtWarning = false;
    // Records, at each box, whether the model was still connected.
    boxes().setPolicy([&connectedAtWarning](const BoxAnswerer::Box &) {
        connectedAtWarning = model().isConnected();
        return BoxAnswerer::Accept;
    });
    boxes().setNextFile(path("a.preset"));
    window().onOpenPresetFile();

    QCOMPARE(boxes().titles(), QStringList{QStringLiteral("Warning")});
    QCOMPARE(boxes().boxes().first().text, QStringLiteral("Setting current preset failed, we need to disconnect the TL450"));
    QVERIFY(connectedAtWarning);
    QVERIFY(!model().isConnected());
    QCOMPARE(m_online->connectButton().text(), QStringLiteral("Offline"));
    QCOMPARE(longIds(CMD_SET_LONG_PARAM_START), QVector<int>{LONG_PARAM_ID_TL450_CURRENT_DATA});
    // The device's current block is unchanged, while the model holds the file's preset and every
    // slot keeps its old bytes.
    QCOMPARE(sim().longParams().block(LONG_PARAM_ID_TL450_CURRENT_DATA), deviceBlock);
    QCOMPARE(streamed(model().current), streamed(file.current));
    for (int i = 0; i < stored.size(); ++i)
        QCOMPARE(storedBlocks(model()).at(i).bytes, stored.at(i).bytes);
}

// While connected the factory file is written to the device as a device file is, and the
// notice follows; "No" sends nothing and changes nothing.
void TestFileCommandsOnline::restoreFactory_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestFileCommandsOnline::restoreFactory()
{
    QFETCH(bool, yes);
    model() = changedModel(3.0);
    const QByteArray before = streamed(model());
    DeviceData factory;
    initDefaultPresets(factory);
    QCOMPARE(readDeviceFile(QStringLiteral(":default_factory.device"), factory), ModelFileResult::Ok);
    // The changed model must differ from the factory data, or a restore could not be told apart
    // from no change.
    QVERIFY(streamed(factory) != before);
    boxes().setPolicy([yes](const BoxAnswerer::Box &) { return yes ? BoxAnswerer::Accept : BoxAnswerer::Reject; });
    window().onRestoreFactorySetting();

    QStringList texts;
    for (const BoxAnswerer::Box &box : boxes().boxes())
        texts << box.text;
    const QString question = QStringLiteral("Do you want to restore this TL450 device to factory default setting?");
    QCOMPARE(texts, yes ? QStringList({question, kNotice}) : QStringList{question});
    QVERIFY(m_online->isOnline());
    if (!yes) {
        QVERIFY(longIds(CMD_SET_LONG_PARAM_START).isEmpty());
        QCOMPARE(streamed(model()), before);
        return;
    }
    // With Yes, the factory data is written exactly as a device file is: the same 41 blocks in the
    // same order.
    const QVector<Block> expected = writtenBlocks(factory);
    QCOMPARE(longIds(CMD_SET_LONG_PARAM_START), idsOf(expected));
    for (const Block &block : expected)
        QVERIFY2(sim().longParams().block(block.id) == block.bytes, qPrintable(QString::number(block.id, 16)));
    QVERIFY(sim().violations().isEmpty());
    QCOMPARE(streamed(model()), streamed(factory));
}

// A close asked for while the 41 writes run is ignored without a question; the writes finish.
void TestFileCommandsOnline::closeWaitsForTheTransfer()
{
    const DeviceData file = changedModel(4.0);
    pickDeviceFile(file);
    // Were the close to go ahead, its question would keep the program open.
    boxes().setPolicy([](const BoxAnswerer::Box &box) {
        return box.title == QLatin1String("Exit TL450 Application") ? BoxAnswerer::Answer("Cancel")
                                                                    : BoxAnswerer::Answer(BoxAnswerer::Accept);
    });
    int closed = -1;
    // After the fifth write start, close() is called from the timer while the open command is
    // still running; 0 records a refused close.
    afterSetStarts(this, 5, [this, &closed] { closed = window().close() ? 1 : 0; });
    window().onOpenDeviceFile();
    QCOMPARE(closed, 0);
    QVERIFY(window().isVisible());
    QVERIFY(!boxes().titles().contains(QStringLiteral("Exit TL450 Application")));
    // All 41 starts still reach the device, and the notice follows.
    QCOMPARE(setStarts(), 41);
    QCOMPARE(boxes().boxes().last().text, kNotice);
    QVERIFY(g_pDeviceThread->isRunning());
    QVERIFY(m_online->isOnline());
}

// "Yes", slot 3 as "MYSHOW" and a device file: before the shutdown the device takes the slot's
// name and stores its current preset there, in the wait; the file holds the slot too.
void TestFileCommandsOnline::exitStoresIntoTheDevice()
{
    const QString file = path("exit.device");
    // Slot index 2, the third slot, is unlocked before the exit.
    dynamic_cast<TL450PresetItem *>(model().presetList.item(2))->locked = false;
    const quint16 slot = LONG_PARAM_ID_TL450_PRESET1 + 2;
    // The device's slot is filled with one repeated byte at its own size, so equality with the
    // current block afterwards shows that the device stored into it.
    sim().longParams().setBlock(slot, QByteArray(sim().longParams().block(slot).size(), '\x55'));
    // The save dialog is filled in by simulated keys and clicks: slot index 2 is renamed, the
    // device-file box is ticked, a path is typed, then Save is clicked.
    boxes().onDialog<AppSaveDialog>([file](AppSaveDialog *dialog) {
        dialog->selectPreset(2);
        dialog->m_pPresetNameEdit->selectAll();
        QTest::keyClicks(dialog->m_pPresetNameEdit, QStringLiteral("MYSHOW"));
        QTest::mouseClick(dialog->m_pDeviceFileCheckBox, Qt::LeftButton);
        QTest::keyClicks(dialog->m_pDeviceFileEdit, file);
        QTest::mouseClick(dialog->m_pSaveButton, Qt::LeftButton);
    });
    QString waitText;
    // Captures the progress dialog's label text when that dialog is shown.
    whenShown<ParamDialog>([&waitText](ParamDialog *dialog) {
        waitText = dialog->findChild<QLabel *>()->text();
    });
    QVERIFY(window().close());
    QVERIFY(g_pDeviceThread->isFinished());
    QCOMPARE(waitText, QStringLiteral("Saving Current Preset"));

    // Exactly two short writes: the name padded with zeros to 13 bytes, then the store of the
    // current preset into slot index 2.
    QCOMPARE(sentSetParams(), (QVector<QPair<quint32, QByteArray>>{
                       {PARAM_ID_PRESET_NAME1 + 2, QByteArray("MYSHOW") + QByteArray(7, '\0')},
                       {PARAM_ID_SAVE_CURRENT_TL450_TO_PRESET, SimMessage::u32Bytes(2)}}));
    QCOMPARE(sim().longParams().block(slot), sim().longParams().block(LONG_PARAM_ID_TL450_CURRENT_DATA));
    DeviceData saved;
    initDefaultPresets(saved);
    // The device file written on exit also records slot index 2 as current, under its new name.
    QCOMPARE(readDeviceFile(file, saved), ModelFileResult::Ok);
    QCOMPARE(saved.presetList.currentIndex(), 2);
    QCOMPARE(saved.presetList.item(2)->name(), QStringLiteral("MYSHOW"));
}

int main(int argc, char **argv)
{
    // The real application object exists for the whole run, and qExec passes the command-line
    // arguments on to the test runner.
    TL450Application app(argc, argv);
    TestFileCommandsOnline test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filecommandsonline.moc"

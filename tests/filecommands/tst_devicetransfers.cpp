/*
 * Tests that the transfer tasks built from a device model carry the expected labels, ids, sizes
 * and timeouts, and that running them through a dialog over a simulated link moves bytes both
 * ways. Writes are checked by comparing the blocks the simulated device stored against each task's
 * buffer. Reads are checked by seeding the simulated device with a changed model, reading it back
 * into a default model, and comparing the write buffers rebuilt from both. One SimLink serves the
 * whole test case, and each transfer test opens and closes it around its run. The SimDevice
 * singleton is shared, and its recorded messages and blocks are inspected after each run.
 */
#include "DeviceData.h"
#include "DeviceTransfers.h"
#include "FileBytes.h"
#include "LinkProfile.h"
#include "ParamDialog.h"
#include "SimDevice.h"
#include "SimLink.h"
#include "SimLongParam.h"
#include "SimProtocol.h"
#include "SimSeed.h"

#include <QBuffer>
#include <QDataStream>
#include <QtTest>

#include <memory>

namespace {

SimDevice &sim()
{
    return SimDevice::instance();
}

// Copies task.size bytes starting at task.data, so data must point to at least that many bytes.
QByteArray bytesOf(const ParamTask &task)
{
    return QByteArray(static_cast<const char *>(task.data), task.size);
}

// A fresh model filled by initDefaultPresets; each test starts from one so no test sees another's
// changes.
DeviceData defaults()
{
    DeviceData model;
    initDefaultPresets(model);
    return model;
}

// A model whose presets, types and AFE table differ from the defaults.
DeviceData changed()
{
    DeviceData model = defaults();
    // Preset i gets gain -i on its first music filter (preset 6 gets -6), so the presets also
    // differ from one another.
    for (int i = 0; i < model.presetList.count(); ++i)
        dynamic_cast<TL450PresetItem *>(model.presetList.item(i))->data.t1_music.eq.groups[0].filters[0].gain = -i;
    dynamic_cast<MSPresetItem *>(model.micList.item(3))->eq.groups[0].filters[2].gain = 4.5;
    dynamic_cast<MSPresetItem *>(model.speakerList.item(9))->eq.groups[0].filters[1].gain = -3.0;
    // This AFE cell is checked again after a read, in readsLoadTheModel.
    model.afs.rows[7][2] = 2.0f;
    return model;
}

// Attaches the dialog to the link's drain only for the run and detaches it before the stack-local
// dialog is destroyed; the tests expect a result of 1 for a completed run.
int run(SimLink &link, const QVector<ParamTask> &tasks)
{
    ParamDialog dialog(nullptr);
    for (const ParamTask &task : tasks)
        dialog.addTask(task);
    link.drain().attach(&dialog);
    const int result = dialog.run(false);
    link.drain().detach(&dialog);
    return result;
}

// Takes the 16-bit value at offset 3 of each recorded message with this command as the block id,
// in the order the messages were recorded.
QVector<int> longIds(quint8 cmd)
{
    QVector<int> ids;
    for (const SimMessage &m : sim().messagesOf(cmd))
        ids.append(m.u16(3));
    return ids;
}

} // namespace

class TestDeviceTransfers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void blockTasks_data();
    void blockTasks();
    void waitTask();
    void writesReachTheDevice();
    void missingEntryMakesNoImage();
    void readsLoadTheModel();
    void refusedBlockLeavesModel();

private:
    // Created in initTestCase with the TL450 profile and released in cleanupTestCase.
    std::unique_ptr<SimLink> m_link;
};

void TestDeviceTransfers::initTestCase()
{
    m_link = std::make_unique<SimLink>(LinkProfile::tl450());
}

void TestDeviceTransfers::cleanupTestCase()
{
    m_link.reset();
}

// The index column is a position in the task list. Writes run 0–14 for presets, 15–24 for mic
// types, 25–34 for speaker types, 35 for AFE, and 36–40 for setting and current blocks. Reads stop
// at AFE. The setting label's trailing space must match exactly.
void TestDeviceTransfers::blockTasks_data()
{
    QTest::addColumn<bool>("reads");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("size");
    QTest::newRow("first preset") << false << 0 << "Writing TL450 PRESET1" << 0x01 << 2036;
    QTest::newRow("last preset") << false << 14 << "Writing TL450 PRESET15" << 0x0F << 2036;
    QTest::newRow("first mic type") << false << 15 << "Writing MIC PRESET1" << 0x12 << 276;
    QTest::newRow("last mic type") << false << 24 << "Writing MIC PRESET10" << 0x1B << 276;
    QTest::newRow("first speaker type") << false << 25 << "Writing SPEAKER PRESET1" << 0x21 << 164;
    QTest::newRow("last speaker type") << false << 34 << "Writing SPEAKER PRESET10" << 0x2A << 164;
    QTest::newRow("afe") << false << 35 << "Writing AFE Data" << 0x2B << 720;
    QTest::newRow("setting") << false << 36 << "Writing TL450 Setting " << 0x100 << 560;
    QTest::newRow("current preset") << false << 37 << "Writing Current Preset" << 0x00 << 2036;
    QTest::newRow("mic a") << false << 38 << "Writing Current MIC Data" << 0x10 << 276;
    QTest::newRow("mic b") << false << 39 << "Writing Current MIC Data" << 0x11 << 276;
    QTest::newRow("speaker") << false << 40 << "Writing Current Speaker Data" << 0x20 << 164;
    QTest::newRow("read first preset") << true << 0 << "Reading TL450 PRESET1" << 0x01 << 2036;
    QTest::newRow("read last preset") << true << 14 << "Reading TL450 PRESET15" << 0x0F << 2036;
    QTest::newRow("read first mic type") << true << 15 << "Reading MIC PRESET1" << 0x12 << 276;
    QTest::newRow("read last speaker type") << true << 34 << "Reading SPEAKER PRESET10" << 0x2A << 164;
    QTest::newRow("read afe") << true << 35 << "Reading AFE Data" << 0x2B << 720;
}

void TestDeviceTransfers::blockTasks()
{
    QFETCH(bool, reads);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(int, id);
    QFETCH(int, size);
    const DeviceData model = defaults();
    DeviceWrite write(model);
    DeviceRead read;
    QVERIFY(write.isValid());
    const QVector<ParamTask> tasks = reads ? read.tasks() : write.tasks();
    // The read list has 36 tasks, ending at AFE, so the five setting and current blocks are only
    // ever written.
    QCOMPARE(tasks.size(), reads ? 36 : 41);
    const ParamTask &task = tasks.at(index);
    QCOMPARE(task.text, text);
    QCOMPARE(task.type, int(reads ? PARAM_TASK_GET_LONG_PARAM : PARAM_TASK_SET_LONG_PARAM));
    QCOMPARE(task.id, id);
    QCOMPARE(task.size, size);
    QCOMPARE(task.timeout, 5);
    QVERIFY(task.data);
}

void TestDeviceTransfers::waitTask()
{
    // Its text repeats the last write label, and unlike the block tasks it has no id, data or size
    // and a timeout of 3.
    const ParamTask wait = DeviceWrite::waitTask();
    QCOMPARE(wait.text, QStringLiteral("Writing Current Speaker Data"));
    QCOMPARE(wait.type, int(PARAM_TASK_WAIT));
    QCOMPARE(wait.id, 0);
    QVERIFY(!wait.data);
    QCOMPARE(wait.size, 0);
    QCOMPARE(wait.timeout, 3);
}

void TestDeviceTransfers::writesReachTheDevice()
{
    const DeviceData model = changed();
    DeviceWrite write(model);
    const QVector<ParamTask> tasks = write.tasks();
    QVERIFY(m_link->open());
    QCOMPARE(run(*m_link, tasks), 1);

    // Stored presets, mic types, speaker types, AFE and setting (0x100) come first, then the
    // current blocks 0x00, 0x10, 0x11 and 0x20.
    const QVector<int> order{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B,
                             0x0C, 0x0D, 0x0E, 0x0F, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18,
                             0x19, 0x1A, 0x1B, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28,
                             0x29, 0x2A, 0x2B, 0x100, 0x00, 0x10, 0x11, 0x20};
    QCOMPARE(longIds(SimProtocol::CMD_SET_LONG_PARAM_START), order);
    QVERIFY(sim().violations().isEmpty());

    // What arrived is what the model's makers make.
    QByteArray preset7(2036, '\0');
    // List item 6 is preset id 0x07, since preset i is sent under id i + 1.
    QVERIFY(dynamic_cast<const TL450PresetItem *>(model.presetList.item(6))
                ->data.makePresetBlock(reinterpret_cast<quint8 *>(preset7.data()), preset7.size()));
    QCOMPARE(sim().longParams().block(0x07), preset7);
    QByteArray micA(276, '\0');
    QVERIFY(model.micAEQ.makeMicCurrentBlock(reinterpret_cast<quint8 *>(micA.data()), micA.size()));
    QCOMPARE(sim().longParams().block(0x10), micA);
    // Every block the device holds equals the buffer its task sent, byte for byte.
    for (const ParamTask &task : tasks)
        QCOMPARE(sim().longParams().block(quint16(task.id)), bytesOf(task));
    m_link->close();
}

void TestDeviceTransfers::missingEntryMakesNoImage()
{
    DeviceData model = defaults();
    // A single missing speaker entry is enough to make the whole write invalid.
    model.speakerList.setItem(4, nullptr);
    QVERIFY(!DeviceWrite(model).isValid());
}

void TestDeviceTransfers::readsLoadTheModel()
{
    const DeviceData device = changed();
    QVERIFY(m_link->open());
    QVERIFY(seedSimDevice(device));
    DeviceRead read;
    QCOMPARE(run(*m_link, read.tasks()), 1);
    // One long-read start per read task.
    QCOMPARE(longIds(SimProtocol::CMD_GET_LONG_PARAM_START).size(), 36);
    QVERIFY(sim().violations().isEmpty());
    m_link->close();

    DeviceData model = defaults();
    // Setting a name first lets the test show that loadInto replaces block contents but keeps the
    // model's names.
    model.presetList.item(2)->setName(QStringLiteral("KEPT"));
    QVERIFY(read.loadInto(model));
    // Every block read now makes the device's bytes; names stay the model's.
    DeviceWrite fromModel(model);
    DeviceWrite fromDevice(device);
    const QVector<ParamTask> got = fromModel.tasks();
    const QVector<ParamTask> want = fromDevice.tasks();
    // Only the first DeviceRead::BlockCount write buffers are compared, because the read does not
    // cover the later setting and current blocks.
    for (int i = 0; i < DeviceRead::BlockCount; ++i)
        QCOMPARE(bytesOf(got.at(i)), bytesOf(want.at(i)));
    QCOMPARE(model.afs.rows[7][2], 2.0f);
    QCOMPARE(model.presetList.item(2)->name(), QStringLiteral("KEPT"));
}

void TestDeviceTransfers::refusedBlockLeavesModel()
{
    QVERIFY(m_link->open());
    QVERIFY(seedSimDevice(changed()));
    DeviceRead read;
    QCOMPARE(run(*m_link, read.tasks()), 1);
    m_link->close();

    // The last speaker type has no entry to load into: nothing of the read is kept.
    DeviceData model = defaults();
    // Entry 9 is the last speaker type, read as the final speaker block (id 0x2A).
    model.speakerList.setItem(9, nullptr);
    // A snapshot of the streamed model; comparing against it after the failed load shows loadInto
    // changed nothing, not even the blocks it could have filled.
    const QByteArray before = streamed(model);
    QVERIFY(!read.loadInto(model));
    QCOMPARE(streamed(model), before);
}

QTEST_MAIN(TestDeviceTransfers)
#include "tst_devicetransfers.moc"

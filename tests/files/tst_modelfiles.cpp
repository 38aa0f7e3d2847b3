/*
 * Tests the readers and writers of the four model file kinds: device, preset, mic type and speaker
 * type. Helpers build a default model or one that differs from it in every record, serialize
 * records with a Qt_5_1 QDataStream as the file code does, and patch big-endian integers or
 * doubles at computed offsets to forge damaged files. The tests pin file and record sizes, headers
 * and name encoding. They check that a device file round-trips byte for byte and that any refused
 * file leaves the target model unchanged. They also cover repair of subwoofer pass filters,
 * one-group type files, and whether a failed save keeps the old file and leaves no stray files
 * behind.
 */
#include "DeviceData.h"
#include "ModelFiles.h"

#include <QtEndian>
#include <QtTest>

#include <csignal>
#include <functional>
#include <memory>

#include <sys/resource.h>
#include <unistd.h>

// QFETCH and QTest::addColumn need these enums registered as metatypes.
Q_DECLARE_METATYPE(ModelFileKind)
Q_DECLARE_METATYPE(ModelFileResult)

namespace {

std::unique_ptr<DeviceData> defaultModel()
{
    auto model = std::make_unique<DeviceData>();
    initDefaultPresets(*model);
    return model;
}

// The cast is unchecked; the shown tests use it only on the mic and speaker lists.
MSPresetItem &typeEntry(PresetList &list, int index)
{
    return *static_cast<MSPresetItem *>(list.item(index));
}

// Unchecked cast; the shown tests use it only on the preset list.
TL450PresetItem &presetEntry(PresetList &list, int index)
{
    return *static_cast<TL450PresetItem *>(list.item(index));
}

// A model whose filed values differ from the defaults in every record.
std::unique_ptr<DeviceData> distinctModel()
{
    auto m = defaultModel();
    m->setting.maxMusicLevel = 3;
    m->setting.vodGainDb = -2.5f;
    m->setting.inputSource = 3;
    m->setting.initialPreset = 7;
    m->setting.polarity[2] = 1;
    m->setting.systemPassword = {'1', '2', '3', '4', '5', '6'};
    m->erSetting.userCode = 0x11;
    m->erSetting.volumeKey[9] = 0x22;
    m->contentFlags.flags[ContentFlags::Reverb] = false;
    m->micList.setCurrentIndex(6);
    m->micList.micAIndex = 2;
    m->micList.micBIndex = 9;
    typeEntry(m->micList, 4).setName(QStringLiteral("Vocal"));
    typeEntry(m->micList, 4).eq.groups[0].filters[3].freq = 3150.0;
    m->speakerList.setCurrentIndex(3);
    // A non-ASCII name makes sure the name encoding carries characters beyond Latin letters.
    typeEntry(m->speakerList, 9).setName(QStringLiteral("Bühne"));
    typeEntry(m->speakerList, 9).locked = true;
    m->presetList.setCurrentIndex(12);
    presetEntry(m->presetList, 14).setName(QStringLiteral("Party"));
    presetEntry(m->presetList, 14).data.t3_echo.delayTimeMs = 321;
    m->current.t5_main.balance = 30;
    m->current.t2_mic.eq.groups[1].filters[3].gain = -4.5;
    m->current.t7_sub.sdMode = SingDanceSing;
    m->current.t2_mic.compressor.ratio = 2.5f;
    m->micAEQ.groups[0].filters[0].freq = 2500.0;
    m->speakerEQ.groups[0].bypass = true;
    m->afs.rows[35][4] = 0.25f;
    // NaN is never equal to itself, so later tests compare serialized bytes rather than values.
    m->afs.rows[0][1] = qQNaN(); // the device's data, carried as it is
    return m;
}

// Writes only the record's body, with no file header, at the stream version the files use.
template<typename Record>
QByteArray streamBytes(const Record &record)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_1);
    record.write(out);
    return bytes;
}

// Builds in memory what a file of this kind would hold: quint32 magic and qint32 version, 8 bytes,
// followed by the record. It never goes through the writer, so values the reader rejects can still
// be produced.
template<typename Record>
QByteArray fileBytes(ModelFileKind kind, const Record &record)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_1);
    const ModelFileHeader header = modelFileHeader(kind);
    out << header.magic << header.version;
    record.write(out);
    return bytes;
}

// The bytes are taken by value, so the caller's array stays as it was. Overwrites 4 bytes at the
// offset in big-endian order, the QDataStream default; offset 4, for example, replaces the
// version.
QByteArray withInt32(QByteArray bytes, int offset, qint32 value)
{
    qToBigEndian(value, bytes.data() + offset);
    return bytes;
}

// Same as withInt32, but it overwrites 8 bytes with a big-endian double.
QByteArray withDouble(QByteArray bytes, int offset, double value)
{
    qToBigEndian(value, bytes.data() + offset);
    return bytes;
}

// File offset of the preset list in a device file of this model.
int presetListOffset(const DeviceData &m)
{
    // Sums the 8 header bytes and the sizes of the records that come before the preset list, in
    // file order. With default records that is 8 + 95 + 26 + 8 = 137 up to the mic list. The sizes
    // are measured on this model because list names change their length.
    return 8 + streamBytes(m.setting).size() + streamBytes(m.erSetting).size()
           + streamBytes(m.contentFlags).size() + streamBytes(m.micList).size()
           + streamBytes(m.speakerList).size();
}

// Applies the change to a default model and serializes it without validation, so the reader sees
// exactly the bad value.
QByteArray deviceFileWith(const std::function<void(DeviceData &)> &change)
{
    auto m = defaultModel();
    change(*m);
    return fileBytes(ModelFileKind::Device, *m);
}

// Gives an empty array when the file cannot be opened.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opens and every byte is written.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestModelFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sizesAndHeaders_data();
    void sizesAndHeaders();
    void recordSizes_data();
    void recordSizes();
    void floatsTravelAsDoubles();
    void names_data();
    void names();
    void storedListCountIsIgnored();
    void deviceRoundTripIsIdentical();
    void refusedFileChangesNothing_data();
    void refusedFileChangesNothing();
    void subwooferPassFiltersLaidOutAgain();
    void oneGroupFileKeepsSecondGroup();
    void failedSaveKeepsExistingFile_data();
    void failedSaveKeepsExistingFile();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // QTemporaryDir removes itself and its contents when the test object is destroyed;
    // initTestCase checks that it was created.
    QTemporaryDir m_dir;
};

void TestModelFiles::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestModelFiles::sizesAndHeaders_data()
{
    QTest::addColumn<ModelFileKind>("kind");
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("header");

    // Type files are the 8-byte header plus a 713-byte EQ set, 721 in all. The preset file is 8
    // plus the eight section sizes from recordSizes, which sum to 8112, giving 8120. Header bytes
    // are magic then version, both big-endian.
    QTest::newRow("device") << ModelFileKind::Device << 148428 << QByteArray("1357afd000000004");
    QTest::newRow("preset") << ModelFileKind::Preset << 8120 << QByteArray("1357afcf00000008");
    QTest::newRow("mic type") << ModelFileKind::MicType << 721 << QByteArray("1357afcd00000000");
    QTest::newRow("speaker type")
        << ModelFileKind::SpeakerType << 721 << QByteArray("1357afce00000000");
}

void TestModelFiles::sizesAndHeaders()
{
    QFETCH(ModelFileKind, kind);
    QFETCH(int, size);
    QFETCH(QByteArray, header);

    const auto model = defaultModel();
    const QString name = path(QStringLiteral("sizes"));
    // Starts as a failure, so a kind missing from the switch cannot pass.
    ModelFileResult result = ModelFileResult::WriteFailed;
    switch (kind) {
    case ModelFileKind::Device:
        result = writeDeviceFile(name, *model);
        break;
    case ModelFileKind::Preset:
        result = writePresetFile(name, model->current);
        break;
    case ModelFileKind::MicType:
        result = writeTypeFile(name, kind, model->micAEQ);
        break;
    case ModelFileKind::SpeakerType:
        result = writeTypeFile(name, kind, model->speakerEQ);
        break;
    }
    QCOMPARE(result, ModelFileResult::Ok);
    const QByteArray bytes = readAll(name);
    QCOMPARE(bytes.size(), size);
    QCOMPARE(bytes.left(8).toHex(), header);
}

void TestModelFiles::recordSizes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("size");

    const PresetData p;
    const DeviceData d;
    // These byte counts fix the on-disk layout; any change to a record's write shifts every later
    // offset used by the other tests.
    QTest::newRow("EQ group") << streamBytes(p.t1_music.eq.groups[0]) << 705;
    QTest::newRow("compressor") << streamBytes(p.t2_mic.compressor) << 21;
    QTest::newRow("music") << streamBytes(p.t1_music.eq) << 713;
    QTest::newRow("mic") << streamBytes(p.t2_mic) << 1468;
    QTest::newRow("echo") << streamBytes(p.t3_echo) << 743;
    QTest::newRow("reverb") << streamBytes(p.t4_reverb) << 731;
    QTest::newRow("main") << streamBytes(p.t5_main) << 1467;
    QTest::newRow("centre") << streamBytes(p.t6_center) << 750;
    QTest::newRow("subwoofer") << streamBytes(p.t7_sub) << 777;
    QTest::newRow("surround") << streamBytes(p.t8_sur) << 1463;
    QTest::newRow("device setting") << streamBytes(d.setting) << 95;
    QTest::newRow("remote") << streamBytes(d.erSetting) << 26;
    QTest::newRow("content flags") << streamBytes(d.contentFlags) << 8;
}

void TestModelFiles::recordSizes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, size);
    QCOMPARE(bytes.size(), size);
}

void TestModelFiles::floatsTravelAsDoubles()
{
    const auto model = defaultModel();
    // The mic section starts at 721 because the 8 header bytes are followed by the 713-byte music
    // section. Three 4-byte fields come first, so the ratio begins at 721 + 12, and reading 8
    // bytes there shows that the float was written as a double.
    const QByteArray bytes = fileBytes(ModelFileKind::Preset, model->current);
    // The microphone section starts at 721 with the compressor: attack, release, threshold, ratio.
    QCOMPARE(bytes.mid(721 + 12, 8).toHex(), QByteArray("4010000000000000"));
}

void TestModelFiles::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");

    // A name is streamed as a QString: a quint32 byte count, all ones for a null string, then
    // UTF-16 big-endian code units. The two trailing bytes are the rest of the item record.
    QTest::newRow("null") << QString() << QByteArray("ffffffff0001");
    QTest::newRow("empty") << QString("") << QByteArray("000000000001");
    QTest::newRow("two characters") << QString("Aü") << QByteArray("00000004004100fc0001");
}

void TestModelFiles::names()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);

    PresetItem written;
    written.setName(name);
    QCOMPARE(streamBytes(written).toHex(), bytes);

    PresetItem read;
    read.setName(QStringLiteral("before"));
    QDataStream in(QByteArray::fromHex(bytes));
    in.setVersion(QDataStream::Qt_5_1);
    read.read(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read.name(), name);
    // Null and empty names must stay distinct through a read.
    QCOMPARE(read.name().isNull(), name.isNull());
}

void TestModelFiles::storedListCountIsIgnored()
{
    const auto source = distinctModel();
    // The int32 at the preset list's offset, its stored count, is changed to 3. The reader must
    // still fill every one of the MaxItems entries from the file.
    const QByteArray bytes = withInt32(fileBytes(ModelFileKind::Device, *source),
                                       presetListOffset(*source), 3);
    const QString name = path(QStringLiteral("count3.device"));
    QVERIFY(writeAll(name, bytes));

    auto model = defaultModel();
    QCOMPARE(readDeviceFile(name, *model), ModelFileResult::Ok);
    for (int i = 0; i < PresetList::MaxItems; ++i)
        QCOMPARE(model->presetList.item(i)->name(), source->presetList.item(i)->name());
    QCOMPARE(presetEntry(model->presetList, 14).data.t3_echo.delayTimeMs, 321);
    QCOMPARE(model->presetList.currentIndex(), 12);
}

void TestModelFiles::deviceRoundTripIsIdentical()
{
    const auto source = distinctModel();
    const QString first = path(QStringLiteral("first.device"));
    const QString second = path(QStringLiteral("second.device"));
    QCOMPARE(writeDeviceFile(first, *source), ModelFileResult::Ok);

    auto model = defaultModel();
    const PresetItem *entry = model->presetList.item(3);
    QCOMPARE(readDeviceFile(first, *model), ModelFileResult::Ok);
    // The reader refills the existing items in place instead of replacing them, so pointers held
    // to them stay valid.
    QVERIFY(model->presetList.item(3) == entry); // the entries stay, with new contents
    QCOMPARE(model->micList.micBIndex, 9);
    QCOMPARE(model->speakerList.item(9)->name(), QStringLiteral("Bühne"));
    QCOMPARE(model->setting.systemPassword, source->setting.systemPassword);

    QCOMPARE(writeDeviceFile(second, *model), ModelFileResult::Ok);
    // Identical bytes on a second write show that every filed value survives the trip, including
    // the NaN in the AFS table.
    QCOMPARE(readAll(second), readAll(first));
}

void TestModelFiles::refusedFileChangesNothing_data()
{
    QTest::addColumn<ModelFileKind>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ModelFileResult>("result");

    const auto m = defaultModel();
    const QByteArray device = fileBytes(ModelFileKind::Device, *m);
    const QByteArray preset = fileBytes(ModelFileKind::Preset, m->current);
    const QByteArray mic = fileBytes(ModelFileKind::MicType, m->micAEQ);
    const auto D = ModelFileKind::Device;
    const auto P = ModelFileKind::Preset;
    const auto Mic = ModelFileKind::MicType;
    const auto WrongMagic = ModelFileResult::WrongMagic;
    const auto WrongVersion = ModelFileResult::WrongVersion;
    const auto Damaged = ModelFileResult::Damaged;

    QTest::newRow("device: preset file") << D << preset << WrongMagic;
    QTest::newRow("preset: device file") << P << device << WrongMagic;
    QTest::newRow("speaker: mic file") << ModelFileKind::SpeakerType << mic << WrongMagic;
    // Offset 4 is the version field, so only the version differs from a valid file.
    QTest::newRow("device: version 3") << D << withInt32(device, 4, 3) << WrongVersion;
    QTest::newRow("device: version 5") << D << withInt32(device, 4, 5) << WrongVersion;
    QTest::newRow("preset: version 7") << P << withInt32(preset, 4, 7) << WrongVersion;
    QTest::newRow("preset: version 9") << P << withInt32(preset, 4, 9) << WrongVersion;
    QTest::newRow("mic: version 1") << Mic << withInt32(mic, 4, 1) << WrongVersion;
    QTest::newRow("device: empty") << D << QByteArray() << WrongMagic;
    QTest::newRow("device: cut inside the version") << D << device.left(6) << WrongVersion;
    QTest::newRow("mic: cut inside the version") << Mic << mic.left(6) << Damaged;
    // Cuts fall at the end of the header, at the start of the mic list (137, see
    // presetListOffset), in the middle, and one byte short of the end.
    for (int cut : {8, 137, 5000, device.size() / 2, device.size() - 1})
        QTest::addRow("device: cut at %d", cut) << D << device.left(cut) << Damaged;
    QTest::newRow("preset: cut short") << P << preset.left(4000) << Damaged;
    QTest::newRow("mic: cut short") << Mic << mic.left(720) << Damaged;
    // One extra byte after a complete body is also refused.
    QTest::newRow("device: byte after the body") << D << device + '\0' << Damaged;
    QTest::newRow("device: group count 7")
        << D << deviceFileWith([](DeviceData &d) { d.micAEQ.groupCount = 7; }) << Damaged;
    // The int32 after the preset list's count is its current index; 99 lies outside the list.
    QTest::newRow("device: preset current index 99")
        << D << withInt32(device, presetListOffset(*m) + 4, 99) << Damaged;
    QTest::newRow("device: edit mode 3") << D << deviceFileWith([](DeviceData &d) {
        d.current.t4_reverb.eq.editMode = 3;
    }) << Damaged;
    QTest::newRow("device: parametric count 16") << D << deviceFileWith([](DeviceData &d) {
        d.current.t1_music.eq.groups[0].peqCount = 16;
    }) << Damaged;
    QTest::newRow("device: filter type 7") << D << deviceFileWith([](DeviceData &d) {
        presetEntry(d.presetList, 9).data.t6_center.eq.groups[0].filters[2].type = 7;
    }) << Damaged;
    QTest::newRow("device: frequency NaN") << D << deviceFileWith([](DeviceData &d) {
        typeEntry(d.speakerList, 5).eq.groups[0].filters[16].freq = qQNaN();
    }) << Damaged;
    // Writes the double 1e300 at file byte 37, which lies inside the device setting record. A
    // value too large for a float must be refused rather than narrowed.
    QTest::newRow("device: gain beyond float")
        << D << withDouble(device, 8 + 7 * 4 + 1, 1e300) << Damaged;
    QTest::newRow("device: mic A type 10")
        << D << deviceFileWith([](DeviceData &d) { d.micList.micAIndex = 10; }) << Damaged;
    QTest::newRow("device: initial preset 15")
        << D << deviceFileWith([](DeviceData &d) { d.setting.initialPreset = 15; }) << Damaged;
    QTest::newRow("device: input source 0")
        << D << deviceFileWith([](DeviceData &d) { d.setting.inputSource = 0; }) << Damaged;
    QTest::newRow("mic: speaker layout") << Mic << fileBytes(Mic, m->speakerEQ) << Damaged;
    // Changes the int32 at byte 12 of the mic file, just after the header and the EQ set's first
    // field, to 1.
    QTest::newRow("mic: one group in edit mode 1") << Mic << withInt32(mic, 12, 1) << Damaged;
}

void TestModelFiles::refusedFileChangesNothing()
{
    QFETCH(ModelFileKind, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(ModelFileResult, result);

    const QString name = path(QStringLiteral("refused"));
    QVERIFY(writeAll(name, bytes));
    auto model = distinctModel();
    // The whole model is serialized before and after, so any partial update made by a refused read
    // shows up as a byte difference.
    const QByteArray before = streamBytes(*model);
    switch (kind) {
    case ModelFileKind::Device:
        QCOMPARE(readDeviceFile(name, *model), result);
        break;
    case ModelFileKind::Preset:
        QCOMPARE(readPresetFile(name, model->current), result);
        break;
    case ModelFileKind::MicType:
        QCOMPARE(readTypeFile(name, kind, model->micAEQ), result);
        break;
    case ModelFileKind::SpeakerType:
        QCOMPARE(readTypeFile(name, kind, model->speakerEQ), result);
        break;
    }
    QCOMPARE(streamBytes(*model), before);
}

// Stores a subwoofer group whose pass-filter slots hold the wrong types, a disabled low-pass
// filter and a custom colour. The read must move them to PeqCount and PeqCount + 1 with fixed
// types, enabled and in the standard colour, while keeping the 150 Hz frequency.
void TestModelFiles::subwooferPassFiltersLaidOutAgain()
{
    PresetData stored;
    EQGroup &g = stored.t7_sub.eq.groups[0];
    g.filters[size_t(g.hpfIndex)].type = EQFilterPeak;
    EQFilter &lpf = g.filters[size_t(g.lpfIndex)];
    lpf.type = EQFilterLowPass2;
    lpf.enabled = false;
    lpf.colour = QColor(1, 2, 3);
    lpf.freq = 150.0;
    const QString name = path(QStringLiteral("sub.preset"));
    QCOMPARE(writePresetFile(name, stored), ModelFileResult::Ok);

    PresetData preset;
    QCOMPARE(readPresetFile(name, preset), ModelFileResult::Ok);
    const EQGroup &read = preset.t7_sub.eq.groups[0];
    QCOMPARE(read.hpfIndex, SubSetting::PeqCount);
    QCOMPARE(read.lpfIndex, SubSetting::PeqCount + 1);
    QCOMPARE(read.usedCount, SubSetting::PeqCount + 2);
    QCOMPARE(read.filters[size_t(read.hpfIndex)].type, qint32(EQFilterHighPass2));
    const EQFilter &readLpf = read.filters[size_t(read.lpfIndex)];
    QCOMPARE(readLpf.type, qint32(EQFilterLowPass4));
    QVERIFY(readLpf.enabled);
    QCOMPARE(readLpf.colour, eqPassFilterColour());
    QCOMPARE(readLpf.freq, 150.0);
}

// A one-group mic type file replaces group 0, the group count and the edit mode, but must leave
// the target's second group, set to 123 Hz, untouched.
void TestModelFiles::oneGroupFileKeepsSecondGroup()
{
    EQSet stored = DeviceData::micTypeEQ();
    stored.groups[0].filters[0].freq = 456.0;
    const QString name = path(QStringLiteral("one.mic"));
    QCOMPARE(writeTypeFile(name, ModelFileKind::MicType, stored), ModelFileResult::Ok);

    EQSet eq = MicSetting().eq;
    eq.groups[1].filters[0].freq = 123.0;
    QCOMPARE(readTypeFile(name, ModelFileKind::MicType, eq), ModelFileResult::Ok);
    QCOMPARE(eq.groupCount, 1);
    QCOMPARE(eq.editMode, 0);
    QCOMPARE(eq.groups[0].filters[0].freq, 456.0);
    QCOMPARE(eq.groups[1].filters[0].freq, 123.0);
}

void TestModelFiles::failedSaveKeepsExistingFile_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<ModelFileResult>("result");

    QTest::newRow("read-only directory") << "read-only directory" << ModelFileResult::OpenFailed;
    QTest::newRow("file size limit") << "file size limit" << ModelFileResult::WriteFailed;
    QTest::newRow("dropped before commit")
        << "dropped before commit" << ModelFileResult::WriteFailed;
}

void TestModelFiles::failedSaveKeepsExistingFile()
{
    QFETCH(QString, failure);
    QFETCH(ModelFileResult, result);

    // Root is not bound by directory permissions, so the write would succeed and the case would
    // prove nothing.
    if (failure == "read-only directory" && geteuid() == 0)
        QSKIP("directory permissions do not bind root");
    // Each row gets its own directory, so the file listing at the end sees only that row's files.
    const QString dirPath = path(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(dirPath));
    QDir dir(dirPath);
    const QString name = dir.filePath(QStringLiteral("keep.device"));
    const QByteArray old("old contents");
    QVERIFY(writeAll(name, old));
    const auto model = defaultModel();

    if (failure == "read-only directory") {
        // With read and execute permission only, no file can be created in the directory, so the
        // save fails when opening. Write permission is restored afterwards so the later checks and
        // the temporary directory's removal can work.
        QVERIFY(QFile::setPermissions(dirPath, QFile::ReadOwner | QFile::ExeOwner));
        QCOMPARE(writeDeviceFile(name, *model), result);
        QVERIFY(QFile::setPermissions(dirPath,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    } else if (failure == "file size limit") {
        // Writes past 4 KiB fail (EFBIG) for every user, root included.
        rlimit saved = {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // SIGXFSZ is ignored so that going past the limit makes the write fail with EFBIG instead
        // of ending the process.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const ModelFileResult written = writeDeviceFile(name, *model);
        // The old limit and handler are restored before the comparison, so a failed check cannot
        // leave the process limited.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        QCOMPARE(written, result);
    } else {
        // The writer is opened and filled but never committed. Leaving this block destroys it, and
        // the target must keep its old contents.
        ModelFileWriter writer(ModelFileKind::Device, name);
        QVERIFY(writer.open());
        model->write(writer.stream());
    }

    QCOMPARE(readAll(name), old);
    // Only the original file may remain, hidden files included, so no temporary file from the
    // failed save is left behind.
    QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden), QStringList{"keep.device"});
}

QTEST_GUILESS_MAIN(TestModelFiles)
#include "tst_modelfiles.moc"

/*
 * Checks that the factory device file, embedded as a Qt resource, is read exactly and restores the
 * expected factory table. readFactory seeds a default model, overwrites a spread of fields with
 * values the file must replace, and then loads the resource through readDeviceFile.
 * readsToItsLastByte parses the header by hand and calls DeviceData::read directly, proving that
 * the body uses exactly the rest of the file. restoresFactoryTable compares the loaded model field
 * by field, using the Entry helpers to flatten preset lists into name and flag triples so a whole
 * list compares in one expression.
 */
#include "DeviceData.h"
#include "DevicePasswords.h"
#include "ModelFiles.h"

#include <QtTest>

#include <memory>

namespace {

const QString kFactoryFile = QStringLiteral(":default_factory.device");

// One list item reduced to its name and its locked and readable flags, so lists compare by value
// through operator== below.
struct Entry
{
    QString name;
    bool locked;
    bool readable;
};

// Copies the items in index order, from 0 to count() - 1.
QList<Entry> entries(const PresetList &list)
{
    QList<Entry> result;
    for (int i = 0; i < list.count(); ++i)
        result.append({list.item(i)->name(), list.item(i)->locked, list.item(i)->readable});
    return result;
}

// Gives every name the same two flags, for building the expected runs of factory and user entries.
QList<Entry> named(const QStringList &names, bool locked, bool readable)
{
    QList<Entry> result;
    for (const QString &name : names)
        result.append({name, locked, readable});
    return result;
}

// Yields "USER-1" through "USER-count", for example users(2) gives USER-1 and USER-2; a count
// below 1 gives an empty list.
QStringList users(int count)
{
    QStringList result;
    for (int i = 1; i <= count; ++i)
        result.append(QStringLiteral("USER-%1").arg(i));
    return result;
}

// QList comparison of Entry values in restoresFactoryTable needs this field-wise equality.
bool operator==(const Entry &a, const Entry &b)
{
    return a.name == b.name && a.locked == b.locked && a.readable == b.readable;
}

} // namespace

// The factory file as linked into a program: the object library registers the resource itself.
class TestFactoryFile : public QObject
{
    Q_OBJECT

private slots:
    void readsToItsLastByte();
    void restoresFactoryTable();

private:
    std::unique_ptr<DeviceData> readFactory();
};

// Returns nullptr on any result other than Ok, so the caller's QVERIFY catches a failed read.
std::unique_ptr<DeviceData> TestFactoryFile::readFactory()
{
    auto model = std::make_unique<DeviceData>();
    initDefaultPresets(*model);
    // Values the file must replace.
    model->setting.initialPreset = 9;
    model->setting.maxMicLevel = 1;
    model->micList.micAIndex = 7;
    model->speakerList.setCurrentIndex(1);
    model->erSetting.userCode = 0;
    model->contentFlags.flags.fill(false);
    model->micAEQ.editMode = 2;
    model->afs.rows[3][2] = 7.0f;
    model->current.t2_mic.preEQ = false;
    if (readDeviceFile(kFactoryFile, *model) != ModelFileResult::Ok)
        return nullptr;
    return model;
}

// The stream version matches the one the file code writes with; the two header fields take the
// first 8 bytes.
void TestFactoryFile::readsToItsLastByte()
{
    QFile file(kFactoryFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_1);
    quint32 magic = 0;
    qint32 version = 0;
    in >> magic >> version;
    QCOMPARE(magic, quint32(0x1357AFD0));
    QCOMPARE(version, 4);
    auto model = std::make_unique<DeviceData>();
    initDefaultPresets(*model);
    model->read(in);
    // A good status, atEnd and a file position equal to the size together show that read consumed
    // every byte and no more.
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(file.pos(), file.size());
}

void TestFactoryFile::restoresFactoryTable()
{
    // The file's passwords, whatever the model's defaults.
    DeviceSetting::setDefaultPasswords("246813", "1357");
    const auto m = readFactory();
    // The built-in defaults are put back before the QVERIFY, so an early return from a failed
    // check does not leave the test passwords in place.
    DeviceSetting::setDefaultPasswords(BuiltInSystemPassword, BuiltInAutoLockPassword);
    QVERIFY(m);

    const DeviceSetting &s = m->setting;
    QCOMPARE(s.maxMusicLevel, 5);
    QCOMPARE(s.maxMicLevel, 5);
    QCOMPARE(s.maxEffectLevel, 5);
    QCOMPARE(s.initialMusicLevel, -6);
    QCOMPARE(s.initialMicLevel, -6);
    QCOMPARE(s.initialEffectLevel, -6);
    QVERIFY(s.autoLockEnabled);
    QCOMPARE(s.autoLockTimeS, 30);
    QCOMPARE(s.vodGainDb, 0.0f);
    QCOMPARE(s.coaxialGainDb, 0.0f);
    QCOMPARE(s.opticalGainDb, 0.0f);
    QCOMPARE(s.inputSource, 1);
    QCOMPARE(s.initialPreset, 2);
    QCOMPARE(s.polarity, (std::array<qint32, 6>{}));
    // These differ from the defaults set before the read, so they can only have come from the
    // file.
    QCOMPARE(QByteArray(s.systemPassword.data(), 6), QByteArray("739258"));
    QCOMPARE(QByteArray(s.autoLockPassword.data(), 4), QByteArray("5907"));

    quint8 remote[ERSetting::ByteSize] = {};
    // The remote record is copied into a ByteSize buffer and compared as hex, so every byte is
    // checked at once.
    QVERIFY(m->erSetting.copyToBytes(remote, ERSetting::ByteSize));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(remote), ERSetting::ByteSize).toHex(),
             QByteArray("9f38cc8cac6cec1c9c5c048444c40a8a4aca2aaa068646665633"));
    QCOMPARE(m->contentFlags.flags, ContentFlags().flags);

    // One locked, unreadable factory microphone is followed by nine user entries, ten in all.
    QVERIFY(entries(m->micList) == named({"Mervik-RD850"}, true, false) + named(users(9), false, true));
    QCOMPARE(m->micList.currentIndex(), 0);
    QCOMPARE(m->micList.micAIndex, 4);
    QCOMPARE(m->micList.micBIndex, 0);
    const QStringList speakers = {"TA280", "TA286", "TA690", "TA696",
                                  "TC2890", "TC2896", "TC5896", "TC7896"};
    // Eight locked factory speakers plus two user entries; current index 8 is the first user
    // entry.
    QVERIFY(entries(m->speakerList) == named(speakers, true, false) + named(users(2), false, true));
    QCOMPARE(m->speakerList.currentIndex(), 8);
    const QStringList presets = {"POP", "AMBIENCE", "CLASSIC", "PROFESSIONAL", "LIVE"};
    // Five locked but readable factory presets plus ten user presets, fifteen in all.
    QVERIFY(entries(m->presetList) == named(presets, true, true) + named(users(10), false, true));
    QCOMPARE(m->presetList.currentIndex(), 2);

    for (const EQSet *eq : {&m->micAEQ, &m->micBEQ, &m->speakerEQ}) {
        QCOMPARE(eq->groupCount, 1);
        QCOMPARE(eq->editMode, 0);
    }
    // The file must bring back the default AFS table, replacing the 7.0 placed at rows[3][2]
    // before the read.
    QCOMPARE(m->afs.rows, AFSTable().rows);
    QVERIFY(m->current.t2_mic.preEQ);
    QCOMPARE(m->current.t2_mic.value1, -60.0);
    QCOMPARE(m->current.t2_mic.value2, 5.0);
    QCOMPARE(m->current.t2_mic.value3, 2000.0);
}

QTEST_GUILESS_MAIN(TestFactoryFile)
#include "tst_factoryfile.moc"

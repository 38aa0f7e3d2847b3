/*
 * Resets the shared simulator, builds a DeviceData from the default presets with a few changed
 * fields, and seeds the simulator from it. Each long-parameter block is then compared with the
 * bytes the data's own block makers produce, and one short record is checked for the volume
 * fields.
 */
#include "DeviceData.h"
#include "SimDevice.h"
#include "SimLongParam.h"
#include "SimSeed.h"

#include <QtTest>

#include <cstring>

// The simulated TL450 seeded from a model holds what the model's makers make.
class TestSimSeed : public QObject
{
    Q_OBJECT

private slots:
    void seedsEveryBlockFromTheModel();
};

namespace {

// Runs a maker on a zero-filled buffer of the given size; if the maker fails, an empty array comes
// back instead.
template <typename Make>
QByteArray made(int size, Make make)
{
    QByteArray block(size, '\0');
    return make(reinterpret_cast<quint8 *>(block.data()), size) ? block : QByteArray();
}

} // namespace

void TestSimSeed::seedsEveryBlockFromTheModel()
{
    SimDevice &sim = SimDevice::instance();
    // The simulator is a shared instance, so it is reset before seeding.
    sim.reset();
    DeviceData data;
    initDefaultPresets(data);
    std::memcpy(data.setting.systemPassword.data(), "135792", 6);
    // Index 2 is the third preset, the one compared as block 0x03.
    data.presetList.item(2)->setName(QStringLiteral("Club"));
    data.presetList.setCurrentIndex(2);
    data.volume.musicLevel = 3;
    data.volume.mute[CurrentVolume::MuteSub] = true;
    data.volume.inputSource = 2;
    QVERIFY(seedSimDevice(data));

    const SimLongParam &blocks = sim.longParams();
    const QByteArray setting = made(560, [&](quint8 *b, int n) { return data.makeDeviceSettingBlock(b, n); });
    QCOMPARE(blocks.block(0x100), setting);
    QCOMPARE(setting.mid(4, 6), QByteArray("135792"));
    // The name is expected at byte 0x168 + 2 * 13 = 386, followed by a zero byte.
    QCOMPARE(setting.mid(0x168 + 2 * 13, 5), QByteArray("Club\0", 5));
    const auto *preset3 = dynamic_cast<const TL450PresetItem *>(data.presetList.item(2));
    QCOMPARE(blocks.block(0x03), made(2036, [&](quint8 *b, int n) { return preset3->data.makePresetBlock(b, n); }));
    QCOMPARE(blocks.block(0x00), made(2036, [&](quint8 *b, int n) { return data.current.makePresetBlock(b, n); }));
    QCOMPARE(blocks.block(0x10), made(276, [&](quint8 *b, int n) { return data.micAEQ.makeMicCurrentBlock(b, n); }));
    // Index 9 is the tenth speaker preset, compared as block 0x2A.
    const auto *speaker10 = dynamic_cast<const MSPresetItem *>(data.speakerList.item(9));
    QCOMPARE(blocks.block(0x2A), made(164, [&](quint8 *b, int n) { return speaker10->eq.makeSpeakerPresetBlock(b, n); }));
    QCOMPARE(blocks.block(0x2B), made(720, [&](quint8 *b, int n) { return data.makeAFSBlock(b, n); }));

    const QByteArray record = sim.param(0x1000000A);
    QCOMPARE(record.size(), 20);
    // The music level 3 is expected in the record's first four bytes as the float 3.0.
    QCOMPARE(record.left(4), SimMessage::floatBytes(3.0f));
    QCOMPARE(record.mid(12, 4), SimMessage::u32Bytes(1u << CurrentVolume::MuteSub));
    QCOMPARE(record.mid(16, 2), QByteArray("\x02\x02", 2));
}

QTEST_GUILESS_MAIN(TestSimSeed)
#include "tst_simseed.moc"

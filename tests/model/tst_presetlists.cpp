/*
 * Checks the device model's three preset lists, its default set-up, deep copying, the byte form of
 * the remote-code settings and the globally bound model, using Qt Test with data-driven rows. A
 * new DeviceData starts with empty lists and no connection. initDefaultPresets then fills the mic
 * and speaker lists with ten entries each and the preset list with fifteen, and in the same call
 * writes the level, auto-lock and remote-key defaults. Each slot builds its own model, so no state
 * passes between slots. The exception is boundModel, which binds a model, lets it go out of scope
 * and then reads through getDeviceData.
 */
#include "DeviceData.h"

#include <QtTest>

class TestPresetLists : public QObject
{
    Q_OBJECT

private slots:
    void newModelHasEmptyLists();
    void defaultEntries_data();
    void defaultEntries();
    void currentEntries();
    void currentIndexStaysInsideList_data();
    void currentIndexStaysInsideList();
    void copiesAreDeep();
    void remoteCodesRoundTrip();
    void boundModel();
};

// A default-constructed model holds nothing in any list. Count and current index are zero and
// currentItem is null. Every slot from 0 to MaxItems-1 also answers null, so item() returns null
// for an empty in-range slot instead of failing.
void TestPresetLists::newModelHasEmptyLists()
{
    const DeviceData model;
    // The cast fixes the braced list's element type as const PresetList *, so the address of
    // micList, which carries extra mic fields, fits alongside the other two lists.
    for (const PresetList *list : {static_cast<const PresetList *>(&model.micList),
                                   &model.speakerList, &model.presetList}) {
        QCOMPARE(list->count(), 0);
        QCOMPARE(list->currentIndex(), 0);
        QVERIFY(!list->currentItem());
        for (int i = 0; i < PresetList::MaxItems; ++i)
            QVERIFY(!list->item(i));
    }
    QVERIFY(!model.isConnected());
}

// Locked factory entries fill the low slots (mic 0-3, speaker 0-3, preset 0-4) and unlocked USER-n
// entries follow them. In the mic list user numbering starts at slot 4, so slot 9 is USER-(9-4+1)
// = USER-6. In the preset list it starts at slot 5, so slot 14 is USER-10.
void TestPresetLists::defaultEntries_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("readable");

    QTest::newRow("mic 0") << "mic" << 0 << "DEF-FLAT" << true << true;
    // Mervik entries are locked and unreadable, whereas DEF-FLAT is locked but readable, so the
    // two flags vary independently.
    QTest::newRow("mic 1") << "mic" << 1 << "Mervik-1" << true << false;
    QTest::newRow("mic 3") << "mic" << 3 << "Mervik-3" << true << false;
    QTest::newRow("mic 4") << "mic" << 4 << "USER-1" << false << true;
    QTest::newRow("mic 9") << "mic" << 9 << "USER-6" << false << true;
    QTest::newRow("speaker 0") << "speaker" << 0 << "DEF-FLAT" << true << true;
    QTest::newRow("speaker 1") << "speaker" << 1 << "TA270" << true << false;
    QTest::newRow("speaker 2") << "speaker" << 2 << "TB580" << true << false;
    QTest::newRow("speaker 3") << "speaker" << 3 << "TC4700" << true << false;
    QTest::newRow("speaker 4") << "speaker" << 4 << "USER-1" << false << true;
    QTest::newRow("speaker 9") << "speaker" << 9 << "USER-6" << false << true;
    QTest::newRow("preset 0") << "preset" << 0 << "MF-1" << true << true;
    QTest::newRow("preset 4") << "preset" << 4 << "MF-5" << true << true;
    QTest::newRow("preset 5") << "preset" << 5 << "USER-1" << false << true;
    QTest::newRow("preset 14") << "preset" << 14 << "USER-10" << false << true;
}

void TestPresetLists::defaultEntries()
{
    QFETCH(QString, list);
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(bool, locked);
    QFETCH(bool, readable);

    DeviceData model;
    initDefaultPresets(model);
    // The nested conditional maps the row's text to a list; any text other than mic or speaker
    // selects presetList.
    const PresetList &l = list == "mic" ? model.micList
                        : list == "speaker" ? model.speakerList : model.presetList;
    const PresetItem *item = l.item(index);
    QVERIFY(item);
    QCOMPARE(item->name(), name);
    QCOMPARE(item->locked, locked);
    QCOMPARE(item->readable, readable);
    // Preset-list items must be TL450PresetItem and mic or speaker items MSPresetItem, so the
    // dynamic_cast checks the concrete type that initDefaultPresets creates.
    if (list == "preset")
        QVERIFY(dynamic_cast<const TL450PresetItem *>(item));
    else
        QVERIFY(dynamic_cast<const MSPresetItem *>(item));
}

void TestPresetLists::currentEntries()
{
    DeviceData model;
    DeviceSetting &s = model.setting;
    // The setting fields are zeroed first so each later comparison shows that initDefaultPresets
    // wrote the field. initialPreset is set to 9 to show that the call leaves it alone.
    s.maxMusicLevel = s.maxMicLevel = s.maxEffectLevel = 0;
    s.initialMusicLevel = s.initialMicLevel = s.initialEffectLevel = 0;
    s.autoLockTimeS = 0;
    s.autoLockEnabled = false;
    s.initialPreset = 9;
    initDefaultPresets(model);
    // Expected defaults: maximum 5 and initial -6 for music, mic and effect levels.
    QCOMPARE((std::array<qint32, 6>{s.maxMusicLevel, s.maxMicLevel, s.maxEffectLevel,
                                    s.initialMusicLevel, s.initialMicLevel, s.initialEffectLevel}),
             (std::array<qint32, 6>{5, 5, 5, -6, -6, -6}));
    QCOMPARE(s.autoLockTimeS, 30);
    QVERIFY(s.autoLockEnabled);
    QCOMPARE(s.initialPreset, 9); // not part of the default initialisation
    QCOMPARE(model.micList.count(), 10);
    QCOMPARE(model.speakerList.count(), 10);
    QCOMPARE(model.presetList.count(), 15);
    // The preset list's current entry lands on slot 5, the first USER entry, while the mic and
    // speaker lists stay on slot 0.
    QCOMPARE(model.presetList.currentIndex(), 5);
    QCOMPARE(model.presetList.currentItem()->name(), QString("USER-1"));
    QCOMPARE(model.micList.currentItem()->name(), QString("DEF-FLAT"));
    QCOMPARE(model.speakerList.currentItem()->name(), QString("DEF-FLAT"));
    QCOMPARE(model.micList.micAIndex, 0);
    QCOMPARE(model.micList.micBIndex, 0);
    // MaxItems is one past the last slot, so item(MaxItems) is null even with fifteen entries
    // filled.
    QVERIFY(!model.presetList.item(PresetList::MaxItems));
    // Remote defaults are spot-checked at the user code and at the last entries of presetKey
    // (index 14) and volumeKey (index 9).
    QCOMPARE(model.erSetting.userCode, quint8(0x9F));
    QCOMPARE(model.erSetting.presetKey[14], quint8(0x8A));
    QCOMPARE(model.erSetting.volumeKey[9], quint8(0x33));
}

// The speaker list holds ten entries after the defaults, so indices 0 and 9 are accepted and 10,
// 200 and -1 are refused.
void TestPresetLists::currentIndexStaysInsideList_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("first") << 0 << true;
    QTest::newRow("last") << 9 << true;
    QTest::newRow("past count") << 10 << false;
    QTest::newRow("past slots") << 200 << false;
    QTest::newRow("negative") << -1 << false;
}

void TestPresetLists::currentIndexStaysInsideList()
{
    QFETCH(int, index);
    QFETCH(bool, accepted);

    DeviceData model;
    initDefaultPresets(model);
    // Index 3 is set first so that a refused call can be seen to leave the previous index in
    // place. Each refusal logs a debug message, which ignoreMessage expects.
    QVERIFY(model.speakerList.setCurrentIndex(3));
    if (!accepted)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("List index .* refused"));
    QCOMPARE(model.speakerList.setCurrentIndex(index), accepted);
    QCOMPARE(model.speakerList.currentIndex(), accepted ? index : 3);
    QVERIFY(model.speakerList.currentItem());

    // After the count shrinks to 2, currentItem must be non-null exactly when the current index is
    // below 2. For example, an accepted index of 9 or a kept index of 3 must give null.
    model.speakerList.setCount(2);
    QCOMPARE(model.speakerList.currentItem() != nullptr, model.speakerList.currentIndex() < 2);
}

// Mic indices and an EQ value inside preset slot 2 are changed before copying. The copy must carry
// both plain fields and item contents, in new item objects of the same concrete types.
void TestPresetLists::copiesAreDeep()
{
    DeviceData model;
    initDefaultPresets(model);
    model.micList.micAIndex = 4;
    model.micList.micBIndex = 7;
    auto *preset = static_cast<TL450PresetItem *>(model.presetList.item(2));
    preset->data.t2_mic.eq.groupCount = 1;
    // groups[1] lies past groupCount 1, so the copy must take the whole groups array, not only the
    // counted groups.
    preset->data.t2_mic.eq.groups[1].filters[0].gain = 3.0;

    DeviceData copy(model);
    QCOMPARE(copy.micList.micAIndex, 4);
    QCOMPARE(copy.micList.micBIndex, 7);
    QCOMPARE(copy.presetList.currentIndex(), 5);
    auto *copiedPreset = dynamic_cast<TL450PresetItem *>(copy.presetList.item(2));
    QVERIFY(copiedPreset);
    QVERIFY(copiedPreset != preset);
    QCOMPARE(copiedPreset->data.t2_mic.eq.groups[1].filters[0].gain, 3.0);
    QVERIFY(dynamic_cast<MSPresetItem *>(copy.micList.item(0)));

    // Renaming through the copy leaves the source's MF-3 untouched. The assignment back then shows
    // that operator= also replaces item contents.
    copy.presetList.item(2)->setName("Changed");
    QCOMPARE(model.presetList.item(2)->name(), QString("MF-3"));
    model = copy;
    QCOMPARE(model.presetList.item(2)->name(), QString("Changed"));
}

// Byte layout: userCode at byte 0 and presetKey from byte 1 (15 entries, bytes 1-15), so volumeKey
// fills bytes 16-25 and volumeKey[9] is byte 25. That makes 1+15+10 = 26 = ByteSize.
void TestPresetLists::remoteCodesRoundTrip()
{
    ERSetting source;
    source.userCode = 0x12;
    source.presetKey[0] = 0x01;
    source.volumeKey[9] = 0xFE;
    // One guard byte past ByteSize, preset to 0x77, shows that copyToBytes writes nothing beyond
    // the size it is given.
    quint8 bytes[ERSetting::ByteSize + 1] = {};
    bytes[ERSetting::ByteSize] = 0x77;
    QVERIFY(source.copyToBytes(bytes, ERSetting::ByteSize));
    QCOMPARE(bytes[0], quint8(0x12));
    QCOMPARE(bytes[1], quint8(0x01));
    QCOMPARE(bytes[25], quint8(0xFE));
    QCOMPARE(bytes[ERSetting::ByteSize], quint8(0x77));

    ERSetting other;
    // Reading the bytes into a second ERSetting and writing them out again must reproduce all 26
    // bytes.
    QVERIFY(other.copyFromBytes(bytes, ERSetting::ByteSize));
    quint8 again[ERSetting::ByteSize] = {};
    QVERIFY(other.copyToBytes(again, ERSetting::ByteSize));
    QCOMPARE(QByteArray(reinterpret_cast<char *>(again), ERSetting::ByteSize),
             QByteArray(reinterpret_cast<char *>(bytes), ERSetting::ByteSize));

    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Remote set-up needs 26 bytes"));
    // A buffer one byte short is refused with a debug message, and userCode keeps the value read
    // before.
    QVERIFY(!other.copyFromBytes(bytes, ERSetting::ByteSize - 1));
    QCOMPARE(other.userCode, quint8(0x12));
}

// Destroying the bound model leaves none bound. The next getDeviceData logs a message and returns
// another model whose preset list already holds fifteen entries.
void TestPresetLists::boundModel()
{
    {
        DeviceData model;
        bindDeviceData(&model);
        QCOMPARE(&getDeviceData(), &model);
    }
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("No device model bound"));
    DeviceData &standIn = getDeviceData();
    QCOMPARE(standIn.presetList.count(), 15);
}

// The slots need no QApplication, so QTEST_APPLESS_MAIN runs them without creating one.
QTEST_APPLESS_MAIN(TestPresetLists)
#include "tst_presetlists.moc"

/*
 * Checks that the lock masks read from tl450.ini in the working directory are either applied to
 * the microphone and speaker type lists or all refused. Each row writes its ini and builds default
 * lists with types 0 and 1 locked and every type readable. It then reads the masks under a log
 * capture and applies them only when the read succeeded. Finally it compares both resulting lock
 * words and the first debug line with the row.
 */
#include "DeviceData.h"
#include "LogCapture.h"
#include "TL450Ini.h"
#include "TypeLockMasks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The flags of types 0 to 9 as one lock word: bit i not locked, bit 10 + i readable.
quint32 flagsOf(const PresetList &list)
{
    return DeviceData::typeLockWord(list);
}

} // namespace

// The four masks of tl450.ini in the working directory, read and applied to the type lists.
class TestTypeLockMasks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void applies_data();
    void applies();

private:
    // Empty folder that becomes the working directory, so the tl450.ini each row writes is the one
    // TL450Ini reads.
    QTemporaryDir m_dir;
    // Working directory from before the tests, put back in cleanupTestCase.
    QString m_previousDir;
};

void TestTypeLockMasks::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

void TestTypeLockMasks::cleanupTestCase()
{
    QDir::setCurrent(m_previousDir);
}

void TestTypeLockMasks::applies_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<quint32>("micWord");     // after applying to lists that start with
    QTest::addColumn<quint32>("speakerWord"); // types 0 and 1 locked, all readable
    QTest::addColumn<QString>("debugLine");

    // Starting word, by flagsOf's bit layout: 0xFFC00 sets bits 10 to 19, so all ten types are
    // readable, and 0x3FC sets bits 2 to 9, so only types 0 and 1 are locked.
    const quint32 start = 0xFFC00 | 0x3FC;
    QTest::newRow("no setting group") << QByteArray("[common]\nLogSentMsg=1\n") << true << start << start
                                      << QStringLiteral("NULL");
    QTest::newRow("all four valid")
        << QByteArray("[setting]\nmic_writable=3FF\nmic_readable=0\nspeaker_readable=155\nspeaker_writable=0\n")
        << true << quint32(0x3FF) << quint32(0x155 << 10) << QStringLiteral("3FF");
    QTest::newRow("mic types all locked") << QByteArray("[setting]\nmic_writable=0\n") << true << quint32(0xFFC00)
                                          << start << QStringLiteral("0");
    // 0x400 is one bit past the ten types, so read yields nothing, nothing is applied and both
    // words stay at start.
    QTest::newRow("first value too large applies nothing")
        << QByteArray("[setting]\nmic_writable=400\nmic_readable=0\nspeaker_readable=0\nspeaker_writable=0\n")
        << false << start << start << QStringLiteral("400");
    QTest::newRow("last value too large applies nothing")
        << QByteArray("[setting]\nmic_writable=3FF\nmic_readable=0\nspeaker_readable=0\nspeaker_writable=FFFF\n")
        << false << start << start << QStringLiteral("3FF");
    // The mic's readable bits keep their starting 0xFFC00 while its writable bits become 0x1; the
    // speaker gets readable 0x3 shifted to bit 10 and writable 0x2.
    QTest::newRow("a value that is not hexadecimal is skipped")
        << QByteArray("[setting]\nmic_writable=1\nmic_readable=xyz\nspeaker_readable=3\nspeaker_writable=2\n")
        << true << quint32(0xFFC00 | 0x1) << quint32((0x3 << 10) | 0x2) << QStringLiteral("1");
}

void TestTypeLockMasks::applies()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, applied);
    QFETCH(QString, debugLine);
    {
        // The file lives in its own block so it is closed and flushed before TL450Ini opens it.
        QFile file(QStringLiteral("tl450.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(ini);
    }
    auto data = std::make_unique<DeviceData>();
    initDefaultPresets(*data);
    for (PresetList *list : {static_cast<PresetList *>(&data->micList), &data->speakerList}) {
        for (int i = 0; i < 10; ++i) {
            list->item(i)->locked = i < 2;
            list->item(i)->readable = true;
        }
    }

    LogCapture log;
    const std::optional<TypeLockMasks> masks = TypeLockMasks::read(TL450Ini());
    QCOMPARE(masks.has_value(), applied);
    // value(0) yields an empty string when nothing was logged, so the comparison fails instead of
    // indexing out of range.
    QCOMPARE(log.lines().value(0), debugLine);
    if (masks)
        masks->applyTo(data->micList, data->speakerList);
    QTEST(flagsOf(data->micList), "micWord");
    QTEST(flagsOf(data->speakerList), "speakerWord");
}

QTEST_GUILESS_MAIN(TestTypeLockMasks)
#include "tst_typelockmasks.moc"

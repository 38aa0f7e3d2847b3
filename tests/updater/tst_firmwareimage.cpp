/*
 * Checks how a firmware image loads a file into a buffer of a given capacity. The image is
 * zero-padded to whole 32-bit words and summed as little-endian words with wrap-around. Empty or
 * too large files are refused, and unreadable or short input is reported. Each test writes its
 * bytes into a fresh temporary directory from init() and loads them through FirmwareImage.
 */
#include "FirmwareImage.h"
#include "UpdaterParams.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// A device that promises more bytes than it delivers.
class ShortDevice : public QBuffer
{
public:
    ShortDevice(QByteArray *bytes, qint64 promised)
        : QBuffer(bytes)
        , m_promised(promised)
    {
    }
    // Reports the promised size instead of the buffer's, so a loader that reads that many bytes
    // gets fewer than it asked for.
    qint64 size() const override { return m_promised; }

private:
    qint64 m_promised;
};

QByteArray words(std::initializer_list<quint32> values)
{
    QByteArray out;
    for (quint32 v : values) {
        char le[4];
        // Each value goes out low byte first: 0x04030201 becomes the bytes 01 02 03 04.
        qToLittleEndian(v, le);
        out.append(le, 4);
    }
    return out;
}

} // namespace

class TestFirmwareImage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void load_data();
    void load();
    void shorterImageAfterLongerIsZeroPadded();
    void shortReadIsRefused();

private:
    QString write(const QString &name, const QByteArray &bytes);

    QScopedPointer<QTemporaryDir> m_dir;
};

void TestFirmwareImage::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

QString TestFirmwareImage::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

void TestFirmwareImage::load_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("size");
    QTest::addColumn<quint32>("checksum");

    const QByteArray five = QByteArray::fromHex("0102030405");
    // The bytes 01 02 03 04 05 pad to 01 02 03 04 05 00 00 00, read as the words 0x04030201 and
    // 0x00000005.
    QTest::newRow("5 bytes padded to 8") << int(MCU_IMAGE_CAPACITY) << five << int(FirmwareImage::Loaded) << 8
                                         << quint32(0x04030201u + 0x00000005u);
    // 0xFFFFFFFF plus 3 wraps to 2, and adding 0x80000000 then gives 0x80000002.
    QTest::newRow("sum wraps") << int(MCU_IMAGE_CAPACITY) << words({0xFFFFFFFFu, 0x00000003u, 0x80000000u})
                               << int(FirmwareImage::Loaded) << 12 << quint32(0x80000002u);
    QTest::newRow("whole words not padded") << int(DSP_IMAGE_CAPACITY) << words({1, 2}) << int(FirmwareImage::Loaded)
                                            << 8 << quint32(3);

    // 0x1FFFF bytes of 0x01 pad to 0x20000 bytes, that is 0x8000 words. All are 0x01010101 except
    // the last, 0x00010101, which is 0x01000000 less.
    QTest::newRow("MCU 131071 accepted") << int(MCU_IMAGE_CAPACITY) << QByteArray(0x1FFFF, '\x01')
                                         << int(FirmwareImage::Loaded) << 0x20000 << quint32(0x8000 * 0x01010101u - 0x01000000u);
    // One byte more is refused, and size and checksum stay at 0.
    QTest::newRow("MCU 131072 refused") << int(MCU_IMAGE_CAPACITY) << QByteArray(0x20000, '\x01')
                                        << int(FirmwareImage::BadSize) << 0 << quint32(0);
    // The DSP rows have the same shape: 0x28000 words of 0x02020202, the last one missing its top
    // byte.
    QTest::newRow("DSP 0x9FFFF accepted") << int(DSP_IMAGE_CAPACITY) << QByteArray(0x9FFFF, '\x02')
                                          << int(FirmwareImage::Loaded) << 0xA0000
                                          << quint32(0x28000 * 0x02020202u - 0x02000000u);
    QTest::newRow("DSP 0xA0000 refused") << int(DSP_IMAGE_CAPACITY) << QByteArray(0xA0000, '\x02')
                                         << int(FirmwareImage::BadSize) << 0 << quint32(0);
    QTest::newRow("empty refused") << int(MCU_IMAGE_CAPACITY) << QByteArray() << int(FirmwareImage::BadSize) << 0
                                   << quint32(0);
}

void TestFirmwareImage::load()
{
    QFETCH(int, capacity);
    QFETCH(QByteArray, file);
    QFETCH(int, result);
    QFETCH(int, size);
    QFETCH(quint32, checksum);

    FirmwareImage image(capacity);
    const QString path = write(QStringLiteral("image.bin"), file);
    QCOMPARE(int(image.load(path)), result);
    QCOMPARE(image.size(), size);
    QCOMPARE(image.checksum(), checksum);
    // The bytes handed out must be the file followed by nothing but zeros up to the padded size.
    if (result == FirmwareImage::Loaded) {
        const QByteArray sent(reinterpret_cast<const char *>(image.data()), image.size());
        QCOMPARE(sent.left(file.size()), file);
        QCOMPARE(sent.mid(file.size()), QByteArray(size - file.size(), '\0'));
    }
}

void TestFirmwareImage::shorterImageAfterLongerIsZeroPadded()
{
    FirmwareImage image(MCU_IMAGE_CAPACITY);
    QCOMPARE(image.load(write(QStringLiteral("long.bin"), QByteArray(16, '\xFF'))), FirmwareImage::Loaded);
    // Loading the shorter file must clear what the longer one left, so the tail reads zero instead
    // of 0xFF.
    QCOMPARE(image.load(write(QStringLiteral("short.bin"), QByteArray::fromHex("AABBCCDDEE"))), FirmwareImage::Loaded);
    QCOMPARE(image.size(), 8);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(image.data()), 8), QByteArray::fromHex("AABBCCDDEE000000"));
    // The padded words are 0xDDCCBBAA and 0x000000EE.
    QCOMPARE(image.checksum(), quint32(0xDDCCBBAAu + 0xEEu));
}

void TestFirmwareImage::shortReadIsRefused()
{
    FirmwareImage image(MCU_IMAGE_CAPACITY);
    QByteArray bytes(100, 'x');
    ShortDevice device(&bytes, 200);
    QVERIFY(device.open(QIODevice::ReadOnly));
    // 100 bytes delivered against 200 promised gives ReadShort, and the image is left empty.
    QCOMPARE(image.load(device), FirmwareImage::ReadShort);
    QCOMPARE(image.size(), 0);

    QCOMPARE(image.load(m_dir->filePath(QStringLiteral("missing.bin"))), FirmwareImage::OpenFailed);
    QVERIFY(!image.errorString().isEmpty());
}

QTEST_GUILESS_MAIN(TestFirmwareImage)
#include "tst_firmwareimage.moc"

/*
 * Checks TL450Ini, which reads tl450.ini from the current directory. hexValue parses a key as
 * unsigned hex into an optional, loadFlag changes an atomic bool only when the value parses, and
 * text returns a value decoded as UTF-8. Each test runs in a fresh temporary directory that init
 * makes current and cleanup leaves. A file written by writeIni is therefore the only tl450.ini
 * seen, and the missing-file case needs no deletion. writeIni must run after init.
 */
#include "TL450Ini.h"

#include <QtTest>

class TestTL450Ini : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void hexValue_data();
    void hexValue();
    void loadFlag_data();
    void loadFlag();
    void textIsUtf8();
    void missingFile();

private:
    void writeIni(const QByteArray &content);

    QString m_startDir;
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestTL450Ini::init()
{
    // The start directory is kept so that cleanup can return to it.
    m_startDir = QDir::currentPath();
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestTL450Ini::cleanup()
{
    QDir::setCurrent(m_startDir);
    // The working directory is restored first, so the temporary directory is no longer current
    // when reset deletes it.
    m_dir.reset();
}

void TestTL450Ini::writeIni(const QByteArray &content)
{
    // The relative name writes into whatever directory init made current. The file is flushed and
    // closed when it leaves scope, before the test reads it.
    QFile file("tl450.ini");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void TestTL450Ini::hexValue_data()
{
    QTest::addColumn<QByteArray>("line"); // the line under [setting]
    QTest::addColumn<bool>("present");
    QTest::addColumn<quint32>("value");

    // Hex parses in either case up to 32 bits. A ninth digit, a sign, non-hex text, an empty value
    // or an absent key all give no value.
    QTest::newRow("lower case") << QByteArray("mic_writable=3ff") << true << 0x3FFu;
    QTest::newRow("upper case") << QByteArray("mic_writable=FF") << true << 0xFFu;
    QTest::newRow("zero") << QByteArray("mic_writable=0") << true << 0u;
    QTest::newRow("largest") << QByteArray("mic_writable=ffffffff") << true << 0xFFFFFFFFu;
    QTest::newRow("too large") << QByteArray("mic_writable=100000000") << false << 0u;
    QTest::newRow("not hex") << QByteArray("mic_writable=yes") << false << 0u;
    QTest::newRow("negative") << QByteArray("mic_writable=-1") << false << 0u;
    QTest::newRow("empty") << QByteArray("mic_writable=") << false << 0u;
    QTest::newRow("missing") << QByteArray("mic_readable=3ff") << false << 0u;
}

void TestTL450Ini::hexValue()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, present);
    QFETCH(quint32, value);

    writeIni("[setting]\n" + line + "\n");
    // Keys are addressed as section/key.
    const std::optional<quint32> read = TL450Ini().hexValue("setting/mic_writable");
    QCOMPARE(read.has_value(), present);
    if (present)
        QCOMPARE(*read, value);
}

void TestTL450Ini::loadFlag_data()
{
    QTest::addColumn<QByteArray>("line"); // the line under [common]
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");

    // Any parsed value sets the flag to whether it is nonzero, so ff sets it and 0 clears it.
    // Unparsable text, an empty value or a missing key leave it as it was, and yes is tried from
    // both starting states.
    QTest::newRow("ff sets") << QByteArray("LogSentPacket=ff") << false << true;
    QTest::newRow("0 clears") << QByteArray("LogSentPacket=0") << true << false;
    QTest::newRow("yes keeps on") << QByteArray("LogSentPacket=yes") << true << true;
    QTest::newRow("yes keeps off") << QByteArray("LogSentPacket=yes") << false << false;
    QTest::newRow("empty keeps") << QByteArray("LogSentPacket=") << true << true;
    QTest::newRow("missing keeps") << QByteArray("ShakeHandEnable=0") << true << true;
}

void TestTL450Ini::loadFlag()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, before);
    QFETCH(bool, after);

    writeIni("[common]\n" + line + "\n");
    std::atomic<bool> flag{before};
    TL450Ini().loadFlag("common/LogSentPacket", flag);
    QCOMPARE(flag.load(), after);
}

void TestTL450Ini::textIsUtf8()
{
    // The value is written as raw UTF-8 bytes. text must decode it so that it equals
    // QString::fromUtf8 of the same bytes.
    writeIni("[setting]\nnote=\xC3\x89t\xC3\xA9\n");
    QCOMPARE(TL450Ini().text("setting/note"), std::optional<QString>(QString::fromUtf8("\xC3\x89t\xC3\xA9")));
}

void TestTL450Ini::missingFile()
{
    // With no file written, both readers return empty optionals, and building the reader does not
    // create the file.
    const TL450Ini ini;
    QVERIFY(!ini.text("setting/mic_writable"));
    QVERIFY(!ini.hexValue("common/ShakeHandEnable"));
    QVERIFY(!QFile::exists("tl450.ini"));
}

QTEST_APPLESS_MAIN(TestTL450Ini)
#include "tst_tl450ini.moc"

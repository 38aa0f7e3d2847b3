/*
 * Checks that logSafeText turns line breaks, control bytes, backslashes and bytes from 0x7F up
 * into backslash sequences, and that a device message holding a forged log entry is captured as
 * one line.
 */
#include "Log.h"
#include "LogCapture.h"

#include <QtTest>

// Text from a device reaches the log as one line that cannot pass for another.
class TestLog : public QObject
{
    Q_OBJECT

private slots:
    void safeText_data();
    void safeText();
    void forgedLineStaysOneLine();
};

void TestLog::safeText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("logged");

    QTest::newRow("plain") << QByteArray("MCU ready 1.0") << QByteArray("MCU ready 1.0");
    QTest::newRow("line breaks") << QByteArray("a\nb\r\n") << QByteArray("a\\nb\\r\\n");
    QTest::newRow("tab and escape") << QByteArray("x\ty\x1b[2J") << QByteArray("x\\ty\\x1B[2J");
    // The backslash is doubled, so a literal backslash followed by n stays distinct from an
    // escaped line break.
    QTest::newRow("backslash") << QByteArray("C:\\n") << QByteArray("C:\\\\n");
    QTest::newRow("high bytes") << QByteArray("\x7f\x80\xff") << QByteArray("\\x7F\\x80\\xFF");
}

void TestLog::safeText()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, logged);
    QCOMPARE(logSafeText(text), logged);
}

void TestLog::forgedLineStaysOneLine()
{
    LogCapture log;
    logLine() << "MCU Debug: " << logSafeText("ok\n2026-01-01 00:00:00  Error: forged");
    QCOMPARE(log.lines().size(), 1);
    QVERIFY(!log.lines().first().contains(QLatin1Char('\n')));
    // The forged timestamp turns up only inside the escaped text of the single line.
    QCOMPARE(log.count(QStringLiteral("ok\\n2026-01-01 00:00:00  Error: forged")), 1);
}

QTEST_APPLESS_MAIN(TestLog)
#include "tst_log.moc"

/*
 * Runs cmake --install on the build tree into a temporary prefix once, then checks what landed
 * there. Each program row needs an executable under bin, a desktop entry whose Type, Name, Exec
 * and Icon keys match the row, and a 64 by 64 icon with an alpha channel. A separate test reads
 * the udev rule text. Every test reads the same prefix, so initTestCase must succeed before any of
 * them can pass.
 */
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The install puts each file where a Linux desktop and udev look for it.
class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void programs_data();
    void programs();
    void udevRule();

private:
    // Removed along with the test object, so each run installs into a fresh, empty prefix.
    QTemporaryDir m_prefix;
};

void TestInstall::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    QProcess install;
    // Merged channels let the failure message below carry both cmake's normal output and its
    // errors.
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(CMAKE_PROGRAM),
                  {QStringLiteral("--install"), QStringLiteral(BUILD_DIR), QStringLiteral("--prefix"), m_prefix.path()});
    // Two minutes for the install; a time-out fails the case without checking the exit code.
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
             install.readAll().constData());
}

void TestInstall::programs_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("name");
    // The entry column is the lower-case base name that the desktop file, its Icon key and the PNG
    // all share.
    QTest::newRow("TL450") << QStringLiteral("TL450") << QStringLiteral("tl450") << QStringLiteral("TL450");
    QTest::newRow("TL450-Utility") << QStringLiteral("TL450-Utility") << QStringLiteral("tl450-utility")
                                   << QStringLiteral("TL450-Utility");
}

void TestInstall::programs()
{
    QFETCH(QString, program);
    QFETCH(QString, entry);
    QFETCH(QString, name);
    const QDir prefix(m_prefix.path());

    const QFileInfo binary(prefix.filePath(QStringLiteral("bin/") + program));
    QVERIFY2(binary.isFile() && binary.isExecutable(), qPrintable(binary.filePath()));

    const QString desktopPath = prefix.filePath(QStringLiteral("share/applications/%1.desktop").arg(entry));
    QVERIFY2(QFileInfo(desktopPath).isFile(), qPrintable(desktopPath));
    // Read with the INI reader; the keys sit under the Desktop Entry group.
    QSettings desktop(desktopPath, QSettings::IniFormat);
    desktop.beginGroup(QStringLiteral("Desktop Entry"));
    QCOMPARE(desktop.value(QStringLiteral("Type")).toString(), QStringLiteral("Application"));
    QCOMPARE(desktop.value(QStringLiteral("Name")).toString(), name);
    QCOMPARE(desktop.value(QStringLiteral("Exec")).toString(), program);
    QCOMPARE(desktop.value(QStringLiteral("Icon")).toString(), entry);

    // A missing or unreadable PNG gives a null image, whose size fails the comparison.
    const QImage icon(prefix.filePath(QStringLiteral("share/icons/hicolor/64x64/apps/%1.png").arg(entry)));
    QCOMPARE(icon.size(), QSize(64, 64));
    QVERIFY(icon.hasAlphaChannel());
}

void TestInstall::udevRule()
{
    QFile rule(QDir(m_prefix.path()).filePath(QStringLiteral("lib/udev/rules.d/70-tl450.rules")));
    QVERIFY(rule.open(QIODevice::ReadOnly));
    const QByteArray text = rule.readAll();
    // Matched as raw bytes, so spacing and quoting must be exactly as written.
    QVERIFY(text.contains("ATTRS{idVendor}==\"5a3e\", ATTRS{idProduct}==\"0042\""));
    QVERIFY(text.contains("TAG+=\"uaccess\""));
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"

/*
 * Checks how the system and auto-lock passwords come from tl450.ini in the current directory.
 * Valid values are used; with no file or no key the built-in pair stays; a malformed value falls
 * back to the built-in one with one logged warning. It also checks that a default-constructed
 * DeviceSetting takes whatever defaults setDefaultPasswords last set, not the file. init moves
 * into a fresh temporary directory so each row writes its own file, and cleanup moves back before
 * that directory is removed.
 */
#include "DevicePasswords.h"
#include "DeviceSetting.h"

#include <QtTest>

class TestDevicePasswords : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void passwords_data();
    void passwords();

private:
    QString m_startDir;
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestDevicePasswords::init()
{
    m_startDir = QDir::currentPath();
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestDevicePasswords::cleanup()
{
    QDir::setCurrent(m_startDir);
    m_dir.reset();
}

void TestDevicePasswords::passwords_data()
{
    QTest::addColumn<QByteArray>("ini"); // null: no ini file at all
    QTest::addColumn<QByteArray>("system");
    QTest::addColumn<QByteArray>("autoLock");
    QTest::addColumn<bool>("warns");

    QTest::newRow("no ini") << QByteArray() << QByteArray("739258") << QByteArray("5907") << false;
    QTest::newRow("other keys only") << QByteArray("[setting]\nmic_writable=3ff\n")
                                     << QByteArray("739258") << QByteArray("5907") << false;
    QTest::newRow("both set") << QByteArray("[setting]\nsystem_password=123456\nautolock_password=0042\n")
                              << QByteArray("123456") << QByteArray("0042") << false;
    QTest::newRow("too short") << QByteArray("[setting]\nsystem_password=12345\n")
                               << QByteArray("739258") << QByteArray("5907") << true;
    QTest::newRow("not digits") << QByteArray("[setting]\nautolock_password=12a4\n")
                                << QByteArray("739258") << QByteArray("5907") << true;
    // The login and password dialogs admit only 1 to 9 for the system password.
    QTest::newRow("system password with 0") << QByteArray("[setting]\nsystem_password=123450\n")
                                            << QByteArray("739258") << QByteArray("5907") << true;
    // Auto-lock accepts 0 (0000) here while the system password does not, as the row above shows.
    QTest::newRow("system password 1 to 9") << QByteArray("[setting]\nsystem_password=918273\nautolock_password=0000\n")
                                            << QByteArray("918273") << QByteArray("0000") << false;
}

void TestDevicePasswords::passwords()
{
    QFETCH(QByteArray, ini);
    QFETCH(QByteArray, system);
    QFETCH(QByteArray, autoLock);
    QFETCH(bool, warns);

    if (!ini.isNull()) {
        // The relative name lands in the row's temporary directory because init made it current.
        QFile file("tl450.ini");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ini);
    }
    if (warns) {
        // Once, from the getter of the malformed value; the line never carries the value.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^[^0-9]*[0-9-: ]+ Warning: setting/\\w+ in tl450.ini is not [46] digits [01] to 9; using the built-in value$"));
    }
    QCOMPARE(systemPasswordSetting(), system);
    QCOMPARE(autoLockPasswordSetting(), autoLock);

    // A default setting reads no file: it takes the defaults it is given.
    const DeviceSetting builtIn;
    QCOMPARE(QByteArray(builtIn.systemPassword.data(), 6), QByteArray(BuiltInSystemPassword));
    QCOMPARE(QByteArray(builtIn.autoLockPassword.data(), 4), QByteArray(BuiltInAutoLockPassword));
    // The static default is put back right after one setting is built, so later rows start from
    // the built-in pair. The checks below show that the values were fixed when the setting was
    // constructed.
    DeviceSetting::setDefaultPasswords(system, autoLock);
    const DeviceSetting setting;
    DeviceSetting::setDefaultPasswords(BuiltInSystemPassword, BuiltInAutoLockPassword);
    QCOMPARE(QByteArray(setting.systemPassword.data(), 6), system);
    QCOMPARE(QByteArray(setting.autoLockPassword.data(), 4), autoLock);
}

QTEST_APPLESS_MAIN(TestDevicePasswords)
#include "tst_devicepasswords.moc"

#include "DevicePasswords.h"

#include "Log.h"

#include <QSettings>

namespace {

QByteArray digitSetting(const char *key, const char *builtIn, int length)
{
    const QSettings ini(QStringLiteral("tl450.ini"), QSettings::IniFormat);
    const QString name = QStringLiteral("setting/") + QLatin1String(key);
    if (!ini.contains(name))
        return QByteArray(builtIn);
    const QByteArray value = ini.value(name).toString().toLatin1();
    bool digits = value.size() == length;
    for (char c : value)
        digits = digits && c >= '0' && c <= '9';
    if (!digits) {
        logWarning() << name << " in tl450.ini is not " << length << " digits; using the built-in value";
        return QByteArray(builtIn);
    }
    return value;
}

} // namespace

QByteArray systemPasswordSetting()
{
    return digitSetting("system_password", "739258", 6);
}

QByteArray autoLockPasswordSetting()
{
    return digitSetting("autolock_password", "5907", 4);
}

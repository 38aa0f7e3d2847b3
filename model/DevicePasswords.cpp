/*
 * Reads the two default passwords from the setting group of tl450.ini. A value is used only when
 * it has the exact length and every character lies between the given lowest digit and '9';
 * otherwise the built-in value is returned with a warning.
 */
#include "DevicePasswords.h"

#include "Log.h"
#include "TL450Ini.h"

namespace {

// A missing key returns builtIn silently. For the system password, "12345" fails on length and
// "120456" fails because '0' is below '1'.
QByteArray digitSetting(const char *key, const char *builtIn, int length, char lowest)
{
    const QString name = QStringLiteral("setting/") + QLatin1String(key);
    const std::optional<QString> text = TL450Ini().text(name);
    if (!text)
        return QByteArray(builtIn);
    const QByteArray value = text->toLatin1();
    bool digits = value.size() == length;
    for (char c : value)
        digits = digits && c >= lowest && c <= '9';
    if (!digits) {
        logWarning() << name << " in tl450.ini is not " << length << " digits " << lowest << " to 9; using the built-in value";
        return QByteArray(builtIn);
    }
    return value;
}

} // namespace

QByteArray systemPasswordSetting()
{
    return digitSetting("system_password", BuiltInSystemPassword, 6, '1');
}

QByteArray autoLockPasswordSetting()
{
    return digitSetting("autolock_password", BuiltInAutoLockPassword, 4, '0');
}

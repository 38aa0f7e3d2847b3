/*
 * Reads keys from the ini file opened in the constructor. text returns a key's string, hexValue
 * parses that string through parseHex, and loadFlag stores whether the number is nonzero into the
 * atomic only when a number was read.
 */
#include "TL450Ini.h"

TL450Ini::TL450Ini()
    : m_settings(QStringLiteral("tl450.ini"), QSettings::IniFormat)
{
    m_settings.setIniCodec("UTF-8");
}

std::optional<QString> TL450Ini::text(const QString &key) const
{
    if (!m_settings.contains(key))
        return std::nullopt;
    return m_settings.value(key).toString();
}

std::optional<quint32> TL450Ini::hexValue(const QString &key) const
{
    const std::optional<QString> value = text(key);
    return value ? parseHex(*value) : std::nullopt;
}

void TL450Ini::loadFlag(const QString &key, std::atomic<bool> &flag) const
{
    if (const std::optional<quint32> value = hexValue(key))
        flag = *value != 0;
}

std::optional<quint32> TL450Ini::parseHex(const QString &text)
{
    bool ok = false;
    // Base 16 with ok reporting failure: "1F" gives 31, while empty text, "G" or a value past 32
    // bits give absent.
    const quint32 value = text.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return value;
}

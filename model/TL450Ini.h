#pragma once

#include <QSettings>
#include <QString>

#include <atomic>
#include <optional>

// The program's configuration file "tl450.ini" in the working directory, opened read-only in
// Qt's ini format with UTF-8 text. The file need not exist; a missing key reads as absent.
// Open one where the values are needed and read the keys at once; nothing is kept or written:
//     const TL450Ini ini;
//     ini.loadFlag("common/ShakeHandEnable", g_pApp->shakeHandEnable);
//     const std::optional<quint32> mask = ini.hexValue("setting/mic_writable");
class TL450Ini
{
public:
    TL450Ini();

    // The key's value as text ("group/name"); absent when the key is missing.
    std::optional<QString> text(const QString &key) const;
    // The key's value read as an unsigned 32-bit hexadecimal number; absent when the key is
    // missing or its text is empty, not hexadecimal or too large.
    std::optional<quint32> hexValue(const QString &key) const;
    // Sets flag to whether the key's hexadecimal value is nonzero; leaves it as it is when the
    // key has no such value.
    void loadFlag(const QString &key, std::atomic<bool> &flag) const;

    // The text as a hexadecimal number, as hexValue reads it.
    static std::optional<quint32> parseHex(const QString &text);

private:
    QSettings m_settings;
};

#pragma once

#include <QByteArray>

// The device's built-in passwords. Each is a setting of the `setting` group of "tl450.ini" in
// the working directory (system_password: six digits 1 to 9, autolock_password: four digits
// 0 to 9); a missing or malformed value falls back to the built-in one. Each call reads the
// file: the program reads them once at its start (DeviceSetting::setDefaultPasswords).
QByteArray systemPasswordSetting();
QByteArray autoLockPasswordSetting();

constexpr char BuiltInSystemPassword[] = "739258";  // as the login admits
constexpr char BuiltInAutoLockPassword[] = "5907";

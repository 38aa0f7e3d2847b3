#pragma once

#include <QString>

// What one upgrade run loads into the device.
enum UpgradeMode : int {
    UPGRADE_MCU = 1,
    UPGRADE_DSP = 2,
    UPGRADE_MCU_DSP = 3,
};

// Firmware versions are a.b.c.d with a in the top byte; 0 means none was reported.
constexpr quint32 UTILITY_VERSION = 0x01010303;  // the release the embedded images belong to
constexpr quint32 MIN_MCU_VERSION = 0x01000004;  // the oldest MCU firmware that can take it

// "a.b.c.d" in decimal.
QString versionText(quint32 version);

// The refusal of an MCU firmware older than MIN_MCU_VERSION.
QString mcuTooOldText(quint32 mcuVersion);

// The question before a run: with the menu shown it names the chosen images, with the menu
// hidden the release the utility carries. Empty for an unknown mode.
QString upgradeQuestion(int mode, bool menuShown, quint32 mcuVersion, quint32 dspVersion);

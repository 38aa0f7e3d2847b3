#include "UpgradeTexts.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

int part(quint32 version, int index)
{
    return int((version >> (24 - 8 * index)) & 0xFF);
}

// The translated format filled with the four parts of each version in turn.
QString withVersions(const char *format, quint32 first, quint32 second)
{
    const QByteArray f = translated(format).toUtf8();
    return QString::asprintf(f.constData(), part(first, 0), part(first, 1), part(first, 2), part(first, 3),
                             part(second, 0), part(second, 1), part(second, 2), part(second, 3));
}

QString withVersion(const char *format, quint32 version)
{
    const QByteArray f = translated(format).toUtf8();
    return QString::asprintf(f.constData(), part(version, 0), part(version, 1), part(version, 2), part(version, 3));
}

} // namespace

QString versionText(quint32 version)
{
    return QString::asprintf("%d.%d.%d.%d", part(version, 0), part(version, 1), part(version, 2), part(version, 3));
}

QString mcuTooOldText(quint32 mcuVersion)
{
    const QByteArray f = translated("Current MCU Version is %d.%d.%d.%d, and it can't be upgraded to %s. "
                                    "Please upgrade the MCU to 1.0.0.4 frist!")
                             .toUtf8();
    return QString::asprintf(f.constData(), part(mcuVersion, 0), part(mcuVersion, 1), part(mcuVersion, 2),
                             part(mcuVersion, 3), qPrintable(versionText(UTILITY_VERSION)));
}

QString upgradeQuestion(int mode, bool menuShown, quint32 mcuVersion, quint32 dspVersion)
{
    switch (mode) {
    case UPGRADE_MCU:
        return menuShown
            ? withVersion(QT_TRANSLATE_NOOP("MainWindow", "Current MCU Version is %d.%d.%d.%d. Do you want to upgrade MCU?"),
                          mcuVersion)
            : withVersions(QT_TRANSLATE_NOOP("MainWindow", "Current MCU Version is %d.%d.%d.%d. "
                                                           "Do you want to upgrade to: %d.%d.%d.%d?"),
                           mcuVersion, UTILITY_VERSION);
    case UPGRADE_DSP:
        return menuShown
            ? withVersion(QT_TRANSLATE_NOOP("MainWindow", "Current DSP Version is %d.%d.%d.%d. Do you want to upgrade DSP?"),
                          dspVersion)
            : withVersions(QT_TRANSLATE_NOOP("MainWindow", "Current DSP Version is %d.%d.%d.%d. "
                                                           "Do you want to upgrade to: %d.%d.%d.%d?"),
                           dspVersion, UTILITY_VERSION);
    case UPGRADE_MCU_DSP:
        return menuShown
            ? withVersions(QT_TRANSLATE_NOOP("MainWindow", "Current MCU Version is %d.%d.%d.%d, DSP Version is "
                                                           "%d.%d.%d.%d. Do you want to upgrade MCU and DSP?"),
                           mcuVersion, dspVersion)
            : withVersions(QT_TRANSLATE_NOOP("MainWindow", "Current FW Version is %d.%d.%d.%d. "
                                                           "Do you want to upgrade to: %d.%d.%d.%d?"),
                           std::max(mcuVersion, dspVersion), UTILITY_VERSION);
    default:
        return {};
    }
}

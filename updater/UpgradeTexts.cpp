/*
 * Builds the user-facing version strings and the question asked before an upgrade. A version packs
 * four bytes; part extracts one, and the helpers pass all four into translated printf-style
 * formats. upgradeQuestion picks the kQuestions row that matches the mode and menu state, turns
 * its two VersionArg slots into numbers and fills the row's format. A RELEASE slot switches to the
 * helper that appends the release's name.
 */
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
    // Index 0 is the top byte. For 0x01020304, index 0 shifts by 24 and gives 1; index 3 shifts by
    // 0 and gives 4.
    return int((version >> (24 - 8 * index)) & 0xFF);
}

// The translated format filled with the four parts of each version in turn.
QString withVersions(const char *format, quint32 first, quint32 second = 0)
{
    // The format is translated before asprintf fills it, so a translation must keep the same
    // conversions in the same order.
    const QByteArray f = translated(format).toUtf8();
    // Eight numbers are always passed; a format with only four %d uses the first version and
    // ignores the rest.
    return QString::asprintf(f.constData(), part(first, 0), part(first, 1), part(first, 2), part(first, 3),
                             part(second, 0), part(second, 1), part(second, 2), part(second, 3));
}

// The translated format filled with the four parts of the version, then the release's name.
QString withVersionAndRelease(const char *format, quint32 version)
{
    const QByteArray f = translated(format).toUtf8();
    // The release's name is UTILITY_VERSION rendered by versionText, filling the format's %s.
    return QString::asprintf(f.constData(), part(version, 0), part(version, 1), part(version, 2), part(version, 3),
                             qPrintable(versionText(UTILITY_VERSION)));
}

// TARGET fills four more numbers, RELEASE the release's name as text.
enum VersionArg { NONE, MCU, DSP, LARGER, TARGET, RELEASE };

// One row for each mode and menu state; first and second choose which numbers fill the format's
// slots.
struct Question
{
    int mode;
    bool menuShown;
    const char *format;
    VersionArg first;
    VersionArg second;
};

const Question kQuestions[] = {
    {UPGRADE_MCU, true, QT_TRANSLATE_NOOP("MainWindow", "Current MCU Version is %d.%d.%d.%d. Do you want to upgrade MCU?"),
     MCU, NONE},
    {UPGRADE_MCU, false,
     QT_TRANSLATE_NOOP("MainWindow", "Current MCU Version is %d.%d.%d.%d. Do you want to upgrade to: %d.%d.%d.%d?"),
     MCU, TARGET},
    {UPGRADE_DSP, true, QT_TRANSLATE_NOOP("MainWindow", "Current DSP Version is %d.%d.%d.%d. Do you want to upgrade DSP?"),
     DSP, NONE},
    {UPGRADE_DSP, false,
     QT_TRANSLATE_NOOP("MainWindow", "Current DSP Version is %d.%d.%d.%d. Do you want to upgrade to: %s?"), DSP,
     RELEASE},
    {UPGRADE_MCU_DSP, true,
     QT_TRANSLATE_NOOP("MainWindow", "Current MCU Version is %d.%d.%d.%d, DSP Version is %d.%d.%d.%d. "
                                     "Do you want to upgrade MCU and DSP?"),
     MCU, DSP},
    {UPGRADE_MCU_DSP, false,
     QT_TRANSLATE_NOOP("MainWindow", "Current FW Version is %d.%d.%d.%d. Do you want to upgrade to: %d.%d.%d.%d?"),
     LARGER, TARGET},
};

} // namespace

QString versionText(quint32 version)
{
    return QString::asprintf("%d.%d.%d.%d", part(version, 0), part(version, 1), part(version, 2), part(version, 3));
}

QString mcuTooOldText(quint32 mcuVersion)
{
    return withVersionAndRelease(QT_TRANSLATE_NOOP("MainWindow", "Current MCU Version is %d.%d.%d.%d, and it can't be "
                                                                 "upgraded to %s. Please upgrade the MCU to 1.0.0.4 frist!"),
                                 mcuVersion);
}

QString upgradeQuestion(int mode, bool menuShown, quint32 mcuVersion, quint32 dspVersion)
{
    const auto value = [&](VersionArg arg) -> quint32 {
        switch (arg) {
        case MCU:
            return mcuVersion;
        case DSP:
            return dspVersion;
        case LARGER:
            // The combined question shows whichever version is numerically higher. For example,
            // 0x01000004 against 0x01010000 gives 0x01010000.
            return std::max(mcuVersion, dspVersion);
        case TARGET:
            return UTILITY_VERSION;
        case NONE:
        case RELEASE:
            break;
        }
        // NONE and RELEASE give 0; a RELEASE slot is filled with text instead of this value.
        return 0;
    };
    // Each mode and menu-state pair appears in exactly one row, so the first match is the only
    // one.
    for (const Question &q : kQuestions) {
        if (q.mode != mode || q.menuShown != menuShown)
            continue;
        // The DSP question with the menu hidden ends in %s, so it needs the release's name rather
        // than four more numbers.
        if (q.second == RELEASE)
            return withVersionAndRelease(q.format, value(q.first));
        return withVersions(q.format, value(q.first), value(q.second));
    }
    return {};
}

/*
 * Provides helpers for upgrade tests: deterministic image bytes and their word-padded form, and a
 * snapshot of what the window shows. Also provides a harness that writes image files into its
 * temporary directory and rebuilds the window around a freshly plugged simulated device. The
 * harness counts boxes and finished runs from the answerer and the captured log.
 */
#include "UpgradeHarness.h"

#include "LinkOptions.h"
#include "SimDevice.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMovie>
#include <QProgressBar>
#include <QRandomGenerator>

SimDevice &sim()
{
    return SimDevice::instance();
}

QByteArray makeImage(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

QByteArray padded(const QByteArray &image)
{
    // The outer % 4 turns a whole-word size into no padding: 5203 bytes gain 1 zero byte, while
    // 5200 gain none.
    return image + QByteArray((4 - image.size() % 4) % 4, '\0');
}

WindowStatus statusOf(const MainWindow &w)
{
    WindowStatus s;
    s.state = w.upgradeState();
    s.status = w.findChild<QLabel *>(QStringLiteral("StatusLabel"))->text();
    s.warning = w.findChild<QLabel *>(QStringLiteral("WarningLabel"))->text();
    // The menu bar holds the status text and the status icon.
    for (QLabel *label : w.findChild<QMenuBar *>()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->objectName() == QLatin1String("StatusLabel"))
            continue;
        // Every direct label of the menu bar except the status text is checked, and the last one
        // checked decides.
        s.picture = !label->pixmap(Qt::ReturnByValue).isNull();
    }
    const QMovie *busy = w.findChild<QMovie *>();
    s.busyRunning = busy && busy->state() == QMovie::Running;
    s.menuEnabled = w.findChild<QMenu *>()->isEnabled();
    s.progress = w.findChild<QProgressBar *>()->value();
    return s;
}

UpgradeHarness::UpgradeHarness() = default;

UpgradeHarness::~UpgradeHarness() = default;

QString UpgradeHarness::writeImage(const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

MainWindow *UpgradeHarness::openWindow(const FirmwareFiles &files, bool plugIn)
{
    sim().unplug();
    // Waits until the device thread reports no device; on timeout no window is built and nullptr
    // is returned.
    if (!QTest::qWaitFor([] { return !g_deviceDetected; }, LONG_WAIT_MS))
        return nullptr;
    // Assigning to the unique_ptr destroys any window left from an earlier call.
    window = std::make_unique<MainWindow>(files);
    window->show();
    if (plugIn)
        sim().reset();
    return window.get();
}

int UpgradeHarness::boxCount(const QString &title) const
{
    return answerer.titles().count(title);
}

int UpgradeHarness::runsEnded() const
{
    return log.count(QStringLiteral("Upgrade is complete!"));
}

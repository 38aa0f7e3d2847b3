#include "UpgradeHarness.h"

#include "LinkOptions.h"
#include "SimDevice.h"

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

MainWindow *UpgradeHarness::openWindow(const FirmwareFiles &files)
{
    sim().unplug();
    if (!QTest::qWaitFor([] { return !g_deviceDetected; }, LONG_WAIT_MS))
        return nullptr;
    window = std::make_unique<MainWindow>(files);
    window->show();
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

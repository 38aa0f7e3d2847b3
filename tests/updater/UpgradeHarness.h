#pragma once

#include "BoxAnswerer.h"
#include "DeviceManagerThread.h"
#include "LogCapture.h"
#include "MainWindow.h"
#include "PCUpdaterApplication.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class SimDevice;

constexpr int LONG_WAIT_MS = 20000;  // generous bound for anything a run does

SimDevice &sim();

// Random bytes, the same for the same seed.
QByteArray makeImage(int size, quint32 seed);
// The image as the device receives it: zero-padded to whole 32-bit words.
QByteArray padded(const QByteArray &image);

// What the window shows.
struct WindowStatus
{
    int state = -1;
    QString status;
    QString warning;
    bool busyRunning = false;  // the window's busy animation is running
    bool picture = false;      // the icon label shows a picture
    bool menuEnabled = false;
    int progress = -1;
};
WindowStatus statusOf(const MainWindow &w);

// One upgrade scenario: its image files, the window under test, the box answerer and the log.
class UpgradeHarness
{
public:
    UpgradeHarness();
    ~UpgradeHarness();

    QString writeImage(const QString &name, const QByteArray &bytes);

    // The device leaves until the device thread has seen it go; then the window is built and,
    // with plugIn, a fresh simulated device is plugged in, which the next presence check detects.
    MainWindow *openWindow(const FirmwareFiles &files, bool plugIn = true);

    // Boxes seen with the title so far.
    int boxCount(const QString &title) const;
    // Runs ended so far ("Upgrade is complete!").
    int runsEnded() const;

    BoxAnswerer answerer;
    LogCapture log;
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
};

// The test's main(): the updater's application object, and the device thread stopped before it goes.
#define UPDATER_TEST_MAIN(TestClass)                              \
    int main(int argc, char **argv)                               \
    {                                                             \
        PCUpdaterApplication app(argc, argv);                     \
        g_pApp = &app;                                            \
        app.setQuitOnLastWindowClosed(false);                     \
        int result = 0;                                           \
        {                                                         \
            TestClass test;                                       \
            QTEST_SET_MAIN_SOURCE_PATH                            \
            result = QTest::qExec(&test, argc, argv);             \
        }                                                         \
        if (g_pDeviceThread && !g_pDeviceThread->stop(5000))      \
            result = 1;                                           \
        return result;                                            \
    }

#pragma once

#include <QApplication>
#include <QSize>

#include <atomic>

// The firmware updater's application object. linkEnabled is the device link's gate: packets
// move only while it is set (the window sets it when the link opens and clears it when the
// device leaves); the device thread and the task runner read it without a lock.
class PCUpdaterApplication : public QApplication
{
    Q_OBJECT

public:
    // The window's fixed size; it is one pixel row less tall than its logo.
    static constexpr QSize windowSize{720, 119};

    // The whole program scales by the desktop's factor (DesktopScaling), set before the
    // QApplication base is built, and each screen's factor is fitted to the window.
    PCUpdaterApplication(int &argc, char **argv);
    ~PCUpdaterApplication() override;

    // Applies the embedded style sheet, the program's icon and the application font.
    void applyStyle();

    // The text of a style-sheet file up to its first NUL byte; empty when it cannot be read.
    static QString readStyleSheet(const QString &path);

    std::atomic<bool> &linkEnabled;
};

// Set by main() before the window is built.
extern PCUpdaterApplication *g_pApp;

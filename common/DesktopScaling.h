#pragma once

#include <QMargins>
#include <QSize>

// The programs scale as a whole by the desktop's factor (Xft.dpi 120 is 1.25, 144 is 1.5,
// QT_SCREEN_SCALE_FACTORS as given), unrounded: the fixed pixel layout, the style sheet's pixel
// texts, the point texts and the pictures grow together, and icons are drawn from their sizes
// in device pixels. Where a screen cannot hold the program's window at that factor, the
// factor of that screen is lowered until it can.
namespace DesktopScaling {

// Qt takes scaling only before the application object exists, so an application class calls
// this in its base's initialiser, QApplication(DesktopScaling::beforeApplication(argc), argv);
// it returns argc.
int &beforeApplication(int &argc);

// The largest factor, not above the desktop's and not below 1 (or the desktop's, where that is
// below 1), at which a window of the given logical size and its frame (in device pixels) lie
// inside a work area of device pixels.
qreal fittingFactor(qreal desktop, const QSize &window, const QMargins &frame, const QSize &workArea);

// Gives every screen, those present now and any added later, the fitting factor for the
// program's window of the given logical size, its frame as the window manager draws it, and
// the screen's work area (its panels left out). Where a factor is lowered and the desktop
// turned Qt's scaling by the screen's dpi off (QT_AUTO_SCREEN_SCALE_FACTOR=0, as Plasma does),
// that scaling is turned on again, the screens keeping their factors, so the point texts keep
// their size in the layout. Called once the application object exists, before the first
// window is shown.
void fitScreens(const QSize &window);

} // namespace DesktopScaling

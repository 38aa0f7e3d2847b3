#pragma once

// The programs scale as a whole by the desktop's factor (Xft.dpi 120 is 1.25, 144 is 1.5,
// QT_SCREEN_SCALE_FACTORS as given), unrounded: the fixed pixel layout, the style sheet's pixel
// texts, the point texts and the pictures grow together, and icons are drawn from their sizes
// in device pixels. Qt takes this only before the application object exists, so an application
// class calls it in its base's initialiser, QApplication(DesktopScaling::beforeApplication(argc),
// argv); it returns argc.
namespace DesktopScaling {

int &beforeApplication(int &argc);

} // namespace DesktopScaling

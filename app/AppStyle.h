#pragma once

class QApplication;

// Applies Fusion with compact spin boxes, the embedded style sheet ":tl450.qss" (an empty one
// when it cannot be read) and the application font Tahoma, 8 points. Where the font
// configuration knows no Tahoma, the copy a font package installs outside its folders is
// registered first; without one Qt falls back.
void applyApplicationStyle(QApplication &app);

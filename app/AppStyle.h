#pragma once

class QApplication;

// Applies Fusion with compact spin boxes, the embedded style sheet ":tl450.qss" (an empty one
// when it cannot be read), the program's icon ":tl450.png" for every window and the
// application font Tahoma, 8 points. Where the font configuration knows no Tahoma, the copy a
// font package installs outside its folders is registered first, with the line spacing
// Tahoma has on Windows. When Tahoma or the Chinese font is still missing, one log line each
// names the family Qt falls back to.
void applyApplicationStyle(QApplication &app);

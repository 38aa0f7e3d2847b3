#pragma once

#include <QMargins>

// The frame the window manager draws around a program's normal window (title bar and
// borders), in device pixels, learnt before any window of the program is shown. On X11 the
// window manager is asked for the frame of a window it has not mapped yet; where it does not
// answer within a moment, or no window manager runs, the frame is none. Elsewhere it is the
// frame Qt gives a window that is created but not shown.
namespace WindowFrame {

QMargins measure();

} // namespace WindowFrame

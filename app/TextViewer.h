#pragma once

class QString;

// The desktop's viewer for a text file, started detached with the file's absolute path as its
// one argument (never through a shell).
namespace TextViewer {

// False when the viewer could not be started; the log line gives the reason.
bool open(const QString &fileName);

} // namespace TextViewer

#pragma once

class QString;

// The desktop's viewer for a text file, started detached with the file's absolute path as its
// one argument (never through a shell).
namespace TextViewer {

// False, with the reason in problem, when the viewer could not be started.
bool open(const QString &fileName, QString *problem);

} // namespace TextViewer

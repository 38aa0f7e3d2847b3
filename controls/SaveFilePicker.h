#pragma once

#include <QString>

class QWidget;

// The save-file picker of every save command, started in the working directory. As the
// platform's own picker does, a name picked without an extension gets the extension of the
// chosen filter, and a file of that name is replaced only after Qt's own overwrite question
// ("No" opens the picker again); a name with an extension, or one picked under a filter without
// a fixed extension, is kept as typed.
class SaveFilePicker
{
public:
    // The picked path, or an empty one when the picker was cancelled.
    static QString pick(QWidget *parent, const QString &caption, const QString &filter);
};

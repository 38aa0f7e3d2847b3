#pragma once

#include <QString>

class QWidget;

// The save-file picker of every save command: Qt's own dialog, started in the working
// directory. A name picked without an extension gets the extension of the chosen filter; Qt's
// overwrite question then asks about that name ("No" leaves the picker open), and a folder of
// that name is opened. A name with an extension, or one picked under a filter without a fixed
// extension, is kept as typed.
class SaveFilePicker
{
public:
    // The picked path, or an empty one when the picker was cancelled.
    static QString pick(QWidget *parent, const QString &caption, const QString &filter);
};

#pragma once

// What the dialog tests share: running a dialog modally with an action inside its event loop,
// a preset table's icons, and (from PixmapImage.h) a dialog's picture for a look by eye.

#include "PixmapImage.h"

#include <QDialog>
#include <QImage>
#include <QString>

#include <functional>

class QTableWidget;

// Runs the dialog with exec(); action runs once its event loop is up. Returns exec()'s result.
int runDialog(QDialog &dialog, const std::function<void()> &action);

// Whether the first cell of row shows the icon of the resource.
bool showsIcon(const QTableWidget *table, int row, const QString &resource);

// The program's font and style sheet, as main() sets them before any window exists.
void useProgramLook();

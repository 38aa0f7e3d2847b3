#pragma once

#include <QImage>

// The 16 by 16 icons of the preset tables' first column: a padlock for a locked entry and a
// fully transparent one that keeps the numbers of the other entries aligned.
QImage lockIcon();
QImage nullIcon();

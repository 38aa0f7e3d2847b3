#pragma once

#include <QImage>

// The 16 by 16 icons of the preset tables' first column: a padlock for a locked entry and a
// fully transparent one that keeps the numbers of the other entries aligned. Each at a scale
// of 1 or 2 (twice the size).
QImage lockIcon(int scale);
QImage nullIcon(int scale);

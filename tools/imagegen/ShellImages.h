#pragma once

#include <QImage>

// The main window's pictures: the background behind the pages, the logo of the top bar
// (its backing colour rgb(106, 106, 116) is keyed out when painted), the two language
// buttons in both states and the slider handles. Each at a scale of 1 or 2 (twice the size).
QImage windowBackground(int scale);
QImage markLogo(int scale);
QImage chineseButton(bool checked, int scale);
QImage englishButton(bool checked, int scale);
QImage sliderHandle(bool vertical, bool selected, int scale);

#pragma once

#include <QImage>

// The main window's pictures: the background behind the pages, the logo of the top bar
// (its backing colour rgb(106, 106, 116) is keyed out when painted), the two language
// buttons in both states and the slider handles.
QImage windowBackground();
QImage markLogo();
QImage chineseButton(bool checked);
QImage englishButton(bool checked);
QImage sliderHandle(bool vertical, bool selected);

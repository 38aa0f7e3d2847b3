#pragma once

#include <QImage>

// A 20 x 20 band-button image (selected or not, band enabled or not) at a scale of 1 or 2
// (twice the size).
QImage bandButton(bool focus, bool enabled, int scale);

#pragma once

#include <QImage>

// The 64 x 64 desktop icons of the two programs: a blue key with an EQ curve over three
// faders for TL450, the same key with an arrow into a chip for TL450-Utility. Each at a scale
// of 1 or 2 (128 x 128).
QImage controlProgramIcon(int scale);
QImage utilityIcon(int scale);

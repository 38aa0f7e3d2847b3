#pragma once

#include <QByteArray>

// Where Debian's fonts-wine package keeps its Tahoma.
inline constexpr char kWineTahomaFile[] = "/usr/share/wine/fonts/tahoma.ttf";

// Wine's Tahoma spaces its lines closer than its letters reach: by its typographic metrics,
// one em from line to line, and from 8 to 16 px by those of its bitmap strikes, which Qt does
// not draw. Returns a copy of the font without strikes that takes its Windows ascent and
// descent as its typographic ones, so lines stand as far apart as Tahoma's do on Windows; the
// tables are laid anew with their offsets, checksums and the font's checksum. A file that is
// no TrueType or OpenType font, or whose directory, OS/2 or head table is too short for what
// the copy reads or writes, comes back as it is.
QByteArray withWindowsLineMetrics(const QByteArray &file);

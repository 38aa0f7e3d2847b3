#pragma once

#include <QByteArray>

// Where Debian's fonts-wine package keeps its Tahoma.
inline constexpr char kWineTahomaFile[] = "/usr/share/wine/fonts/tahoma.ttf";

// Wine's Tahoma spaces its lines closer than its letters reach: by its typographic metrics,
// one em from line to line, and from 8 to 16 px by those of its bitmap strikes, which Qt does
// not draw. Returns a copy of the font without strikes that takes its Windows ascent and
// descent as its typographic ones, so lines stand as far apart as Tahoma's do on Windows; the
// tables are laid anew with their offsets, checksums and the font's checksum. A file that is
// no TrueType or OpenType font comes back as it is, as does one whose directory or a table
// reaches past its end, whose tables overlap, or whose OS/2 or head table is missing, repeated
// or too short for what the copy reads or writes.
QByteArray withWindowsLineMetrics(const QByteArray &file);

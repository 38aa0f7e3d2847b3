#pragma once

#include <QByteArray>

// Where Debian's fonts-wine package keeps its Tahoma.
inline constexpr char kWineTahomaFile[] = "/usr/share/wine/fonts/tahoma.ttf";

// Wine's Tahoma spaces its lines closer than its letters reach: by its typographic metrics,
// one em from line to line, and from 8 to 16 px by those of its bitmap strikes, which Qt does
// not draw. Returns a copy of the font without the tables of its strikes (EBLC, EBDT, EBSC). In
// the copy's OS/2 table the typographic ascender is the Windows ascent and the typographic
// descender the negated Windows descent, so lines stand as far apart as Tahoma's do on Windows.
// The kept tables are laid anew in the order of the directory, each on a 4-byte boundary, with
// new offsets, count and search fields; the checksum of OS/2 and the font's checksum adjustment
// in head are computed anew, the other tables keep theirs. The file comes back as it is when it
// does not begin with the version of a TrueType or OpenType font (1.0, 'true' or 'OTTO'), when
// its header, its directory or a kept table reaches past its end, when two kept tables share a
// byte, or when its OS/2 or head table is missing, repeated or too short for what the copy reads
// or writes (78 and 12 bytes).
QByteArray withWindowsLineMetrics(const QByteArray &file);

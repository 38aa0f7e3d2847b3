#pragma once

class QDir;

// Writes the four 20 x 20 band-button images (selected or not, band enabled or not) into out;
// false when one cannot be written.
bool writeEQButtonImages(const QDir &out);

#pragma once

class QString;
class QTextStream;
struct DeviceData;

// Tabs that start every line of the text export; each heading raises it for the lines under it.
extern int textIndentLevel;

// One line: textIndentLevel tabs, the text, a newline.
void writeTextLine(QTextStream &out, const QString &text);

// The "currentParam.txt" text: the general heading with the current volume and the device
// setting under it, then the preset heading with the current preset. The two headings are the
// caller's (translated) texts; everything else is fixed English. Starts at indent level 0.
void writeCurrentSettingText(QTextStream &out, const DeviceData &model,
                             const QString &generalHeading, const QString &presetHeading);

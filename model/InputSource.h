#pragma once

#include <QtGlobal>

// Music input sources, numbered as the device numbers them.
enum InputSource : qint32 {
    InputVOD = 1,
    InputCoaxial = 2,
    InputOptical = 3,
};

inline bool isInputSource(qint64 value)
{
    return value >= InputVOD && value <= InputOptical;
}

#pragma once

#include "ParamTask.h"

#include <QByteArray>
#include <QVector>

struct DeviceData;

// The whole-device transfers of the file commands. Both hold the device images for the time of
// a run; the tasks they hand out point into them, so they must outlive the ParamDialog.

// The 41 blocks a loaded device file is written to the device with: the 15 presets, the 10
// microphone and 10 speaker types, the AFE table, the device setting, the current preset and
// the current EQs of microphone channels A and B and of the speakers, in that order.
class DeviceWrite
{
public:
    static constexpr int BlockCount = 41;
    static constexpr int WaitSeconds = 3;

    // Makes the images of model with the model's makers.
    explicit DeviceWrite(const DeviceData &model);

    // False when a maker refused (an entry missing from a list); nothing should be sent then.
    bool isValid() const { return m_valid; }
    // The 41 set-long tasks, 5 s each.
    QVector<ParamTask> tasks();
    // The wait the device gets after the writes to take them in.
    static ParamTask waitTask();

private:
    QVector<QByteArray> m_images;
    bool m_valid = true;
};

// The 36 blocks saving a device file reads from the device first: the 15 presets, the 10
// microphone and 10 speaker types and the AFE table.
class DeviceRead
{
public:
    static constexpr int BlockCount = 36;

    DeviceRead();

    // The 36 get-long tasks, 5 s each, one receive buffer each.
    QVector<ParamTask> tasks();
    // Loads the received images into the presets, the types and the AFE table of model. They
    // are tried on a copy first: when a loader refuses, false and model is unchanged.
    bool loadInto(DeviceData &model) const;

private:
    QVector<QByteArray> m_images;
};

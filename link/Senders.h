#pragma once

#include <QtGlobal>

struct APP_MESSAGE;

enum : int {
    APP_MESSAGE_MAX_LEN = 60,
    PARAM_DATA_MAX = 53,        // value bytes of one set-parameter or set-long-parameter-data message
    PASSWORD_SIZE = 6,
    VOLUME_SETTING_SIZE = 24,
    EXTERNAL_REMOTER_SIZE = 26,
};

// Queues one complete message (its first byte is its length, at most 60) in the device
// thread's send ring; a set-parameter message replaces the newest queued one for the same
// parameter. Callable on any thread; it does not look at the connection.
void sendAppMsg(const APP_MESSAGE *msg);

// Each sender takes the next sequence number and queues one message.
void sendShakeHand();
void sendSetParamInt(quint32 id, qint32 value);
void sendSetParamFloat(quint32 id, float value);
void sendGetParam(quint32 id);
void sendSetParamData(quint32 id, const void *bytes, int n);           // n from 0 to 53
void sendExternalRemoter(const quint8 *setting);                       // EXTERNAL_REMOTER_SIZE bytes
void sendSystemPassword(const quint8 *password);                       // PASSWORD_SIZE bytes
void sendVolumeSetting(const quint8 *setting);                         // VOLUME_SETTING_SIZE bytes
void sendAutolockFlag(quint8 value);
void sendAutolockTimeout(quint8 value);
void sendInitialPreset(quint8 value);
void sendLoadPresetToCurrent(quint8 index);
void sendGetLongParamStart(quint16 id);
void sendSetLongParamStart(quint16 id, quint32 size);
void sendGetLongParamData(quint16 id, quint16 frame);
void sendSetLongParamData(quint16 id, quint16 frame, const void *bytes, int n);  // n from 0 to 53

/*
 * Shared helpers for the input-page tests: a reset of the model's non-preset fields, a message
 * comparison that ignores the running sequence number, and short builders for float and int
 * parameter messages.
 */
#include "InputPageAccess.h"

#include "ModelReset.h"
#include "QueuedMessages.h"
#include "TL450Application.h"

#include <QtTest>

void resetInputModel(bool connected)
{
    DeviceData &data = g_pApp->deviceData;
    data.volume = CurrentVolume();
    data.setting = DeviceSetting();
    initDefaultPresets(data);
    resetModel(connected);
}

void compareSent(const QVector<QByteArray> &sent, QVector<QByteArray> expected)
{
    if (!sent.isEmpty()) {
        // Byte 1 is taken as the sequence number. The expected messages are renumbered from the
        // first sent one, wrapping past 255 through quint8.
        const quint8 first = quint8(sent.first().at(1));
        for (int i = 0; i < expected.size(); ++i)
            expected[i][1] = char(quint8(first + i));
    }
    QCOMPARE(sent, expected);
}

QByteArray f32(quint32 id, float v)
{
    return setParamFloat(0, id, v);
}

QByteArray i32(quint32 id, qint32 v)
{
    return setParamInt(0, id, v);
}

void addConnectedRows()
{
    QTest::addColumn<bool>("connected");
    QTest::newRow("connected") << true;
    QTest::newRow("offline") << false;
}

void compareConnected(bool connected, const QVector<QByteArray> &expected)
{
    // Offline, nothing may be queued at all.
    compareSent(takeQueuedMessages(), connected ? expected : QVector<QByteArray>());
}

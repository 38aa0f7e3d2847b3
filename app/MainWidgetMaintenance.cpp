// The main window's two hidden maintenance commands: the type lock masks of tl450.ini and the
// DSP's log.
#include "MainWidget.h"

#include "DspLog.h"
#include "ParamDialog.h"
#include "ParamIds.h"
#include "Senders.h"
#include "TL450Application.h"
#include "TL450Ini.h"
#include "TransferGuard.h"
#include "TypeLockMasks.h"

#include <QDebug>

#include <vector>

void MainWidget::onMicSpeakerSetting()
{
    if (isTransferRunning())
        return;
    // Without masks from tl450.ini nothing changes. With them, the model's mic and speaker lists
    // are changed even offline, and only an online device is then sent the two lock words built
    // from those lists.
    const std::optional<TypeLockMasks> masks = TypeLockMasks::read(TL450Ini());
    if (!masks)
        return;
    DeviceData &data = g_pApp->deviceData;
    masks->applyTo(data.micList, data.speakerList);
    if (!data.isOnline())
        return;
    sendSetParamInt(PARAM_ID_MIC_LOCK, qint32(DeviceData::typeLockWord(data.micList)));
    sendSetParamInt(PARAM_ID_SPEAKER_LOCK, qint32(DeviceData::typeLockWord(data.speakerList)));
}

void MainWidget::onGetDSPLog()
{
    if (!g_pApp->deviceData.isOnline() || isTransferRunning())
        return;
    const TransferGuard guard(*this);
    std::vector<quint8> log(DspLog::Capacity);
    g_dspLogSize = 0;
    if (!runTasks({DspLog::readTask(log.data())})) {
        showWarningBox(QStringLiteral("Getting DSP Log failed, we need to disconnect the TL450"));
        disconnectDevice();
        return;
    }
    // g_dspLogSize was zeroed before the task, so a task that sets no size prints nothing. The
    // bound keeps the byte count within the buffer, and it is printed as 4-byte words: 10 bytes
    // give 2 words, and the last 2 bytes are dropped.
    const int received = qBound(0, g_dspLogSize, int(log.size()));
    printDspLog(log.data(), received / 4);
}

void MainWidget::printDspLog(const quint8 *words, int count)
{
    for (const QString &line : DspLog::lines(words, count))
        qDebug().noquote() << line;
}

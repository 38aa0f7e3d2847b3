#include "TypeTransfer.h"

#include "BoxButtons.h"
#include "DeviceData.h"
#include "EQSet.h"
#include "Log.h"
#include "ParamDialog.h"
#include "Protocol.h"
#include "Senders.h"

#include <QMessageBox>
#include <QVector>

namespace {

TransferHost *g_host = nullptr;
bool g_running = false;

enum class Outcome { Refused, Failed, Done };

void reportFailure(QWidget *parent, const QString &text)
{
    if (g_host)
        g_host->disconnectDevice();
    BoxButtons::tell(parent, QMessageBox::Warning, QStringLiteral("Warning"), text);
}

// One run at a time, its acknowledgements delivered by the host.
Outcome transfer(QWidget *parent, const ParamTask &task, bool shown)
{
    if (g_running) {
        logWarning() << "Type transfer refused: another one is running";
        return Outcome::Refused;
    }
    g_running = true;
    emit TypeTransfer::notifier()->runningChanged(true);
    int result = 0;
    {
        ParamDialog dialog(parent);
        dialog.addTask(task);
        if (g_host) {
            g_host->attach(&dialog);
            result = dialog.run(shown);
            g_host->detach(&dialog);
        } else {
            logWarning() << "Type transfer refused: no window delivers the acknowledgements";
        }
    }
    g_running = false;
    emit TypeTransfer::notifier()->runningChanged(false);
    return result == 1 ? Outcome::Done : Outcome::Failed;
}

} // namespace

void TypeTransfer::setHost(TransferHost *host)
{
    g_host = host;
}

TransferHost *TypeTransfer::host()
{
    return g_host;
}

bool TypeTransfer::running()
{
    return g_running;
}

TypeTransfer::Notifier *TypeTransfer::notifier()
{
    static Notifier notifier;
    return &notifier;
}

bool TypeTransfer::runTask(QWidget *parent, const ParamTask &task, bool shown, const QString &failureText)
{
    const Outcome outcome = transfer(parent, task, shown);
    if (outcome == Outcome::Failed)
        reportFailure(parent, failureText);
    return outcome == Outcome::Done;
}

bool TypeTransfer::run(QWidget *parent, const Request &request,
                       const std::function<bool(const quint8 *, int)> &load)
{
    if (request.index < 0 || request.index >= TypeCount) {
        logWarning() << "Type transfer refused: no type " << request.index;
        return false;
    }
    const bool mic = request.kind == Kind::Microphone;
    QVector<quint8> block(mic ? EQSet::MicBlockSize : EQSet::SpeakerBlockSize);
    ParamTask task;
    task.text = mic ? QStringLiteral("Getting MIC Preset") : QStringLiteral("Getting Speaker Preset");
    task.type = PARAM_TASK_GET_LONG_PARAM;
    task.id = (mic ? LONG_PARAM_ID_MIC_PRESET1 : LONG_PARAM_ID_SPEAKER_PRESET1) + request.index;
    task.data = block.data();
    task.size = block.size();
    task.timeout = 5;
    const Outcome outcome = transfer(parent, task, request.shown);
    if (outcome == Outcome::Refused)
        return false;
    const bool loaded = outcome == Outcome::Done && load(block.constData(), block.size());
    if (!loaded)
        reportFailure(parent, QStringLiteral("Loading preset failed, we need to disconnect the TL450"));
    else if (getDeviceData().isConnected())
        sendSetParamInt(request.loadId, request.index);
    return loaded;
}

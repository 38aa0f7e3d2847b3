/*
 * Both entry points share one running flag and one host set by setHost, and only one transfer runs
 * at a time. Each refuses while another runs, holds a Running guard for the whole run and drives a
 * ParamDialog whose acknowledgements the host attaches and detaches. On failure each disconnects
 * through the host, if one is set, before showing the warning box. run also bounds the index,
 * reads the block into a buffer sized for its kind and hands it to the caller's loader.
 */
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
// Set and cleared only by Running; refused and running() just read it.
bool g_running = false;

void reportFailure(QWidget *parent, const QString &text)
{
    if (g_host)
        g_host->disconnectDevice();
    BoxButtons::tell(parent, QMessageBox::Warning, QStringLiteral("Warning"), text);
}

// Marks the one transfer as running from its start until its failure box, if any, is closed:
// nothing its end lets start (a login after a replug) opens over the box.
class Running
{
public:
    Running()
    {
        g_running = true;
        emit TypeTransfer::notifier()->runningChanged(true);
    }
    // The guard is declared before the transfer in runTask and run, so it is destroyed after
    // reportFailure returns, and runningChanged(false) comes only once the failure box is done.
    ~Running()
    {
        g_running = false;
        emit TypeTransfer::notifier()->runningChanged(false);
    }
    Running(const Running &) = delete;
    Running &operator=(const Running &) = delete;
};

bool refused()
{
    if (g_running)
        logWarning() << "Type transfer refused: another one is running";
    return g_running;
}

// Runs the task, its acknowledgements delivered by the host; true when it succeeded.
bool transfer(QWidget *parent, const ParamTask &task, bool shown)
{
    ParamDialog dialog(parent);
    dialog.addTask(task);
    if (!g_host) {
        logWarning() << "Type transfer refused: no window delivers the acknowledgements";
        return false;
    }
    g_host->attach(&dialog);
    const int result = dialog.run(shown);
    g_host->detach(&dialog);
    return result == 1;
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
    if (refused())
        return false;
    const Running running;
    const bool done = transfer(parent, task, shown);
    if (!done)
        reportFailure(parent, failureText);
    return done;
}

bool TypeTransfer::run(QWidget *parent, const Request &request,
                       const std::function<bool(const quint8 *, int)> &load)
{
    // Checked before refused, so an index such as 10 or -1 gets neither a refusal log nor a
    // warning box.
    if (request.index < 0 || request.index >= TypeCount) {
        logWarning() << "Type transfer refused: no type " << request.index;
        return false;
    }
    if (refused())
        return false;
    const Running running;
    const bool mic = request.kind == Kind::Microphone;
    QVector<quint8> block(mic ? EQSet::MicBlockSize : EQSet::SpeakerBlockSize);
    ParamTask task;
    task.text = mic ? QStringLiteral("Getting MIC Preset") : QStringLiteral("Getting Speaker Preset");
    task.type = PARAM_TASK_GET_LONG_PARAM;
    // Types follow the first preset id one after another: index 3 reads PRESET1 + 3.
    task.id = (mic ? LONG_PARAM_ID_MIC_PRESET1 : LONG_PARAM_ID_SPEAKER_PRESET1) + request.index;
    task.data = block.data();
    task.size = block.size();
    task.timeout = 5;
    // load is called only after a successful read, and a load that refuses is reported like a
    // failed read.
    const bool loaded = transfer(parent, task, request.shown) && load(block.constData(), block.size());
    if (!loaded)
        reportFailure(parent, QStringLiteral("Loading preset failed, we need to disconnect the TL450"));
    else if (getDeviceData().isOnline())
        sendSetParamInt(request.loadId, request.index);
    return loaded;
}

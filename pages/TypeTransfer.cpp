/*
 * Fetches one stored microphone or speaker preset block from the device through a modal parameter
 * dialog and hands the bytes to the caller's loader. When loading succeeds on a connected device,
 * it tells the device which preset is now loaded. File-level state holds the window that routes
 * acknowledgements into the dialog and a flag that refuses a second transfer while one runs. On
 * any failure the host disconnects the device before a warning box is shown.
 */
#include "TypeTransfer.h"

#include "DeviceData.h"
#include "EQSet.h"
#include "Log.h"
#include "ParamDialog.h"
#include "Protocol.h"
#include "Senders.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QVector>

namespace {

TransferHost *g_host = nullptr;
bool g_running = false;

void reportFailure(QWidget *parent)
{
    if (g_host)
        g_host->disconnectDevice();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"),
                    QStringLiteral("Loading preset failed, we need to disconnect the TL450"),
                    QMessageBox::NoButton, parent);
    box.addButton(QCoreApplication::translate("TypeTransfer", "OK"), QMessageBox::AcceptRole);
    box.exec();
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

bool TypeTransfer::run(QWidget *parent, const Request &request,
                       const std::function<bool(const quint8 *, int)> &load)
{
    // Out-of-range indices are refused before the running flag is set, so they leave no state
    // behind.
    if (request.index < 0 || request.index >= TypeCount) {
        logWarning() << "Type transfer refused: no type " << request.index;
        return false;
    }
    if (g_running) {
        logWarning() << "Type transfer refused: another one is running";
        return false;
    }
    g_running = true;
    const bool mic = request.kind == Kind::Microphone;
    QVector<quint8> block(mic ? EQSet::MicBlockSize : EQSet::SpeakerBlockSize);
    int result = 0;
    {
        // Scoped so the dialog is destroyed before the loader and any warning box run.
        ParamDialog dialog(parent);
        ParamTask task;
        task.text = mic ? QStringLiteral("Getting MIC Preset") : QStringLiteral("Getting Speaker Preset");
        task.type = PARAM_TASK_GET_LONG_PARAM;
        // Presets have consecutive identifiers: index 2 asks for the first preset's identifier
        // plus 2.
        task.id = (mic ? LONG_PARAM_ID_MIC_PRESET1 : LONG_PARAM_ID_SPEAKER_PRESET1) + request.index;
        task.data = block.data();
        task.size = block.size();
        task.timeout = 5;
        dialog.addTask(task);
        if (g_host) {
            g_host->attach(&dialog);
            result = dialog.run(request.shown);
            g_host->detach(&dialog);
        } else {
            // result stays 0 here, so the failure path below runs.
            logWarning() << "Type transfer refused: no window delivers the acknowledgements";
        }
    }
    // The loader is called only when the dialog returned 1.
    const bool loaded = result == 1 && load(block.constData(), block.size());
    if (!loaded)
        reportFailure(parent);
    else if (getDeviceData().isConnected())
        sendSetParamInt(request.loadId, request.index);
    // Cleared only after any warning box has closed, so no transfer can start from inside its
    // modal loop.
    g_running = false;
    return loaded;
}

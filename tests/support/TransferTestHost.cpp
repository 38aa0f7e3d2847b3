#include "TransferTestHost.h"

#include "DeviceData.h"
#include "DeviceManagerThread.h"
#include "EQSet.h"
#include "LinkProfile.h"
#include "ParamDialog.h"
#include "SimDevice.h"

#include <QComboBox>
#include <QEvent>

#include <utility>

DrainHost::DrainHost(RecvDrain &drain)
    : m_drain(drain)
{
}

void DrainHost::attach(ParamDialog *dialog)
{
    // The drain is attached first, so onAttach sees a dialog that already receives messages.
    m_drain.attach(dialog);
    if (onAttach)
        onAttach(dialog);
}

void DrainHost::detach(ParamDialog *dialog)
{
    m_drain.detach(dialog);
}

void DrainHost::disconnectDevice()
{
    // The connected flag is cleared at once, before the device thread handles the posted
    // disconnect.
    ++disconnects;
    getDeviceData().connected = false;
    DeviceManagerThread::instance()->post(EVENT_DEVICE_DISCONNECT);
}

// link is declared before host, so link.drain() exists when host binds to it.
TransferLink::TransferLink()
    : link(LinkProfile::tl450())
    , host(link.drain())
{
    TypeTransfer::setHost(&host);
}

TransferLink::~TransferLink()
{
    TypeTransfer::setHost(nullptr);
}

QByteArray typeBlock(TypeTransfer::Kind kind, double gainDb)
{
    const bool mic = kind == TypeTransfer::Kind::Microphone;
    EQSet type = mic ? DeviceData::micTypeEQ() : DeviceData::speakerTypeEQ();
    // Only the first group's second filter differs from the default type.
    type.groups[0].filters[1].gain = gainDb;
    type.groups[0].filters[1].enabled = true;
    QByteArray block(mic ? EQSet::MicBlockSize : EQSet::SpeakerBlockSize, '\0');
    auto *bytes = reinterpret_cast<quint8 *>(block.data());
    if (mic)
        type.makeMicPresetBlock(bytes, block.size());
    else
        type.makeSpeakerPresetBlock(bytes, block.size());
    return block;
}

QVector<QByteArray> receivedSetParams()
{
    QVector<QByteArray> out;
    for (const SimMessage &m : SimDevice::instance().messagesOf(0x04))
        out << m.bytes;
    return out;
}

TransferWatch::TransferWatch(DrainHost &host, QComboBox *box)
    : m_host(host)
    , m_box(box)
{
    // Replaces any earlier callback, so a host serves one watch at a time. Each warning box
    // overwrites warning and is accepted.
    m_host.onAttach = [this](ParamDialog *dialog) { started(dialog); };
    m_boxes.setPolicy([this](const BoxAnswerer::Box &box) -> BoxAnswerer::Answer {
        warning = box.title + QLatin1Char('|') + box.text;
        return BoxAnswerer::Accept;
    });
}

TransferWatch::~TransferWatch()
{
    m_host.onAttach = nullptr;
}

void TransferWatch::started(ParamDialog *dialog)
{
    ran = true;
    boxEnabledDuringRun = boxEnabledDuringRun || m_box->isEnabled();
    dialog->installEventFilter(this);
    // std::exchange empties m_duringRun, so the action runs once; being queued, it runs from the
    // dialog's event loop after the run has started.
    if (m_duringRun)
        QMetaObject::invokeMethod(this, std::exchange(m_duringRun, nullptr), Qt::QueuedConnection);
}

bool TransferWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        dialogShown = true;
        boxEnabledDuringRun = boxEnabledDuringRun || m_box->isEnabled();
    }
    return QObject::eventFilter(watched, event);
}

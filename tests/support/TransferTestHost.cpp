#include "TransferTestHost.h"

#include "DeviceData.h"
#include "DeviceManagerThread.h"
#include "EQSet.h"
#include "LinkProfile.h"
#include "ParamDialog.h"
#include "SimDevice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>

#include <utility>

DrainHost::DrainHost(RecvDrain &drain)
    : m_drain(drain)
{
}

void DrainHost::attach(ParamDialog *dialog)
{
    m_drain.attach(dialog);
}

void DrainHost::detach(ParamDialog *dialog)
{
    m_drain.detach(dialog);
}

void DrainHost::disconnectDevice()
{
    ++disconnects;
    getDeviceData().connected = false;
    DeviceManagerThread::instance()->post(EVENT_DEVICE_DISCONNECT);
}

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

TransferWatch::TransferWatch(QComboBox *box)
{
    connect(&m_poll, &QTimer::timeout, this, [this, box] { poll(box); });
    m_poll.start(5);
}

void TransferWatch::poll(QComboBox *box)
{
    QWidget *modal = QApplication::activeModalWidget();
    dialogShown = dialogShown || qobject_cast<ParamDialog *>(modal);
    if (TypeTransfer::running()) {
        ran = true;
        boxEnabledDuringRun = boxEnabledDuringRun || box->isEnabled();
        if (m_duringRun)
            std::exchange(m_duringRun, nullptr)();
    }
    if (auto *m = qobject_cast<QMessageBox *>(modal)) {
        warning = m->windowTitle() + QLatin1Char('|') + m->text();
        for (QAbstractButton *b : m->buttons())
            if (b->text() == QStringLiteral("OK"))
                b->click();
    }
}

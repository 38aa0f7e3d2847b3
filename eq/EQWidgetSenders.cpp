/*
 * Translates EQ widget edits into parameter writes for the device. Each sender first checks that
 * the device is online. It then looks up the parameter identifier for the current tab type and,
 * where needed, the EQ set's edit mode. When no identifier exists, the write is dropped and a
 * warning is logged. Most writes go through sendSetParamInt or sendSetParamFloat, while the
 * combined gain and frequency write builds its own message.
 */
#include "EQWidget.h"

#include "AppMessage.h"
#include "DeviceData.h"
#include "DeviceManagerThread.h"
#include "EQParamId.h"
#include "EQSet.h"
#include "Log.h"
#include "Senders.h"

#include <QtEndian>

#include <cstring>

namespace {

// Item 0, field 0 of the first EQ group of the two-group sections.
struct LinkId
{
    int tab;
    quint32 id;
};

constexpr LinkId kLinkIds[] = {
    {1, 0x020E0000}, // PARAM_ID_MIC_PEQ_LINK
    {4, 0x050E0000}, // PARAM_ID_MAIN_LR_LINK
    {7, 0x080E0000}, // PARAM_ID_SUR_LR_LINK
};

constexpr int kGainFreqLength = 15;

// Tabs not listed in kLinkIds get 0, which knownId treats as "no identifier" so the link write is
// skipped.
quint32 linkId(int tab)
{
    for (const LinkId &l : kLinkIds)
        if (l.tab == tab)
            return l.id;
    return 0;
}

// Copies the raw IEEE bits of the float with memcpy, which avoids the undefined behaviour of a
// pointer cast.
quint32 floatBits(float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

} // namespace

bool EQWidget::canSend() const
{
    return getDeviceData().isOnline();
}

// Returns null both when there is no EQ set and when the tab type, filter index and edit mode have
// no row; either case logs once here, so callers just skip sending.
const PeqIdRow *EQWidget::peqRow(int index)
{
    const EQSet *set = eqSet();
    const PeqIdRow *row = set ? getPEQID(getTabType(), index, set->editMode) : nullptr;
    if (!row)
        logWarning() << "EQ curve sends nothing: no identifiers for filter " << index
                     << " of tab type " << getTabType();
    return row;
}

bool EQWidget::knownId(quint32 id, const char *what)
{
    if (id == 0)
        logWarning() << "EQ curve sends nothing: no identifier for " << what << " of tab type "
                     << getTabType();
    return id != 0;
}

void EQWidget::sendEnable(int index, bool on)
{
    if (!canSend())
        return;
    if (const PeqIdRow *row = peqRow(index))
        sendSetParamInt(row->enableId, on ? 1 : 0);
}

void EQWidget::sendGain(int index, float db)
{
    if (!canSend())
        return;
    if (const PeqIdRow *row = peqRow(index))
        sendSetParamFloat(row->gainId, db);
}

void EQWidget::sendFreq(int index, float hz)
{
    const EQSet *set = eqSet();
    if (!canSend() || !set)
        return;
    const EQGroup &g = set->currentGroup();
    // The low-pass and high-pass slots have their own frequency identifiers instead of a PEQ row,
    // so their indexes are routed away from peqRow.
    if (index == g.lpfIndex || index == g.hpfIndex) {
        const bool lpf = index == g.lpfIndex;
        const quint32 id = lpf ? getLPFID(getTabType(), set->editMode)
                               : getHPFID(getTabType(), set->editMode);
        if (knownId(id, lpf ? "the LPF frequency" : "the HPF frequency"))
            sendSetParamFloat(id, hz);
    } else if (const PeqIdRow *row = peqRow(index)) {
        sendSetParamFloat(row->freqId, hz);
    }
}

void EQWidget::sendGainFreq(int index, float db, float hz)
{
    if (!canSend())
        return;
    const PeqIdRow *row = peqRow(index);
    if (!row)
        return;
    // Sends gain and frequency in one message rather than two writes; the payload holds the
    // identifier at offset 0, gain bits at 4 and frequency bits at 8, all little-endian.
    APP_MESSAGE msg{};
    msg.len = kGainFreqLength;
    msg.seq = DeviceManagerThread::instance()->nextSeq();
    msg.cmd = CMD_SET_PARAM;
    qToLittleEndian(row->gainFreqId, msg.payload);
    qToLittleEndian(floatBits(db), msg.payload + 4);
    qToLittleEndian(floatBits(hz), msg.payload + 8);
    sendAppMsg(&msg);
}

void EQWidget::sendQ(int index, float q)
{
    if (!canSend())
        return;
    if (const PeqIdRow *row = peqRow(index))
        sendSetParamFloat(row->qId, q);
}

void EQWidget::sendLink(int keptChannel)
{
    const quint32 id = linkId(getTabType());
    if (canSend() && knownId(id, "the channel link"))
        sendSetParamInt(id, keptChannel + 1);
}

void EQWidget::sendUnlink(int)
{
    const quint32 id = linkId(getTabType());
    if (canSend() && knownId(id, "the channel link"))
        sendSetParamInt(id, 0);
}

void EQWidget::sendBypass(bool bypass)
{
    const EQSet *set = eqSet();
    if (!canSend() || !set)
        return;
    const quint32 id = getEnableAllID(getTabType(), set->editMode);
    // The flag is inverted: bypass true writes 0 (EQ off), bypass false writes 1.
    if (knownId(id, "the EQ on flag"))
        sendSetParamInt(id, bypass ? 0 : 1);
}

void EQWidget::sendDeleteAll()
{
    const EQSet *set = eqSet();
    if (!canSend() || !set)
        return;
    const quint32 id = getDeleteAllID(getTabType(), set->editMode);
    if (knownId(id, "delete all"))
        sendSetParamInt(id, 1);
}

void EQWidget::sendDeleteFilter(int index)
{
    if (!canSend())
        return;
    if (const PeqIdRow *row = peqRow(index)) {
        // Deleting only disables the filter and zeroes its gain; type, frequency and Q keep their
        // values on the device.
        sendSetParamInt(row->enableId, 0);
        sendSetParamFloat(row->gainId, 0.0f);
    }
}

void EQWidget::sendFilter(int index, int type, float hz, float q, float db)
{
    if (!canSend())
        return;
    if (const PeqIdRow *row = peqRow(index)) {
        // Type, frequency, Q and gain are written before the enable flag, so the filter is only
        // switched on once its new settings have been sent.
        sendSetParamInt(row->typeId, type);
        sendSetParamFloat(row->freqId, hz);
        sendSetParamFloat(row->qId, q);
        sendSetParamFloat(row->gainId, db);
        sendSetParamInt(row->enableId, 1);
    }
}

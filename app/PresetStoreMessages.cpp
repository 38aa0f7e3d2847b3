/*
 * Queues the slot's name message before the save request; PARAM_ID_PRESET_NAME1 plus index selects
 * the name of that slot.
 */
#include "PresetStoreMessages.h"

#include "BlockBytes.h"
#include "ParamIds.h"
#include "Senders.h"

#include <QByteArray>
#include <QString>

void sendPresetStore(int index, const QString &name)
{
    const QByteArray field = nameFieldValue(name);
    sendSetParamData(PARAM_ID_PRESET_NAME1 + quint32(index), field.constData(), field.size());
    sendSetParamInt(PARAM_ID_SAVE_CURRENT_TL450_TO_PRESET, index);
}

#pragma once

class QString;

// Queues what stores the device's current preset into slot index (0 to 14) under the name:
// the slot's name message (its 13-byte name field), then the save request.
void sendPresetStore(int index, const QString &name);

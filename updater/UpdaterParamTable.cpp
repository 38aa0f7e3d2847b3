#include "ParamTable.h"

#include "UpdaterParams.h"

// The updater's parameter table: the one row its message log names.
const ParamTable g_paramTable = {
    {PARAM_ID_MCU_SOFTWARE_VERSION, nullptr, "PARAM_ID_MCU_SOFTWARE_VERSION", "MCU Version = 0x%X", 0, 0, 0, 0},
};
const ParamIndex g_paramIndex = makeParamIndex(g_paramTable);

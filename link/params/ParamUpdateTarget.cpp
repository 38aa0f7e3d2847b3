/*
 * The receive handlers' update target starts null, so reports are ignored.
 */
#include "ParamUpdateTarget.h"

ParamUpdateTarget *g_pParamUpdateTarget = nullptr;

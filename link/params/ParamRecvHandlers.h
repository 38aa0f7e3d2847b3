#pragma once

#include "ParamTable.h"
#include "ParamUpdateTarget.h"

// The value of a parameter report: the little-endian 32-bit word at message offset 7, read as
// a float, a signed integer or a flag (true when not 0). A message whose length byte leaves no
// room for the word is logged and not read; the reader then returns false.
bool readParamValue(const APP_MESSAGE *msg, float *value);
bool readParamValue(const APP_MESSAGE *msg, int *value);
bool readParamValue(const APP_MESSAGE *msg, bool *value);

template <typename Slot>
struct ParamSlotArgument;

template <typename T>
struct ParamSlotArgument<void (ParamUpdateTarget::*)(T)>
{
    using Type = T;
};

// Receive handler of a row: reads the value as the slot's argument type and calls the slot on
// g_pParamUpdateTarget.
template <auto slot>
void dispatchParamReport(const APP_MESSAGE *msg)
{
    typename ParamSlotArgument<decltype(slot)>::Type value;
    if (g_pParamUpdateTarget && readParamValue(msg, &value))
        (g_pParamUpdateTarget->*slot)(value);
}

// Receive handler of the rows whose reports change nothing.
void ignoreParamReport(const APP_MESSAGE *msg);

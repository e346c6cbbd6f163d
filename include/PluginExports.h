#pragma once

#include <windows.h>

#include "ISmartUnknown.h"

// The functions that PluginTessel.x64.dll exports, under these very names. Any thread may call
// them. The module must not be unloaded while a call is in it, and must be unloaded before the base
// libraries, since it releases their log sink then.
extern "C" {

// For IID_IPluginC, stores the one plugin object in *out as an IPluginC* and returns 0. Otherwise
// leaves *out as it was and returns E_NOINTERFACE for another id, E_POINTER for a null argument, or
// E_OUTOFMEMORY if the object cannot be made (the next call then tries again).
int32_t CreateZelObject(const GUID* class_id, void** out);
}

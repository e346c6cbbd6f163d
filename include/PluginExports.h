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

// Each forwarder takes the arguments of the Windows function in its name, finds that function
// through the API resolver of ZelBase.win32.x64.dll, and leaves its result and last-error value.
// The host has to load that library before the first such call; it is not looked for again.
//
// Without a resolver or an address the last error is ERROR_PROC_NOT_FOUND. The registry forwarders
// also return that code; the others return FALSE or 0.
BOOL Compatible_GetNamedPipeClientProcessId(HANDLE pipe, ULONG* process_id);
ULONGLONG Compatible_GetTickCount64();
LSTATUS Compatible_RegDeleteKeyExW(HKEY key, const wchar_t* sub_key, REGSAM access, DWORD reserved);
LSTATUS Compatible_RegDeleteKeyValueW(HKEY key, const wchar_t* sub_key, const wchar_t* value);

// Needs no resolver: it calls InitializeCriticalSectionAndSpinCount and ignores the flags.
BOOL Compatible_InitializeCriticalSectionEx(CRITICAL_SECTION* section, DWORD spin_count,
                                            DWORD flags);
}

#pragma once

#include <windows.h>

#include <psapi.h>

// The forwarders that are not exported. They work as those of PluginExports.h do, and serve the
// functions of Kernel32.dll whose names begin with "K32".

BOOL Compatible_EnumProcesses(DWORD* process_ids, DWORD size, DWORD* size_returned);
DWORD Compatible_GetModuleBaseNameW(HANDLE process, HMODULE module, wchar_t* name, DWORD capacity);
DWORD Compatible_GetModuleFileNameExW(HANDLE process, HMODULE module, wchar_t* name,
                                      DWORD capacity);
BOOL Compatible_GetModuleInformation(HANDLE process, HMODULE module, MODULEINFO* info, DWORD size);
DWORD Compatible_GetProcessImageFileNameW(HANDLE process, wchar_t* name, DWORD capacity);

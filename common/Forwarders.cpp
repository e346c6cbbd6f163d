#include "Forwarders.h"

#include <new>
#include <type_traits>

#include "BaseInterfaces.h"
#include "BaseLibrary.h"
#include "OnceFlag.h"
#include "PluginExports.h"

namespace {

constexpr const wchar_t* kKernel32 = L"Kernel32.dll";
constexpr const wchar_t* kAdvapi32 = L"Advapi32.dll";

constinit Base::COnceFlag g_api_resolver_once;
Base::CSmartPtr<IApiResolver>* g_api_resolver;

void LoadApiResolver() {
    g_api_resolver = Base::NewHolder<IApiResolver>(Base::kZelBaseWin32Library, IID_IApiResolver);
}

void LoadApiResolverOnce() { g_api_resolver_once.Run(LoadApiResolver); }

void* Resolve(const wchar_t* library, const char* function) {
    try {
        LoadApiResolverOnce();
    } catch (const std::bad_alloc&) {
        return nullptr;  // the host could not catch it; the next call tries again
    }
    IApiResolver* const resolver = g_api_resolver->Get();
    return resolver ? resolver->Resolve(library, function) : nullptr;
}

template <class Function, class... Arguments>
std::invoke_result_t<Function, Arguments...> Forward(
    const wchar_t* library, const char* function,
    std::invoke_result_t<Function, Arguments...> failure, Arguments... arguments) {
    if (void* const address = Resolve(library, function)) {
        return reinterpret_cast<Function*>(address)(arguments...);
    }
    SetLastError(ERROR_PROC_NOT_FOUND);
    return failure;
}

}  // namespace

// Calls a Windows function through the resolver, or gives `failure` if it cannot be found. The
// function's declaration supplies the types only: it is not imported.
#define FORWARD(library, function, failure, ...) \
    Forward<decltype(function)>(library, #function, failure __VA_OPT__(, ) __VA_ARGS__)

BOOL Compatible_GetNamedPipeClientProcessId(HANDLE pipe, ULONG* process_id) {
    return FORWARD(kKernel32, GetNamedPipeClientProcessId, FALSE, pipe, process_id);
}

ULONGLONG Compatible_GetTickCount64() { return FORWARD(kKernel32, GetTickCount64, 0); }

LSTATUS Compatible_RegDeleteKeyExW(HKEY key, const wchar_t* sub_key, REGSAM access,
                                   DWORD reserved) {
    return FORWARD(kAdvapi32, RegDeleteKeyExW, ERROR_PROC_NOT_FOUND, key, sub_key, access,
                   reserved);
}

LSTATUS Compatible_RegDeleteKeyValueW(HKEY key, const wchar_t* sub_key, const wchar_t* value) {
    return FORWARD(kAdvapi32, RegDeleteKeyValueW, ERROR_PROC_NOT_FOUND, key, sub_key, value);
}

BOOL Compatible_EnumProcesses(DWORD* process_ids, DWORD size, DWORD* size_returned) {
    return FORWARD(kKernel32, K32EnumProcesses, FALSE, process_ids, size, size_returned);
}

DWORD Compatible_GetModuleBaseNameW(HANDLE process, HMODULE module, wchar_t* name, DWORD capacity) {
    return FORWARD(kKernel32, K32GetModuleBaseNameW, 0, process, module, name, capacity);
}

DWORD Compatible_GetModuleFileNameExW(HANDLE process, HMODULE module, wchar_t* name,
                                      DWORD capacity) {
    return FORWARD(kKernel32, K32GetModuleFileNameExW, 0, process, module, name, capacity);
}

BOOL Compatible_GetModuleInformation(HANDLE process, HMODULE module, MODULEINFO* info, DWORD size) {
    return FORWARD(kKernel32, K32GetModuleInformation, FALSE, process, module, info, size);
}

DWORD Compatible_GetProcessImageFileNameW(HANDLE process, wchar_t* name, DWORD capacity) {
    return FORWARD(kKernel32, K32GetProcessImageFileNameW, 0, process, name, capacity);
}

BOOL Compatible_InitializeCriticalSectionEx(CRITICAL_SECTION* section, DWORD spin_count, DWORD) {
    return InitializeCriticalSectionAndSpinCount(section, spin_count);
}

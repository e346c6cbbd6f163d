#include "Plugin.h"

#include <mutex>

#include "Log.h"
#include "LogConfig.h"
#include "OnceFlag.h"
#include "PluginExports.h"
#include "SmartPtr.h"

// The host cannot catch an exception of this compiler, so every way in that can meet one turns it
// into a result.

HMODULE g_hModule;

namespace {

constexpr int32_t kKeptOptionId = 1;

constinit Base::COnceFlag g_plugin_once;
CPluginC* g_plugin;

void CreatePluginInstance() { g_plugin = CPluginC::Creator::Create(); }

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) g_hModule = module;
    return TRUE;
}

int32_t CreateZelObject(const GUID* class_id, void** out) try {
    if (!class_id || !out) return E_POINTER;
    if (*class_id != IID_IPluginC) return E_NOINTERFACE;

    g_plugin_once.Run(CreatePluginInstance);
    Base::CSmartPtr<IPluginC>(g_plugin)->QueryInterface(*class_id, out);
    return S_OK;
} catch (...) {
    return E_OUTOFMEMORY;
}

int32_t CPluginC::PluginInit() {
    InitLogMoudle();  // the plugin works without a log, and the next start tries again
    started_ = true;
    return kZelSuccess;
}

bool CPluginC::InitLogMoudle() try {
    const std::scoped_lock lock(start_mutex_);
    if (log_inited_) return true;
    if (!InitLogSink(L"PluginTessel")) return false;

    LOG_TRACE("CPluginC::InitLogMoudle", L"logger is ready");
    log_inited_ = true;
    return true;
} catch (...) {
    return false;
}

int32_t CPluginC::PluginQueryObject(const GUID&, void**) {
    return kZelFailure;  // there is nothing to hand out yet
}

int32_t CPluginC::PluginSetOption(int32_t option_id, uint64_t value) {
    if (option_id == kKeptOptionId) option_value_ = value;
    return kZelSuccess;
}

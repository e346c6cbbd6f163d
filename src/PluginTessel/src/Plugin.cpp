#include "Plugin.h"

#include <mutex>

#include "Log.h"
#include "LogConfig.h"
#include "OnceFlag.h"
#include "PluginExports.h"
#include "SmartPtr.h"
#include "TesselImpl.h"

// The host cannot catch an exception of this compiler, so every way in that can meet one turns it
// into a result.

HMODULE g_hModule;

namespace {

constexpr int32_t kKeptOptionId = 1;

constinit Base::COnceFlag g_plugin_once;
CPluginC* g_plugin;

void CreatePluginInstance() { g_plugin = CPluginC::Creator::Create(); }

constinit Base::COnceFlag g_tessel_impl_once;
TesselImpl* g_tessel_impl;

void CreateTesselInstance() { g_tessel_impl = TesselImpl::Creator::Create(); }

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

int32_t CPluginC::PluginQueryObject(const GUID& iid, void** out) try {
    constexpr const char* function = "CPluginC::PluginQueryObject";
    if (iid != IID_ITesselExport || !out) return kZelFailure;

    const std::scoped_lock lock(query_mutex_);
    if (tessel_) {
        LOG_TRACE(function, L"Return tessel");
        *out = static_cast<ITesselExport*>(tessel_);
        return kZelSuccess;
    }

    LOG_TRACE(function, L"Create tessel_ ptr");
    g_tessel_impl_once.Run(CreateTesselInstance);
    void* runner = nullptr;
    Base::CSmartPtr<ITesselExport>(g_tessel_impl)->QueryInterface(iid, &runner);
    LOG_TRACE(function, L"Create tessel_ ptr success");

    // Init first: if it throws, nobody may get a runner that is not initialised.
    static_cast<ITesselExport*>(runner)->Init();
    tessel_ = g_tessel_impl;
    *out = runner;
    return kZelSuccess;
} catch (...) {
    return kZelFailure;
}

int32_t CPluginC::PluginSetOption(int32_t option_id, uint64_t value) {
    if (option_id == kKeptOptionId) option_value_ = value;
    return kZelSuccess;
}

#pragma once

#include <atomic>

#include "IPluginC.h"
#include "Mutex.h"
#include "ZelObject.h"

class TesselImpl;

// The module's own handle, kept by DllMain.
extern HMODULE g_hModule;

// The plugin object: sets logging up and hands the task runner out.
class CPluginC final : public Base::CZelObjectImpl<CPluginC, Base::empty_locker,
                                                   Base::default_object_creator<CPluginC>>,
                       public IPluginC {
public:
    ZEL_IMPLEMENT_OBJECT(CPluginC, IPluginC)

    int32_t PluginInit() override;
    int32_t PluginQueryObject(const GUID& iid, void** out) override;
    int32_t PluginSetOption(int32_t option_id, uint64_t value) override;

    int32_t PluginReserved5() override { return 0; }
    int32_t PluginReserved6() override { return 0; }
    int32_t PluginReserved7() override { return 0; }
    int32_t PluginReserved9() override { return 0; }
    int32_t PluginReserved11() override { return 0; }
    void PluginReserved12() override {}
    int32_t PluginReserved13() override { return 0; }

private:
    // True if logging is set up, by this call or an earlier one.
    bool InitLogMoudle();

    bool log_inited_ = false;
    std::atomic<bool> started_ = false;
    std::atomic<uint64_t> option_value_ = 0;
    TesselImpl* tessel_ = nullptr;  // set once it is initialised; never released

    Base::CMutex start_mutex_;  // guards log_inited_ and the set-up
    Base::CMutex query_mutex_;  // guards tessel_, its creation and its initialisation
};

#include "BaseLoader.h"

#include "BaseLibrary.h"
#include "OnceFlag.h"

namespace {

constinit Base::COnceFlag g_base_loader_once;
CBaseLoader* g_base_loader;

void CreateBaseLoaderInstance() { g_base_loader = new CBaseLoader; }

}  // namespace

void CBaseLoader::Refetch() {
    if (!pelmix_object_) {
        if (const auto factory = Base::FindFactory(Base::kPelmixLibrary)) {
            factory(&IID_PelmixObject, pelmix_object_.Refill());
        }
    }
    if (module_manager_ && object_b_ && object_a_ && object_c_) return;

    if (const auto factory = Base::FindFactory(Base::kZelBaseLibrary)) {
        factory(&IID_IModuleManager, module_manager_.Refill());
        factory(&IID_ObjectB, object_b_.Refill());
        factory(&IID_ObjectA, object_a_.Refill());
        factory(&IID_ObjectC, object_c_.Refill());
    }
}

CBaseLoader& GetBaseLoader() {
    g_base_loader_once.Run(CreateBaseLoaderInstance);
    return *g_base_loader;
}

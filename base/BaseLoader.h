#pragma once

#include "BaseInterfaces.h"
#include "SmartPtr.h"

// Holds five objects of the host's base libraries, of which only the module manager is ever called.
// It takes no lock: only the log set-up uses it, and no two set-ups overlap.
class CBaseLoader {
public:
    CBaseLoader() { Refetch(); }

    // Fetches again from each library that has not delivered all its objects yet.
    void Refetch();

    // Null while it is missing.
    IModuleManager* GetModuleManager() const { return module_manager_.Get(); }

private:
    Base::CSmartPtr<ISmartUnknown> object_a_;
    Base::CSmartPtr<ISmartUnknown> object_b_;
    Base::CSmartPtr<IModuleManager> module_manager_;
    Base::CSmartPtr<ISmartUnknown> pelmix_object_;
    Base::CSmartPtr<ISmartUnknown> object_c_;
};

// The one loader of the process, created on first use and never destroyed.
CBaseLoader& GetBaseLoader();

#pragma once

#include <windows.h>

#include <atomic>

#include "DestructorSlot.h"
#include "ISmartUnknown.h"

namespace Base {

// The root of the module's object classes.
class CZelObjectBase {
public:
    virtual void Reserved0() {}
    virtual void DeleteThis() = 0;

protected:
    ~CZelObjectBase() = default;
};

// The locking policy that locks nothing.
class empty_locker {};

// The creation policy: plain allocation and construction.
template <class Object>
struct default_object_creator {
    static Object* Create() { return new Object; }
};

// An object class derives first from this and then from its interface, and names both in
// ZEL_IMPLEMENT_OBJECT.
template <class Object, class LockingPolicy, class CreationPolicy>
class CZelObjectImpl : public CZelObjectBase, public LockingPolicy {
public:
    using Creator = CreationPolicy;

protected:
    std::atomic<int32_t> ref_count_ = 0;  // counts successful queries; never falls
};

// Objects live as long as the module, so AddRef and Release only say that references remain.
inline constexpr int32_t kAddRefResult = 2;
inline constexpr int32_t kReleaseResult = 1;

}  // namespace Base

// The operations that are the same in every object class.
#define ZEL_IMPLEMENT_OBJECT(Class, Interface)                                        \
    int32_t AddRef() override { return Base::kAddRefResult; }                         \
    int32_t Release() override { return Base::kReleaseResult; }                       \
    int32_t QueryInterface(const GUID& iid, void** out) override {                    \
        if (!out) return E_POINTER;                                                   \
        if (iid != IID_##Interface && iid != IID_ISmartUnknown) return E_NOINTERFACE; \
        *out = static_cast<Interface*>(this);                                         \
        ++ref_count_;                                                                 \
        return S_OK;                                                                  \
    }                                                                                 \
    void DeleteThis() override { ZelDelete<Interface>(this); }                        \
    ZEL_IMPLEMENT_DESTRUCTOR(Class)

#pragma once

#include <guiddef.h>
#include <stdint.h>

// The results of the module's operations, unless an operation names others.
inline constexpr int32_t kZelSuccess = 0;
inline constexpr int32_t kZelFailure = -1;

// {6DADA238-8BD1-4DE4-A224-7D27539DA995}
inline constexpr GUID IID_ISmartUnknown = {
    0x6DADA238, 0x8BD1, 0x4DE4, {0xA2, 0x24, 0x7D, 0x27, 0x53, 0x9D, 0xA9, 0x95}};

// The root of every interface that the module offers or uses. The slot numbers are the contract.
//
// Each object of the module exists once and stays valid until the module is unloaded, whatever
// references are taken or given back. Any thread may call any operation, and none throws.
// A failed allocation becomes a result, but on a heap that gives nothing at all any more the
// module's C++ runtime cannot raise its exception, and ends the process.
class ISmartUnknown {
public:
    // Slot 0. Takes a reference. The module's objects count nothing and return 2.
    virtual int32_t AddRef() = 0;

    // Slot 1. Gives a reference back. The module's objects count nothing and return 1.
    virtual int32_t Release() = 0;

    // Slot 2. For the interface's own id or IID_ISmartUnknown, stores the interface in *out and
    // returns 0. Returns E_NOINTERFACE for any other id, leaving *out as it was, and E_POINTER if
    // `out` is null.
    virtual int32_t QueryInterface(const GUID& iid, void** out) = 0;

protected:
    ~ISmartUnknown() = default;
};

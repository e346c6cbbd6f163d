#pragma once

#include <atomic>

namespace Base {

// Owns one reference to an interface derived from ISmartUnknown. The pointer is read and written
// whole, since log sites read the sink's holder without a lock; nothing else is synchronised.
template <class Interface>
class CSmartPtr {
public:
    constexpr CSmartPtr() = default;
    explicit CSmartPtr(Interface* object) { *this = object; }
    CSmartPtr(const CSmartPtr& other) : CSmartPtr(other.Get()) {}
    CSmartPtr& operator=(const CSmartPtr&) = delete;
    ~CSmartPtr() { Adopt(nullptr); }

    CSmartPtr& operator=(Interface* object) {
        if (object) object->AddRef();
        Adopt(object);
        return *this;
    }

    // Empties the holder and returns the out-pointer for a factory, whose reference it takes over.
    void** Refill() {
        Adopt(nullptr);
        return &object_;
    }

    Interface* Get() const {
        return static_cast<Interface*>(std::atomic_ref(object_).load(std::memory_order_acquire));
    }
    Interface* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    void Adopt(Interface* object) noexcept {
        Interface* const old = Get();
        std::atomic_ref(object_).store(object, std::memory_order_release);
        if (old) old->Release();
    }

    mutable void* object_ = nullptr;  // std::atomic_ref cannot load from a const object
};

}  // namespace Base

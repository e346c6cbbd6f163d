#pragma once

#include "BaseInterfaces.h"

// What the stand-in base libraries share.

// The library's factory.
extern "C" int32_t CreateZelObject(const GUID* id, void** out);

// Shows a call to the observer, if there is one. False if the call is to come to nothing.
bool Report(const wchar_t* format, ...);

// An object that lives as long as its library and only reports its references.
template <class Interface = ISmartUnknown>
class CStandin : public Interface {
public:
    explicit CStandin(const wchar_t* name) : name_(name) {}

    int32_t AddRef() override { return Report(L"%s.AddRef", name_); }
    int32_t Release() override { return Report(L"%s.Release", name_); }
    int32_t QueryInterface(const GUID&, void**) override {
        Report(L"%s.QueryInterface", name_);
        return E_NOINTERFACE;
    }

    // Answers a factory call with this object.
    int32_t Deliver(void** out) {
        if (!Report(L"%s.Create", name_)) return E_NOINTERFACE;
        *out = static_cast<Interface*>(this);
        return S_OK;
    }

private:
    const wchar_t* name_;
};

#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

#include "SmartPtr.h"

// The way to the host's base libraries. The module never loads one, and a missing library, export
// or object is no error: the holder stays empty.
namespace Base {

inline constexpr const wchar_t* kZelBaseLibrary = L"ZelBase.x64.dll";
inline constexpr const wchar_t* kZelBaseWin32Library = L"ZelBase.win32.x64.dll";
inline constexpr const wchar_t* kPelmixLibrary = L"Pelmix.x64.dll";

// A library's CreateZelObject. What counts is whether it stores an object, not what it returns.
using Factory = int32_t (*)(const GUID* id, void** out);

// The factory of a module, or of a library if the host has loaded it; else null.
Factory FindFactory(HMODULE module);
Factory FindFactory(const wchar_t* library);

// A new holder for the life of the process, with the library's object if that can be had now.
template <class Interface>
CSmartPtr<Interface>* NewHolder(const wchar_t* library, const GUID& id) {
    auto holder = std::make_unique<CSmartPtr<Interface>>();
    if (const Factory factory = FindFactory(library)) factory(&id, holder->Refill());
    return holder.release();
}

}  // namespace Base

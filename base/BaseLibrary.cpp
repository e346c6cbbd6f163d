#include "BaseLibrary.h"

#include <bit>

namespace Base {

Factory FindFactory(HMODULE module) {
    return module ? std::bit_cast<Factory>(GetProcAddress(module, "CreateZelObject")) : nullptr;
}

Factory FindFactory(const wchar_t* library) { return FindFactory(GetModuleHandleW(library)); }

}  // namespace Base

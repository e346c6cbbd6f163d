#include "Redirect.h"

#include <stdexcept>
#include <string>

#include "Image.h"

namespace {

void** FindSlot(HMODULE module, std::string_view function) {
    for (const Image::Import& import : Image(module).Imports()) {
        if (import.function == function) return import.slot;
    }
    throw std::runtime_error("the module does not import " + std::string(function));
}

void* Exchange(void** slot, void* address) {
    DWORD protection = 0;
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
    return InterlockedExchangePointer(slot, address);
}

}  // namespace

ImportPatch::ImportPatch(HMODULE module, const char* function, void* replacement)
    : slot_(FindSlot(module, function)), original_(Exchange(slot_, replacement)) {}

ImportPatch::~ImportPatch() { Exchange(slot_, original_); }

// Stands in for ZelBase.win32.x64.dll: the API resolver.

#include <cstdlib>

#include "Standin.h"

namespace {

class CApiResolver : public CStandin<IApiResolver> {
public:
    CApiResolver() : CStandin(L"ApiResolver") {}

    // A reference taken or given back through the wrong base lands here.
    void Unused0() override { std::abort(); }
    void Unused1() override { std::abort(); }
    void Unused2() override { std::abort(); }
    void Unused3() override { std::abort(); }

    void* Resolve(const wchar_t* library, const char* function) override {
        if (!Report(L"ApiResolver.Resolve(%s, %hs)", library, function)) return nullptr;
        HMODULE module = GetModuleHandleW(library);
        if (!module) module = LoadLibraryW(library);
        return reinterpret_cast<void*>(GetProcAddress(module, function));
    }
};

CApiResolver g_api_resolver;

}  // namespace

int32_t CreateZelObject(const GUID* id, void** out) {
    return *id == IID_IApiResolver ? g_api_resolver.Deliver(out) : E_NOINTERFACE;
}

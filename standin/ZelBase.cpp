// Stands in for ZelBase.x64.dll: the module manager, the text converter and three idle objects.

#include <cwchar>

#include "Standin.h"

namespace {

class CModuleManager : public CStandin<IModuleManager> {
public:
    CModuleManager() : CStandin(L"ModuleManager") {}

    HMODULE FindModule(const wchar_t* key) override {
        if (!Report(L"ModuleManager.FindModule(%s)", key)) return nullptr;
        return std::wcscmp(key, L"module.base") == 0 ? GetModuleHandleW(L"BaseModule.x64.dll")
                                                     : nullptr;
    }
};

class CTextConverter : public CStandin<ITextConverter> {
public:
    CTextConverter() : CStandin(L"TextConverter") {}

    void Convert(uint32_t conversion, TextConvertRequest* request) override {
        const auto [code_page, length, capacity, reserved, source, destination] = *request;
        if (!Report(L"TextConverter.Convert(%#x, %u, %u, %u, %u)", conversion, code_page, length,
                    capacity, reserved)) {
            return;
        }
        const int count = MultiByteToWideChar(code_page, 0, source, static_cast<int>(length),
                                              destination, static_cast<int>(capacity) - 1);
        destination[count] = L'\0';
        SetLastError(ERROR_INVALID_DATA);  // a real converter may change it too
    }
};

CModuleManager g_module_manager;
CTextConverter g_text_converter;
CStandin g_object_a(L"ObjectA");
CStandin g_object_b(L"ObjectB");
CStandin g_object_c(L"ObjectC");

}  // namespace

int32_t CreateZelObject(const GUID* id, void** out) {
    if (*id == IID_IModuleManager) return g_module_manager.Deliver(out);
    if (*id == IID_ITextConverter) return g_text_converter.Deliver(out);
    if (*id == IID_ObjectA) return g_object_a.Deliver(out);
    if (*id == IID_ObjectB) return g_object_b.Deliver(out);
    if (*id == IID_ObjectC) return g_object_c.Deliver(out);
    return E_NOINTERFACE;
}

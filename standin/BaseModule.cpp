// Stands in for the module known as "module.base": the environment and the log sink.

#include <cstdio>
#include <cstdlib>
#include <cwchar>

#include "Standin.h"

namespace {

// Zellog.ini lies beside this library.
class CEnvironment : public CStandin<IEnvironment> {
public:
    CEnvironment() : CStandin(L"Environment") {}

    void Unused3() override { std::abort(); }

    const wchar_t* GetPath(uint32_t kind, uintptr_t reserved) override {
        if (!Report(L"Environment.GetPath(%#x, %Iu)", kind, reserved)) return nullptr;
        GetModuleFileNameW(GetModuleHandleW(L"BaseModule.x64.dll"), directory_, MAX_PATH);
        std::wcsrchr(directory_, L'\\')[1] = L'\0';
        return directory_;
    }

private:
    wchar_t directory_[MAX_PATH]{};
};

// Prints the lines that reach its level on the standard output.
class CLogSink : public CStandin<ILogSink> {
public:
    CLogSink() : CStandin(L"LogSink") {}

    void Unused4() override { std::abort(); }
    void Unused6() override { std::abort(); }

    void Open(const wchar_t* module_name, uintptr_t reserved) override {
        Report(L"LogSink.Open(%s, %Iu)", module_name, reserved);
    }

    void SetLevel(uint32_t level) override {
        if (Report(L"LogSink.SetLevel(%u)", level)) threshold_ = level;
    }

    void Write(const wchar_t* line, int32_t level) override {
        if (!Report(L"LogSink.Write(%d, %s)", level, line) || level < threshold_) return;
        char utf8[4096]{};
        const auto without_line_end = static_cast<int>(std::wcscspn(line, L"\r\n"));
        WideCharToMultiByte(CP_UTF8, 0, line, without_line_end, utf8, sizeof utf8 - 1, nullptr,
                            nullptr);
        std::puts(utf8);
    }

private:
    int64_t threshold_ = 0;
};

CEnvironment g_environment;
CLogSink g_log_sink;

}  // namespace

int32_t CreateZelObject(const GUID* id, void** out) {
    if (*id == IID_IEnvironment) return g_environment.Deliver(out);
    if (*id == IID_ILogSink) return g_log_sink.Deliver(out);
    return E_NOINTERFACE;
}

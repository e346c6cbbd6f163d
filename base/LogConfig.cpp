#include "LogConfig.h"

#include <string>

#include "BaseLibrary.h"
#include "BaseLoader.h"
#include "SmartLog.h"

namespace {

struct LogConfig {
    bool write_log;
    bool debug_view;
    uint32_t log_level;
};

Base::Factory FindBaseModuleFactory() {
    CBaseLoader& loader = GetBaseLoader();
    loader.Refetch();
    IModuleManager* const modules = loader.GetModuleManager();
    return modules ? Base::FindFactory(modules->FindModule(L"module.base")) : nullptr;
}

LogConfig ReadLogConfig(const wchar_t* directory) {
    // The host's directory brings its own separator.
    const std::wstring path = std::wstring(directory ? directory : L"") + L"Zellog.ini";
    const auto read = [&](const wchar_t* key) {
        return GetPrivateProfileIntW(L"OUTLOG", key, 0, path.c_str());
    };
    return {.write_log = read(L"WriteLog") != 0,
            .debug_view = read(L"DebugView") != 0,
            .log_level = read(L"LogLevel")};
}

}  // namespace

bool InitLogSink(const wchar_t* module_name) {
    const Base::Factory factory = FindBaseModuleFactory();
    if (!factory) return false;

    Base::CSmartPtr<IEnvironment> environment;
    factory(&IID_IEnvironment, environment.Refill());
    if (!environment) return false;

    const auto config = ReadLogConfig(environment->GetPath(IEnvironment::kLogConfigDirectory, 0));
    g_debug_view = config.debug_view;
    if (!config.write_log || !module_name) return true;

    factory(&IID_ILogSink, g_log_sink.Refill());
    if (!g_log_sink) return false;
    g_log_sink->SetLevel(config.log_level);
    g_log_sink->Open(module_name, 0);
    g_write_log = true;  // last, so that no line reaches a sink that is not open yet
    return true;
}

#include "RunnerTest.h"

#include <fstream>

namespace fs = std::filesystem;

RunnerTest::RunnerTest() : client(Install(L"ovra_win_32.exe", L"Eng/x86/tessel/ovra_client_win")) {
    Configure("WriteLog=1");
    LoadBaseLibraries();
    SetEnvironmentVariableW(L"TESSEL_CLIENT_TOKEN", kToken);
}

ITesselExport* RunnerTest::GetRunner() {
    if (!module) LoadModule();
    IPluginC* const plugin = CreatePlugin();
    plugin->PluginInit();
    void* runner = nullptr;
    if (plugin->PluginQueryObject(IID_ITesselExport, &runner) != 0 || !runner) {
        throw std::runtime_error("the plugin gave no task runner");
    }
    return static_cast<ITesselExport*>(runner);
}

void RunnerTest::WatchClients() {
    SetEnvironmentVariableW(L"STANDIN_CLIENT_REPORT", (install_dir / "report").c_str());
}

std::optional<std::wstring> RunnerTest::TakeCommandLine() {
    const fs::path report = install_dir / "report";
    if (!fs::exists(report)) return std::nullopt;
    std::wstring text(fs::file_size(report) / sizeof(wchar_t), L'\0');
    std::ifstream(report, std::ios::binary)
        .read(reinterpret_cast<char*>(text.data()), std::ssize(text) * 2);
    fs::remove(report);
    return text;
}

DWORD RunnerTest::AwaitTask(int32_t task_id) {
    return std::stoul(journal.Await(L"add taskid=" + std::to_wstring(task_id) + L" pid="));
}

int CountHandles() {
    int count = 0;
    for (uintptr_t value = 4; value < 0x1000; value += 4) {
        DWORD flags = 0;
        count += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) ? 1 : 0;
    }
    return count;
}

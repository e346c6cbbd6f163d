// A whole host, to be run from the root of an install directory: it loads the module, runs a
// collect and an analyse, and stops a third task. It exits with 0 if every result is the expected
// one.

#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>

#include "IPluginC.h"
#include "ITesselExport.h"
#include "PluginExports.h"

using namespace std::chrono_literals;

static HMODULE Load(const wchar_t* relative_path) {
    wchar_t program[MAX_PATH];
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    const auto path = std::filesystem::path(program).replace_filename(relative_path);
    const HMODULE library = LoadLibraryW(path.c_str());
    if (!library) {
        std::printf("cannot load %ls: error %lu\n", relative_path, GetLastError());
        std::exit(EXIT_FAILURE);
    }
    return library;
}

static void Expect(int32_t expected, const char* call, int32_t result) {
    std::printf("=> %s: %d%s\n", call, result, result == expected ? "" : ", UNEXPECTED");
    if (result != expected) std::exit(EXIT_FAILURE);
}

int main() {
    // The base libraries first: the module looks for them, but never loads one.
    Load(L"ZelBase.x64.dll");
    Load(L"ZelBase.win32.x64.dll");
    Load(L"Pelmix.x64.dll");
    Load(L"BaseModule.x64.dll");
    const HMODULE module = Load(L"Eng\\x64\\PluginTessel.x64.dll");
    const auto create =
        std::bit_cast<decltype(&CreateZelObject)>(GetProcAddress(module, "CreateZelObject"));

    void* object = nullptr;
    Expect(0, "CreateZelObject", create(&IID_IPluginC, &object));
    auto* const plugin = static_cast<IPluginC*>(object);
    Expect(0, "PluginInit", plugin->PluginInit());
    Expect(0, "PluginQueryObject", plugin->PluginQueryObject(IID_ITesselExport, &object));
    auto* const runner = static_cast<ITesselExport*>(object);

    // The strings reach the client verbatim, so the quotation marks are ours to add.
    Expect(0, "Collect", runner->Collect(1, LR"("C:\Case 7")", LR"("C:\Case 7.zip")"));
    Expect(0, "Analyse", runner->Analyse(2, LR"("C:\Case 7.zip")", LR"("C:\Case 7.xlsx")"));

    // A stop returns -1 whatever came of it, and misses a client that is not recorded yet. So
    // repeat it until the run has returned.
    auto run =
        std::async(std::launch::async, [&] { return runner->Collect(3, L"<wait>", L"out"); });
    while (run.wait_for(500ms) == std::future_status::timeout) {
        Expect(-1, "StopCollect", runner->StopCollect(3));
    }
    Expect(-1, "Collect, stopped", run.get());

    FreeLibrary(module);  // only now that no call is in it
}

#include "HostTest.h"

#include <atomic>
#include <fstream>
#include <optional>

#include "Async.h"
#include "Observer.h"
#include "PluginExports.h"

namespace fs = std::filesystem;

namespace {

fs::path BuildOutputDir() {
    wchar_t program[1024];
    GetModuleFileNameW(nullptr, program, std::size(program));
    return fs::path(program).parent_path();
}

HMODULE Load(const fs::path& file) {
    const HMODULE library = LoadLibraryW(file.c_str());
    if (!library) throw std::runtime_error("cannot load " + file.string());
    return library;
}

bool Observe(const wchar_t* call) {
    // The journal keeps the lines; the sink need not print them.
    return journal.Record(call) && !std::wstring_view(call).starts_with(L"LogSink.Write");
}

}  // namespace

HostTest::HostTest()
    : install_dir(fs::temp_directory_path() /
                  (L"Zel Süite " + std::to_wstring(GetCurrentProcessId()))) {
    fs::remove_all(install_dir);
    fs::create_directories(install_dir);
}

HostTest::~HostTest() {
    journal.AllowAll();
    if (module) UnloadModule();
    for (const HMODULE library : base_libraries_) FreeLibrary(library);
    std::error_code ignored;
    fs::remove_all(install_dir, ignored);
}

fs::path HostTest::Install(const wchar_t* file, const wchar_t* directory) {
    const fs::path installed = install_dir / directory / file;
    fs::create_directories(installed.parent_path());
    if (!fs::exists(installed)) fs::copy_file(BuildOutputDir() / file, installed);
    return installed;
}

void HostTest::Configure(const char* keys) {
    std::ofstream(install_dir / "Zellog.ini") << "[OUTLOG]\n" << keys << "\n";
}

void HostTest::LoadBaseLibrary(const wchar_t* file) {
    base_libraries_.push_back(Load(Install(file)));
    EXPORTED(base_libraries_.back(), SetObserver)(Observe);
}

void HostTest::LoadBaseLibraries() {
    for (const wchar_t* file :
         {L"ZelBase.x64.dll", L"ZelBase.win32.x64.dll", L"Pelmix.x64.dll", L"BaseModule.x64.dll"}) {
        LoadBaseLibrary(file);
    }
}

void HostTest::LoadModule(const wchar_t* directory) {
    module = Load(Install(L"PluginTessel.x64.dll", directory));
}

void HostTest::UnloadModule() { FreeLibrary(std::exchange(module, nullptr)); }

IPluginC* HostTest::CreatePlugin() {
    void* plugin = nullptr;
    if (EXPORTED(module, CreateZelObject)(&IID_IPluginC, &plugin) != 0 || !plugin) {
        throw std::runtime_error("the factory gave no plugin");
    }
    return static_cast<IPluginC*>(plugin);
}

void HostTest::ExpectSecondWaits(const std::wstring& held_call,
                                 const std::function<int32_t()>& first,
                                 const std::function<int32_t()>& second) {
    std::atomic<bool> held = false;
    std::optional<Async> rival;
    journal.allow = [&](const std::wstring& call) {
        if (call.find(held_call) != std::wstring::npos && !held.exchange(true)) {
            EXPECT_FALSE(rival.emplace(second).EndsWithin(Async::kChanceToOvertake));
        }
        return true;
    };
    EXPECT_EQ(first(), 0);
    EXPECT_TRUE(rival && rival->Result() == 0);
    journal.AllowAll();
}

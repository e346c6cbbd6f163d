#include <malloc.h>

#include <algorithm>

#include "RunnerTest.h"

using namespace testing;

namespace {

std::wstring g_config_directory;
std::vector<std::pair<const char*, size_t>> g_freed_blocks;

}  // namespace

// Both ways between this test and foreign/ForeignHost.cpp there are only C functions.
extern "C" {

int ForeignFactory(const void* id, void** out);
void ForeignDrive(FARPROC create, FARPROC ticks);

void ForeignCheck(bool holds, const char* claim) {
    EXPECT_TRUE(holds) << claim;
    g_freed_blocks.clear();
}

void ForeignNote(const wchar_t* call, const wchar_t* text, long long number) {
    journal.Record(call + (L"(" + std::to_wstring(number)) + L", " + text + L")");
}

void* ForeignBaseModule() { return GetModuleHandleW(nullptr); }

const wchar_t* ForeignConfigDirectory() { return g_config_directory.c_str(); }

// Whether the block around that address has been freed since the last check.
bool ForeignWasFreed(const char* address) {
    return std::ranges::any_of(g_freed_blocks, [&](const auto& block) {
        return block.first <= address && address < block.first + block.second;
    });
}
}

using ForeignHost = RunnerTest;

TEST_F(ForeignHost, DrivesEverySlotAndSuppliesTheBaseObjects) {
    Configure("WriteLog=1\nLogLevel=3");
    g_config_directory = install_dir.native() + L"\\";
    LoadModule();
    {
        const auto factories =
            REDIRECT(module, GetProcAddress, [](HMODULE library, const char* name) {
                return name == std::string_view("CreateZelObject")
                           ? std::bit_cast<FARPROC>(&ForeignFactory)
                           : GetProcAddress(library, name);
            });
        const auto frees = REDIRECT(module, free, [](void* block) {
            if (block) g_freed_blocks.emplace_back(static_cast<char*>(block), _msize(block));
            std::free(block);
        });
        ForeignDrive(GetProcAddress(module, "CreateZelObject"),
                     GetProcAddress(module, "Compatible_GetTickCount64"));
    }

    EXPECT_THAT(journal.Calls(),
                IsSupersetOf({L"LogSink.SetLevel(3, )", L"LogSink.Open(0, PluginTessel)"}));
    EXPECT_THAT(
        journal.Lines(),
        IsSupersetOf({StartsWith(L"TRACE TesselImpl::Init: already init"),
                      StartsWith(L"TRACE TesselImpl::Collect: add taskid=12 "),
                      StartsWith(L"TRACE TesselImpl::Analyse: add taskid=13 "),
                      StartsWith(L"ERROR TesselImpl::StopCollect: get pid failed. task_id=14"),
                      StartsWith(L"ERROR TesselImpl::StopAnalyse: get pid failed. task_id=15")}));
}

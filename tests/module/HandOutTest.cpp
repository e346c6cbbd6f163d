#include "FailingAllocation.h"
#include "RunnerTest.h"

using namespace testing;

class HandOut : public RunnerTest {
protected:
    // The lines of a first hand-out, around those that GetInstallDir writes.
    static Texts FirstLines(const Texts& install_dir_lines) {
        Texts lines = {L"TRACE CPluginC::InitLogMoudle: logger is ready",
                       L"TRACE CPluginC::PluginQueryObject: Create tessel_ ptr",
                       L"TRACE CPluginC::PluginQueryObject: Create tessel_ ptr success",
                       L"TRACE TesselImpl::Init: Tessel Init Success"};
        lines.insert(lines.end() - 1, install_dir_lines.begin(), install_dir_lines.end());
        return lines;
    }

    Texts FoundLines(const std::wstring& module_dir, bool cut) const {
        const std::wstring root = install_dir.native() + L"\\";
        Texts lines = {L"TRACE TesselImpl::GetInstallDir: PlugTessel dllpath=" + root + module_dir +
                       L"\\PluginTessel.x64.dll"};
        if (cut) lines.push_back(L"TRACE TesselImpl::GetInstallDir: ruk install dir=" + root);
        return lines;
    }
};

TEST_F(HandOut, RefusesOtherIdsAndANullOutPointerWithoutALine) {
    LoadModule();
    IPluginC* const plugin = CreatePlugin();
    plugin->PluginInit();
    journal.Clear();

    void* out = kUntouched;
    EXPECT_EQ(plugin->PluginQueryObject(IID_IPluginC, &out), -1);
    EXPECT_EQ(plugin->PluginQueryObject(IID_ISmartUnknown, &out), -1);
    EXPECT_EQ(plugin->PluginQueryObject(IID_ITesselExport, nullptr), -1);
    EXPECT_EQ(plugin->QueryInterface(IID_ITesselExport, &out), E_NOINTERFACE);
    EXPECT_EQ(out, kUntouched);
    EXPECT_THAT(journal.Calls(), IsEmpty());
}

TEST_F(HandOut, LaterCallsGetTheSameRunnerAndInitialiseNothing) {
    ITesselExport* const runner = GetRunner();
    journal.Clear();
    EXPECT_EQ(GetRunner(), runner);
    EXPECT_EQ(runner->Init(), 0);
    EXPECT_THAT(journal.Lines(), ElementsAre(L"TRACE CPluginC::PluginQueryObject: Return tessel",
                                             L"TRACE TesselImpl::Init: already init"));
}

TEST_F(HandOut, ARacingFirstCallWaitsUntilTheRunnerIsInitialised) {
    LoadModule();
    IPluginC* const plugin = CreatePlugin();
    plugin->PluginInit();
    void* first = nullptr;
    void* second = nullptr;
    ExpectSecondWaits(
        L"PlugTessel dllpath=",
        [&] { return plugin->PluginQueryObject(IID_ITesselExport, &first); },
        [&] { return plugin->PluginQueryObject(IID_ITesselExport, &second); });

    EXPECT_EQ(first, second);
    Texts expected = FirstLines(FoundLines(L"Eng\\x64", true));
    expected.push_back(L"TRACE CPluginC::PluginQueryObject: Return tessel");
    EXPECT_EQ(journal.Lines(), expected);
}

TEST_F(HandOut, InstallDirectoryEndsBeforeTheFirstEngFolder) {
    const std::pair<const wchar_t*, bool> cases[] = {
        {L"Eng\\x64", true}, {L"Eng\\B\\Eng", true}, {L"B\\eng", false}, {L"English", false}};
    for (const auto& [directory, cut] : cases) {
        LoadModule(directory);
        journal.Clear();
        GetRunner();
        EXPECT_EQ(journal.Lines(), FirstLines(FoundLines(directory, cut)));
        UnloadModule();
    }
}

TEST_F(HandOut, InstallDirectoryIsCutFromTheLongFormOfAShortPath) {
    wchar_t path[MAX_PATH];
    ASSERT_NE(
        GetShortPathNameW(Install(L"PluginTessel.x64.dll", L"Eng\\x64").c_str(), path, MAX_PATH),
        0U);
    module = LoadLibraryW(path);
    GetModuleFileNameW(module, path, MAX_PATH);
    ASSERT_THAT(std::wstring(path), HasSubstr(L"~"));

    GetRunner();
    EXPECT_EQ(journal.Lines(), FirstLines(FoundLines(L"Eng\\x64", true)));
}

TEST_F(HandOut, WithAnUnreadablePathNoRunStartsTheProgramUnderTheCurrentDirectory) {
    WatchClients();
    LoadModule();
    std::filesystem::rename(install_dir / "Eng/x64", install_dir / "Eng/moved");
    ITesselExport* const runner = GetRunner();
    EXPECT_EQ(journal.Lines(),
              FirstLines({L"ERROR TesselImpl::GetInstallDir: buffer too samall. errcode=2"}));

    std::filesystem::rename(install_dir / "Eng/moved", install_dir / "Eng/x64");
    SetCurrentDirectoryW(install_dir.c_str());
    journal.Clear();
    EXPECT_EQ(runner->Init(), 0);
    EXPECT_EQ(runner->Collect(1, L"a", L"b"), -1);
    EXPECT_EQ(runner->Analyse(2, L"a", L"b"), -1);
    SetCurrentDirectoryW(install_dir.parent_path().c_str());

    EXPECT_EQ(TakeCommandLine(), std::nullopt);
    EXPECT_THAT(journal.Lines(), ElementsAre(L"TRACE TesselImpl::Init: already init",
                                             L"ERROR TesselImpl::Collect: install dir is unknown",
                                             L"ERROR TesselImpl::Analyse: install dir is unknown"));
}

TEST_F(HandOut, AnInitThatThrowsHandsNothingOutAndTheNextCallTriesAgain) {
    LoadModule();
    IPluginC* const plugin = CreatePlugin();
    void* out = kUntouched;
    {
        const FailingAllocation failing(module, 2);  // after the runner itself: its directory
        EXPECT_EQ(plugin->PluginQueryObject(IID_ITesselExport, &out), -1);
    }
    EXPECT_EQ(out, kUntouched);

    ITesselExport* const runner = GetRunner();
    EXPECT_EQ(journal.Lines(), FirstLines(FoundLines(L"Eng\\x64", true)));
    EXPECT_EQ(runner->Collect(1, L"a", L"b"), 0);
}
